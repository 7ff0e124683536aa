// The controlling terminal (/dev/tty; on Windows the console, CONIN$ and
// CONOUT$), where the password and the layer questions are asked even when
// standard input or output is redirected, and the signals that end the
// program (on Windows the console's Ctrl+C, Ctrl+Break and close events).
#pragma once

#include "secret.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vantrel::cli
{

// Until runs begin, a signal (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE) restores the
// terminal's settings and ends the program at once: nothing has been touched.
// Once runs begin it only records the signal, so that the run in progress
// stops as after a failure and leaves no partial output behind. A write past
// the file-size limit fails as any failed write, without ending the program.
void installSignalHandlers();
void beginRuns();
// The signal received since runs began, or 0.
int interruptingSignal();
// Ends the program by the signal, as its default action would have.
[[noreturn]] void endBySignal(int signal);

class Terminal
{
public:
    Terminal(); // opens it; without a controlling terminal none is available
    ~Terminal();
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool available() const;

    void write(const QByteArray &bytes) const;

    // Shows the prompt and reads a line without echo.
    bool readSecret(const char *prompt, SecretLine &line);

    // Shows the question with "[Y/n]" and reads the answer; Yes when the
    // answer is empty. Nothing when the input ended or a signal came.
    std::optional<bool> askYesNo(const QString &question) const;

private:
#ifdef _WIN32
    // The console's input and its screen: two handles, each for one side.
    void *input = nullptr;
    void *screen = nullptr;
#else
    int fd = -1;
#endif
};

// What a reply to a layer question means: Yes when it is empty, "y" or "yes",
// No for "n" or "no", or their words in the user's language, in any case and
// between blanks; nothing for anything else, which is asked again.
inline std::optional<bool> yesNoReply(const QString &typed)
{
    const QString reply = typed.trimmed().toLower();
    const auto is = [&](const char *english, const QString &translated) {
        return reply == QLatin1String(english) || reply == translated.toLower();
    };
    if (reply.isEmpty() || is("y", QCoreApplication::translate("Terminal", "y")) ||
        is("yes", QCoreApplication::translate("Terminal", "yes")))
        return true;
    if (is("n", QCoreApplication::translate("Terminal", "n")) ||
        is("no", QCoreApplication::translate("Terminal", "no")))
        return false;
    return std::nullopt;
}

// The question's ending, which names the answers and the one Enter gives.
inline QString yesNoChoices()
{
    return QCoreApplication::translate("Terminal", " [Y/n] ");
}

inline QByteArray answerYesOrNo()
{
    return QCoreApplication::translate("Terminal", "Please answer y or n.\n").toUtf8();
}

// True when the file descriptor is a terminal (a console); its width in columns.
bool isTerminal(int fd);
int terminalColumns(int fd);

} // namespace vantrel::cli
