/*
 * Turns errno values into text through Qt's lookup.
 */
#include "systemreason.h"

#include <cerrno>

namespace vantrel
{

QString systemReason(SystemError code)
{
    return code != 0 ? qt_error_string(code) : QString();
}

QString lastSystemReason()
{
    // Read first, before another call can overwrite it.
    return systemReason(errno);
}

} // namespace vantrel
