// The console where the system is Windows: CONIN$ and CONOUT$ are the
// console whatever the standard handles are, as /dev/tty is the terminal.
// Its text is UTF-16, so every character typed arrives, whatever the code
// page; and its control events stand for the signals.
#include "terminal.h"

#include "platform.h"

#include "host/filenames.h"

#include <atomic>
#include <csignal>
#include <iterator>

#include <io.h>
#include <windows.h>

namespace vantrel::cli
{

namespace
{

std::atomic<bool> runsBegun{false};
std::atomic<int> receivedSignal{0};
// Set while a password is read without echo, so that a control event, on the
// thread the system starts for it, can put the echo back.
std::atomic<bool> echoIsOff{false};
HANDLE echoInput = INVALID_HANDLE_VALUE;
HANDLE echoScreen = INVALID_HANDLE_VALUE;
DWORD modeBeforeSecret = 0;
// Set by the handler once it has taken a control event: put the console back
// before the runs, recorded the event during them.
HANDLE eventTaken = nullptr;
// The console input a read is waiting on, for a control event to end it.
std::atomic<HANDLE> readingConsole{nullptr};

// What a control event stands for.
int signalOf(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
        return SIGINT;
    case CTRL_BREAK_EVENT:
        return SIGBREAK;
    default: // the console closes, the user logs off, the system shuts down
        return SIGTERM;
    }
}

void writeToScreen(HANDLE screen, const QString &text)
{
    const wchar_t *data = reinterpret_cast<const wchar_t *>(text.utf16());
    DWORD left = static_cast<DWORD>(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteConsoleW(screen, data, left, &written, nullptr) || written == 0)
            return;
        data += written;
        left -= written;
    }
}

void putEchoBack()
{
    if (!echoIsOff.exchange(false))
        return;
    ::SetConsoleMode(echoInput, modeBeforeSecret);
    // The line feed typed was not echoed.
    writeToScreen(echoScreen, QStringLiteral("\n"));
}

BOOL WINAPI onControlEvent(DWORD event)
{
    if (!runsBegun) {
        putEchoBack();
        restoreStandardStreams();
        ::SetEvent(eventTaken);
        endBySignal(signalOf(event));
    }
    receivedSignal = signalOf(event);
    ::SetEvent(eventTaken);
    // A question waiting for its answer stops waiting, as a signal ends a
    // read elsewhere. Not every console ends the read itself; the read may
    // also be about to begin, and is cancelled once it waits.
    for (HANDLE reading = readingConsole; reading && reading == readingConsole; ::Sleep(1)) {
        if (::CancelIoEx(reading, nullptr) || ::GetLastError() != ERROR_NOT_FOUND)
            break;
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // The system ends the program as soon as this returns: the run in
    // progress has until the system's time is up to discard its output, and
    // then ends the program itself.
    ::Sleep(INFINITE);
    return TRUE;
}

enum class LineEnd { LineFeed, EndOfInput, Aborted, Failed };

// Reads the console's next line as characters, handing each to take, the line
// ending ("\r\n") left out. Ctrl+Z ends the input, as it does for other
// Windows programs; what follows it on the line is dropped.
template <typename Take> LineEnd readConsoleLine(HANDLE input, Take take)
{
    wchar_t chunk[256];
    char16_t high = 0; // the first half of a surrogate pair
    bool carriageReturn = false;
    bool ended = false;
    LineEnd end = LineEnd::EndOfInput;
    const auto flush = [&] {
        if (high != 0)
            take(U'\uFFFD');
        high = 0;
        if (carriageReturn)
            take(U'\r');
        carriageReturn = false;
    };
    for (bool more = true; more;) {
        DWORD got = 0;
        readingConsole = input;
        // An event that came before the read waits would find nothing to end.
        if (runsBegun && receivedSignal != 0) {
            readingConsole = nullptr;
            end = LineEnd::Aborted;
            break;
        }
        ::SetLastError(ERROR_SUCCESS);
        const bool read =
            ::ReadConsoleW(input, chunk, static_cast<DWORD>(std::size(chunk)), &got, nullptr);
        readingConsole = nullptr;
        if (!read) {
            end = ::GetLastError() == ERROR_OPERATION_ABORTED ? LineEnd::Aborted : LineEnd::Failed;
            break;
        }
        // Ctrl+C and Ctrl+Break abort a read with nothing read.
        if (got == 0) {
            end = ::GetLastError() == ERROR_OPERATION_ABORTED ? LineEnd::Aborted
                                                              : LineEnd::EndOfInput;
            break;
        }
        for (DWORD i = 0; i < got && more; ++i) {
            const char16_t unit = static_cast<char16_t>(chunk[i]);
            if (unit == u'\n') {
                carriageReturn = false;
                end = ended ? LineEnd::EndOfInput : LineEnd::LineFeed;
                more = false;
                continue;
            }
            if (ended)
                continue;
            if (carriageReturn) {
                take(U'\r');
                carriageReturn = false;
            }
            if (QChar::isLowSurrogate(unit) && high != 0) {
                take(QChar::surrogateToUcs4(high, unit));
                high = 0;
                continue;
            }
            // A lone half of a pair is no character.
            if (high != 0 || QChar::isLowSurrogate(unit))
                take(U'\uFFFD');
            high = 0;
            if (QChar::isHighSurrogate(unit))
                high = unit;
            else if (unit == u'\r')
                carriageReturn = true;
            else if (unit == 0x1A)
                ended = true;
            else
                take(unit);
        }
    }
    if (end == LineEnd::LineFeed || end == LineEnd::EndOfInput)
        flush();
    ::SecureZeroMemory(chunk, sizeof chunk);
    return end;
}

// A console that ends a read at Ctrl+C or Ctrl+Break itself may do so before
// the handler, on a thread of its own, has taken the event: the program goes
// on once it has. False when no event comes.
bool awaitEventTaken()
{
    return ::WaitForSingleObject(eventTaken, 5000) == WAIT_OBJECT_0;
}

HANDLE handleOf(int fd)
{
    const intptr_t handle = ::_get_osfhandle(fd);
    // -2: a descriptor with no stream behind it.
    return handle == -1 || handle == -2 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(handle);
}

} // namespace

