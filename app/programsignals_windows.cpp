#include "programsignals.h"

namespace vantrel
{

// No signal ends a program for a write past a limit here: the write fails,
// and the run reports it.
void setUpProgramSignals() {}

} // namespace vantrel
