// The program started as a process with the command lines a person or a file
// manager gives it: help and version, usage errors, Qt's own options, the
// file and the direction the window opens with. Help, version and usage
// errors answer without a display and without a window.
// Arguments that are not UTF-8 are POSIX's: Windows hands them over in UTF-16.
#ifndef _WIN32
#include "byteprocess.h"

#include <csignal>

#include <sys/resource.h>
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace
{

enum class Display { None, Offscreen };

struct Finished {
    bool ended = false;
    QString notEnded; // why it did not end by itself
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
Finished run(const QStringList &arguments, Display display,
             const QProcessEnvironment &changes = QProcessEnvironment())
{
    QProcess program;
    QProcessEnvironment environment = environmentWith(display);
    for (const QString &name : changes.keys())
        environment.insert(name, changes.value(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_PROGRAM), arguments);
    Finished finished;
    const bool started = program.waitForStarted();
    const bool inTime = started && program.waitForFinished(20000);
    finished.ended = inTime && program.exitStatus() == QProcess::NormalExit;
    if (!inTime) {
        program.kill();
        program.waitForFinished();
    }
    if (!finished.ended)
        finished.notEnded = !started ? QStringLiteral("it did not start: ") + program.errorString()
                            : !inTime
                                ? QStringLiteral("still running: it opened a window")
                                : QStringLiteral("it crashed, code %1").arg(program.exitCode());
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
    void germanDesktop_data();
    void germanDesktop();
    void platformOptionOpensWindow();
    void opensWindowOnFile_data();
    void opensWindowOnFile();
    void namesNotUtf8KeepTheirBytes_data();
    void namesNotUtf8KeepTheirBytes();
    void answersInCallersConsole_data();
    void answersInCallersConsole();
    void windowOutlivesFileSizeLimit();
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
        for (const char *named :
             {"--help", "--version", "--mix", "--unmix", "FILE", ".MX1", "-platform"})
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
        QTest::addRow("--mix and --unmix together, %s", name)
            << QStringList{"--mix", "--unmix", "a.txt"} << display << QStringLiteral("not both");
        QTest::addRow("--mix without a file, %s", name)
            << QStringList{"--mix"} << display << QStringLiteral("--mix needs the FILE");
        QTest::addRow("--unmix without a file, %s", name)
            << QStringList{"--unmix"} << display << QStringLiteral("--unmix needs the FILE");
        QTest::addRow("--mix with two files, %s", name)
            << QStringList{"--mix", "a.txt", "b.txt"} << display << QStringLiteral("one file");
    }
    QTest::newRow("--unmix with an empty file name")
        << QStringList{"--unmix", ""} << Display::Offscreen
        << QStringLiteral("--unmix needs the FILE");
    QTest::newRow("--mix with a value")
        << QStringList{"--mix=a.txt"} << Display::Offscreen << QStringLiteral("'--mix'");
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
    QVERIFY2(finished.ended, qPrintable(finished.notEnded));
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.out, QString());
    QVERIFY2(finished.err.startsWith(QStringLiteral("vantrel: ")) &&
                 finished.err.endsWith(QLatin1Char('\n')) &&
                 finished.err.count(QLatin1Char('\n')) == 1,
             qPrintable(finished.err));
    QVERIFY2(finished.err.contains(named), qPrintable(finished.err));
}

void TestCommandLine::germanDesktop_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown"); // on standard output for 0, else standard error

    // Qt's own words come from Qt's translation: "Optionen:", "Unbekannte Option".
    // (Lines end as the system ends them.)
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QStringList{"Aufruf: vantrel [Optionen] [DATEI]",
                                           "Optionen:", "Zeigt diese Hilfe und beendet.", "--mix"};
    QTest::newRow("unknown option")
        << QStringList{"-x"} << 2
        << QStringList{"vantrel: Unbekannte Option 'x'. Siehe 'vantrel --help'."};
    // Without its first words, whose umlaut a pipe on Windows carries in
    // UTF-8, which this test reads in the system's code page.
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 2
                               << QStringList{
                                      "eine Datei angeben, nicht 2. Siehe 'vantrel --help'."};
}

