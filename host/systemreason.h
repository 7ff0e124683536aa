// The system's own words for its error codes, as every message of the
// program gives them: one line, without a closing full stop. One source for
// each system, used by the disk layer and the console program alike, so one
// error reads the same wherever it is told.
#pragma once

#include <QString>

namespace vantrel
{

// An error number on POSIX (errno), an error code on Windows (a DWORD).
#ifdef Q_OS_WIN
using SystemError = unsigned long;
#else
using SystemError = int;
#endif

// Empty for the code that means no error.
QString systemReason(SystemError code);
// The reason of the calling thread's last failed call (errno, GetLastError).
QString lastSystemReason();

} // namespace vantrel
