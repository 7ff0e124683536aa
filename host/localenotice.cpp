#include "localenotice.h"

#include <QString>
#include <QtGlobal>

namespace vantrel
{

namespace
{

QtMessageHandler passedOn = nullptr;

void withoutLocaleNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Four lines, one message: "Detected locale "C" with character encoding
    // "ANSI_X3.4-1968", which is not UTF-8. Qt depends on a UTF-8 locale, and
    // has switched to "C.UTF-8" instead. ..." The one that says Qt failed to
    // switch still passes: that one may explain what follows.
    if (type == QtWarningMsg && text.startsWith(u"Detected locale \"") &&
        text.contains(u"has switched to"))
        return;
    passedOn(type, context, text);
}

} // namespace

void leaveOutLocaleNotice()
{
    // Qt hands back its own printer when none was installed before.
    passedOn = qInstallMessageHandler(withoutLocaleNotice);
}

} // namespace vantrel
