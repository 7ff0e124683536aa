// The command line: a subcommand, its options and the files to run.
#pragma once

#include "host/hostservices.h"

#include <QStringList>

#include <optional>

namespace vantrel::cli
{

// What a run takes from the command line, as a user fills the window's
// controls before pressing the action button.
struct RunSettings {
    QString passCount = QStringLiteral("1");
    bool autoDelete = false;
    std::optional<bool> answer; // the answer to the layer questions; ask when empty
};

struct Options {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    qint16 mode = mixMode; // as the window's option buttons set it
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
