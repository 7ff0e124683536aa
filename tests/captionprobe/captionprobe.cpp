// The program as users start it, with a probe that measures the captions of
// its windows once the main window is shown, on the system's own platform and
// in the faces the windows really get there: the main window in both
// directions, then the picker and the help, opened by their buttons. It
// writes to the file VANTREL_CAPTIONPROBE_REPORT names the main window's face
// ("face=FAMILY PIXELS px"), whether the system underlines access keys
// ("access keys shown=0|1"), the exit button's caption ("cmdExit=CAPTION"),
// then a line for each caption that does not fit ("too wide: ...") and each
// access key drawn without its underline ("access key hidden: ..."), and
// ends the program.
#include "../captionfit.h"
#include "../firstshowprobe.h"
#include "app/programstart.h"
#include "windows/frmhelp.h"
#include "windows/frmmain.h"
#include "windows/frmselect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>

using namespace vantrel::testing;

namespace
{

template <typename Window> Window *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    return nullptr;
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

void measure(QWidget *window, const QString &name, QStringList &lines)
{
    if (!window) {
        lines.append(QStringLiteral("not shown: ") + name);
        return;
    }
    settle();
    const QString prefix = name + u'/';
    for (const QString &line : captionsTooWide(window, prefix))
        lines.append(QStringLiteral("too wide: ") + line);
    if (window->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, window))
        for (const QString &line : accessKeysHidden(window, prefix))
            lines.append(QStringLiteral("access key hidden: ") + line);
}

QStringList report(vantrel::frmMain &window)
{
    QStringList lines;
    const QFontInfo face(window.font());
    lines.append(QStringLiteral("face=%1 %2 px").arg(face.family()).arg(face.pixelSize()));
    const bool keysShown =
        window.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &window);
    lines.append(QStringLiteral("access keys shown=%1").arg(keysShown ? 1 : 0));
    const auto button = [&window](const char *name) {
        return window.findChild<QAbstractButton *>(QString::fromLatin1(name));
    };
    // Which language the windows are in.
    lines.append(QStringLiteral("cmdExit=") + button("cmdExit")->text());

    measure(&window, QStringLiteral("frmMain"), lines);
    // The action button's caption in the other direction too.
    button("optUnMix")->click();
    measure(&window, QStringLiteral("frmMain"), lines);
    button("cmdInput")->click();
    settle();
    vantrel::frmSelect *picker = shownWindow<vantrel::frmSelect>();
    measure(picker, QStringLiteral("frmSelect"), lines);
    if (picker)
        picker->close();
    button("cmdHelp")->click();
    settle();
    vantrel::frmHelp *help = shownWindow<vantrel::frmHelp>();
    measure(help, QStringLiteral("frmHelp"), lines);
    if (help)
        help->close();
    // The main window was measured twice: each of its lines once.
    lines.removeDuplicates();
    return lines;
}

void installProbe()
{
    installFirstShowProbe("VANTREL_CAPTIONPROBE_REPORT", &report);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char *argv[])
{
    return vantrel::runProgram(argc, argv);
}
