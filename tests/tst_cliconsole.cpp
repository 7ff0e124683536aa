// vantrel-cli on a Windows console, as a person at one meets it: the password
// asked without echo, the layer questions, the progress bar, Ctrl+C and
// Ctrl+Break, and the console's modes and code page as the program leaves
// them. The console has no window: a process of the test's own holds it, and
// the test types on it and reads its screen as the program runs there.
#include "clifixture.h"
#include "consolecases.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstring>

#include <windows.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

const QString secret = QStringLiteral("Secret pass");
const int controlExit = static_cast<int>(STATUS_CONTROL_C_EXIT);
const char holdArgument[] = "--hold-console";

// What the program's standard streams are.
enum class Streams {
    Console,        // all three
    Pipes,          // all three the test's: the console only as CONIN$ and CONOUT$
    InputConsole,   // standard input the console; output and errors the test's
    InputClosed,    // no standard input; output and errors the test's
    InputWriteOnly, // standard input open for writing only; output and errors the test's
};

// Control events on the console reach every process on it: the test's own
// and its holder's are left to the program.
BOOL WINAPI leaveToTheProgram(DWORD)
{
    return TRUE;
}

HANDLE openConsole(const wchar_t *name)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &inherited, OPEN_EXISTING, 0, nullptr);
}

// A console without a window, held by a process of its own so that it
// outlives the program, with the program on it.
class ConsoleSession
{
public:
    DWORD defaultMode = 0;    // the console's input mode before the program
    UINT defaultCodePage = 0; // its output code page before the program

