#include "codepage.h"

namespace vantrel
{

std::optional<char> windows1252Code(char16_t unit)
{
    // Codes 0x80 to 0x9F; the five the page leaves free stand for the control
    // characters of the same number, as the common converters have them.
    static constexpr char16_t upperHalf[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int code = 0; code < 32; ++code)
        if (upperHalf[code] == unit)
            return static_cast<char>(0x80 + code);
    return std::nullopt;
}

std::optional<QByteArray> singleByteText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text) {
        const std::optional<char> code = windows1252Code(unit.unicode());
        if (!code)
            return std::nullopt;
        bytes.append(*code);
    }
    return bytes;
}

} // namespace vantrel
