// What counts as UTF-8, for every reader of bytes that must be text: file
// names and password files alike.
#pragma once

#include <QByteArrayView>

#include <algorithm>

namespace vantrel
{

// The length of the valid UTF-8 sequence that starts at in bytes, and its
// code point in point. 0 when the byte there starts none: Unicode's UTF-8
// has no overlong forms, no surrogates and nothing past U+10FFFF. -1 when
// the bytes end inside a sequence whose bytes so far are valid (a line cut
// at a length may end so).
inline int utf8SequenceAt(QByteArrayView bytes, qsizetype at, char32_t &point)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(at + i)); };
    const unsigned char lead = byte(0);
    int length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    const qsizetype present = std::min<qsizetype>(length, bytes.size() - at);
    for (qsizetype i = 1; i < present; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    if (present < length)
        return -1;
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

} // namespace vantrel
