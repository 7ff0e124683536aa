// vantrel-cli on a pseudo-terminal, as a person at a terminal meets it: the
// password asked without echo, the layer questions with their [Y/n], the
// progress bar, and the terminal's settings after a signal at a prompt.
#include "byteprocess.h"
#include "clifixture.h"
#include "consolecases.h"

#include "host/filenames.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

const QString secret = QStringLiteral("Secret pass");

// What the program's standard input is; its output and errors are the terminal.
enum class StandardInput { Terminal, Closed, WriteOnly };

// Runs the program as a shell runs a job: in a process group of its own, in
// the foreground of the terminal, under a parent in the terminal's session.
// The kernel ignores Ctrl+Z in a group without such a parent. Tells the
// test the program's process through report, and ends as the program ends.
[[noreturn]] void runAsJob(const char *program, char *const argv[], int report)
{
    const pid_t job = ::fork();
    if (job == 0) {
        ::setpgid(0, 0);
        // A group not yet in the foreground may take the terminal only so.
        ::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(STDOUT_FILENO, ::getpid());
        ::signal(SIGTTOU, SIG_DFL);
        ::execv(program, argv);
        ::_exit(127);
    }
    ::setpgid(job, job);
    [[maybe_unused]] const ssize_t written = ::write(report, &job, sizeof job);
    ::close(report);
    int status = 0;
    while (::waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::kill(::getpid(), WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// The program with a pseudo-terminal as its controlling terminal and its
// standard streams. The test keeps the terminal's own side open, to read
// its settings after the program has ended.
class TerminalSession
{
public:
    QByteArray transcript; // all the program wrote, and the terminal echoed

    TerminalSession(const QString &folder, const QStringList &arguments, int columns = 100,
                    StandardInput input = StandardInput::Terminal, bool asJob = false)
    {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(columns);
        if (::openpty(&master, &terminal, nullptr, nullptr, &size) != 0)
            qFatal("openpty failed");
        const QByteArray program = QFile::encodeName(cliProgram);
        QList<QByteArray> words{program};
        for (const QString &argument : arguments)
            words.append(fileNameBytes(argument));
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const QByteArray where = QFile::encodeName(folder);
        int report[2] = {-1, -1};
        if (asJob && ::pipe(report) != 0)
            qFatal("pipe failed");

        child = ::fork();
        if (child == 0) {
            ::setsid();
            ::ioctl(terminal, TIOCSCTTY, 0);
            for (int stream : {0, 1, 2})
                ::dup2(terminal, stream);
            if (input == StandardInput::Closed) {
                ::close(STDIN_FILENO);
            } else if (input == StandardInput::WriteOnly) {
                const int writeOnly = ::open("/dev/null", O_WRONLY);
                ::dup2(writeOnly, STDIN_FILENO);
                ::close(writeOnly);
            }
            ::close(master);
            ::close(terminal);
            if (::chdir(where.constData()) != 0)
                ::_exit(127);
            if (asJob) {
                ::close(report[0]);
                runAsJob(program.constData(), argv.data(), report[1]);
            }
            ::execv(program.constData(), argv.data());
            ::_exit(127);
        }
        programPid = child;
        if (asJob) {
            ::close(report[1]);
            if (::read(report[0], &programPid, sizeof programPid) != sizeof programPid)
                programPid = -1;
            ::close(report[0]);
        }
    }

    ~TerminalSession()
    {
        if (child > 0 && !ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(master);
        ::close(terminal);
    }

    // Reads what the program writes until text appears after the part of the
    // transcript already waited for.
    bool waitFor(const QByteArray &text, int milliseconds = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const qsizetype found = transcript.indexOf(text, seen);
            if (found >= 0) {
                seen = found + text.size();
                return true;
            }
            if (timer.elapsed() > milliseconds || !readSome(100))
                if (ended || timer.elapsed() > milliseconds)
                    return false;
        }
    }

    void type(const QByteArray &keys) const
    {
        [[maybe_unused]] const ssize_t written = ::write(master, keys.constData(), keys.size());
    }

    void signal(int number) const { ::kill(programPid, number); }

    // True when the program is stopped, as by Ctrl+Z.
    bool stopped() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(programPid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        // The state follows the name, which is in parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        return nameEnd >= 0 && line.mid(nameEnd + 2, 1) == "T";
    }

    // The bytes typed on the terminal that no one has read.
    int unread() const
    {
        int count = 0;
        return ::ioctl(terminal, FIONREAD, &count) == 0 ? count : -1;
    }

    // Waits for the program to end and reads the rest of what it wrote; the
    // wait status, or -1 when it did not end in time.
    int finish(int milliseconds = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!ended && timer.elapsed() < milliseconds) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                waitStatus = status;
            }
            readSome(20);
        }
        while (readSome(50)) {
        }
        return ended ? waitStatus : -1;
    }

    // The terminal's local modes, as the program left them.
    tcflag_t localModes() const
    {
        termios settings{};
        ::tcgetattr(terminal, &settings);
        return settings.c_lflag;
    }

private:
    bool readSome(int milliseconds)
    {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) <= 0 || !(ready.revents & POLLIN)) {
            int status = 0;
            if (!ended && ::waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                waitStatus = status;
            }
            return false;
        }
        char buffer[4096];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        transcript.append(buffer, got);
        return true;
    }

    int master = -1;
    int terminal = -1;
    pid_t child = -1;
    pid_t programPid = -1; // the child, or the job it runs
    bool ended = false;
    int waitStatus = 0;
    qsizetype seen = 0;
};

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A shared case's text as the terminal carries it: UTF-8, and lines that end
// in a carriage return and a line feed.
QByteArray onTerminal(const QString &text)
{
    return text.toUtf8().replace('\n', "\r\n");
}

