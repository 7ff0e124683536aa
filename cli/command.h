// vantrel-cli: the runs of the window's action button, for one file or many,
// from a terminal or a script.
#pragma once

namespace vantrel::cli
{

// The whole program, from its arguments to its exit status; it may end the
// process by the signal that stopped it instead of returning.
int runProgram(int argc, char *argv[]);

} // namespace vantrel::cli
