// The program's code-page table on any UTF-16, lone surrogates included,
// against the system's own converter: a text it accepts has one byte per
// character, the converter's, and reads back as the same text; it refuses
// exactly the texts the converter cannot hold.
#include "fuzzinput.h"

#include "engine/shiftcipher.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace vantrel;
using namespace vantrel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.restAsUtf16();
    const std::optional<QByteArray> encoded = singleByteText(text);
    QStringEncoder encoder("windows-1252");
    const QByteArray converted = encoder.encode(text);
    // The converter keeps a trailing half of a surrogate pair back unreported.
    const bool convertible = !encoder.hasError() && converted.size() == text.size();

    FUZZ_CHECK(encoded.has_value() == convertible);
    if (!encoded)
        return 0;
    FUZZ_CHECK(encoded->size() == text.size());
    FUZZ_CHECK(*encoded == converted);
    QStringDecoder decoder("windows-1252");
    FUZZ_CHECK(QString(decoder.decode(*encoded)) == text);
    return 0;
}
