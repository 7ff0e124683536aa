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
    // "--passes=5" gives "--passes", and "-n5" gives "-n".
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

} // namespace

// The arguments, walked front to back: the command first, then the options
// and files after it.
class Parser
{
public:
    // Keeps a reference to the list, which must outlive the parser.
    explicit Parser(const QStringList &arguments) : arguments(arguments) {}

    ParsedArguments parsed;
    bool onlyFiles = false;
    // Noted apart from the settings, so that finish sees a clash whichever of the two came first.
    bool sawYes = false;
    bool sawNo = false;

    // False once parsing has to stop: an error, --help or --version.
    bool takeCommand();
    bool parseOptions();
    void finish();

    // An option's value follows it, or is joined to it as -nVALUE or
    // --name=VALUE; nothing, with the error set, when it is missing.
    std::optional<QString> value(const Option &option);
    bool stop(Options::Action action)
    {
        parsed.options.action = action;
        return false;
    }
    bool fail(const QString &error)
    {
        parsed.error = error;
        return false;
    }

private:
    bool takeArgument(const QString &argument);
    // Takes the option the argument names in the place given; nothing when
    // it names none there.
    std::optional<bool> takeOption(OptionPlace place);
    bool refusePassword();
    bool unknown();

    const QStringList &arguments;
    qsizetype at = 0;
    QString argument;
};

namespace
{

QString latin1(const char *name)
{
    return name ? QString::fromLatin1(name) : QString();
}

bool answerYes(Parser &parser, const QString &)
{
    parser.sawYes = true;
    return true;
}

bool answerNo(Parser &parser, const QString &)
{
    parser.sawNo = true;
    return true;
}

const Option options[] = {
    {"-n", "--passes", QT_TRANSLATE_NOOP("ConsoleHelp", "PASSES"),
     QT_TRANSLATE_NOOP("ConsoleHelp", "passes of each run (default 1), read as the window\n"
                                      "reads its pass-count box"),
     OptionPlace::Run,
     [](Parser &parser, const QString &count) {
         parser.parsed.options.run.passCount = count;
         return true;
     }},
    {nullptr, "--delete", nullptr,
     QT_TRANSLATE_NOOP("ConsoleHelp", "delete each input, and the layers between, once its\n"
                                      "run has finished (Auto delete)"),
     OptionPlace::Run,
     [](Parser &parser, const QString &) {
         parser.parsed.options.run.autoDelete = true;
         return true;
     }},
    {nullptr, "--yes", nullptr,
     QT_TRANSLATE_NOOP("ConsoleHelp", "answer Yes to the layer questions without asking"),
     OptionPlace::Run, answerYes},
    {nullptr, "--no", nullptr,
     QT_TRANSLATE_NOOP("ConsoleHelp", "answer No to the layer questions without asking"),
     OptionPlace::Run, answerNo},
    {nullptr, "--password-file", QT_TRANSLATE_NOOP("ConsoleHelp", "FILE"),
     QT_TRANSLATE_NOOP("ConsoleHelp", "take the password from the first line of FILE\n"
                                      "(- for standard input; neither may be a terminal)\n"
                                      "instead of asking for it"),
     OptionPlace::Run,
     [](Parser &parser, const QString &file) {
         parser.parsed.options.passwordFile = file;
         return true;
     }},
    {"-h", "--help", nullptr, QT_TRANSLATE_NOOP("ConsoleHelp", "show this help and exit"),
     OptionPlace::Both,
     [](Parser &parser, const QString &) { return parser.stop(Options::Action::Help); }},
    {nullptr, "--version", nullptr, QT_TRANSLATE_NOOP("ConsoleHelp", "show the version and exit"),
     OptionPlace::Command,
     [](Parser &parser, const QString &) { return parser.stop(Options::Action::Version); }},
    {"--", nullptr, nullptr,
     QT_TRANSLATE_NOOP("ConsoleHelp", "take every later argument as a FILE, even one\n"
                                      "starting with \"-\""),
     OptionPlace::Run,
     [](Parser &parser, const QString &) {
         parser.onlyFiles = true;
         return true;
     }},
};

bool takenIn(const Option &option, OptionPlace place)
{
    return option.place == place || option.place == OptionPlace::Both;
}

// A flag's short name is matched whole, so "-hx" is no -h; an option with a
// value takes what is joined to its short name.
bool names(const Option &option, const QString &argument)
{
    const QString name = optionName(argument);
    if (option.longName && name == QLatin1String(option.longName))
        return true;
    if (!option.shortName)
        return false;
    return option.valueName ? name == QLatin1String(option.shortName)
                            : argument == QLatin1String(option.shortName);
}

} // namespace