void installSignalHandlers()
{
    eventTaken = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Ctrl+C comes even when whoever started the program had it ignored (a
    // new process group has), as a signal's handler replaces an ignored one.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(onControlEvent, TRUE);
}

void beginRuns()
{
    runsBegun = true;
}

int interruptingSignal()
{
    return receivedSignal;
}

void endBySignal(int)
{
    // With the status the system's own handler gives a program it ends at a
    // control event, and as abruptly as a signal's default action: nothing
    // runs on the way out, which could wait for a lock the thread the event
    // interrupted holds.
    ::TerminateProcess(::GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

Terminal::Terminal()
{
    // Both need reading and writing: the input's mode is set and its keys
    // flushed, the screen's size is read. Not inherited by any program
    // started later.
    const auto open = [](const wchar_t *name) {
        const HANDLE handle =
            ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, 0, nullptr);
        return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    };
    input = open(L"CONIN$");
    screen = open(L"CONOUT$");
    if (!input || !screen) {
        if (input)
            ::CloseHandle(input);
        if (screen)
            ::CloseHandle(screen);
        input = screen = nullptr;
    }
}

Terminal::~Terminal()
{
    if (input)
        ::CloseHandle(input);
    if (screen)
        ::CloseHandle(screen);
}

bool Terminal::available() const
{
    return input != nullptr;
}

void Terminal::write(const QByteArray &bytes) const
{
    // The console takes characters, not bytes: the text is given back as the
    // program made it.
    if (screen)
        writeToScreen(screen, fileNameText(bytes));
}

bool Terminal::readSecret(const char *prompt, SecretLine &line)
{
    DWORD mode = 0;
    if (!::GetConsoleMode(input, &mode))
        return false;
    modeBeforeSecret = mode;
    echoInput = input;
    echoScreen = screen;
    // The console still edits the line (Backspace) but shows none of it;
    // Ctrl+C stays a control event, not a character of the password.
    const DWORD quietMode = (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT |
                            ENABLE_PROCESSED_INPUT;
    echoIsOff = true;
    // Echo goes off before the prompt shows, so nothing typed after it
    // echoes; keys typed before it are dropped, as they are not the password.
    const bool quiet = ::SetConsoleMode(input, quietMode) && ::FlushConsoleInputBuffer(input);
    write(QByteArray(prompt));
    line.clear();
    bool fits = true;
    const LineEnd end = quiet ? readConsoleLine(input,
                                                [&](char32_t character) {
                                                    // A line longer than the storage is cut there.
                                                    fits = fits && line.append(character);
                                                })
                              : LineEnd::Failed;
    putEchoBack();
    // The handler ends the program too, once the console is as it was.
    if (end == LineEnd::Aborted && awaitEventTaken() && !runsBegun)
        endBySignal(SIGINT);
    if (end != LineEnd::LineFeed && end != LineEnd::EndOfInput) {
        line.clear();
        return false;
    }
    return true;
}

std::optional<bool> Terminal::askYesNo(const QString &question) const
{
    for (;;) {
        // The question names a file, which comes out with its own characters.
        write(fileNameBytes(question + yesNoChoices()));
        QString answer;
        const LineEnd end = readConsoleLine(
            input, [&](char32_t character) { answer += QString::fromUcs4(&character, 1); });
        // Stopped by a control event: the run stops with it once it is recorded.
        if (end == LineEnd::Aborted)
            awaitEventTaken();
        if (end == LineEnd::Aborted || end == LineEnd::Failed ||
            (end == LineEnd::EndOfInput && answer.isEmpty())) {
            write(QByteArrayLiteral("\n"));
            return std::nullopt; // a control event or the end of input
        }
        if (const std::optional<bool> meant = yesNoReply(answer))
            return meant;
        write(answerYesOrNo());
    }
}

bool isTerminal(int fd)
{
    // A console, not just any character device: NUL is one too.
    DWORD mode = 0;
    return ::GetConsoleMode(handleOf(fd), &mode) != 0;
}

int terminalColumns(int fd)
{
    // A line wraps at the width of the screen buffer, which may be wider than
    // its window.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(handleOf(fd), &info) && info.dwSize.X > 0)
        return info.dwSize.X;
    return 80;
}

} // namespace vantrel::cli