StandardInput standardInputFor(UnusableInput input)
{
    switch (input) {
    case UnusableInput::Closed:
        return StandardInput::Closed;
    case UnusableInput::Console:
        break;
    case UnusableInput::WriteOnly:
        return StandardInput::WriteOnly;
    }
    return StandardInput::Terminal;
}

} // namespace

class TestCliTerminal : public QObject
{
    Q_OBJECT

private slots:
    void passwordWithoutEcho_data();
    void passwordWithoutEcho();
    void layerQuestion_data();
    void layerQuestion();
    void layerQuestionNamesNotUtf8();
    void signalAtAPrompt_data();
    void signalAtAPrompt();
    void stopAtAPrompt_data();
    void stopAtAPrompt();
    void unusableStandardInput_data();
    void unusableStandardInput();
    void progressFitsANarrowTerminal();
};

void TestCliTerminal::passwordWithoutEcho_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("verify");
    QTest::addColumn<QByteArray>("key"); // empty when the check refuses the password
    QTest::addColumn<QByteArray>("message");

    for (const PasswordCase &each : sharedPasswordCases())
        QTest::newRow(each.name) << onTerminal(each.typed) << onTerminal(each.verify) << each.key
                                 << onTerminal(each.message);
    QTest::newRow("Western characters typed as UTF-8")
        << QByteArray("s\xc3\xa9same") << QByteArray("s\xc3\xa9same") << QByteArray("s\xe9same")
        << QByteArray();
}

void TestCliTerminal::passwordWithoutEcho()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, verify);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);

    CliFixture cli;
    const QByteArray bytes = everyByte(250000);
    cli.write(QStringLiteral("a.txt"), bytes);
    TerminalSession session(cli.dir.path(), {QStringLiteral("mix"), QStringLiteral("-n"),
                                             QStringLiteral("2"), QStringLiteral("a.txt")});

    QVERIFY(session.waitFor("Enter password: "));
    session.type(typed + '\r');
    QVERIFY(session.waitFor("Verify password: "));
    session.type(verify + '\r');
    const int status = session.finish();

    QVERIFY2(!session.transcript.contains(typed), session.transcript.constData());
    QVERIFY2(!session.transcript.contains(verify), session.transcript.constData());
    QVERIFY(session.localModes() & ECHO);
    if (key.isEmpty()) {
        QCOMPARE(exitCodeOf(status), 1);
        QVERIFY2(session.transcript.contains("a.txt: " + message), session.transcript.constData());
        QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
        return;
    }
    QCOMPARE(exitCodeOf(status), 0);
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX2")), mixed(mixed(bytes, key), key));
    // The bar names each pass's input and is cleared before the completion line.
    QVERIFY2(session.transcript.contains("\ra.txt  pass 1 of 2  ["),
             session.transcript.constData());
    QVERIFY2(session.transcript.contains("\ra.txt.MX1  pass 2 of 2  ["),
             session.transcript.constData());
    static const QRegularExpression clearedThenDone(
        QStringLiteral("\\r {20,}\\ra\\.txt -> a\\.txt\\.MX2: DONE in [^\\r]* seconds!\\r\\n$"));
    QVERIFY2(clearedThenDone.match(QString::fromUtf8(session.transcript)).hasMatch(),
             session.transcript.constData());
}

void TestCliTerminal::layerQuestion_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("continues");

    for (const AnswerCase &each : sharedLayerAnswers())
        QTest::newRow(each.name) << onTerminal(each.typed) << each.continues;
    QTest::newRow("end of input is No") << QByteArray("\x04") << false;
}

