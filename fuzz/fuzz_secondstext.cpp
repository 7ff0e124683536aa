// The completion message's seconds on every float: plain ASCII, close to the
// value to seven digits, and without an exponent for run times a person sees.
#include "fuzzinput.h"

#include "engine/mixsteps.h"

#include <cmath>

using namespace vantrel;
using namespace vantrel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    do {
        const float seconds = input.floatValue();
        const QString text = secondsText(seconds);
        FUZZ_CHECK(!text.isEmpty());
        for (QChar unit : text)
            FUZZ_CHECK(unit.unicode() > 32 && unit.unicode() < 127);
        if (!std::isfinite(seconds))
            continue;

        bool read = false;
        const double shown = text.toDouble(&read);
        FUZZ_CHECK(read);
        const double value = seconds;
        // Seven significant digits are within half a unit of the seventh.
        FUZZ_CHECK(std::fabs(shown - value) <= std::fabs(value) * 5.000001e-7);
        if (std::fabs(value) >= 1e-4 && std::fabs(value) < 1e7)
            FUZZ_CHECK(!text.contains(u'e'));
    } while (!input.atEnd());
    return 0;
}
