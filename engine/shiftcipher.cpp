#include "shiftcipher.h"

#include "memorywipe.h"

#include <algorithm>
#include <limits>

namespace vantrel
{

namespace
{

// Bytes shifted in one go, and how far the key tables run on past the key.
constexpr qsizetype stretchSize = 256;

// Shifts count bytes, byte i by the move moves[i] that wraps at wraps[i]. In
// 8-bit arithmetic throughout, so sixteen or thirty-two bytes go in one
// vector: a code's place in the ring is code - 32 (a code below the ring
// wraps past 223, and is left as it was).
inline void shiftStretch(char *__restrict bytes, const quint8 *__restrict moves,
                         const quint8 *__restrict wraps, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const auto code = static_cast<quint8>(bytes[i]);
        const auto place = static_cast<quint8>(code - ringStart);
        const auto over = static_cast<quint8>(place - wraps[i]);
        const auto on = static_cast<quint8>(place + moves[i]);
        const auto moved = place >= wraps[i] ? over : on;
        bytes[i] =
            static_cast<char>(code >= ringStart ? static_cast<quint8>(moved + ringStart) : code);
    }
}

} // namespace

ByteShift::ByteShift(const QList<qint16> &passarray, qint16 lgth, bool unmix)
    : length(lgth), moves(static_cast<std::size_t>(lgth + stretchSize)), wraps(moves.size())
{
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // A key entry of 224 or more turns a code once round the ring and on.
        int move =
            passarray.at(static_cast<qsizetype>(i % static_cast<std::size_t>(lgth)) + 1) % ringSize;
        if (unmix && move != 0)
            move = ringSize - move;
        moves[i] = static_cast<quint8>(move);
        wraps[i] = static_cast<quint8>(ringSize - move);
    }
}

ByteShift::~ByteShift()
{
    wipeMemory(moves.data(), moves.size());
    wipeMemory(wraps.data(), wraps.size());
}

qsizetype ByteShift::shift(char *bytes, qsizetype count, qsizetype next) const
{
    while (count > 0) {
        const qsizetype now = std::min(count, stretchSize);
        // A count the compiler knows lets it use vectors without a scalar tail.
        if (now == stretchSize)
            shiftStretch(bytes, moves.data() + next, wraps.data() + next, stretchSize);
        else
            shiftStretch(bytes, moves.data() + next, wraps.data() + next, now);
        bytes += now;
        count -= now;
        next = (next + now) % length;
    }
    return next;
}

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
        if (!code) {
            // The codes made so far spell out the text up to here.
            wipeMemory(bytes.data(), static_cast<std::size_t>(bytes.size()));
            return std::nullopt;
        }
        bytes.append(*code);
    }
    return bytes;
}

PassKey passKey(const QString &password)
{
    PassKey key;
    std::optional<QByteArray> text = singleByteText(password);
    if (text && text->size() <= std::numeric_limits<qint16>::max())
        key.password = std::move(*text);
    else if (text)
        wipeMemory(text->data(), static_cast<std::size_t>(text->size()));
    key.lgth = static_cast<qint16>(key.password.size());
    key.passarray = QList<qint16>(key.lgth + 1, 0);
    // An int counter: a 16-bit one would wrap before passing a length of 32767.
    for (int i = 1; i <= key.lgth; ++i)
        key.passarray[i] = static_cast<unsigned char>(key.password.at(i - 1));
    return key;
}

} // namespace vantrel
