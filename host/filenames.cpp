#include "filenames.h"

#include "utf8.h"

namespace vantrel
{

namespace
{

constexpr char16_t escapeBase = 0xDC00; // a stray byte b becomes escapeBase + b

} // namespace

QString fileNameText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = utf8SequenceAt(bytes, at, point);
        // A sequence the name's end cuts off is stray bytes too.
        if (length <= 0) {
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
