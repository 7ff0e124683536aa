// Memory that holds a password: cleared before it is given back, so the
// password does not linger in freed memory.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace vantrel::cli
{

// Overwrites the text's characters and empties it. The text must hold the
// only reference to its characters, or it clears a copy of them instead.
void wipe(QString &text);
void wipe(QByteArray &bytes);

// A line of at most capacity bytes, read into storage taken once (growing
// would leave copies behind) and cleared when it goes.
class SecretLine
{
public:
    explicit SecretLine(std::size_t capacity);
    ~SecretLine();
    SecretLine(const SecretLine &) = delete;
    SecretLine &operator=(const SecretLine &) = delete;

    enum class Outcome { Line, Failed, NotText };

    // Reads up to the first line feed, one byte at a time so that nothing
    // after the line is taken from a shared input. The line ending ("\n" or
    // "\r\n") is dropped. A line longer than the capacity is cut there.
    Outcome readFrom(int fd);
    // The same for the first line of a text file, which an editor may have
    // saved as UTF-8, with or without a byte-order mark, or as UTF-16 of
    // either byte order with its mark: NotText, keeping nothing, for bytes
    // that are neither. The line is kept in UTF-8.
    Outcome readTextFrom(int fd);
    int error() const { return lastError; }
    // Adds a character in UTF-8, for a line read as characters (a console's);
    // false, adding nothing, when it does not fit whole.
    bool append(char32_t character);

    QString text() const; // decoded from UTF-8
    void clear();

private:
    enum class Read { Byte, End, Failed };
    Read readByte(int fd, unsigned char &byte);
    // Adds the bytes up to the first line feed, or the capacity, to the line.
    Read readUntilLineFeed(int fd, bool &endedByLineFeed);
    Outcome readUtf16(int fd, bool bigEndian);
    bool isUtf8(bool cut) const;
    void dropLineEnd(bool endedByLineFeed);

    std::vector<char> bytes;
    std::size_t length = 0;
    int lastError = 0;
};

} // namespace vantrel::cli
