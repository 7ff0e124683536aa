/*
 * Turns a Control value into text spelled exactly like its enumerator, through a single stateless
 * switch.
 */
#include "hostservices.h"

namespace vantrel
{

QString controlName(Control control)
{
    switch (control) {
    case Control::txtInput:
        return QStringLiteral("txtInput");
    case Control::txtPass:
        return QStringLiteral("txtPass");
    case Control::txtVerify:
        return QStringLiteral("txtVerify");
    case Control::cmbMulti:
        return QStringLiteral("cmbMulti");
    case Control::chkFlush:
        return QStringLiteral("chkFlush");
    case Control::chkDelete:
        return QStringLiteral("chkDelete");
    }
    // Reached only when no case matches the value; the caller then gets a null QString.
    return {};
}

} // namespace vantrel
