// What a screen reader learns of a line edit. Of a password box: the mask
// character the box shows, once for each character typed, and never a typed
// character. Qt's own line edit answers the text queries of a box in password
// mode with nothing, but its text events carry the characters as typed, and
// screen readers speak them. Of any box: an answer for the word at the end of
// its text, which Qt's own interface never gives, hanging the window. Both go
// through Qt's accessible interfaces, so this holds for every system's screen
// readers alike.
#pragma once

class QLineEdit;

namespace vantrel
{

// From now on box answers every accessibility query, and every text event
// it raises reaches the screen readers, with a mask per character while its
// echo mode hides the text; with the text itself when the box echoes it.
void answerScreenReaders(QLineEdit *box);

} // namespace vantrel
