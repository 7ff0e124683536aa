// The yardstick: a bare Qt Widgets window of the main window's size, built
// and probed the same way as the program. Usage: startprobe_bare WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 310;
    const int height = argc > 2 ? std::atoi(argv[2]) : 195;
    QWidget window;
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
