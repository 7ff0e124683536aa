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

} // namespace

void installSignalHandlers()
{
    struct sigaction action {
    };
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int each : endingSignals)
        sigaddset(&action.sa_mask, each);
    // No SA_RESTART: a question waiting for its answer returns at a signal.
    action.sa_flags = 0;
    for (int each : endingSignals)
        ::sigaction(each, &action, nullptr);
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

void Terminal::write(const QByteArray &bytes) const
{
    if (fd >= 0)
        writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool Terminal::readSecret(const char *prompt, SecretLine &line)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    settingsBeforeSecret = settings;
    echoTerminal = fd;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoIsOff = 1;
    // Echo goes off before the prompt shows, so nothing typed after it echoes.
    const bool quiet = ::tcsetattr(fd, TCSAFLUSH, &settings) == 0;
    write(QByteArray(prompt));
    const bool read = quiet && line.readFrom(fd) == SecretLine::Outcome::Line;
    ::tcsetattr(fd, TCSAFLUSH, &settingsBeforeSecret);
    echoIsOff = 0;
    // The line feed typed was not echoed.
    write(QByteArrayLiteral("\n"));
    return read;
}

std::optional<bool> Terminal::askYesNo(const QString &question) const
{
    for (;;) {
        // The question names a file, which comes out with its own bytes.
        write(fileNameBytes(question + QStringLiteral(" [Y/n] ")));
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
        const QString reply = QString::fromUtf8(answer).trimmed().toLower();
        if (reply.isEmpty() || reply == u"y" || reply == u"yes")
            return true;
        if (reply == u"n" || reply == u"no")
            return false;
        write(QByteArrayLiteral("Please answer y or n.\n"));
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
