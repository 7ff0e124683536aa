/*
 * Turns the arguments into one StartRequest, which runProgram either prints or opens the window
 * from. The parser is told the program's own options and Qt's, then its result is checked in a
 * fixed order: parse errors, help, version, number of files, direction. The first check that
 * applies decides the answer, and nothing is printed or ended here. runProgram may call it twice,
 * the second time with translations installed, so the texts are looked up anew on each call.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace vantrel
{

namespace
{

const QString programName = QStringLiteral("vantrel");

// QGuiApplication and QApplication take these out of the arguments; they are
// read here only so that they are not taken for unknown options or files.
struct QtOption {
    // Without the leading dash, as QCommandLineOption wants it.
    const char *name;
    // Decides whether the next argument belongs to the option. Were it false for platform,
    // "-platform offscreen a.txt" would leave two files, offscreen and a.txt, and be refused.
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"testability", false},
};

StartRequest printAndEnd(const QString &text, int exitStatus)
{
    StartRequest request;
    request.action = StartRequest::Action::PrintAndEnd;
    request.text = text;
    request.exitStatus = exitStatus;
    return request;
}

StartRequest usageError(const QString &what)
{
    // Two files, for example, give "vantrel: Name one file at most, not 2. See 'vantrel --help'."
    // and a line end.
    return printAndEnd(programName + QStringLiteral(": ") + what + u' ' +
                           QCoreApplication::translate("CommandLine", "See 'vantrel --help'.") +
                           u'\n',
                       usageErrorStatus);
}

} // namespace

StartRequest readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Mixes and unmixes one file at a time with a password."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the program's version and ends."));
    // Flags rather than options with a value, so that FILE stays the one
    // file the command line names, wherever it stands.
    const QCommandLineOption mix(
        QStringLiteral("mix"),
        QCoreApplication::translate("CommandLine", "Opens the window on FILE with Mix chosen."));
    const QCommandLineOption unmix(
        QStringLiteral("unmix"),
        QCoreApplication::translate("CommandLine", "Opens the window on FILE with UnMix chosen."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(mix);
    parser.addOption(unmix);
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // A value name is what makes the parser expect a value; without one the option is a plain
        // flag.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // The argument's placeholder, one word for the usage line and the list of
    // arguments alike.
    const QString fileWord = QCoreApplication::translate(
        "CommandLine", "FILE", "the placeholder for the file in the help's usage line");
    parser.addPositionalArgument(
        fileWord,
        QCoreApplication::translate("CommandLine",
                                    "The file to open the window on. Without --mix or --unmix, "
                                    "a name ending in .MX1 to .MX9 opens it with UnMix chosen."),
        u'[' + fileWord + u']');

    // parse only reports a failure, where process would print and end the program itself and needs
    // an application object, which the first call doesn't have.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Help wins over version, and both over the checks on files and direction, so "--help a b"
    // still ends with 0. An unknown option beside --help has already failed above.
    if (parser.isSet(help)) {
        // Without a QCoreApplication the usage line has no program name.
        QString text = parser.helpText();
        // Only the text before the first line end is replaced, so the lists of options and
        // arguments stay as Qt wrote them.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QCoreApplication::translate("CommandLine", "Usage: vantrel [options] [%1]")
                         .arg(fileWord));
        text += u'\n' +
                QCoreApplication::translate(
                    "CommandLine", "Qt's own options, such as -platform offscreen, work too.") +
                u'\n';
        return printAndEnd(text, 0);
    }
    if (parser.isSet(version))
        return printAndEnd(programName + QLatin1Char(' ') + QStringLiteral(VANTREL_VERSION) +
                               QLatin1Char('\n'),
                           0);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(
            QCoreApplication::translate("CommandLine", "Name one file at most, not %1.")
                .arg(files.size()));

    const bool mixChosen = parser.isSet(mix);
    const bool unmixChosen = parser.isSet(unmix);
    if (mixChosen && unmixChosen)
        return usageError(
            QCoreApplication::translate("CommandLine", "Choose --mix or --unmix, not both."));
    // value(0) is empty for an empty list too, so a missing FILE and one given as "" are refused
    // alike. Without either flag, both open the window with no file.
    if ((mixChosen || unmixChosen) && files.value(0).isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "--%1 needs the FILE to open the window on.")
                .arg(mixChosen ? QStringLiteral("mix") : QStringLiteral("unmix")));

    StartRequest request;
    request.file = files.value(0);
    // At most one flag is set by now, so mixChosen alone tells which. With neither, direction
    // stays empty.
    if (mixChosen || unmixChosen)
        request.direction = mixChosen ? Direction::Mix : Direction::UnMix;
    // Finds the option by its name in qtOptions; without that entry this would stay false.
    request.platformNamed = parser.isSet(QStringLiteral("platform"));
    return request;
}

} // namespace vantrel
