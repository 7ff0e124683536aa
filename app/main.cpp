#include "windows/frmmain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace
{

// Without a display Qt aborts with a plugin error; say what to do instead.
bool displayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Vantrel is a desktop program: start it in a desktop session, or under a\n"
                   "virtual display, for example: xvfb-run build/vantrel\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // Ties the windows to the installed desktop entry (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QApplication app(argc, argv);
    auto *window = new vantrel::frmMain; // deletes itself when it closes
    window->show();
    return app.exec();
}
