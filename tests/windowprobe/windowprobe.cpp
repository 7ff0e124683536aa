// The program as users start it, through its own start function, with a
// probe that reads the main window once it is shown: the state the command
// line opened it in, which no other process can see. It writes that state to
// the file VANTREL_WINDOWPROBE_REPORT names, one "name=value" line each, and
// ends the program.
#include "../firstshowprobe.h"
#include "app/programstart.h"
#include "windows/frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace
{

QStringList report(vantrel::frmMain &window)
{
    const auto button = [&window](const char *name) {
        return window.findChild<QAbstractButton *>(QString::fromLatin1(name));
    };
    const auto value = [](bool flag) { return QString::number(flag ? 1 : 0); };
    QStringList lines;
    lines << QStringLiteral("txtInput=") +
                 window.findChild<QLineEdit *>(QStringLiteral("txtInput"))->text();
    lines << QStringLiteral("optMix=") + value(button("optMix")->isChecked());
    lines << QStringLiteral("optUnMix=") + value(button("optUnMix")->isChecked());
    lines << QStringLiteral("cmdMix=") + button("cmdMix")->text();
    lines << QStringLiteral("cmdMix enabled=") + value(button("cmdMix")->isEnabled());
    // By its constant's name, so the test reads no raw mode value.
    const qint16 mode = window.state().mode;
    lines << QStringLiteral("mode=") + (mode == vantrel::mixMode     ? QStringLiteral("mixMode")
                                        : mode == vantrel::unmixMode ? QStringLiteral("unmixMode")
                                                                     : QString::number(mode));
    const QWidget *focus = window.focusWidget();
    lines << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
    return lines;
}

void installProbe()
{
    vantrel::testing::installFirstShowProbe("VANTREL_WINDOWPROBE_REPORT", &report);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char *argv[])
{
    return vantrel::runProgram(argc, argv);
}
