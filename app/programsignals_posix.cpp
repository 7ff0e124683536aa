#include "programsignals.h"

#include <csignal>

namespace vantrel
{

void setUpProgramSignals()
{
    // SIGXFSZ's default ends the program, its run's named temporary left
    // behind, with no box shown.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vantrel
