// The main window during a long run of the largest input: it stays painted,
// the controls that would change the run take no input, a question waits
// for its answer in the window, and Exit, Escape or the close box stop the
// run at its next piece before the program ends.
#include "frmfixture.h"

#include "engine/shiftcipher.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

constexpr qint32 largestInput = 3'276'799;
// Long enough that the run is still going when the test acts after its first
// pass, short enough for a test.
const QString manyPasses = QStringLiteral("300");
const QString password = QStringLiteral("long run");

QByteArray sampleBytes(qint32 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint32 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 4093) % 256);
    return bytes;
}

QByteArray mixed(const QByteArray &plain, const QString &key)
{
    const QByteArray codes = key.toLatin1();
    QByteArray out = plain;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = MIXCHAR(out[i],
                         static_cast<qint16>(static_cast<unsigned char>(codes[i % codes.size()])));
    return out;
}

// A run is in the middle of its passes when it is going and no box is up: a
// modal box runs the event loop of its own, even for a run that holds the
// window's thread.
bool midRun(const frmMain *window)
{
    return window && window->running() && !QApplication::activeModalWidget();
}

// Notes whether a widget was painted, or its window exposed (which redraws
// it from the window's store), while a run was going: in the middle of its
// passes, or with a box up when boxes count.
class PaintedDuringRun : public QObject
{
public:
    PaintedDuringRun(QWidget *widget, const frmMain *window, bool boxesCount = false)
        : window(window), boxesCount(boxesCount)
    {
        widget->installEventFilter(this);
        widget->window()->windowHandle()->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool drawn = event->type() == QEvent::Paint || event->type() == QEvent::Expose;
        if (drawn && window && (boxesCount ? window->running() : midRun(window)))
            painted = true;
        return false;
    }

private:
    QPointer<const frmMain> window;
    bool boxesCount;
};

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowStaysLive();
    void stopMidRun_data();
    void stopMidRun();
    void questionWaitsForTheWindow();

private:
    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Fills the boxes for a run of input with the given pass count.
    void fill(const QString &input, const QString &passes, bool autoDelete);
    // Runs act from the window's event loop once the run's first pass has
    // ended, while the others are still to come.
    void afterFirstPass(const std::function<void()> &act);
    QStringList namesLeft() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QPointer<frmMain> window;
    QTemporaryDir dir;
    QString input;
    QByteArray original;
};

