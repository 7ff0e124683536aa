// The program's start, from the command line to the running main window.
// The program's main is this call alone, so that whatever else starts the
// program the same way (the window-start benchmark) runs the same code.
#pragma once

namespace vantrel
{

// Reads the command line, opens the main window and runs it; returns the
// exit status.
int runProgram(int argc, char *argv[]);

} // namespace vantrel
