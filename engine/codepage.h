#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantrel
{

// The Windows-1252 code of one UTF-16 unit; nothing for a unit the code page
// lacks (surrogates always). The program's own table, so that a password
// gives the same key on every platform, whatever converters Qt was built with.
std::optional<char> windows1252Code(char16_t unit);

// Text in the single-byte code page (Windows-1252), one byte per unit;
// nothing when a character has no code there.
std::optional<QByteArray> singleByteText(const QString &text);

} // namespace vantrel
