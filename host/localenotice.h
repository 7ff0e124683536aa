// What Qt says of the user's locale as a program starts.
#pragma once

namespace vantrel
{

// Leaves out of the program's messages the notice that Qt (6.8 on) prints
// when the locale's character type is not UTF-8 and it has switched it to
// UTF-8 itself: the plain C locale of a new system, or a LANG naming a locale
// that is not installed. The program works the same in both, and the user
// did not ask. Every other message passes as before. Call it before the
// program's QCoreApplication exists, which is where Qt switches.
void leaveOutLocaleNotice();

} // namespace vantrel
