// The command line: a subcommand, its options and the files to run.
#pragma once

#include "host/hostservices.h"

#include <QStringList>

#include <optional>
#include <span>

namespace vantrel::cli
{

struct Options {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // What every run is asked, as a user fills the window's controls before
    // pressing the action button: the command's direction and the options'
    // settings. Each run adds its file and the password.
    RunRequest run;
    std::optional<bool> answer;          // the answer to the layer questions; ask when empty
    std::optional<QString> passwordFile; // "-" for standard input
    QStringList files;
};

struct ParsedArguments {
    Options options;
    QString error; // a usage error in one line, empty when there is none
};

// Where an option is taken: in the command's place, before any command, or
// after mix or unmix.
enum class OptionPlace { Command, Run, Both };

class Parser;

// One option: the names typed, the word its help puts for its value, its help
// and what it does. The table of them is all the parser reads options by and
// all the help lists them from.
struct Option {
    // "-n": matched whole, or an option with a value also with the value
    // joined ("-n3"); "--" is matched whole too. Null: none.
    const char *shortName;
    // "--passes": matched whole or with "=VALUE". Null: none.
    const char *longName;
    const char *valueName; // the help's word for the value; null for a flag
    // Each line after the first goes under the first in the help.
    const char *help;
    OptionPlace place;
    // Takes the option, given its value (empty for a flag); false when the
    // reading stops there.
    bool (*take)(Parser &parser, const QString &value);
};

// In the help's order. The words and help lines are translated in ConsoleHelp.
std::span<const Option> optionTable();

// The arguments after the program's name.
ParsedArguments parseArguments(const QStringList &arguments);

QString helpText();

} // namespace vantrel::cli
