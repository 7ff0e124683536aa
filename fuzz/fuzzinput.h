// What every fuzz target shares: a reader that takes the fuzzer's bytes apart,
// a check that ends the run on a broken property, and an own table of the
// single-byte code page to judge the engine's encoder against.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vantrel::fuzzing
{

// libFuzzer keeps the input of any run that aborts, so a broken property is
// reported like a crash and can be replayed from the file it writes.
[[noreturn]] inline void propertyBroken(const char *property, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : ::vantrel::fuzzing::propertyBroken(#condition, __FILE__, __LINE__))

// The same, telling what was found instead.
#define FUZZ_CHECK_EQUAL(found, expected)                                                          \
    (((found) == (expected))                                                                       \
         ? void(0)                                                                                 \
         : (std::fprintf(stderr, "found: %s\n", qPrintable(QStringList(found).join(u'|'))),        \
            ::vantrel::fuzzing::propertyBroken(#found " == " #expected, __FILE__, __LINE__)))

// Hands out the input's bytes front to back; past the end it hands out zeros.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}

    bool atEnd() const { return offset >= size; }

    std::uint8_t byte() { return atEnd() ? 0 : data[offset++]; }

    quint16 word()
    {
        const quint16 low = byte();
        return static_cast<quint16>(low | byte() << 8);
    }

    float floatValue()
    {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t(byte()) << shift;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Up to units UTF-16 code units, little-endian, taken as they come: lone
    // surrogates and unpaired halves included.
    QString utf16(qsizetype units)
    {
        QString text;
        while (units-- > 0 && size - offset >= 2)
            text.append(QChar(word()));
        return text;
    }

    QString restAsUtf16() { return utf16((size - offset) / 2); }

    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char *>(data + offset),
                               static_cast<qsizetype>(size - offset));
        offset = size;
        return bytes;
    }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t offset = 0;
};

} // namespace vantrel::fuzzing