    ConsoleSession(const QString &folder, const QStringList &arguments,
                   Streams streams = Streams::Console, short columns = 100,
                   const QByteArray &standardInput = {}, const QString &typedBefore = {})
    {
        holder.setProgram(QCoreApplication::applicationFilePath());
        holder.setArguments({QString::fromLatin1(holdArgument)});
        holder.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
            arguments->flags = (arguments->flags & ~DWORD(DETACHED_PROCESS | CREATE_NEW_CONSOLE)) |
                               CREATE_NO_WINDOW;
        });
        holder.start();
        if (!holder.waitForStarted())
            qFatal("cannot start the console's holder");
        ::FreeConsole();
        QElapsedTimer waited;
        waited.start();
        // The holder's console comes up a moment after the holder.
        while (!::AttachConsole(static_cast<DWORD>(holder.processId()))) {
            if (waited.elapsed() > 30000)
                qFatal("cannot attach to the holder's console: %lu", ::GetLastError());
            ::Sleep(1);
        }
        ::SetConsoleCtrlHandler(leaveToTheProgram, TRUE);
        input = openConsole(L"CONIN$");
        screen = openConsole(L"CONOUT$");
        if (input == INVALID_HANDLE_VALUE || screen == INVALID_HANDLE_VALUE)
            qFatal("cannot open the console");
        // The window first, which must fit in the buffer.
        const SMALL_RECT window{0, 0, static_cast<SHORT>(std::min<short>(columns, 40) - 1), 23};
        ::SetConsoleWindowInfo(screen, TRUE, &window);
        if (!::SetConsoleScreenBufferSize(screen, COORD{columns, 300}))
            qFatal("cannot size the console: %lu", ::GetLastError());
        ::GetConsoleMode(input, &defaultMode);
        defaultCodePage = ::GetConsoleOutputCP();
        type(typedBefore);

        if (streams == Streams::InputWriteOnly) {
            SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
            writeOnly = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherited, OPEN_EXISTING, 0, nullptr);
        }
        program.setProgram(cliProgram);
        program.setArguments(arguments);
        program.setWorkingDirectory(folder);
        program.setCreateProcessArgumentsModifier([&](QProcess::CreateProcessArguments *arguments) {
            // On the test's console, in a process group of its own: the one
            // Ctrl+Break is sent to.
            arguments->flags &= ~DWORD(DETACHED_PROCESS | CREATE_NEW_CONSOLE | CREATE_NO_WINDOW);
            arguments->flags |= CREATE_NEW_PROCESS_GROUP;
            STARTUPINFOW &startup = *arguments->startupInfo;
            switch (streams) {
            case Streams::Console:
                startup.hStdInput = input;
                startup.hStdOutput = screen;
                startup.hStdError = screen;
                break;
            case Streams::Pipes:
                break;
            case Streams::InputConsole:
                startup.hStdInput = input;
                break;
            case Streams::InputClosed:
                startup.hStdInput = nullptr;
                break;
            case Streams::InputWriteOnly:
                startup.hStdInput = writeOnly;
                break;
            }
        });
        program.start();
        if (!program.waitForStarted())
            qFatal("cannot start the program");
        program.write(standardInput);
        program.closeWriteChannel();
    }

    ~ConsoleSession()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        ::CloseHandle(input);
        ::CloseHandle(screen);
        if (writeOnly != INVALID_HANDLE_VALUE)
            ::CloseHandle(writeOnly);
        ::SetConsoleCtrlHandler(leaveToTheProgram, FALSE);
        ::FreeConsole();
        holder.kill();
        holder.waitForFinished();
    }

    ConsoleSession(const ConsoleSession &) = delete;
    ConsoleSession &operator=(const ConsoleSession &) = delete;

    // The screen's lines up to the cursor's, without the spaces at their ends.
    QString text() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!::GetConsoleScreenBufferInfo(screen, &info))
            return QString();
        QStringList lines;
        std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD got = 0;
            ::ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()),
                                          COORD{0, y}, &got);
            QString line = QString::fromWCharArray(row.data(), static_cast<qsizetype>(got));
            while (line.endsWith(u' '))
                line.chop(1);
            lines.append(line);
        }
        return lines.join(u'\n');
    }

    // Waits until text shows on the screen after what was waited for before.
    bool waitFor(const QString &wanted, int milliseconds = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const qsizetype found = text().indexOf(wanted, seen);
            if (found >= 0) {
                seen = found + wanted.size();
                return true;
            }
            if (timer.elapsed() > milliseconds)
                return false;
            if (!running() && text().indexOf(wanted, seen) < 0)
                return false;
            ::Sleep(2);
        }
    }

    // Types the keys on the console: '\r' is Enter, '\b' Backspace.
    void type(const QString &keys) const
    {
        for (const QChar key : keys) {
            const char16_t unit = key.unicode();
            const WORD virtualKey = unit == u'\r' ? VK_RETURN : unit == u'\b' ? VK_BACK : 0;
            press(unit, virtualKey, 0);
        }
    }
    void typeCtrlC() const { press(3, 'C', LEFT_CTRL_PRESSED); }
    // Ctrl+Break for the program alone, as Windows' console delivers it: a
    // thread of the program's started at the system's control routine, which
    // calls the program's handlers. (GenerateConsoleCtrlEvent under Wine
    // either refuses a process group, as Wine 8 does, or ends the group's
    // processes itself without their handlers, as Wine 10 does.) False when
    // the system has no such routine.
    bool sendCtrlBreak() const
    {
        FARPROC routine = nullptr;
        for (const wchar_t *library : {L"kernelbase.dll", L"kernel32.dll"})
            if (const HMODULE module = ::GetModuleHandleW(library); module && !routine)
                routine = ::GetProcAddress(module, "CtrlRoutine");
        const DWORD access = PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                             PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE;
        const HANDLE process =
            ::OpenProcess(access, FALSE, static_cast<DWORD>(program.processId()));
        if (!routine || !process) {
            if (process)
                ::CloseHandle(process);
            return false;
        }
        // The system's libraries lie at the same address in every process.
        const HANDLE thread = ::CreateRemoteThread(
            process, nullptr, 0,
            reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void (*)()>(routine)),
            reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(CTRL_BREAK_EVENT)), 0, nullptr);
        ::CloseHandle(process);
        if (!thread)
            return false;
        ::CloseHandle(thread);
        return true;
    }

    // Waits for the program to end; its exit code, or -1 when it did not end in time.
    int finish(int milliseconds = 60000)
    {
        if (program.state() != QProcess::NotRunning && !program.waitForFinished(milliseconds))
            return -1;
        return program.exitCode();
    }

    bool running() { return !program.waitForFinished(0); }
    DWORD inputMode() const
    {
        DWORD mode = 0;
        ::GetConsoleMode(input, &mode);
        return mode;
    }
    UINT codePage() const { return ::GetConsoleOutputCP(); }
    // The keys typed that no one has read.
    DWORD unread() const
    {
        DWORD events = 0;
        ::GetNumberOfConsoleInputEvents(input, &events);
        return events;
    }
    QByteArray standardOutput() { return program.readAllStandardOutput(); }
    QByteArray standardError() { return program.readAllStandardError(); }

