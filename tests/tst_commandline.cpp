// The program started as a process with the command lines a person or a file
// manager gives it: help and version, usage errors, Qt's own options. Help,
// version and usage errors answer without a display and without a window.
#include "byteprocess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace
{

enum class Display { None, Offscreen };

struct Finished {
    bool ended = false;
    int status = -1;
    QString out;
    QString err;
};

QProcessEnvironment environmentWith(Display display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs the program to its end; a window it should not have opened keeps it
// running, and that counts as not ended.
Finished run(const QStringList &arguments, Display display)
{
    QProcess program;
    program.setProcessEnvironment(environmentWith(display));
    program.start(QStringLiteral(VANTREL_PROGRAM), arguments);
    Finished finished;
    finished.ended = program.waitForStarted() && program.waitForFinished(20000) &&
                     program.exitStatus() == QProcess::NormalExit;
    if (!finished.ended) {
        program.kill();
        program.waitForFinished();
    }
    finished.status = program.exitCode();
    finished.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(program.readAllStandardError());
    return finished;
}

} // namespace

Q_DECLARE_METATYPE(Display)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answersAndEnds_data();
    void answersAndEnds();
    void usageErrors_data();
    void usageErrors();
    void platformOptionOpensWindow();
    void namesNotUtf8KeepTheirBytes_data();
    void namesNotUtf8KeepTheirBytes();
};

void TestCommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Display>("display");
    QTest::addColumn<bool>("help"); // else the version

    for (const auto &[name, display] :
         {std::pair{"no display", Display::None}, std::pair{"offscreen", Display::Offscreen}}) {
        QTest::addRow("--help, %s", name) << QStringList{"--help"} << display << true;
        QTest::addRow("-h, %s", name) << QStringList{"-h"} << display << true;
        QTest::addRow("--version, %s", name) << QStringList{"--version"} << display << false;
        QTest::addRow("-v, %s", name) << QStringList{"-v"} << display << false;
    }
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "offscreen", "--version"} << Display::None << false;
    QTest::newRow("after a Qt option with two dashes")
        << QStringList{"--platform", "offscreen", "--help"} << Display::None << true;
    QTest::newRow("beside a file")
        << QStringList{"report.doc.MX1", "--help"} << Display::None << true;
}

void TestCommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(Display, display);
    QFETCH(bool, help);

    const Finished finished = run(arguments, display);
    QVERIFY2(finished.ended, qPrintable(finished.err));
    QCOMPARE(finished.status, 0);
    QCOMPARE(finished.err, QString());
    if (help) {
        QVERIFY2(finished.out.startsWith(QStringLiteral("Usage: vantrel [options] [FILE]\n")),
                 qPrintable(finished.out));
        for (const char *named : {"--help", "--version", "FILE", ".MX1", "-platform"})
            QVERIFY2(finished.out.contains(QString::fromLatin1(named)), named);
    } else {
        QCOMPARE(finished.out, QStringLiteral("vantrel " VANTREL_VERSION "\n"));
    }
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Display>("display");
    QTest::addColumn<QString>("named"); // what the message must name

    for (const auto &[name, display] :
         {std::pair{"no display", Display::None}, std::pair{"offscreen", Display::Offscreen}}) {
        QTest::addRow("unknown option, %s", name)
            << QStringList{"--mix-all"} << display << QStringLiteral("mix-all");
        QTest::addRow("unknown short option, %s", name)
            << QStringList{"-x"} << display << QStringLiteral("'x'");
        QTest::addRow("two files, %s", name)
            << QStringList{"a.txt", "b.txt"} << display << QStringLiteral("one file");
    }
    QTest::newRow("unknown option after a file")
        << QStringList{"a.txt", "--bogus"} << Display::Offscreen << QStringLiteral("bogus");
    QTest::newRow("three files") << QStringList{"a", "b", "c"} << Display::Offscreen
                                 << QStringLiteral("3");
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << Display::None << QStringLiteral("-platform");
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(Display, display);
    QFETCH(QString, named);

    // With a display a window would keep the program running: it must not open.
    const Finished finished = run(arguments, display);
    QVERIFY2(finished.ended, "still running: it opened a window");
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.out, QString());
    QVERIFY2(finished.err.startsWith(QStringLiteral("vantrel: ")) &&
                 finished.err.endsWith(QLatin1Char('\n')) &&
                 finished.err.count(QLatin1Char('\n')) == 1,
             qPrintable(finished.err));
    QVERIFY2(finished.err.contains(named), qPrintable(finished.err));
}

void TestCommandLine::platformOptionOpensWindow()
{
    // No display in the environment: -platform alone says where the window
    // goes, and the program runs with it open instead of refusing to start.
    const QTemporaryDir folder;
    QProcess program;
    program.setProcessEnvironment(environmentWith(Display::None));
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(VANTREL_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("report.doc.MX1")});
    QVERIFY(program.waitForStarted());
    // A refusal ends the program at once; a window keeps it running.
    const bool ended = program.waitForFinished(3000);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(!ended, qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("no display")), qPrintable(err));
}

void TestCommandLine::namesNotUtf8KeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("quoted"); // in the message, with its own bytes

    QTest::newRow("Latin-1 byte") << QByteArray("--caf\xe9") << QByteArray("'caf\xe9'");
    QTest::newRow("invalid sequence between valid UTF-8")
        << QByteArray("-r\xc3\xa9sum\xc3\xa9\xe2\x28\xa1")
        << QByteArray("'r\xc3\xa9sum\xc3\xa9\xe2\x28\xa1'");
}

void TestCommandLine::namesNotUtf8KeepTheirBytes()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, quoted);

    // An unknown option's message quotes it, as read from argv and printed.
    // QProcess would hand the argument over as UTF-8.
    const vantrel::testing::ByteRun run = vantrel::testing::runWithByteArguments(
        VANTREL_PROGRAM, {argument}, "/", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {},
        20000);
    QVERIFY2(run.exited, run.err.constData());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("vantrel: ") && run.err.contains(quoted),
             run.err.toHex(' ').constData());
    QVERIFY2(!run.err.contains("\xef\xbf\xbd"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