void TestCommandLine::germanDesktop()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, shown);

    // A German desktop's locale, which the program reads whether or not the
    // system has it generated.
    QProcessEnvironment german;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        german.insert(QString::fromLatin1(name), QString());
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Finished finished = run(arguments, Display::None, german);
    QVERIFY2(finished.ended, qPrintable(finished.notEnded));
    QCOMPARE(finished.status, status);
    const QString text = status == 0 ? finished.out : finished.err;
    QCOMPARE(status == 0 ? finished.err : finished.out, QString());
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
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

void TestCommandLine::opensWindowOnFile_data()
{
    // Relative to the working folder, where report.doc and report.doc.MX1 are.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file"); // the one named, below the working folder
    QTest::addColumn<bool>("unmix");

    QTest::newRow("plain file, no option") << QStringList{"report.doc"} << "report.doc" << false;
    QTest::newRow("layer file, no option")
        << QStringList{"report.doc.MX1"} << "report.doc.MX1" << true;
    QTest::newRow("--unmix on a plain file")
        << QStringList{"--unmix", "report.doc"} << "report.doc" << true;
    QTest::newRow("--mix on a layer file, the option overrules the name")
        << QStringList{"--mix", "report.doc.MX1"} << "report.doc.MX1" << false;
    QTest::newRow("--mix on a plain file")
        << QStringList{"--mix", "report.doc"} << "report.doc" << false;
    QTest::newRow("--unmix on a layer file")
        << QStringList{"--unmix", "report.doc.MX1"} << "report.doc.MX1" << true;
    QTest::newRow("--unmix after the file")
        << QStringList{"report.doc", "--unmix"} << "report.doc" << true;
    QTest::newRow("--mix on a file that is not there")
        << QStringList{"--mix", "gone.MX2"} << "gone.MX2" << false;
    QTest::newRow("--unmix on a name with spaces and a quote")
        << QStringList{"--unmix", "it's a file.doc"} << "it's a file.doc" << true;
}

// The window as the command line opened it: the path in the input box, the
// direction with its caption and mode, the focus on the password. Read by
// the probe that the program's own start is built with here.
void TestCommandLine::opensWindowOnFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, unmix);

    const QTemporaryDir folder;
    const QString working = QDir(folder.path()).canonicalPath();
    for (const QString &name : {QStringLiteral("report.doc"), QStringLiteral("report.doc.MX1"),
                                QStringLiteral("it's a file.doc")}) {
        QFile made(working + QLatin1Char('/') + name);
        QVERIFY(made.open(QIODevice::WriteOnly) && made.write("contents") == 8);
    }
    const QString reportFile = working + QStringLiteral("/window.txt");
    QProcessEnvironment environment = environmentWith(Display::Offscreen);
    environment.insert(QStringLiteral("VANTREL_WINDOWPROBE_REPORT"), reportFile);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(working);
    program.start(QStringLiteral(VANTREL_WINDOWPROBE), arguments);
    QVERIFY2(program.waitForFinished(20000), "the window did not open");
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(err));

    QFile report(reportFile);
    QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(err));
    const QString expected =
        QStringLiteral("txtInput=%1\noptMix=%2\noptUnMix=%3\ncmdMix=%4\ncmdMix enabled=1\n"
                       "mode=%5\nfocus=txtPass\n")
            .arg(QDir::toNativeSeparators(working + QLatin1Char('/') + file))
            .arg(unmix ? 0 : 1)
            .arg(unmix ? 1 : 0)
            .arg(unmix ? QStringLiteral("&UnMIX") : QStringLiteral("&MIX"))
            .arg(unmix ? QStringLiteral("unmixMode") : QStringLiteral("mixMode"));
    QCOMPARE(QString::fromUtf8(report.readAll()), expected);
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
#ifdef Q_OS_WIN
    QSKIP("Windows hands arguments over in UTF-16: none is bytes that are not UTF-8");
#else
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
#endif
}

