#include "mixengine.h"

namespace vantrel
{

namespace
{

// Codes 32 to 255 form the ring the shift turns; codes below it never change.
constexpr int ringStart = 32;
constexpr int ringSize = 224;

} // namespace

char MIXCHAR(char ch, qint16 key)
{
    int c = static_cast<unsigned char>(ch);
    if (c > ringStart - 1) {
        c += key;
        if (c > 255)
            c -= ringSize;
        // A key entry above 224 can need a second turn; up to 224 one is enough.
        if (c > 255)
            c -= ringSize;
    }
    return static_cast<char>(c);
}

char UNMIXCHAR(char ch, qint16 key)
{
    int c = static_cast<unsigned char>(ch);
    if (c > ringStart - 1) {
        c -= key;
        if (c < ringStart)
            c += ringSize;
        // Undoes the second turn MIXCHAR takes for key entries above 224.
        if (c < ringStart)
            c += ringSize;
    }
    return static_cast<char>(c);
}

void MixEngine::ARRAYPASS()
{
    // checkpass has made sure the password fits the code page and lgth.
    run.password = singleByteText(ui.text(Control::txtPass)).value_or(QByteArray());
    run.lgth = static_cast<qint16>(run.password.size());
    run.passarray = QList<qint16>(run.lgth + 1, 0);
    // An int counter: a 16-bit one would wrap before passing a length of 32767.
    for (int i = 1; i <= run.lgth; ++i)
        run.passarray[i] = static_cast<unsigned char>(run.password.at(i - 1));
}

} // namespace vantrel
