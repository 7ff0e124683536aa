/*
 * Keeps a typed line in storage of fixed size and overwrites that storage on clearing and
 * destruction. The line comes in as bytes through readFrom or as characters through append, which
 * both advance the same length. text() decodes it into a separate string, which its holder must
 * wipe.
 */
#include "secret.h"

#include "platform.h"

#include <cerrno>

namespace vantrel::cli
{

void wipe(QString &text)
{
    if (!text.isEmpty())
        clearMemory(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        clearMemory(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

SecretLine::SecretLine(std::size_t capacity) : bytes(capacity) {}

SecretLine::~SecretLine()
{
    clearMemory(bytes.data(), bytes.size());
}

SecretLine::Outcome SecretLine::readFrom(int fd)
{
    clear();
    bool endedByLineFeed = false;
    while (length < bytes.size()) {
        char byte = 0;
        const std::ptrdiff_t got = readDescriptor(fd, &byte, 1);
        if (got < 0) {
            // Taken first, before clearing can change errno.
            lastError = errno;
            clear();
            return Outcome::Failed;
        }
        // Input that ends without a line feed still gives a line, even an empty one.
        if (got == 0)
            break;
        if (byte == '\n') {
            endedByLineFeed = true;
            break;
        }
        bytes[length++] = byte;
    }
    // A carriage return is a line ending only before a line feed; at the very
    // end of the input it belongs to the password.
    if (endedByLineFeed && length > 0 && bytes[length - 1] == '\r')
        bytes[--length] = 0;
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
    // The whole capacity, not just length bytes.
    clearMemory(bytes.data(), bytes.size());
    length = 0;
}

} // namespace vantrel::cli
