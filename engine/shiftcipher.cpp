#include "mixengine.h"

#include <algorithm>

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

void wipeMemory(void *data, std::size_t size)
{
    volatile auto *bytes = static_cast<volatile unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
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

void MixEngine::ARRAYPASS()
{
    // checkpass has made sure the password fits the code page and lgth.
    run.password = singleByteText(asked.password).value_or(QByteArray());
    run.lgth = static_cast<qint16>(run.password.size());
    run.passarray = QList<qint16>(run.lgth + 1, 0);
    // An int counter: a 16-bit one would wrap before passing a length of 32767.
    for (int i = 1; i <= run.lgth; ++i)
        run.passarray[i] = static_cast<unsigned char>(run.password.at(i - 1));
}

} // namespace vantrel
