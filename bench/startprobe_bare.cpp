// The yardsticks: a bare Qt Widgets window of the main window's size, built
// and probed the same way as the program; with "label", the same window
// showing one line of text in Qt's default font, which is the least any
// window with text pays for Qt's fonts.
// Usage: startprobe_bare WIDTH HEIGHT [label]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 310;
    const int height = argc > 2 ? std::atoi(argv[2]) : 195;
    QWidget window;
    window.setFixedSize(width, height);
    if (argc > 3 && std::strcmp(argv[3], "label") == 0)
        (new QLabel(QStringLiteral("Multi Mix/UnMix:"), &window))->move(10, 10);
    window.show();
    return app.exec();
}
