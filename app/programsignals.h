// The signals the window program sets up at its start, before any run.
// One source per system.
#pragma once

namespace vantrel
{

// A write past the file-size limit (ulimit -f) fails with EFBIG, which the
// run reports with the system's reason and cleans up after, instead of
// ending the program without a word.
void setUpProgramSignals();

} // namespace vantrel
