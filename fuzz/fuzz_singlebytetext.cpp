// The code-page encoder on any UTF-16, lone surrogates included: a text it
// accepts has one byte per character, the code page's own, and reads back as
// the same text; it refuses exactly the texts the code page cannot hold.
#include "fuzzinput.h"

#include "engine/mixengine.h"

#include <QStringDecoder>

using namespace vantrel;
using namespace vantrel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.restAsUtf16();
    const std::optional<QByteArray> encoded = singleByteText(text);
    const std::optional<QByteArray> expected = windows1252Text(text);

    FUZZ_CHECK(encoded.has_value() == expected.has_value());
    if (!encoded)
        return 0;
    FUZZ_CHECK(encoded->size() == text.size());
    FUZZ_CHECK(*encoded == *expected);
    QStringDecoder decoder("windows-1252");
    FUZZ_CHECK(QString(decoder.decode(*encoded)) == text);
    return 0;
}
