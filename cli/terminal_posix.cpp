// The terminal where the system is POSIX: /dev/tty, whatever the standard
// streams are, and the signals that end the program.
#include "terminal.h"

#include "host/filenames.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vantrel::cli
{

namespace
{

// SIGPIPE too: a reader that went away must not end the program between a
// failed write and the engine discarding that output.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

volatile sig_atomic_t runsBegun = 0;
volatile sig_atomic_t receivedSignal = 0;
// Set while a password is read without echo, so a signal can put the echo back.
volatile sig_atomic_t echoIsOff = 0;
int echoTerminal = -1;
termios settingsBeforeSecret{};
const char *secretPrompt = "";

void onEndingSignal(int signal)
{
    if (echoIsOff) {
        ::tcsetattr(echoTerminal, TCSANOW, &settingsBeforeSecret);
        const char newline = '\n';
        [[maybe_unused]] const ssize_t written = ::write(echoTerminal, &newline, 1);
    }
    if (!runsBegun) {
        std::signal(signal, SIG_DFL);
        std::raise(signal); // delivered when the handler returns
        return;
    }
    receivedSignal = signal;
}

void writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

sigset_t stopSignalOnly()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    return set;
}

// Ctrl+Z: the shell gets the terminal back as it was while the program is
// stopped, and a prompt it stopped at hides what is typed again when it
// continues.
void onStopSignal(int)
{
    const int savedErrno = errno;
    const bool atPrompt = echoIsOff;
    if (atPrompt)
        ::tcsetattr(echoTerminal, TCSANOW, &settingsBeforeSecret);

    // Stops by the default action, once the signal is unblocked.
    struct sigaction stop{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction own{};
    ::sigaction(SIGTSTP, &stop, &own);
    ::raise(SIGTSTP);
    const sigset_t stopOnly = stopSignalOnly();
    sigset_t held;
    ::sigprocmask(SIG_UNBLOCK, &stopOnly, &held);
    // Continued (SIGCONT).
    ::sigprocmask(SIG_SETMASK, &held, nullptr);
    ::sigaction(SIGTSTP, &own, nullptr);

    if (atPrompt && echoIsOff) {
        // Taken again: the settings may have been changed while stopped.
        termios settings{};
        if (::tcgetattr(echoTerminal, &settings) == 0) {
            settingsBeforeSecret = settings;
            settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(echoTerminal, TCSANOW, &settings);
        }
        // The terminal dropped the part of the line typed before Ctrl+Z.
        std::size_t length = 0;
        while (secretPrompt[length] != 0)
            ++length;
        writeAll(echoTerminal, secretPrompt, length);
    }
    errno = savedErrno;
}

} // namespace

void installSignalHandlers()
{
    struct sigaction action{};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int each : endingSignals)
        sigaddset(&action.sa_mask, each);
    // No SA_RESTART: a question waiting for its answer returns at a signal.
    action.sa_flags = 0;
    sigaddset(&action.sa_mask, SIGTSTP);
    for (int each : endingSignals)
        ::sigaction(each, &action, nullptr);
    // Past the file-size limit (ulimit -f) a write fails with EFBIG, which the
    // run reports with the system's reason and cleans up after; the signal
    // would end the program without a word and leave a named temporary.
    std::signal(SIGXFSZ, SIG_IGN);

    // A stop that whoever started the program ignores stays ignored.
    struct sigaction stop{};
    if (::sigaction(SIGTSTP, nullptr, &stop) == 0 && stop.sa_handler != SIG_IGN) {
        stop.sa_handler = onStopSignal;
        stop.sa_mask = action.sa_mask;
        // A stop interrupts nothing: reads and writes go on after it.
        stop.sa_flags = SA_RESTART;
        ::sigaction(SIGTSTP, &stop, nullptr);
    }
}

void beginRuns()
{
    runsBegun = 1;
}

int interruptingSignal()
{
    return receivedSignal;
}

void endBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal); // in case the signal is blocked
}

Terminal::Terminal()
{
    fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
}

Terminal::~Terminal()
{
    if (fd >= 0)
        ::close(fd);
}

bool Terminal::available() const
{
    return fd >= 0;
}

void Terminal::write(const QByteArray &bytes) const
{
    if (fd >= 0)
        writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool Terminal::readSecret(const char *prompt, SecretLine &line)
{
    // Ctrl+Z waits while the echo changes, so a stop finds it either way, not
    // halfway.
    const sigset_t stopOnly = stopSignalOnly();
    sigset_t held;
    ::sigprocmask(SIG_BLOCK, &stopOnly, &held);
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        ::sigprocmask(SIG_SETMASK, &held, nullptr);
        return false;
    }
    settingsBeforeSecret = settings;
    echoTerminal = fd;
    secretPrompt = prompt;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoIsOff = 1;
    // Echo goes off before the prompt shows, so nothing typed after it echoes.
    const bool quiet = ::tcsetattr(fd, TCSAFLUSH, &settings) == 0;
    write(QByteArray(prompt));
    ::sigprocmask(SIG_SETMASK, &held, nullptr);
    const bool read = quiet && line.readFrom(fd) == SecretLine::Outcome::Line;
    ::sigprocmask(SIG_BLOCK, &stopOnly, nullptr);
    ::tcsetattr(fd, TCSAFLUSH, &settingsBeforeSecret);
    echoIsOff = 0;
    ::sigprocmask(SIG_SETMASK, &held, nullptr);
    // The line feed typed was not echoed.
    write(QByteArrayLiteral("\n"));
    return read;
}

std::optional<bool> Terminal::askYesNo(const QString &question) const
{
    for (;;) {
        // The question names a file, which comes out with its own bytes.
        write(fileNameBytes(question + yesNoChoices()));
        QByteArray answer;
        for (;;) {
            char byte = 0;
            const ssize_t got = ::read(fd, &byte, 1);
            if (got < 0 || (got == 0 && answer.isEmpty())) {
                write(QByteArrayLiteral("\n"));
                return std::nullopt; // a signal or the end of input
            }
            if (got == 0 || byte == '\n')
                break;
            answer.append(byte);
        }
        if (const std::optional<bool> meant = yesNoReply(QString::fromUtf8(answer)))
            return meant;
        write(answerYesOrNo());
    }
}

bool isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

int terminalColumns(int fd)
{
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace vantrel::cli
