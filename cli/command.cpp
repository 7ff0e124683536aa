#include "command.h"

#include "consolehost.h"
#include "options.h"
#include "platform.h"
#include "secret.h"
#include "terminal.h"

#include "engine/mixengine.h"
#include "host/diskfiles.h"
#include "host/filenames.h"
#include "host/localenotice.h"
#include "host/systemclock.h"
#include "host/translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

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
    std::fflush(stderr);
}

int usageError(const QString &line)
{
    tell(QCoreApplication::translate("Console", "%1 (see vantrel-cli --help)").arg(line));
    return exitUsage;
}

// The two password boxes' texts. The second is the first when a file gives it.
struct Password {
    QString typed;
    QString verify;
    void wipe()
    {
        // Let go of the shared characters first: clearing them while the
        // other text still shares them would clear a copy made for it.
        if (verify.constData() == typed.constData())
            verify.clear();
        cli::wipe(typed);
        cli::wipe(verify);
    }
};

bool readPasswordFile(const QString &path, Password &password)
{
    const bool fromStandardInput = path == u"-";
    const QString source =
        fromStandardInput ? QCoreApplication::translate("Console", "standard input") : path;
    if (fromStandardInput && standardInputClosed()) {
        tell(QCoreApplication::translate(
            "Console", "cannot read the password from standard input: it is closed"));
        return false;
    }
    QString reason;
    const int fd = fromStandardInput ? standardInput : openForReading(path, reason);
    if (fd < 0) {
        tell(QCoreApplication::translate("Console", "cannot open the password file %1: %2")
                 .arg(path, reason));
        return false;
    }
    // A terminal would show the password as it is typed.
    const bool terminal = isTerminal(fd);
    SecretLine line(passwordLineCapacity);
    const SecretLine::Outcome read = terminal ? SecretLine::Outcome::Failed : line.readTextFrom(fd);
    if (!fromStandardInput)
        closeDescriptor(fd);
    if (terminal) {
        tell(QCoreApplication::translate("Console", passwordSourceEchoes).arg(source));
        return false;
    }
    if (read == SecretLine::Outcome::NotText) {
        tell(QCoreApplication::translate("Console",
                                         "THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT"));
        return false;
    }
    if (read != SecretLine::Outcome::Line) {
        tell(QCoreApplication::translate("Console", "cannot read the password from %1: %2")
                 .arg(source, QString::fromLocal8Bit(std::strerror(line.error()))));
        return false;
    }
    password.typed = line.text();
    password.verify = password.typed;
    return true;
}

bool askPassword(Terminal &terminal, Password &password)
{
    SecretLine line(passwordLineCapacity);
    // Kept while the prompt is shown: a stop at it shows it again.
    const QByteArray enter =
        fileNameBytes(QCoreApplication::translate("Console", "Enter password: "));
    const QByteArray verify =
        fileNameBytes(QCoreApplication::translate("Console", "Verify password: "));
    if (!terminal.readSecret(enter.constData(), line))
        return false;
    password.typed = line.text();
    if (!terminal.readSecret(verify.constData(), line))
        return false;
    password.verify = line.text();
    return true;
}

// The signal that ended the command, or 0, and its exit status.
struct Ending {
    int status = exitFinished;
    int signal = 0;
};

// Everything that holds the password happens in here, in frames below its
// caller's, so that the caller can clear them once it returns.
[[gnu::noinline]] Ending runCommand(const Options &options)
{
    installSignalHandlers();
    Terminal terminal;
    Password password;
    if (options.passwordFile) {
        if (!readPasswordFile(*options.passwordFile, password))
            return {exitUsage};
    } else if (!terminal.available()) {
        return {usageError(QCoreApplication::translate("Console", noPasswordPrompt))};
    } else if (!askPassword(terminal, password)) {
        password.wipe();
        tell(QCoreApplication::translate("Console", promptUnreadable));
        return {exitUsage};
    }

    ConsoleHost host(terminal, options.answer, isTerminal(standardError));
    DiskFiles files;
    SystemClock clock;
    MixEngine engine(host, files, clock);

    beginRuns();
    bool allFinished = true;
    for (const QString &file : options.files) {
        if (interruptingSignal() != 0)
            break;
        host.startRun(file);
        {
            // The request shares the password's characters and lets go of
            // them with the run, so the wipe clears the one copy instead of
            // detaching a new one.
            RunRequest request = options.run;
            request.input = file;
            request.password = password.typed;
            request.verify = password.verify;
            engine.cmdMix_Click(request);
        }
        // Between runs too: each run's key replaces the last one's, which
        // would be given back uncleared.
        engine.forgetKey();
        allFinished = allFinished && host.finished();
    }
    password.wipe();
    return {allFinished ? exitFinished : exitStopped, interruptingSignal()};
}

// The command from its arguments to its end.
Ending command(int argc, char *argv[])
{
    // A name need not be UTF-8; its text keeps every byte for the disk.
    QStringList arguments = programArguments(argc, argv);
    if (!arguments.isEmpty())
        arguments.removeFirst(); // the program's own name
    const ParsedArguments parsed = parseArguments(arguments);
    const Options &options = parsed.options;
    if (options.action == Options::Action::Help) {
        const QByteArray help = helpText().toUtf8();
        std::fwrite(help.constData(), 1, static_cast<std::size_t>(help.size()), stdout);
        return {exitFinished};
    }
    if (options.action == Options::Action::Version) {
        std::puts("vantrel-cli " VANTREL_VERSION);
        return {exitFinished};
    }
    if (!parsed.error.isEmpty())
        return {usageError(parsed.error)};

    const Ending ending = runCommand(options);
    clearStackBelow();
    return ending;
}

} // namespace

int vantrel::cli::runProgram(int argc, char *argv[])
{
    if (!prepareStandardStreams())
        return exitUsage;
    leaveOutLocaleNotice();
    // Carries the translations; it takes nothing from the arguments.
    QCoreApplication application(argc, argv);
    installTranslations(translationFolders(QStringLiteral(VANTREL_TRANSLATIONS)));
    const Ending ending = command(argc, argv);
    restoreStandardStreams();
    if (ending.signal != 0)
        endBySignal(ending.signal);
    return ending.status;
}