void TestLongRun::init()
{
    input = dir.filePath(QStringLiteral("video.bin"));
    original = sampleBytes(largestInput);
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    file.close();

    window = new frmMain;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestLongRun::cleanup()
{
    if (window && window->running()) {
        // A failed check must not leave the run writing into the next test.
        BoxAnswerer answerer;
        QSignalSpy ended(window.data(), &frmMain::runEnded);
        child<QPushButton>("cmdExit")->click();
        ended.wait(60000);
    }
    delete window;
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

void TestLongRun::fill(const QString &path, const QString &passes, bool autoDelete)
{
    child<QLineEdit>("txtInput")->setText(path);
    child<QLineEdit>("txtPass")->setText(password);
    child<QLineEdit>("txtVerify")->setText(password);
    child<QComboBox>("cmbMulti")->setEditText(passes);
    if (autoDelete)
        clickIndicator(child<QCheckBox>("chkDelete"));
}

void TestLongRun::afterFirstPass(const std::function<void()> &act)
{
    // The window writes a finished pass's output into its input box when
    // another pass follows.
    auto *box = child<QLineEdit>("txtInput");
    auto done = std::make_shared<bool>(false);
    connect(box, &QLineEdit::textChanged, this, [this, act, done] {
        if (!*done) {
            *done = true;
            QTimer::singleShot(0, this, act);
        }
    });
}

void TestLongRun::windowStaysLive()
{
    fill(input, manyPasses, false);
    BoxAnswerer answerer;
    const QList<const char *> locked{"cmdMix",    "txtInput", "txtPass", "txtVerify", "cmbMulti",
                                     "optMix",    "optUnMix", "optLow",  "optMedium", "optHigh",
                                     "chkDelete", "chkFlush", "cmdInput"};
    QStringList enabledDuringRun;
    bool exitEnabled = false;
    bool runningThen = false;
    bool coverShown = false;
    QWidget cover;
    PaintedDuringRun painted(child<QWidget>("lblPass"), window);
    QSignalSpy ended(window.data(), &frmMain::runEnded);

    afterFirstPass([&] {
        runningThen = midRun(window);
        for (const char *name : locked)
            if (child<QWidget>(name)->isEnabled())
                enabledDuringRun.append(QString::fromLatin1(name));
        exitEnabled = child<QPushButton>("cmdExit")->isEnabled();
        // Covered and uncovered, as another window passing over it would.
        cover.setGeometry(window->frameGeometry());
        cover.show();
        cover.raise();
        coverShown = QTest::qWaitForWindowExposed(&cover);
        cover.hide();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            window->update(); // no other window can cover it there
    });
    QTest::mouseClick(child<QPushButton>("cmdMix"), Qt::LeftButton);
    QVERIFY(window->running());
    QVERIFY(QTest::qWaitFor([&] { return painted.painted || !window->running(); }, 60000));
    QVERIFY(runningThen);
    QVERIFY(coverShown);
    QVERIFY2(painted.painted, "the window was not painted while the run went on");
    QCOMPARE(enabledDuringRun, QStringList());
    QVERIFY(exitEnabled);

    QVERIFY(ended.wait(120000));
    QCOMPARE(answerer.titles(), QStringList{"DONE !"});
    for (const char *name : locked)
        QVERIFY2(child<QWidget>(name)->isEnabled(), name);
    QVERIFY(!child<QWidget>("optMax")->isEnabled());
    QCOMPARE(child<QProgressBar>("ProgressBar1")->value(), 0);
}

void TestLongRun::stopMidRun_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Exit pressed mid-run") << 0;
    QTest::newRow("Escape pressed mid-run") << 1;
    QTest::newRow("close box clicked mid-run") << 2;
}

void TestLongRun::stopMidRun()
{
    QFETCH(int, how);
    // With Auto delete the original goes only once every pass is done, and
    // each layer once the next one is in place.
    fill(input, manyPasses, true);
    BoxAnswerer answerer;
    bool runningThen = false;
    afterFirstPass([&] {
        runningThen = midRun(window);
        if (how == 0)
            child<QPushButton>("cmdExit")->click();
        else if (how == 1)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
    });

    // The program's own event loop, which Exit ends; a guard ends it if it
    // never would.
    bool quitByItself = true;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        quitByItself = false;
        QCoreApplication::exit(1);
    });
    guard.start(60000);
    QTimer::singleShot(0, [&] { child<QPushButton>("cmdMix")->click(); });
    QCoreApplication::exec();

    QVERIFY(quitByItself);
    QVERIFY(runningThen);
    QTRY_VERIFY(!window);
    QCOMPARE(answerer.shown.size(), 0);
    // The original as it was, and at most the layer the last finished pass
    // left with the one it was made from, when the stop came before that one
    // was deleted: nothing of the pass in progress, and no temporary file.
    QCOMPARE(QFile(input).size(), original.size());
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == original);
    }
    const QStringList left = namesLeft();
    QVERIFY2(left.size() <= 3 && left.contains(QStringLiteral("video.bin")),
             qPrintable(left.join(u' ')));
    for (const QString &name : left) {
        QVERIFY2(!name.startsWith(QStringLiteral(".vantrel-")), qPrintable(name));
        QCOMPARE(QFileInfo(dir.filePath(name)).size(), qint64(largestInput));
    }
}

void TestLongRun::questionWaitsForTheWindow()
{
    const QString layer = dir.filePath(QStringLiteral("video.bin.MX1"));
    QVERIFY(QFile::rename(input, layer));
    fill(layer, QStringLiteral("1"), false);

    BoxAnswerer answerer({QMessageBox::Yes});
    bool runningWhileAsked = false;
    bool paintedWhileAsked = false;
    PaintedDuringRun painted(child<QWidget>("lblPass"), window, true);
    answerer.whileShown = [&] {
        if (answerer.shown.size() != 1)
            return;
        runningWhileAsked = window->running();
        child<QWidget>("lblPass")->update();
        paintedWhileAsked = QTest::qWaitFor([&] { return painted.painted; }, 10000);
    };
    QSignalSpy ended(window.data(), &frmMain::runEnded);
    QTest::mouseClick(child<QPushButton>("cmdMix"), Qt::LeftButton);
    QVERIFY(ended.wait(60000));

    QCOMPARE(answerer.titles(), (QStringList{"ALREADY MIXED !", "DONE !"}));
    QVERIFY(answerer.scriptUsed());
    QVERIFY(runningWhileAsked);
    QVERIFY(paintedWhileAsked);
    QFile output(dir.filePath(QStringLiteral("video.bin.MX2")));
    QVERIFY(output.open(QIODevice::ReadOnly));
    QVERIFY(output.readAll() == mixed(original, password));
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