void TestCommandLine::answersInCallersConsole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("outputToFile"); // standard output redirected, the rest not
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("console"); // what it shows, from its start
    QTest::addColumn<QString>("file");

    const QString version = QStringLiteral("vantrel " VANTREL_VERSION);
    const QString unknown =
        QStringLiteral("vantrel: Unknown option 'bogus'. See 'vantrel --help'.");
    QTest::newRow("version") << QStringList{"--version"} << false << 0 << version << "";
    QTest::newRow("help") << QStringList{"--help"} << false << 0
                          << "Usage: vantrel [options] [FILE]\nMixes and unmixes"
                          << "";
    QTest::newRow("usage error") << QStringList{"--bogus"} << false << 2 << unknown << "";
    // Beyond any 8-bit code page a console may be set to.
    QTest::newRow("usage error, an option beyond ASCII")
        << QStringList{QStringLiteral("--caf\u00e9\u03a9")} << false << 2
        << QStringLiteral("vantrel: Unknown option 'caf\u00e9\u03a9'.") << "";
    QTest::newRow("version, output redirected")
        << QStringList{"--version"} << true << 0 << "" << version + QLatin1Char('\n');
    QTest::newRow("usage error, output redirected")
        << QStringList{"--bogus"} << true << 2 << unknown << "";
}

// A window program started from a command prompt without redirection has
// no standard output or error: it writes to the prompt's console instead,
// and to any stream the prompt did redirect.
void TestCommandLine::answersInCallersConsole()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, outputToFile);
    QFETCH(int, status);
    QFETCH(QString, console);
    QFETCH(QString, file);
#ifndef Q_OS_WIN
    Q_UNUSED(arguments);
    Q_UNUSED(outputToFile);
    Q_UNUSED(status);
    Q_UNUSED(console);
    Q_UNUSED(file);
    QSKIP("a terminal hands every program its standard output and error");
#else
    const QTemporaryDir folder;
    const QString outputFile =
        outputToFile ? QDir::toNativeSeparators(folder.filePath(QStringLiteral("out.txt")))
                     : QStringLiteral("-");
    QProcess prompt;
    prompt.start(QStringLiteral(VANTREL_PROMPTCONSOLE),
                 QStringList{outputFile, QStringLiteral(VANTREL_PROGRAM)} + arguments);
    QVERIFY(prompt.waitForFinished(30000));
    if (prompt.exitCode() == 77)
        QSKIP("no console to be had here (Wine's needs a display)");
    QCOMPARE(prompt.exitCode(), 0);
    const QString shown = QString::fromUtf8(prompt.readAllStandardOutput());
    const QString statusLine = QStringLiteral("status %1\n").arg(status);
    QVERIFY2(shown.startsWith(statusLine), qPrintable(shown));
    QVERIFY2(shown.mid(statusLine.size()).startsWith(console), qPrintable(shown));
    if (console.isEmpty())
        QCOMPARE(shown, statusLine);
    if (outputToFile) {
        QFile written(outputFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), file);
    }
#endif
}

// Under "ulimit -f" the window program writes past the limit and goes on: the
// write fails, where SIGXFSZ would end the program. The probe's report is
// that write, made once the window is shown, and longer than the limit.
void TestCommandLine::windowOutlivesFileSizeLimit()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no file-size limit signal");
#else
    constexpr rlim_t limit = 16;
    const QTemporaryDir folder;
    const QString reportFile = folder.filePath(QStringLiteral("window.txt"));
    QProcessEnvironment environment = environmentWith(Display::Offscreen);
    environment.insert(QStringLiteral("VANTREL_WINDOWPROBE_REPORT"), reportFile);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // SIGXFSZ at its default, however the tests were started.
    program.setChildProcessModifier([] {
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    program.start(QStringLiteral(VANTREL_WINDOWPROBE), {QStringLiteral("report.doc")});
    QVERIFY2(program.waitForFinished(20000), "the window did not open");
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by signal %1; %2").arg(program.exitCode()).arg(err)));
    QCOMPARE(QFileInfo(reportFile).size(), qint64(limit));
#endif
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
