#include "secret.h"

#include "platform.h"

#include "engine/memorywipe.h"
#include "host/utf8.h"

#include <algorithm>
#include <cerrno>

namespace vantrel::cli
{

void wipe(QString &text)
{
    if (!text.isEmpty())
        wipeMemory(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipeMemory(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

SecretLine::SecretLine(std::size_t capacity) : bytes(capacity) {}

SecretLine::~SecretLine()
{
    wipeMemory(bytes.data(), bytes.size());
}

SecretLine::Read SecretLine::readByte(int fd, unsigned char &byte)
{
    char got = 0;
    const std::ptrdiff_t count = readDescriptor(fd, &got, 1);
    if (count < 0) {
        lastError = errno;
        return Read::Failed;
    }
    byte = static_cast<unsigned char>(got);
    return count == 0 ? Read::End : Read::Byte;
}

SecretLine::Read SecretLine::readUntilLineFeed(int fd, bool &endedByLineFeed)
{
    endedByLineFeed = false;
    while (length < bytes.size()) {
        unsigned char byte = 0;
        const Read read = readByte(fd, byte);
        if (read != Read::Byte)
            return read;
        if (byte == '\n') {
            endedByLineFeed = true;
            return Read::Byte;
        }
        bytes[length++] = static_cast<char>(byte);
    }
    return Read::Byte;
}

void SecretLine::dropLineEnd(bool endedByLineFeed)
{
    // A carriage return is a line ending only before a line feed; at the very
    // end of the input it belongs to the password.
    if (endedByLineFeed && length > 0 && bytes[length - 1] == '\r')
        bytes[--length] = 0;
}

SecretLine::Outcome SecretLine::readFrom(int fd)
{
    clear();
    bool endedByLineFeed = false;
    if (readUntilLineFeed(fd, endedByLineFeed) == Read::Failed) {
        clear();
        return Outcome::Failed;
    }
    dropLineEnd(endedByLineFeed);
    return Outcome::Line;
}

SecretLine::Outcome SecretLine::readTextFrom(int fd)
{
    clear();
    // The byte-order mark, if any, read a byte at a time: what turns out not
    // to be one is the line's own start.
    unsigned char first = 0;
    Read read = readByte(fd, first);
    if (read != Read::Byte)
        return read == Read::Failed ? Outcome::Failed : Outcome::Line;
    if (first == 0xFF || first == 0xFE) {
        // Neither byte is ever in UTF-8: only UTF-16's mark starts so.
        unsigned char second = 0;
        read = readByte(fd, second);
        if (read == Read::Failed)
            return Outcome::Failed;
        if (read == Read::End || second != (first ^ 0x01))
            return Outcome::NotText;
        return readUtf16(fd, first == 0xFE);
    }
    if (first == '\n')
        return Outcome::Line;
    bytes[length++] = static_cast<char>(first);
    bool endedByLineFeed = false;
    bool ended = false;
    if (first == 0xEF) {
        // UTF-8's mark, EF BB BF, is no part of the password: dropped as it
        // is read, so that the line is not moved within its storage.
        for (const unsigned char expected : {0xBB, 0xBF}) {
            unsigned char byte = 0;
            read = readByte(fd, byte);
            if (read == Read::Failed) {
                clear();
                return Outcome::Failed;
            }
            ended = read == Read::End;
            endedByLineFeed = read == Read::Byte && byte == '\n';
            if (ended || endedByLineFeed)
                break;
            bytes[length++] = static_cast<char>(byte);
            if (byte != expected)
                break;
        }
        if (length == 3 && static_cast<unsigned char>(bytes[2]) == 0xBF &&
            static_cast<unsigned char>(bytes[1]) == 0xBB)
            clear();
    }
    if (!ended && !endedByLineFeed && readUntilLineFeed(fd, endedByLineFeed) == Read::Failed) {
        clear();
        return Outcome::Failed;
    }
    if (!isUtf8(!endedByLineFeed && length == bytes.size())) {
        clear();
        return Outcome::NotText;
    }
    dropLineEnd(endedByLineFeed);
    return Outcome::Line;
}

bool SecretLine::isUtf8(bool cut) const
{
    // A line cut at the capacity may end inside a character, whose rest is
    // past the cut. No zero byte either, which no text has, and which is how
    // UTF-16 without its mark would pass for UTF-8. The view copies nothing
    // of the line.
    const QByteArrayView line(bytes.data(), static_cast<qsizetype>(length));
    for (qsizetype at = 0; at < line.size();) {
        if (line.at(at) == 0)
            return false;
        char32_t character = 0;
        const int sequence = utf8SequenceAt(line, at, character);
        if (sequence < 0)
            return cut;
        if (sequence == 0)
            return false;
        at += sequence;
    }
    return true;
}

SecretLine::Outcome SecretLine::readUtf16(int fd, bool bigEndian)
{
    // Two bytes for each unit, so that a shared input gives up no more than
    // the line; each character is kept in UTF-8, as a console's line is.
    enum class Unit { Read, End, Half, Failed };
    const auto readUnit = [&](char16_t &unit) {
        unsigned char pair[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const Read read = readByte(fd, pair[i]);
            if (read == Read::Failed)
                return Unit::Failed;
            if (read == Read::End)
                return i == 0 ? Unit::End : Unit::Half;
        }
        unit = static_cast<char16_t>(bigEndian ? pair[0] << 8 | pair[1] : pair[1] << 8 | pair[0]);
        return Unit::Read;
    };
    bool endedByLineFeed = false;
    bool text = true;
    while (true) {
        char16_t unit = 0;
        Unit read = readUnit(unit);
        if (read == Unit::Failed) {
            clear();
            return Outcome::Failed;
        }
        if (read == Unit::End)
            break;
        if (read == Unit::Half) {
            text = false;
            break;
        }
        if (unit == u'\n') {
            endedByLineFeed = true;
            break;
        }
        char32_t character = unit;
        if (unit == 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            text = false; // no text has a zero, nor the second half of a pair alone
            break;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char16_t second = 0;
            read = readUnit(second);
            if (read == Unit::Failed) {
                clear();
                return Outcome::Failed;
            }
            if (read != Unit::Read || second < 0xDC00 || second > 0xDFFF) {
                text = false;
                break;
            }
            character = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(second) - 0xDC00);
        }
        if (!append(character))
            break; // cut at the capacity
    }
    if (!text) {
        clear();
        return Outcome::NotText;
    }
    dropLineEnd(endedByLineFeed);
    return Outcome::Line;
}

bool SecretLine::append(char32_t character)
{
    // UTF-8 of one character, written straight into the storage.
    int extra = 0;
    unsigned char lead = 0;
    if (character < 0x80) {
        lead = static_cast<unsigned char>(character);
    } else if (character < 0x800) {
        extra = 1;
        lead = 0xC0;
    } else if (character < 0x10000) {
        extra = 2;
        lead = 0xE0;
    } else {
        extra = 3;
        lead = 0xF0;
    }
    // Length never exceeds the storage, so the subtraction cannot wrap.
    if (bytes.size() - length < static_cast<std::size_t>(extra) + 1)
        return false;
    // U+20AC has extra = 2: the lead is 0xE0 | 0x2 = 0xE2, then the loop adds 0x82 and 0xAC.
    bytes[length++] = static_cast<char>(lead | (character >> (6 * extra)));
    for (int i = extra - 1; i >= 0; --i)
        bytes[length++] = static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    return true;
}

QString SecretLine::text() const
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
}

void SecretLine::clear()
{
    wipeMemory(bytes.data(), bytes.size());
    length = 0;
}

} // namespace vantrel::cli
