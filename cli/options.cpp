#include "options.h"

#include "platform.h"

#include <QCoreApplication>

namespace vantrel::cli
{

namespace
{

// An unknown option is named without any value written into it, which could
// be a password typed where it does not belong.
QString optionName(const QString &argument)
{
    if (argument.startsWith(QStringLiteral("--")))
        return argument.section(u'=', 0, 0);
    return argument.left(2);
}

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    ParsedArguments parsed;
    Options &options = parsed.options;
    if (arguments.isEmpty()) {
        parsed.error =
            QCoreApplication::translate("ConsoleOptions", "no command given: use mix or unmix");
        return parsed;
    }

    const QString &command = arguments.first();
    if (command == u"--help" || command == u"-h") {
        options.action = Options::Action::Help;
        return parsed;
    }
    if (command == u"--version") {
        options.action = Options::Action::Version;
        return parsed;
    }
    if (command == u"mix") {
        options.mode = mixMode;
    } else if (command == u"unmix") {
        options.mode = unmixMode;
    } else {
        parsed.error =
            command.startsWith(u'-')
                ? QCoreApplication::translate(
                      "ConsoleOptions", "unknown option '%1' before the command (mix or unmix)")
                      .arg(optionName(command))
                : QCoreApplication::translate("ConsoleOptions",
                                              "unknown command '%1': use mix or unmix")
                      .arg(command);
        return parsed;
    }

    bool sawYes = false;
    bool sawNo = false;
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (onlyFiles || argument == u"-" || !argument.startsWith(u'-')) {
            options.files.append(argument);
            continue;
        }
        // An option's value follows it, or is joined to it as -nVALUE or --name=VALUE.
        auto value = [&](const QString &shortName,
                         const QString &longName) -> std::optional<QString> {
            if (argument == shortName || argument == longName) {
                if (i + 1 < arguments.size())
                    return arguments.at(++i);
                parsed.error =
                    QCoreApplication::translate("ConsoleOptions", "option '%1' needs a value")
                        .arg(argument);
                return std::nullopt;
            }
            if (!shortName.isEmpty() && argument.startsWith(shortName) &&
                !argument.startsWith(QStringLiteral("--")))
                return argument.mid(shortName.size());
            return argument.mid(longName.size() + 1);
        };
        const QString name = optionName(argument);
        if (argument == u"--") {
            onlyFiles = true;
        } else if (name == u"-n" || name == u"--passes") {
            const std::optional<QString> count =
                value(QStringLiteral("-n"), QStringLiteral("--passes"));
            if (!count)
                return parsed;
            options.settings.passCount = *count;
        } else if (name == u"--password-file") {
            const std::optional<QString> file = value(QString(), QStringLiteral("--password-file"));
            if (!file)
                return parsed;
            options.passwordFile = *file;
        } else if (argument == u"--delete") {
            options.settings.autoDelete = true;
        } else if (argument == u"--yes") {
            sawYes = true;
        } else if (argument == u"--no") {
            sawNo = true;
        } else if (argument == u"--help" || argument == u"-h") {
            options.action = Options::Action::Help;
            return parsed;
        } else if (name == u"--password" || name == u"-p") {
            parsed.error = QCoreApplication::translate(
                "ConsoleOptions", "the password is never taken from the command line (others "
                                  "can see it there): use --password-file");
            return parsed;
        } else {
            parsed.error =
                QCoreApplication::translate("ConsoleOptions", "unknown option '%1'").arg(name);
            return parsed;
        }
    }

    if (sawYes && sawNo) {
        parsed.error = QCoreApplication::translate("ConsoleOptions",
                                                   "--yes and --no cannot be given together");
        return parsed;
    }
    if (sawYes || sawNo)
        options.settings.answer = sawYes;
    if (options.files.isEmpty())
        parsed.error = QCoreApplication::translate("ConsoleOptions", "no FILE given");
    return parsed;
}

QString helpText()
{
    // The paragraphs on the password prompt and on what ends a run are the
    // system's own (cli/platform_*.cpp).
    return QCoreApplication::translate(
               "ConsoleHelp",
               R"(Usage: vantrel-cli mix   [-n PASSES] [--delete] [--yes | --no] [--password-file FILE] FILE...
       vantrel-cli unmix [-n PASSES] [--delete] [--yes | --no] [--password-file FILE] FILE...
       vantrel-cli --help | --version

Mixes or unmixes each FILE with one password, one run per FILE in the order
given, exactly as the window's action button does: each pass writes an output
of the same size beside its input, named by layer
(report.doc -> report.doc.MX1 -> report.doc.MX2). The mix is a simple byte
shift, not encryption.

Options:
  -n, --passes PASSES   passes of each run (default 1), read as the window
                        reads its pass-count box
  --delete              delete each input, and the layers between, once its
                        run has finished (Auto delete)
  --yes                 answer Yes to the layer questions without asking
  --no                  answer No to the layer questions without asking
  --password-file FILE  take the password from the first line of FILE
                        (- for standard input; neither may be a terminal)
                        instead of asking for it
  -h, --help            show this help and exit
  --version             show the version and exit
  --                    take every later argument as a FILE, even one
                        starting with "-"

)") + QCoreApplication::translate("ConsoleHelp", passwordHelp) +
           // The questions' titles as the run shows them.
           QCoreApplication::translate("ConsoleHelp",
                                       R"(The layer questions ("%1", "%2") are asked on the
terminal, Yes by default; without a terminal, and without --yes or --no, they
are answered No and the file is skipped.

Each finished run prints one line on standard output:
  INPUT -> OUTPUT: DONE in SECONDS seconds!
Every other message goes to standard error: the file, the message's title,
then its text. When standard error is a terminal, a progress bar shows each
pass.

Exit status:
  0  every run finished
  1  a run stopped (a failed check or file operation, or a No to a question);
     the files after it were still run
  2  usage error: unknown command or option, no FILE, both --yes and --no,
     or no password source (no terminal, or a --password-file that cannot be
     read or is a terminal)
)")
               .arg(QCoreApplication::translate("LayerNaming", "ALREADY MIXED !"),
                    QCoreApplication::translate("LayerNaming", "FILE NOT MIXED !")) +
           QCoreApplication::translate("ConsoleHelp", signalHelp);
}

} // namespace vantrel::cli
