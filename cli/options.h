// The command line: a subcommand, its options and the files to run.
#pragma once

#include "host/hostservices.h"

#include <QStringList>

#include <optional>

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

// The arguments after the program's name.
ParsedArguments parseArguments(const QStringList &arguments);

QString helpText();

} // namespace vantrel::cli
