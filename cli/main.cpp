// vantrel-cli: the runs of the window's action button, for one file or many,
// from a terminal or a script.
#include "consolehost.h"
#include "options.h"
#include "secret.h"
#include "terminal.h"

#include "engine/mixengine.h"
#include "host/filenames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::cli;

namespace
{

constexpr int exitFinished = 0;
constexpr int exitStopped = 1;
constexpr int exitUsage = 2;

// Any line this long holds more than the 32767 characters a password may
// have (UTF-8 takes at most four bytes for one), so cutting a longer line
// here cannot turn it into one the password check accepts.
constexpr std::size_t passwordLineCapacity = 4 * 32768;

void tell(const QString &line)
{
    const QByteArray bytes = fileNameBytes(QStringLiteral("vantrel-cli: ") + line + u'\n');
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

int usageError(const QString &line)
{
    tell(line + QStringLiteral(" (see vantrel-cli --help)"));
    return exitUsage;
}

// The two password boxes' texts. The second is the first when a file gives it.
struct Password {
    QString typed;
    QString verify;
    void wipe()
    {
        cli::wipe(typed);
        cli::wipe(verify);
    }
};

bool readPasswordFile(const QString &path, Password &password)
{
    const bool standardInput = path == u"-";
    const int fd = standardInput ? STDIN_FILENO
                                 : ::open(fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        tell(QStringLiteral("cannot open the password file %1: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    SecretLine line(passwordLineCapacity);
    const bool read = line.readFrom(fd) == SecretLine::Outcome::Line;
    if (!standardInput)
        ::close(fd);
    if (!read) {
        tell(QStringLiteral("cannot read the password from %1: %2")
                 .arg(standardInput ? QStringLiteral("standard input") : path,
                      QString::fromLocal8Bit(std::strerror(line.error()))));
        return false;
    }
    password.typed = line.text();
    password.verify = password.typed;
    return true;
}

bool askPassword(Terminal &terminal, Password &password)
{
    SecretLine line(passwordLineCapacity);
    if (!terminal.readSecret("Enter password: ", line))
        return false;
    password.typed = line.text();
    if (!terminal.readSecret("Verify password: ", line))
        return false;
    password.verify = line.text();
    return true;
}

void wipeRunState(RunState &run)
{
    cli::wipe(run.password);
    run.passarray.fill(0);
    run.passarray.clear();
    run.lgth = 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A name need not be UTF-8; its text keeps every byte for the disk.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(fileNameText(argv[i]));
    const ParsedArguments parsed = parseArguments(arguments);
    const Options &options = parsed.options;
    if (options.action == Options::Action::Help) {
        std::fputs(helpText, stdout);
        return exitFinished;
    }
    if (options.action == Options::Action::Version) {
        std::puts("vantrel-cli " VANTREL_VERSION);
        return exitFinished;
    }
    if (!parsed.error.isEmpty())
        return usageError(parsed.error);

    installSignalHandlers();
    Terminal terminal;
    Password password;
    if (options.passwordFile) {
        if (!readPasswordFile(*options.passwordFile, password))
            return exitUsage;
    } else if (!terminal.available()) {
        return usageError(QStringLiteral("no terminal to ask the password on: give "
                                         "--password-file FILE (- for standard input)"));
    } else if (!askPassword(terminal, password)) {
        password.wipe();
        tell(QStringLiteral("cannot read the password from the terminal"));
        return exitUsage;
    }

    ConsoleUserInterface ui(terminal, options.settings, isTerminal(STDERR_FILENO));
    InterruptibleFiles files;
    SystemClock clock;
    MixEngine engine(ui, files, clock);
    // What the window's load handler and its Mix or UnMix option leave.
    engine.state().multi = 1;
    engine.state().mode = options.mode;
    ui.watch(engine.state());

    beginRuns();
    bool allFinished = true;
    for (const QString &file : options.files) {
        if (interruptingSignal() != 0)
            break;
        ui.startRun(file, password.typed, password.verify);
        engine.cmdMix_Click();
        allFinished = allFinished && ui.finished();
    }

    // The controls share the password's characters: let go of them first, so
    // the wipe clears the one copy instead of detaching a new one.
    ui.forgetPassword();
    password.wipe();
    wipeRunState(engine.state());

    if (const int signal = interruptingSignal())
        endBySignal(signal);
    return allFinished ? exitFinished : exitStopped;
}
