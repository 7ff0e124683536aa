// The command line: a subcommand, its options and the files to run.
#pragma once

#include "consolehost.h"

#include <QStringList>

#include <optional>

namespace vantrel::cli
{

struct Options {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    qint16 mode = 1; // 1 Mix, 2 UnMix, as the window's option buttons set it
    RunSettings settings;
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