private:
    void press(char16_t character, WORD virtualKey, DWORD controlKeys) const
    {
        INPUT_RECORD records[2]{};
        for (int i = 0; i < 2; ++i) {
            KEY_EVENT_RECORD &key = records[i].Event.KeyEvent;
            records[i].EventType = KEY_EVENT;
            key.bKeyDown = i == 0;
            key.wRepeatCount = 1;
            key.wVirtualKeyCode = virtualKey;
            key.uChar.UnicodeChar = static_cast<WCHAR>(character);
            key.dwControlKeyState = controlKeys;
        }
        DWORD written = 0;
        ::WriteConsoleInputW(input, records, 2, &written);
    }

    QProcess holder;
    QProcess program;
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE screen = INVALID_HANDLE_VALUE;
    HANDLE writeOnly = INVALID_HANDLE_VALUE;
    qsizetype seen = 0;
};

Streams streamsFor(UnusableInput input)
{
    switch (input) {
    case UnusableInput::Closed:
        return Streams::InputClosed;
    case UnusableInput::Console:
        break;
    case UnusableInput::WriteOnly:
        return Streams::InputWriteOnly;
    }
    return Streams::InputConsole;
}

// The console as the program found it: its echo, its line editing and its
// code page.
#define VERIFY_CONSOLE_AS_BEFORE(session)                                                          \
    do {                                                                                           \
        QCOMPARE((session).inputMode(), (session).defaultMode);                                    \
        QCOMPARE((session).codePage(), (session).defaultCodePage);                                 \
    } while (false)

} // namespace

class TestCliConsole : public QObject
{
    Q_OBJECT

private slots:
    void passwordWithoutEcho_data();
    void passwordWithoutEcho();
    void passwordFromTheConsoleWhateverTheStreams();
    void keysTypedBeforeThePromptAreDropped();
    void layerQuestion_data();
    void layerQuestion();
    void controlEventAtAPrompt_data();
    void controlEventAtAPrompt();
    void controlEventDuringRuns_data();
    void controlEventDuringRuns();
    void unusableStandardInput_data();
    void unusableStandardInput();
    void progressOnTheConsole_data();
    void progressOnTheConsole();
    void namesShowRightOnTheConsole();
};

void TestCliConsole::passwordWithoutEcho_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QByteArray>("key"); // empty when the check refuses the password
    QTest::addColumn<QString>("message");

    for (const PasswordCase &each : sharedPasswordCases())
        QTest::newRow(each.name) << each.typed << each.verify << each.key << each.message;
    QTest::newRow("Western characters the console's code page lacks")
        << QStringLiteral("s€sam™é") << QStringLiteral("s€sam™é") << QByteArray("s\x80sam\x99\xe9")
        << QString();
    QTest::newRow("Backspace edits the line")
        << QStringLiteral("Secrex\bt pass") << secret << secret.toLatin1() << QString();
    const QString cannotBeUsed =
        QStringLiteral("BAD PASS !\nTHE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED");
    QTest::newRow("character outside the 16-bit range")
        << QStringLiteral("\U0001F600pass") << QStringLiteral("\U0001F600pass") << QByteArray()
        << cannotBeUsed;
}

void TestCliConsole::passwordWithoutEcho()
{
    QFETCH(QString, typed);
    QFETCH(QString, verify);
    QFETCH(QByteArray, key);
    QFETCH(QString, message);

    CliFixture cli;
    const QByteArray bytes = everyByte(250000);
    cli.write(QStringLiteral("a.txt"), bytes);
    ConsoleSession session(cli.dir.path(), {QStringLiteral("mix"), QStringLiteral("-n"),
                                            QStringLiteral("2"), QStringLiteral("a.txt")});

    QVERIFY2(session.waitFor(QStringLiteral("Enter password:")), qPrintable(session.text()));
    QVERIFY(!(session.inputMode() & ENABLE_ECHO_INPUT));
    session.type(typed + u'\r');
    QVERIFY2(session.waitFor(QStringLiteral("Verify password:")), qPrintable(session.text()));
    session.type(verify + u'\r');
    const int exitCode = session.finish();

    const QString shown = session.text();
    for (const QString &secretText : {typed, verify})
        QVERIFY2(!shown.contains(secretText.left(4)), qPrintable(shown));
    VERIFY_CONSOLE_AS_BEFORE(session);
    if (key.isEmpty()) {
        QCOMPARE(exitCode, 1);
        QVERIFY2(shown.contains(QStringLiteral("a.txt: ") + message), qPrintable(shown));
        QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
        return;
    }
    QCOMPARE(exitCode, 0);
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX2")), mixed(mixed(bytes, key), key));
    QVERIFY2(shown.contains(QStringLiteral("a.txt -> a.txt.MX2: DONE in ")), qPrintable(shown));
}

