// The yardsticks: a bare Qt Widgets window of the main window's size, built
// and probed the same way as the program; with "label", the same window
// showing one line of text in Qt's default font, which is the least any
// window with text pays for Qt's fonts; with "form", the same window holding
// a plain form of the main window's kinds of controls, placed by hand in
// Qt's default font and style, which is what any such window pays.
// Usage: startprobe_bare WIDTH HEIGHT [label|form]
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace
{

template <typename Control>
Control *place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

void buildForm(QWidget &window)
{
    auto *direction = place(new QGroupBox(QStringLiteral("Direction"), &window), 4, 2, 150, 36);
    place(new QRadioButton(QStringLiteral("Mix file"), direction), 6, 16, 70, 16)->setChecked(true);
    place(new QRadioButton(QStringLiteral("UnMix file"), direction), 76, 16, 72, 16);
    place(new QLabel(QStringLiteral("Multi Mix/UnMix:"), &window), 160, 16, 96, 16);
    place(new QSpinBox(&window), 258, 12, 46, 22)->setRange(1, 9);

    place(new QPushButton(QStringLiteral("Select"), &window), 4, 42, 48, 20);
    place(new QLabel(QStringLiteral("file(s) to MIX"), &window), 56, 44, 76, 16);
    place(new QLineEdit(&window), 134, 42, 170, 20);

    place(new QLabel(QStringLiteral("Enter password:"), &window), 4, 70, 90, 16);
    place(new QLineEdit(&window), 96, 68, 96, 20)->setEchoMode(QLineEdit::Password);
    place(new QLabel(QStringLiteral("Verify password:"), &window), 4, 94, 90, 16);
    place(new QLineEdit(&window), 96, 92, 96, 20)->setEchoMode(QLineEdit::Password);

    auto *options = place(new QGroupBox(QStringLiteral("MIX Options:"), &window), 198, 64, 106, 84);
    place(new QRadioButton(QStringLiteral("Low"), options), 6, 16, 94, 16)->setChecked(true);
    place(new QRadioButton(QStringLiteral("Medium"), options), 6, 32, 94, 16);
    place(new QRadioButton(QStringLiteral("High"), options), 6, 48, 94, 16);
    place(new QRadioButton(QStringLiteral("For upgrade"), options), 6, 64, 94, 16)
        ->setEnabled(false);

    place(new QCheckBox(QStringLiteral("Auto delete"), &window), 4, 120, 90, 16);
    place(new QCheckBox(QStringLiteral("Flush"), &window), 100, 120, 90, 16);

    place(new QPushButton(QStringLiteral("MIX"), &window), 4, 148, 56, 24);
    place(new QPushButton(QStringLiteral("Help"), &window), 66, 148, 56, 24);
    place(new QPushButton(QStringLiteral("Exit"), &window), 128, 148, 56, 24);

    place(new QProgressBar(&window), 4, 176, 300, 16)->setTextVisible(false);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 310;
    const int height = argc > 2 ? std::atoi(argv[2]) : 195;
    QWidget window;
    window.setFixedSize(width, height);
    if (argc > 3 && std::strcmp(argv[3], "label") == 0)
        (new QLabel(QStringLiteral("Multi Mix/UnMix:"), &window))->move(10, 10);
    else if (argc > 3 && std::strcmp(argv[3], "form") == 0)
        buildForm(window);
    window.show();
    return app.exec();
}