void TestCliTerminal::layerQuestion()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, continues);

    CliFixture cli;
    const QByteArray bytes = everyByte(3000);
    cli.write(QStringLiteral("a.txt.MX1"), bytes);
    TerminalSession session(cli.dir.path(),
                            {QStringLiteral("mix"), QStringLiteral("--password-file"),
                             cli.passwordFile, QStringLiteral("a.txt.MX1")});

    QVERIFY(
        session.waitFor("a.txt.MX1: ALREADY MIXED !\r\nReMIX could destroy ! Continue ? [Y/n] "));
    session.type(answer);
    const int status = session.finish();

    QCOMPARE(exitCodeOf(status), continues ? 0 : 1);
    QStringList expected{QStringLiteral("a.txt.MX1")};
    if (continues)
        expected << QStringLiteral("a.txt.MX2");
    QCOMPARE(cli.names(), expected);
    if (continues)
        QCOMPARE(cli.read(QStringLiteral("a.txt.MX2")), mixed(bytes, secret.toLatin1()));
    if (answer.startsWith("maybe"))
        QVERIFY(session.transcript.contains("Please answer y or n.\r\nReMIX could destroy !"));
}

void TestCliTerminal::layerQuestionNamesNotUtf8()
{
    CliFixture cli;
    const QByteArray folder = QFile::encodeName(cli.dir.path()) + '/';
    const ByteNamedFiles cleanup(folder);
    const QByteArray bytes = everyByte(3000);
    writeByteNamed(folder + "caf\xe9.txt.MX1", bytes);
    TerminalSession session(cli.dir.path(),
                            {QStringLiteral("mix"), QStringLiteral("--password-file"),
                             cli.passwordFile, fileNameText("caf\xe9.txt.MX1")});

    // The heading and the question name the file with its own bytes.
    QVERIFY2(session.waitFor(
                 "caf\xe9.txt.MX1: ALREADY MIXED !\r\nReMIX could destroy ! Continue ? [Y/n] "),
             session.transcript.toHex(' ').constData());
    session.type("y\r");
    QCOMPARE(exitCodeOf(session.finish()), 0);
    QVERIFY2(session.transcript.contains("caf\xe9.txt.MX1 -> caf\xe9.txt.MX2: DONE in "),
             session.transcript.toHex(' ').constData());
    QVERIFY(!session.transcript.contains("\xef\xbf\xbd"));
    QCOMPARE(readByteNamed(folder + "caf\xe9.txt.MX2"), mixed(bytes, secret.toLatin1()));
}

void TestCliTerminal::signalAtAPrompt_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QByteArray>("before"); // typed at the prompt before the signal
    QTest::addColumn<int>("signal");        // 0: Ctrl+C typed on the terminal

    // The terminal shows the blank after each prompt.
    for (const PromptCase &each : sharedCtrlCAtAPrompt())
        QTest::newRow(each.name) << onTerminal(each.prompt + u' ') << onTerminal(each.before) << 0;
    QTest::newRow("SIGTERM at the password")
        << QByteArray("Enter password: ") << QByteArray("Sec") << int(SIGTERM);
    QTest::newRow("SIGHUP at the verify")
        << QByteArray("Verify password: ") << QByteArray() << int(SIGHUP);
}

void TestCliTerminal::signalAtAPrompt()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QByteArray, before);
    QFETCH(int, signal);

    CliFixture cli;
    cli.write(QStringLiteral("a.txt.MX1"), everyByte(3000));
    cli.write(QStringLiteral("b.txt"), everyByte(3000));
    QStringList arguments{QStringLiteral("mix")};
    const bool question = prompt == "[Y/n] ";
    if (question)
        arguments << QStringLiteral("--password-file") << cli.passwordFile;
    TerminalSession session(cli.dir.path(),
                            arguments << QStringLiteral("a.txt.MX1") << QStringLiteral("b.txt"));

    if (prompt == "Verify password: ") {
        QVERIFY(session.waitFor("Enter password: "));
        session.type("Secret pass\r");
    }
    QVERIFY(session.waitFor(prompt));
    session.type(before);
    QTest::qWait(100); // lets the terminal take the keys before the signal
    if (signal == 0)
        session.type("\x03");
    else
        session.signal(signal);
    const int status = session.finish();

    QVERIFY2(WIFSIGNALED(status), session.transcript.constData());
    QCOMPARE(WTERMSIG(status), signal == 0 ? SIGINT : signal);
    QVERIFY(session.localModes() & ECHO);
    // Nothing was run: the second file is untouched too.
    QCOMPARE(cli.names(), (QStringList{QStringLiteral("a.txt.MX1"), QStringLiteral("b.txt")}));
    if (!before.isEmpty())
        QVERIFY(!session.transcript.contains(before));
}