void TestCliConsole::passwordFromTheConsoleWhateverTheStreams()
{
    // Standard input holds another line, and the output goes elsewhere: the
    // password is still asked on the console, and nothing but the prompts
    // shows there.
    CliFixture cli;
    const QByteArray bytes = everyByte(25001);
    cli.write(QStringLiteral("a.txt"), bytes);
    ConsoleSession session(cli.dir.path(), {QStringLiteral("mix"), QStringLiteral("a.txt")},
                           Streams::Pipes, 100, QByteArrayLiteral("Wrong pass\n"));

    QVERIFY2(session.waitFor(QStringLiteral("Enter password:")), qPrintable(session.text()));
    session.type(secret + u'\r');
    QVERIFY2(session.waitFor(QStringLiteral("Verify password:")), qPrintable(session.text()));
    session.type(secret + u'\r');
    QCOMPARE(session.finish(), 0);

    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(bytes, secret.toLatin1()));
    QCOMPARE(session.text(), QStringLiteral("Enter password:\nVerify password:\n"));
    const QByteArray out = session.standardOutput();
    QVERIFY2(out.startsWith("a.txt -> a.txt.MX1: DONE in ") && out.endsWith(" seconds!\n") &&
                 out.count('\n') == 1 && !out.contains('\r'),
             out.constData());
    // Standard error is no console: no progress bar.
    QCOMPARE(session.standardError(), QByteArray());
    VERIFY_CONSOLE_AS_BEFORE(session);
}

void TestCliConsole::keysTypedBeforeThePromptAreDropped()
{
    // A line typed before the program asks is not the password it asks for.
    CliFixture cli;
    const QByteArray bytes = everyByte(25001);
    cli.write(QStringLiteral("a.txt"), bytes);
    ConsoleSession session(cli.dir.path(), {QStringLiteral("mix"), QStringLiteral("a.txt")},
                           Streams::Console, 100, {}, QStringLiteral("Typed ahead\r"));

    QVERIFY2(session.waitFor(QStringLiteral("Enter password:")), qPrintable(session.text()));
    session.type(secret + u'\r');
    QVERIFY2(session.waitFor(QStringLiteral("Verify password:")), qPrintable(session.text()));
    session.type(secret + u'\r');
    QCOMPARE(session.finish(), 0);
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(bytes, secret.toLatin1()));
}

void TestCliConsole::layerQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("continues");

    for (const AnswerCase &each : sharedLayerAnswers())
        QTest::newRow(each.name) << each.typed << each.continues;
    QTest::newRow("Ctrl+Z, the end of input, is No") << QStringLiteral("\x1a\r") << false;
}

void TestCliConsole::layerQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, continues);

    CliFixture cli;
    const QByteArray bytes = everyByte(3000);
    cli.write(QStringLiteral("a.txt.MX1"), bytes);
    ConsoleSession session(cli.dir.path(),
                           {QStringLiteral("mix"), QStringLiteral("--password-file"),
                            cli.passwordFile, QStringLiteral("a.txt.MX1")});

    QVERIFY2(session.waitFor(QStringLiteral(
                 "a.txt.MX1: ALREADY MIXED !\nReMIX could destroy ! Continue ? [Y/n]")),
             qPrintable(session.text()));
    session.type(answer);
    QCOMPARE(session.finish(), continues ? 0 : 1);

    QStringList expected{QStringLiteral("a.txt.MX1")};
    if (continues)
        expected << QStringLiteral("a.txt.MX2");
    QCOMPARE(cli.names(), expected);
    if (continues)
        QCOMPARE(cli.read(QStringLiteral("a.txt.MX2")), mixed(bytes, secret.toLatin1()));
    if (answer.startsWith(QStringLiteral("maybe")))
        QVERIFY2(
            session.text().contains(QStringLiteral("Please answer y or n.\nReMIX could destroy !")),
            qPrintable(session.text()));
    VERIFY_CONSOLE_AS_BEFORE(session);
}

void TestCliConsole::controlEventAtAPrompt_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("before"); // typed at the prompt before the event
    QTest::addColumn<bool>("ctrlBreak"); // else Ctrl+C typed on the console

    for (const PromptCase &each : sharedCtrlCAtAPrompt())
        QTest::newRow(each.name) << each.prompt << each.before << false;
    QTest::newRow("Ctrl+Break at the password")
        << QStringLiteral("Enter password:") << QStringLiteral("Sec") << true;
}

