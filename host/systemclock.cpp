/*
 * Reads the local time of day, which restarts at midnight.
 */
#include "systemclock.h"

#include <QTime>

namespace vantrel
{

float SystemClock::secondsSinceMidnight() const
{
    // Float division keeps fractions: 1500 ms gives 1.5.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace vantrel
