// The pass-count reader on any text, lone surrogates included, and on every
// float written out in full: the count is the number at the start of the text.
#include "fuzzinput.h"

#include "engine/mixsteps.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <string>

using namespace vantrel;
using namespace vantrel::fuzzing;

namespace
{

bool isDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

// Rounded to the even neighbour at halves; nothing outside 16 bits.
std::optional<qint16> countOf(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

// The number at the start, read unit by unit so nothing after it can matter:
// blanks, a sign, digits with at most one decimal point; 0 without a digit.
std::optional<qint16> expectedCount(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    std::string number;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        number += static_cast<char>(text[at++].unicode());
    bool anyDigit = false;
    while (at < text.size() && isDigit(text[at])) {
        number += static_cast<char>(text[at++].unicode());
        anyDigit = true;
    }
    if (at < text.size() && text[at] == u'.') {
        number += '.';
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            number += static_cast<char>(text[at++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    return countOf(std::strtod(number.c_str(), nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        const QString text = input.restAsUtf16();
        FUZZ_CHECK(passCountFromText(text) == expectedCount(text));
        return 0;
    }

    // A float in its shortest exact decimal form, after some blanks and
    // before a tail that cannot continue the number.
    const float value = input.floatValue();
    const QString blanks = QString(input.byte() % 4, u' ');
    QString tail = input.restAsUtf16();
    if (!tail.isEmpty() && (isDigit(tail[0]) || tail[0] == u'.'))
        tail.prepend(u'x');
    const QString number =
        QString::number(static_cast<double>(value), 'f', QLocale::FloatingPointShortest);
    const std::optional<qint16> expected =
        std::isfinite(value) ? countOf(value) : std::optional<qint16>(0);
    FUZZ_CHECK(passCountFromText(number) == expected);
    FUZZ_CHECK(passCountFromText(blanks + number + tail) == expected);
    return 0;
}
