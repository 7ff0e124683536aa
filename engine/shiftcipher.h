// The shift cipher: the byte shift of one character and of whole runs of
// bytes, the key a password gives, and the single-byte code page it is
// spelt in.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

namespace vantrel
{

// Codes 32 to 255 form the ring the shift turns; codes below it never change.
inline constexpr int ringStart = 32;
inline constexpr int ringSize = 224;

// The byte shift of one character, for key entries 0 to 255. Inline and in
// 16-bit arithmetic (no sum leaves -256 to 511), so the piece walk's loop
// becomes vector instructions that shift eight bytes at a time.
inline char MIXCHAR(char ch, qint16 key)
{
    const qint16 code = static_cast<unsigned char>(ch);
    qint16 c = code >= ringStart ? qint16(code + key) : code;
    c = c > 255 ? qint16(c - ringSize) : c;
    // A key entry above 224 can need a second turn; up to 224 one is enough.
    c = c > 255 ? qint16(c - ringSize) : c;
    return static_cast<char>(c);
}

inline char UNMIXCHAR(char ch, qint16 key)
{
    const qint16 code = static_cast<unsigned char>(ch);
    qint16 c = code >= ringStart ? qint16(code - key) : code;
    c = c < ringStart && code >= ringStart ? qint16(c + ringSize) : c;
    // Undoes the second turn MIXCHAR takes for key entries above 224.
    c = c < ringStart && code >= ringStart ? qint16(c + ringSize) : c;
    return static_cast<char>(c);
}

// The shift of whole runs of bytes, the same as MIXCHAR or UNMIXCHAR byte by
// byte, with the key turned into what 8-bit lanes need: for each entry, how
// far it moves a code round the ring and where that move wraps. The tables
// run on past the key's end, so every entry starts a stretch of entries
// lying side by side, and the compiler makes vector instructions of it.
class ByteShift
{
public:
    ByteShift(const QList<qint16> &passarray, qint16 lgth, bool unmix);
    ~ByteShift(); // the tables spell out the key: they are cleared
    ByteShift(const ByteShift &) = delete;
    ByteShift &operator=(const ByteShift &) = delete;

    // Shifts count bytes, the first by key entry next (counted from 0, so
    // entry next + 1 of passarray); returns the entry the byte after them
    // would meet.
    qsizetype shift(char *bytes, qsizetype count, qsizetype next) const;

private:
    qsizetype length;
    std::vector<quint8> moves; // entry i: the move round the ring, 0 to 223
    std::vector<quint8> wraps; // entry i: where the move wraps, 224 - moves[i]
};

// The Windows-1252 code of one UTF-16 unit; nothing for a unit the code page
// lacks (surrogates always). The program's own table, so that a password
// gives the same key on every platform, whatever converters Qt was built with.
std::optional<char> windows1252Code(char16_t unit);

// Text in the single-byte code page (Windows-1252), one byte per unit;
// nothing when a character has no code there.
std::optional<QByteArray> singleByteText(const QString &text);

// The key a password gives, as a run keeps it: the password in the code
// page, its length and the table of its codes, counted from 1 (entry 0 is
// unused). A password the code page cannot spell, or longer than a 16-bit
// length, gives the empty key, which no pass takes.
struct PassKey {
    QByteArray password;
    qint16 lgth = 0;
    QList<qint16> passarray; // entry i: code of password character i
};
PassKey passKey(const QString &password);

} // namespace vantrel
