// The console program's system parts where the system is POSIX.
#include "platform.h"

#include "host/filenames.h"

#include <alloca.h>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vantrel::cli
{

namespace
{

// Cleared below the caller's frame when the command ends: far more than the
// engine and Qt's conversions reach, which leave pieces of the password in
// their frames.
constexpr std::size_t stackCleared = 256 * 1024;

// Set at start when standard input was closed; /dev/null stands in for it.
bool inputClosed = false;

} // namespace

// Opens /dev/null on each of the standard descriptors that is closed, so that
// no file opened later takes its number and is read or written as it.
bool prepareStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDIN_FILENO)
            inputClosed = true;
        // The lowest free number: the ones below are open by now.
        if (::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd)
            return false;
    }
    return true;
}

// The descriptors opened on /dev/null go with the program.
void restoreStandardStreams() {}

bool standardInputClosed()
{
    return inputClosed;
}

int openForReading(const QString &path, QString &reason)
{
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    return fd;
}

void closeDescriptor(int fd)
{
    ::close(fd);
}

std::ptrdiff_t readDescriptor(int fd, char *buffer, std::size_t length)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, length);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

void clearStackBelow()
{
    std::size_t size = stackCleared;
    rlimit limit{};
    // A stack limited to less is cleared as far as it safely goes.
    if (::getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur / 2 < size)
        size = limit.rlim_cur / 2;
    explicit_bzero(alloca(size), size);
}

QString fileNamePart(const QString &path)
{
    // A backslash is a character of a name here.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

const char passwordHelp[] = QT_TRANSLATE_NOOP(
    "ConsoleHelp",
    R"(The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
)");

const char signalHelp[] =
    QT_TRANSLATE_NOOP("ConsoleHelp",
                      R"(A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
)");

const char noPasswordPrompt[] = QT_TRANSLATE_NOOP(
    "Console", "no terminal to ask the password on: give --password-file FILE (- for "
               "standard input)");
const char passwordSourceEchoes[] =
    QT_TRANSLATE_NOOP("Console", "cannot read the password from %1: it is a terminal, which would "
                                 "echo it; leave out --password-file to be asked without echo");
const char promptUnreadable[] =
    QT_TRANSLATE_NOOP("Console", "cannot read the password from the terminal");
const char noQuestionPrompt[] = QT_TRANSLATE_NOOP(
    "ConsoleHost", "No: there is no terminal to ask on; in a script, answer with --yes or --no");

} // namespace vantrel::cli