std::span<const Option> optionTable()
{
    return options;
}

bool Parser::takeCommand()
{
    argument = arguments.first();
    if (const std::optional<bool> taken = takeOption(OptionPlace::Command))
        return *taken;
    if (argument == u"mix" || argument == u"unmix") {
        parsed.options.run.direction = argument == u"mix" ? Direction::Mix : Direction::UnMix;
        return true;
    }
    return fail(argument.startsWith(u'-')
                    ? QCoreApplication::translate(
                          "ConsoleOptions", "unknown option '%1' before the command (mix or unmix)")
                          .arg(optionName(argument))
                    : QCoreApplication::translate("ConsoleOptions",
                                                  "unknown command '%1': use mix or unmix")
                          .arg(argument));
}

bool Parser::parseOptions()
{
    for (at = 1; at < arguments.size(); ++at)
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
    if (const std::optional<bool> taken = takeOption(OptionPlace::Run))
        return *taken;
    const QString name = optionName(argument);
    if (name == u"--password" || name == u"-p")
        return refusePassword();
    return unknown();
}

std::optional<bool> Parser::takeOption(OptionPlace place)
{
    for (const Option &option : options) {
        if (!takenIn(option, place) || !names(option, argument))
            continue;
        if (option.valueName) {
            const std::optional<QString> given = value(option);
            return given && option.take(*this, *given);
        }
        const QString error = valueOnFlag(argument);
        if (!error.isEmpty())
            return fail(error);
        return option.take(*this, QString());
    }
    return std::nullopt;
}

std::optional<QString> Parser::value(const Option &option)
{
    const QString shortName = latin1(option.shortName);
    const QString longName = latin1(option.longName);
    if ((!shortName.isEmpty() && argument == shortName) || argument == longName) {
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

bool Parser::refusePassword()
{
    // The message leaves the argument out, since a password may be joined to it.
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

namespace
{

// The column the options' help lines start in.
constexpr qsizetype helpColumn = 24;

// The options' part of the help, in the language loaded: the names, and the
// help in a column of its own, under the names when they reach into it.
QString optionsHelp()
{
    QString text;
    for (const Option &option : options) {
        QStringList typed;
        for (const char *name : {option.shortName, option.longName})
            if (name)
                typed.append(QString::fromLatin1(name));
        QString first = QStringLiteral("  ") + typed.join(QStringLiteral(", "));
        if (option.valueName)
            first += u' ' + QCoreApplication::translate("ConsoleHelp", option.valueName);
        first = first.size() < helpColumn ? first.leftJustified(helpColumn)
                                          : first + u'\n' + QString(helpColumn, u' ');
        const QStringList lines =
            QCoreApplication::translate("ConsoleHelp", option.help).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += (i == 0 ? first : QString(helpColumn, u' ')) + lines.at(i) + u'\n';
    }
    return text;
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
    if (parser.takeCommand() && parser.parseOptions())
        parser.finish();
    return parser.parsed;
}

// The system's paragraphs are only marked for translation where they are defined, so they are
// looked up here under the same context. The two question titles come from the "LayerNaming"
// context, so the help quotes them in the user's language. arg() applies to the last large text
// alone, before the pieces are joined, so a percent sign in the others is left as it is.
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
)") + optionsHelp() +
           u'\n' + QCoreApplication::translate("ConsoleHelp", passwordHelp) +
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
