#include "programstart.h"

#include "callerconsole.h"
#include "commandline.h"
#include "host/filenames.h"
#include "host/localenotice.h"
#include "host/translations.h"
#include "programsignals.h"
#include "windows/frmmain.h"
#include "windows/windowlook.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace vantrel
{

namespace
{

// Without a display Qt aborts with a plugin error; say what to do instead.
bool displayAvailable(const StartRequest &request)
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return request.platformNamed || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    Q_UNUSED(request);
    return true;
#endif
}

} // namespace

int runProgram(int argc, char *argv[])
{
    setUpProgramSignals();
    leaveOutLocaleNotice();
    // Help, version and usage errors need no display, so they come first.
    const QStringList arguments = programArguments(argc, argv);
    StartRequest request = readCommandLine(arguments);
    const bool printOnly = request.action == StartRequest::Action::PrintAndEnd;
    if (printOnly || !displayAvailable(request)) {
        // What is printed instead, in the user's language: the translations
        // need an application, and one of Qt Core opens no display.
        QCoreApplication words(argc, argv);
        installTranslations(translationFolders(QStringLiteral(VANTREL_TRANSLATIONS)));
        if (printOnly) {
            request = readCommandLine(arguments);
            printForCaller(request.text,
                           request.exitStatus == 0 ? CallerStream::Output : CallerStream::Error);
            return request.exitStatus;
        }
        // Named as it was started, so the example works from the build folder
        // and once installed alike.
        const QString started = argc > 0 ? fileNameText(argv[0]) : QStringLiteral("vantrel");
        const QByteArray text = fileNameBytes(
            QCoreApplication::translate(
                "ProgramStart",
                "vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                "Vantrel is a desktop program: start it in a desktop session, or under a\n"
                "virtual display, for example: xvfb-run %1\n")
                .arg(started));
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
        return EXIT_FAILURE;
    }
    // Ties the windows to the installed desktop entry (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    startReadingFonts();
    QApplication app(argc, argv);
    installTranslations(translationFolders(QStringLiteral(VANTREL_TRANSLATIONS)));
    startReadingIcon();
    auto *window = new frmMain; // deletes itself when it closes
    if (!request.file.isEmpty())
        window->startWith(request.file, request.direction);
    window->show();
    return app.exec();
}

} // namespace vantrel
