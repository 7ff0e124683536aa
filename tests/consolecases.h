// What a person at a console meets the same way on a POSIX terminal and on a
// Windows console: one table for the pseudo-terminal suite and the console
// suite alike, each suite adding only the cases its system has alone. Texts
// are as typed and shown, a line break as '\n' and Enter as '\r'; each suite
// turns them into its own terms (a terminal's bytes and "\r\n", a prompt's
// trailing blank that a console's screen drops).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vantrel::testing
{

// The password typed at both prompts, and the key the run then uses.
struct PasswordCase {
    const char *name;
    QString typed;
    QString verify;
    QByteArray key;  // empty when the check refuses the password
    QString message; // the refusal, after the file's name
};

inline QList<PasswordCase> sharedPasswordCases()
{
    const QString secret = QStringLiteral("Secret pass");
    const QString cannotBeUsed = QStringLiteral("密pass");
    return {
        {"same password twice", secret, secret, secret.toLatin1(), QString()},
        {"verify differs", secret, QStringLiteral("Secret pasS"), QByteArray(),
         QStringLiteral("VANTREL\nPASSWORD VERIFY FAILED")},
        {"character outside Windows-1252", cannotBeUsed, cannotBeUsed, QByteArray(),
         QStringLiteral("BAD PASS !\nTHE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED")},
    };
}

// An answer to "ReMIX could destroy ! Continue ? [Y/n]", and whether the run
// goes on. How the end of input is typed differs between the systems.
struct AnswerCase {
    const char *name;
    QString typed;
    bool continues;
};

inline QList<AnswerCase> sharedLayerAnswers()
{
    return {
        {"Enter is Yes", QStringLiteral("\r"), true},
        {"y", QStringLiteral("y\r"), true},
        {"YES", QStringLiteral("YES\r"), true},
        {"n", QStringLiteral("n\r"), false},
        {"no", QStringLiteral("no\r"), false},
        {"asked again after an unclear answer", QStringLiteral("maybe\rn\r"), false},
    };
}

// Ctrl+C typed at a prompt, after some keys: the program ends as Ctrl+C ends
// it, and runs nothing.
struct PromptCase {
    const char *name;
    QString prompt; // without the blank after it
    QString before; // typed at the prompt first
};

inline QList<PromptCase> sharedCtrlCAtAPrompt()
{
    return {
        {"Ctrl+C at the password", QStringLiteral("Enter password:"), QString()},
        {"Ctrl+C halfway through the verify", QStringLiteral("Verify password:"),
         QStringLiteral("Secr")},
        {"Ctrl+C at a layer question", QStringLiteral("[Y/n]"), QString()},
    };
}

// A standard input that --password-file - cannot read the password from.
enum class UnusableInput { Closed, Console, WriteOnly };

struct UnusableInputCase {
    QString name;
    UnusableInput input;
    QByteArray message; // the whole line on standard error
};

// console: the word the system's messages use for it, "terminal" or "console".
inline QList<UnusableInputCase> sharedUnusableInputs(const QString &console)
{
    const QByteArray start = "vantrel-cli: cannot read the password from standard input: ";
    return {
        {QStringLiteral("closed"), UnusableInput::Closed, start + "it is closed"},
        {QStringLiteral("the %1, which echoes").arg(console), UnusableInput::Console,
         start + "it is a " + console.toUtf8() +
             ", which would echo it; leave out --password-file to be asked without echo"},
        {QStringLiteral("open for writing only"), UnusableInput::WriteOnly,
         start + "Bad file descriptor"},
    };
}

// A bar wider than the console wraps, and its carriage return then cannot
// take the line back: on a console this narrow, the name gives way instead.
inline constexpr int narrowColumns = 40;
inline const QString longInputName = QString(50, u'n') + QStringLiteral(".txt");
inline const QString narrowBarStart = QStringLiteral("...nnn");

} // namespace vantrel::testing
