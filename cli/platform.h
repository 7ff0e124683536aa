// What the console program takes from the system besides its terminal: the
// standard streams, files read through descriptors, memory cleared so that
// the compiler cannot leave the clearing out, and where a path's file name
// starts. One source for each system.
#pragma once

#include <QString>

#include <cstddef>

namespace vantrel::cli
{

inline constexpr int standardInput = 0;
inline constexpr int standardError = 2;

// Readies the standard streams before anything is read or written; false
// when they cannot be made safe to use.
bool prepareStandardStreams();
// Puts back what prepareStandardStreams changed that outlives the program
// (a console's code page); called on every way out.
void restoreStandardStreams();
// Whether standard input was closed when the program started.
bool standardInputClosed();

// A descriptor of the file opened for reading, or -1 with the system's
// reason in reason.
int openForReading(const QString &path, QString &reason);
void closeDescriptor(int fd);
// Reads up to length bytes: how many, 0 at the end, or -1 with errno set.
// An interrupted read is tried again.
std::ptrdiff_t readDescriptor(int fd, char *buffer, std::size_t length);

// Clears the stack below the caller's frame, where the frames of the calls
// it made were.
[[gnu::noinline]] void clearStackBelow();

// The file name part of a path as the user gave it.
QString fileNamePart(const QString &path);

// The help's paragraphs on the password prompt and on what ends a run.
extern const char passwordHelp[];
extern const char signalHelp[];

// The messages that name where the password and the questions are asked,
// in the system's word for it (a terminal; on Windows, the console): whole
// sentences, as a language's grammar may change around the word. The first
// three are in the "Console" context, the last in "ConsoleHost".
extern const char noPasswordPrompt[];     // no --password-file, and nowhere to ask
extern const char passwordSourceEchoes[]; // %1: the --password-file source
extern const char promptUnreadable[];     // the prompt's line could not be read
extern const char noQuestionPrompt[];     // a layer question answered No for it

} // namespace vantrel::cli
