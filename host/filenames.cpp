#include "filenames.h"

namespace vantrel
{

namespace
{

constexpr char16_t escapeBase = 0xDC00; // a stray byte b becomes escapeBase + b

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at, and its code point;
// 0 when the byte there starts none (overlong forms, surrogates and code
// points past U+10FFFF are not valid).
int sequenceAt(QByteArrayView bytes, qsizetype at, char32_t &point)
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
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString fileNameText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = sequenceAt(bytes, at, point);
        if (length == 0) {
            text.append(QChar(escapeBase + static_cast<unsigned char>(bytes.at(at))));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(point)) {
            text.append(QChar(QChar::highSurrogate(point)));
            text.append(QChar(QChar::lowSurrogate(point)));
        } else {
            text.append(QChar(static_cast<char16_t>(point)));
        }
        at += length;
    }
    return text;
}

QByteArray fileNameBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF) {
            bytes.append(static_cast<char>(unit - escapeBase));
            continue;
        }
        // A pair of surrogates is one code point; any other character,
        // a stray surrogate included, is written as UTF-8 writes it.
        const qsizetype length = QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
                                         QChar::isLowSurrogate(text.at(at + 1).unicode())
                                     ? 2
                                     : 1;
        bytes.append(text.sliced(at, length).toUtf8());
        at += length - 1;
    }
    return bytes;
}

} // namespace vantrel
