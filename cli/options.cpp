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

// A flag is named whole. A value joined to it ("--delete=no") is refused
// rather than dropped: whoever wrote it meant something the flag does not do.
QString valueOnFlag(const QString &argument)
{
    const QString name = optionName(argument);
    return argument == name
               ? QString()
               : QCoreApplication::translate("ConsoleOptions", "option '%1' takes no value")
                     .arg(name);
}

// The arguments after the command, walked front to back.
class Parser
{
public:
    explicit Parser(const QStringList &arguments) : arguments(arguments) {}

    ParsedArguments parsed;

    // False once parsing has to stop: an error, or --help.
    bool parseOptions();
    void finish();

private:
    bool takeArgument(const QString &argument);
    // An option's value follows it, or is joined to it as -nVALUE or
    // --name=VALUE; nothing, with the error set, when it is missing.
    std::optional<QString> value(const QString &shortName, const QString &longName);

    bool passes();
    bool passwordFile();
    // Sets the flag, or fails when a value was joined to it.
    bool flag(bool &set);
    bool help();
    bool refusePassword();
    bool unknown();
    bool fail(const QString &error)
    {
        parsed.error = error;
        return false;
    }

    const QStringList &arguments;
    qsizetype at = 1;
    QString argument;
    bool onlyFiles = false;
    bool sawHelp = false;
    bool sawYes = false;
    bool sawNo = false;
};

bool Parser::parseOptions()
{
    for (; at < arguments.size(); ++at)
        if (!takeArgument(arguments.at(at)))
            return false;
    return true;
}

bool Parser::takeArgument(const QString &each)
{
    argument = each;
    if (onlyFiles || argument == u"-" || !argument.startsWith(u'-')) {
        parsed.options.files.append(argument);
        return true;
    }
    const QString name = optionName(argument);
    if (argument == u"--")
        onlyFiles = true;
    else if (name == u"-n" || name == u"--passes")
        return passes();
    else if (name == u"--password-file")
        return passwordFile();
    else if (name == u"--delete")
        return flag(parsed.options.run.autoDelete);
    else if (name == u"--yes")
        return flag(sawYes);
    else if (name == u"--no")
        return flag(sawNo);
    else if (name == u"--help" || argument == u"-h")
        return flag(sawHelp) && help();
    else if (name == u"--password" || name == u"-p")
        return refusePassword();
    else
        return unknown();
    return true;
}

std::optional<QString> Parser::value(const QString &shortName, const QString &longName)
{
    if (argument == shortName || argument == longName) {
        if (at + 1 < arguments.size())
            return arguments.at(++at);
        fail(QCoreApplication::translate("ConsoleOptions", "option '%1' needs a value")
                 .arg(argument));
        return std::nullopt;
    }
    if (!shortName.isEmpty() && argument.startsWith(shortName) &&
        !argument.startsWith(QStringLiteral("--")))
        return argument.mid(shortName.size());
    return argument.mid(longName.size() + 1);
}

bool Parser::passes()
{
    const std::optional<QString> count = value(QStringLiteral("-n"), QStringLiteral("--passes"));
    if (count)
        parsed.options.run.passCount = *count;
    return count.has_value();
}

bool Parser::passwordFile()
{
    const std::optional<QString> file = value(QString(), QStringLiteral("--password-file"));
    if (file)
        parsed.options.passwordFile = *file;
    return file.has_value();
}

bool Parser::flag(bool &set)
{
    const QString error = valueOnFlag(argument);
    if (!error.isEmpty())
        return fail(error);
    set = true;
    return true;
}

bool Parser::help()
{
    parsed.options.action = Options::Action::Help;
    return false;
}

bool Parser::refusePassword()
{
    return fail(QCoreApplication::translate(
        "ConsoleOptions", "the password is never taken from the command line (others "
                          "can see it there): use --password-file"));
}

bool Parser::unknown()
{
    return fail(QCoreApplication::translate("ConsoleOptions", "unknown option '%1'")
                    .arg(optionName(argument)));
}

void Parser::finish()
{
    if (sawYes && sawNo) {
        fail(QCoreApplication::translate("ConsoleOptions",
                                         "--yes and --no cannot be given together"));
        return;
    }
    if (sawYes || sawNo)
        parsed.options.answer = sawYes;
    if (parsed.options.files.isEmpty())
        fail(QCoreApplication::translate("ConsoleOptions", "no FILE given"));
}

// The command, the first argument: false once parsing has to stop.
bool takeCommand(const QString &command, ParsedArguments &parsed)
{
    Options &options = parsed.options;
    const QString name = optionName(command);
    if (name == u"--help" || name == u"--version") {
        parsed.error = valueOnFlag(command);
        if (!parsed.error.isEmpty())
            return false;
    }
    if (command == u"--help" || command == u"-h") {
        options.action = Options::Action::Help;
        return false;
    }
    if (command == u"--version") {
        options.action = Options::Action::Version;
        return false;
    }
    if (command == u"mix") {
        options.run.direction = Direction::Mix;
        return true;
    }
    if (command == u"unmix") {
        options.run.direction = Direction::UnMix;
        return true;
    }
    parsed.error =
        command.startsWith(u'-')
            ? QCoreApplication::translate("ConsoleOptions",
                                          "unknown option '%1' before the command (mix or unmix)")
                  .arg(optionName(command))
            : QCoreApplication::translate("ConsoleOptions",
                                          "unknown command '%1': use mix or unmix")
                  .arg(command);
    return false;
}

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    Parser parser(arguments);
    if (arguments.isEmpty()) {
        parser.parsed.error =
            QCoreApplication::translate("ConsoleOptions", "no command given: use mix or unmix");
        return parser.parsed;
    }
    if (takeCommand(arguments.first(), parser.parsed) && parser.parseOptions())
        parser.finish();
    return parser.parsed;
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
