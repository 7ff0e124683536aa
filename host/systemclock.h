// The clock of the machine the program runs on.
#pragma once

#include "hostservices.h"

namespace vantrel
{

class SystemClock : public Clock
{
public:
    float secondsSinceMidnight() const override;
};

} // namespace vantrel
