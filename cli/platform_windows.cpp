// The console program's system parts where the system is Windows.
#include "host/systemreason.h"
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <windows.h>

namespace vantrel::cli
{

namespace
{

// Cleared below the caller's frame when the command ends: far more than the
// engine and Qt's conversions reach, which leave pieces of the password in
// their frames.
constexpr std::size_t stackCleared = 256 * 1024;

// More than the longest message: two paths of 32767 characters, each taking
// at most three bytes in UTF-8, and the words around them.
constexpr std::size_t messageBuffer = 256 * 1024;

bool inputClosed = false;
// The console's output code page before the program set UTF-8; 0 when it
// set none.
UINT codePageBefore = 0;

bool hasStandardHandle(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool isConsole(DWORD which)
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

} // namespace

bool prepareStandardStreams()
{
    // A stream closed by whoever started the program gets NUL, as on other
    // systems: its descriptor then reads nothing and takes every write, and
    // the password file cannot take its number. (The disk's files are
    // reached through handles, which no standard stream ever is.)
    const DWORD standardHandles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int fd = 0; fd <= 2; ++fd) {
        if (hasStandardHandle(standardHandles[fd]))
            continue;
        if (fd == standardInput)
            inputClosed = true;
        const int nothing = ::_wopen(L"NUL", fd == standardInput ? _O_RDONLY : _O_WRONLY);
        if (nothing < 0)
            return false;
        if (nothing != fd) {
            const bool moved = ::_dup2(nothing, fd) == 0;
            ::_close(nothing);
            if (!moved)
                return false;
        }
    }
    // Bytes as the program writes them: no carriage return before each line
    // feed, so outputs compare byte for byte with other systems', and none
    // taken away from a password read from standard input.
    for (int fd = 0; fd <= 2; ++fd)
        ::_setmode(fd, _O_BINARY);
    // Messages are UTF-8, as file names hold every character; a console shows
    // them right only in that code page.
    const bool outputConsole = isConsole(STD_OUTPUT_HANDLE);
    const bool errorConsole = isConsole(STD_ERROR_HANDLE);
    if (outputConsole || errorConsole) {
        const UINT current = ::GetConsoleOutputCP();
        if (current != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
            codePageBefore = current;
    }
    // A console decodes each write on its own, so a character cut between two
    // comes out as two wrong ones; unbuffered, the runtime may write a byte at
    // a time. Buffered, each message, flushed as it ends, is one write.
    if (outputConsole)
        std::setvbuf(stdout, nullptr, _IOFBF, messageBuffer);
    if (errorConsole)
        std::setvbuf(stderr, nullptr, _IOFBF, messageBuffer);
    return true;
}

void restoreStandardStreams()
{
    // The console is the shell's again, and shows what comes after as before.
    if (codePageBefore != 0) {
        std::fflush(nullptr);
        ::SetConsoleOutputCP(codePageBefore);
        codePageBefore = 0;
    }
}

bool standardInputClosed()
{
    return inputClosed;
}

int openForReading(const QString &path, QString &reason)
{
    // Others may go on reading and writing it: it is only read here.
    const std::wstring name = path.toStdWString();
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Windows refuses a folder as it refuses a file the user may not
        // read; the reason says which it was.
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        const bool folder = error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        reason = folder ? QString::fromLocal8Bit(std::strerror(EISDIR)) : systemReason(error);
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        ::CloseHandle(file);
    }
    return fd;
}

void closeDescriptor(int fd)
{
    ::_close(fd);
}

std::ptrdiff_t readDescriptor(int fd, char *buffer, std::size_t length)
{
    // No signal interrupts a read here.
    return ::_read(fd, buffer, static_cast<unsigned int>(std::min<std::size_t>(length, INT_MAX)));
}

void clearStackBelow()
{
    // The main thread's stack is reserved whole when the program starts (the
    // linker's reservation, 2 MiB, not a limit the user sets), so this part
    // always fits; alloca touches it a page at a time, in order, as the
    // stack's guard page requires.
    ::SecureZeroMemory(alloca(stackCleared), stackCleared);
}

QString fileNamePart(const QString &path)
{
    // Windows takes either separator.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

const char passwordHelp[] =
    QT_TRANSLATE_NOOP("ConsoleHelp",
                      R"(The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
)");

const char signalHelp[] =
    QT_TRANSLATE_NOOP("ConsoleHelp",
                      R"(Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
)");

const char noPasswordPrompt[] = QT_TRANSLATE_NOOP(
    "Console", "no console to ask the password on: give --password-file FILE (- for "
               "standard input)");
const char passwordSourceEchoes[] =
    QT_TRANSLATE_NOOP("Console", "cannot read the password from %1: it is a console, which would "
                                 "echo it; leave out --password-file to be asked without echo");
const char promptUnreadable[] =
    QT_TRANSLATE_NOOP("Console", "cannot read the password from the console");
const char noQuestionPrompt[] = QT_TRANSLATE_NOOP(
    "ConsoleHost", "No: there is no console to ask on; in a script, answer with --yes or --no");

} // namespace vantrel::cli