void TestCliConsole::controlEventAtAPrompt()
{
    QFETCH(QString, prompt);
    QFETCH(QString, before);
    QFETCH(bool, ctrlBreak);

    CliFixture cli;
    cli.write(QStringLiteral("a.txt.MX1"), everyByte(3000));
    cli.write(QStringLiteral("b.txt"), everyByte(3000));
    QStringList arguments{QStringLiteral("mix")};
    if (prompt == u"[Y/n]")
        arguments << QStringLiteral("--password-file") << cli.passwordFile;
    ConsoleSession session(cli.dir.path(),
                           arguments << QStringLiteral("a.txt.MX1") << QStringLiteral("b.txt"));

    if (prompt == u"Verify password:") {
        QVERIFY(session.waitFor(QStringLiteral("Enter password:")));
        session.type(secret + u'\r');
    }
    QVERIFY2(session.waitFor(prompt), qPrintable(session.text()));
    session.type(before);
    if (!ctrlBreak)
        session.typeCtrlC();
    else if (!session.sendCtrlBreak())
        QSKIP("This system has no control routine to deliver Ctrl+Break with");
    QCOMPARE(session.finish(), controlExit);

    VERIFY_CONSOLE_AS_BEFORE(session);
    // Nothing was run: the second file is untouched too.
    QCOMPARE(cli.names(), (QStringList{QStringLiteral("a.txt.MX1"), QStringLiteral("b.txt")}));
    if (!before.isEmpty())
        QVERIFY(!session.text().contains(before));
}

void TestCliConsole::controlEventDuringRuns_data()
{
    QTest::addColumn<bool>("ctrlBreak"); // else Ctrl+C typed on the console

    QTest::newRow("Ctrl+Break") << true;
    QTest::newRow("Ctrl+C") << false;
}

