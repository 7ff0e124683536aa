// Where the program's help, version and usage errors go: to the standard
// output or error of whoever started it, a terminal or a command prompt, or
// wherever that caller redirected them.
#pragma once

#include <QString>

namespace vantrel
{

enum class CallerStream { Output, Error };

void printForCaller(const QString &text, CallerStream stream);

} // namespace vantrel
