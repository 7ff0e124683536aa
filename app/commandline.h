// The program's command line: at most one file to open the window on, the
// direction to open it with, the help and version requests, and Qt's own
// options, which QApplication takes.
#pragma once

#include "host/hostservices.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel
{

struct StartRequest {
    enum class Action {
        OpenWindow,  // open the main window, on file when one is named
        PrintAndEnd, // print text and end with exitStatus, without a window
    };
    Action action = Action::OpenWindow;
    QString file; // as given: the window resolves it
    // --mix and --unmix choose it; without, the file's name does (UnMix for a
    // layer file's name, else Mix).
    std::optional<Direction> direction;
    bool platformNamed = false; // a -platform option picks the display itself
    QString text;               // to standard output for status 0, else standard error
    int exitStatus = 0;
};

// Exit status for a command line the program does not understand.
inline constexpr int usageErrorStatus = 2;

// arguments as main received them, the program's own name first.
StartRequest readCommandLine(const QStringList &arguments);

} // namespace vantrel