void TestCliTerminal::stopAtAPrompt_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QByteArray>("before"); // typed at the prompt before Ctrl+Z

    QTest::newRow("Ctrl+Z at the password") << QByteArray("Enter password: ") << QByteArray();
    QTest::newRow("Ctrl+Z halfway through the verify")
        << QByteArray("Verify password: ") << QByteArray("Secr");
}

void TestCliTerminal::stopAtAPrompt()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QByteArray, before);

    CliFixture cli;
    const QByteArray bytes = everyByte(3000);
    cli.write(QStringLiteral("a.txt"), bytes);
    TerminalSession session(cli.dir.path(), {QStringLiteral("mix"), QStringLiteral("a.txt")}, 100,
                            StandardInput::Terminal, true);
    const tcflag_t shellModes = session.localModes();
    QVERIFY(shellModes & ECHO);

    if (prompt == "Verify password: ") {
        QVERIFY(session.waitFor("Enter password: "));
        session.type("Secret pass\r");
    }
    QVERIFY(session.waitFor(prompt));
    QVERIFY(!(session.localModes() & ECHO));
    session.type(before);
    QTest::qWait(100); // lets the terminal take the keys before Ctrl+Z
    session.type("\x1a");
    QTRY_VERIFY_WITH_TIMEOUT(session.stopped(), 30000);
    // Stopped, the shell has the terminal as it was.
    QCOMPARE(session.localModes(), shellModes);

    session.signal(SIGCONT);
    // The prompt comes again, echo off again; what was typed before is gone.
    QVERIFY(session.waitFor(prompt));
    QVERIFY(!(session.localModes() & ECHO));
    session.type("Secret pass\r");
    if (prompt == "Enter password: ") {
        QVERIFY(session.waitFor("Verify password: "));
        session.type("Secret pass\r");
    }
    const int status = session.finish();

    QCOMPARE(exitCodeOf(status), 0);
    QCOMPARE(session.localModes(), shellModes);
    QVERIFY2(!session.transcript.contains("Secr"), session.transcript.constData());
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(bytes, secret.toLatin1()));
}

void TestCliTerminal::unusableStandardInput_data()
{
    QTest::addColumn<StandardInput>("input");
    QTest::addColumn<QByteArray>("message");

    // Closed: a terminal opened later would take the closed descriptor's number.
    for (const UnusableInputCase &each : sharedUnusableInputs(QStringLiteral("terminal")))
        QTest::newRow(qPrintable(each.name)) << standardInputFor(each.input) << each.message;
}

void TestCliTerminal::unusableStandardInput()
{
    QFETCH(StandardInput, input);
    QFETCH(QByteArray, message);

    CliFixture cli;
    cli.write(QStringLiteral("a.txt"), everyByte(3000));
    TerminalSession session(cli.dir.path(),
                            {QStringLiteral("mix"), QStringLiteral("--password-file"),
                             QStringLiteral("-"), QStringLiteral("a.txt")},
                            100, input);
    // Typed at once: a program reading the terminal would take it as the password.
    const QByteArray typed = "Secret pass\r";
    session.type(typed);
    const int status = session.finish();

    QCOMPARE(exitCodeOf(status), 2);
    // What the terminal echoes itself, with no program reading, left out.
    QByteArray shown = session.transcript;
    shown.replace("Secret pass\r\n", "");
    QCOMPARE(shown, message + "\r\n");
    QCOMPARE(session.unread(), typed.size());
    QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
}

void TestCliTerminal::progressFitsANarrowTerminal()
{
    CliFixture cli;
    const QString name = longInputName;
    cli.write(name, everyByte(250000));
    const int columns = narrowColumns;
    TerminalSession session(
        cli.dir.path(),
        {QStringLiteral("mix"), QStringLiteral("--password-file"), cli.passwordFile, name},
        columns);
    QCOMPARE(exitCodeOf(session.finish()), 0);

    int bars = 0;
    for (const QByteArray &shown : session.transcript.split('\r')) {
        if (!shown.contains("pass 1 of 1"))
            continue;
        ++bars;
        QVERIFY2(shown.size() < columns, shown.constData());
        QVERIFY2(shown.startsWith(narrowBarStart.toUtf8()), shown.constData());
    }
    QVERIFY(bars > 0);
}

QTEST_GUILESS_MAIN(TestCliTerminal)
#include "tst_cliterminal.moc"
