// A long run in the window against the same run in vantrel-cli: a Mix of the
// largest input a run takes, over many passes, from the press of the action
// button to the completion message, against vantrel-cli run as a process on
// the same file with the same pass count, taking turns. What the window adds
// is its bar and its boxes; the goal holds it to a tenth more at most.
//
// Usage: vantrel_windowrun [--runs N] [--passes P]
// It runs on the display Qt finds (QT_QPA_PLATFORM, DISPLAY); without one, on
// Qt's offscreen platform.
#include "benchinputs.h"

#include "windows/frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace vantrel;

namespace
{

constexpr qint32 largestInput = 3'276'799; // the largest file a run accepts
constexpr double goal = 1.1;               // window time over vantrel-cli time
const QString benchPassword = QStringLiteral("Bench key 42");

// Every file of the folder but the ones a run reads, so each run writes its
// layers anew.
void removeOutputs(QDir folder, const QStringList &kept)
{
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name))
            folder.remove(name);
}

template <typename T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Seconds from the press of the action button to the completion message;
// nothing when another box came up instead.
std::optional<double> windowRun(const QString &input, int passes)
{
    auto *window = new frmMain;
    window->show();
    child<QLineEdit>(window, "txtInput")->setText(input);
    child<QLineEdit>(window, "txtPass")->setText(benchPassword);
    child<QLineEdit>(window, "txtVerify")->setText(benchPassword);
    child<QComboBox>(window, "cmbMulti")->setEditText(QString::number(passes));

    QElapsedTimer timer;
    std::optional<double> seconds;
    QString otherBox;
    // Answers the box that ends the run, and notes the time it came up.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->windowTitle() == QLatin1String("DONE !"))
            seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        else
            otherBox = box->windowTitle() + QStringLiteral(": ") + box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->button(QMessageBox::No)->click();
    });
    answerer.start(1);

    QEventLoop loop;
    QObject::connect(window, &frmMain::runEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, [&] {
        timer.start();
        child<QPushButton>(window, "cmdMix")->click();
    });
    loop.exec();
    delete window;
    if (!otherBox.isEmpty())
        std::fprintf(stderr, "the window showed %s\n", qPrintable(otherBox));
    return otherBox.isEmpty() ? seconds : std::nullopt;
}

// Seconds vantrel-cli takes for the same run, started and ended as a process.
std::optional<double> consoleRun(const QString &input, const QString &passwordFile, int passes)
{
    QProcess program;
    program.setProgram(QStringLiteral(VANTREL_CLI));
    program.setArguments({QStringLiteral("mix"), QStringLiteral("-n"), QString::number(passes),
                          QStringLiteral("--password-file"), passwordFile, input});
    program.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    program.start();
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
        std::fprintf(stderr, "vantrel-cli failed: %s\n",
                     program.readAllStandardError().constData());
        return std::nullopt;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<int> numberAfter(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const int value = arguments.value(at + 1).toInt(&ok);
    return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = numberAfter(arguments, QStringLiteral("--runs")).value_or(3);
    const int passes = numberAfter(arguments, QStringLiteral("--passes")).value_or(300);

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("plain.bin"));
    const QString passwordFile = dir.filePath(QStringLiteral("password"));
    if (!dir.isValid() || !writeWhole(input, randomBytes(largestInput)) ||
        !writeWhole(passwordFile, benchPassword.toLatin1() + '\n')) {
        std::fprintf(stderr, "cannot write the input files\n");
        return 1;
    }
    const QStringList kept{QStringLiteral("plain.bin"), QStringLiteral("password")};

    std::vector<double> windowTimes;
    std::vector<double> consoleTimes;
    for (int run = 0; run < runs; ++run) {
        removeOutputs(QDir(dir.path()), kept);
        const std::optional<double> window = windowRun(input, passes);
        removeOutputs(QDir(dir.path()), kept);
        const std::optional<double> console = consoleRun(input, passwordFile, passes);
        if (!window || !console)
            return 1;
        windowTimes.push_back(*window);
        consoleTimes.push_back(*console);
    }

    const double windowMedian = median(windowTimes);
    const double consoleMedian = median(consoleTimes);
    const double ratio = windowMedian / consoleMedian;
    std::printf("%d passes of %d bytes on %s, median of %d runs\n", passes, largestInput,
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("  window       %8.3f s\n", windowMedian);
    std::printf("  vantrel-cli  %8.3f s\n", consoleMedian);
    std::printf("  ratio        %8.3f  (goal: at most %.1f)  %s\n", ratio, goal,
                ratio <= goal ? "met" : "NOT MET");
    return 0;
}
