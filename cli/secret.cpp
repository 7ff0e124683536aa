#include "secret.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vantrel::cli
{

void wipe(QString &text)
{
    if (!text.isEmpty())
        explicit_bzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        explicit_bzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

SecretLine::SecretLine(std::size_t capacity) : bytes(capacity) {}

SecretLine::~SecretLine()
{
    explicit_bzero(bytes.data(), bytes.size());
}

SecretLine::Outcome SecretLine::readFrom(int fd)
{
    clear();
    bool endedByLineFeed = false;
    while (length < bytes.size()) {
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            lastError = errno;
            clear();
            return Outcome::Failed;
        }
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

QString SecretLine::text() const
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
}

void SecretLine::clear()
{
    explicit_bzero(bytes.data(), bytes.size());
    length = 0;
}

} // namespace vantrel::cli
