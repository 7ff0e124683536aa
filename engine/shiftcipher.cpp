#include "mixengine.h"

namespace vantrel
{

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