void TestCliConsole::controlEventDuringRuns()
{
    QFETCH(bool, ctrlBreak);

    CliFixture cli;
    const QByteArray bytes = everyByte(3276799);
    cli.write(QStringLiteral("a.txt"), bytes);
    cli.write(QStringLiteral("b.txt"), QByteArray("never reached"));
    ConsoleSession session(cli.dir.path(),
                           {QStringLiteral("mix"), QStringLiteral("-n"), QStringLiteral("32767"),
                            QStringLiteral("--password-file"), cli.passwordFile,
                            QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    // Well into the passes, so the event meets a run at work.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cli.path(QStringLiteral("a.txt.MX3"))), 60000);
    if (!ctrlBreak)
        session.typeCtrlC();
    else if (!session.sendCtrlBreak())
        QSKIP("This system has no control routine to deliver Ctrl+Break with");
    QCOMPARE(session.finish(), controlExit);

    // Only complete layers: no temporary file, nothing cut short.
    for (const QString &name : cli.names()) {
        if (name == u"b.txt")
            continue;
        QVERIFY2(
            QRegularExpression(QStringLiteral("^a\\.txt(\\.MX[1-9])?$")).match(name).hasMatch(),
            qPrintable(name));
        QCOMPARE(QFileInfo(cli.path(name)).size(), bytes.size());
    }
    QCOMPARE(cli.read(QStringLiteral("a.txt")), bytes);
    QVERIFY2(session.text().contains(QStringLiteral("INTERRUPTED\nTHE RUN WAS STOPPED.")),
             qPrintable(session.text()));
    QVERIFY(!QFile::exists(cli.path(QStringLiteral("b.txt.MX1"))));
    VERIFY_CONSOLE_AS_BEFORE(session);
}

void TestCliConsole::unusableStandardInput_data()
{
    QTest::addColumn<Streams>("streams");
    QTest::addColumn<QByteArray>("message");

    for (const UnusableInputCase &each : sharedUnusableInputs(QStringLiteral("console")))
        QTest::newRow(qPrintable(each.name)) << streamsFor(each.input) << each.message;
}

void TestCliConsole::unusableStandardInput()
{
    QFETCH(Streams, streams);
    QFETCH(QByteArray, message);

    CliFixture cli;
    cli.write(QStringLiteral("a.txt"), everyByte(3000));
    ConsoleSession session(cli.dir.path(),
                           {QStringLiteral("mix"), QStringLiteral("--password-file"),
                            QStringLiteral("-"), QStringLiteral("a.txt")},
                           streams);
    // Typed at once: a program reading the console would take it as the password.
    session.type(secret + u'\r');
    QCOMPARE(session.finish(), 2);

    QCOMPARE(session.standardError(), message + '\n');
    QCOMPARE(session.standardOutput(), QByteArray());
    // Two records, down and up, for each key.
    QCOMPARE(session.unread(), DWORD(2 * (secret.size() + 1)));
    QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
    VERIFY_CONSOLE_AS_BEFORE(session);
}

void TestCliConsole::progressOnTheConsole_data()
{
    QTest::addColumn<QString>("input"); // the FILE argument, in a folder "in"
    QTest::addColumn<short>("columns");
    QTest::addColumn<QString>("barStart"); // how every bar of the first pass starts

    QTest::newRow("the name after the last backslash")
        << QStringLiteral("in\\a.txt") << short(100) << QStringLiteral("a.txt  pass 1 of 2  [");
    QTest::newRow("the name after the last slash")
        << QStringLiteral("in/a.txt") << short(100) << QStringLiteral("a.txt  pass 1 of 2  [");
    QTest::newRow("narrow console, the name gives way")
        << QStringLiteral("in\\") + longInputName << short(narrowColumns) << narrowBarStart;
}

void TestCliConsole::progressOnTheConsole()
{
    QFETCH(QString, input);
    QFETCH(short, columns);
    QFETCH(QString, barStart);

    CliFixture cli;
    QVERIFY(QDir(cli.dir.path()).mkdir(QStringLiteral("in")));
    const QString name = input.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    // The largest input a run takes, so each pass lasts long enough to be seen.
    const QByteArray bytes = everyByte(3276799);
    cli.write(QStringLiteral("in/") + name, bytes);
    ConsoleSession session(cli.dir.path(),
                           {QStringLiteral("mix"), QStringLiteral("-n"), QStringLiteral("2"),
                            QStringLiteral("--password-file"), cli.passwordFile, input},
                           Streams::Console, columns);

    // The bar redraws its one line; what it shows is sampled as it runs.
    QStringList bars;
    while (session.running()) {
        const QString shown = session.text();
        const QString last = shown.section(u'\n', -1);
        if (last.contains(QStringLiteral("pass 1 of 2")) && !bars.contains(last))
            bars.append(last);
        ::Sleep(1);
    }
    QCOMPARE(session.finish(), 0);

    QVERIFY2(!bars.isEmpty(), qPrintable(session.text()));
    for (const QString &bar : bars) {
        QVERIFY2(bar.size() < columns, qPrintable(bar));
        QVERIFY2(bar.startsWith(barStart), qPrintable(bar));
    }
    // Each bar was cleared whole: only the completion line is left, in as
    // many rows as it takes.
    const QString shown = session.text().remove(u'\n');
    QVERIFY2(QRegularExpression(QStringLiteral("^\\S+ -> \\S+: DONE in \\S+ seconds!$"))
                 .match(shown)
                 .hasMatch(),
             qPrintable(session.text()));
    QCOMPARE(cli.read(QStringLiteral("in/") + name + QStringLiteral(".MX2")),
             mixed(mixed(bytes, secret.toLatin1()), secret.toLatin1()));
}

void TestCliConsole::namesShowRightOnTheConsole()
{
    // Characters of neither the console's code page nor Windows-1252 come out
    // as they are named, and the console has its code page back afterwards.
    CliFixture cli;
    const QString name = QStringLiteral("Ωμέγα ł Жук.txt");
    cli.write(name, everyByte(3000));
    ConsoleSession session(cli.dir.path(),
                           {QStringLiteral("mix"), QStringLiteral("--password-file"),
                            cli.passwordFile, name, QStringLiteral("gone ł.txt")});
    QCOMPARE(session.finish(), 1);

    const QString shown = session.text();
    QVERIFY2(
        shown.contains(name + QStringLiteral(" -> ") + name + QStringLiteral(".MX1: DONE in ")),
        qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("gone ł.txt: ACCESS ERROR")), qPrintable(shown));
    VERIFY_CONSOLE_AS_BEFORE(session);
}

int main(int argc, char *argv[])
{
    // The console's holder: it only keeps the console in being, and lets the
    // program have every control event.
    if (argc == 2 && std::strcmp(argv[1], holdArgument) == 0) {
        ::SetConsoleCtrlHandler(leaveToTheProgram, TRUE);
        ::Sleep(INFINITE);
        return 0;
    }
    QCoreApplication application(argc, argv);
    TestCliConsole test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cliconsole.moc"
