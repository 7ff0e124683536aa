// The engine's only view of the platform: what a run is asked to do and what
// it tells of itself, byte files and the clock. The engine includes nothing of
// Qt Widgets; the main window, the console program, a test fixture or a
// benchmark supplies these services.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace vantrel
{

// The title every box without a title of its own carries.
inline const QString applicationTitle = QStringLiteral("VANTREL");

// Answer codes of a Yes/No box, as the run state keeps the last one.
inline constexpr int answerYes = 6;
inline constexpr int answerNo = 7;

// The direction of a run, as the window's option pair, both command lines and
// a run's request name it.
enum class Direction { Mix, UnMix };

// The direction as the run state's mode holds it, which the procedures read.
inline constexpr qint16 mixMode = 1;
inline constexpr qint16 unmixMode = 2;
inline constexpr qint16 modeOf(Direction direction)
{
    return direction == Direction::UnMix ? unmixMode : mixMode;
}

enum class Buttons { Ok, YesNo };

// The boxes a message can be. A question names its own kind, because the
// layer questions carry no icon while the level question may.
enum class MessageKind {
    Information, // OK: a result or a notice
    Error,       // OK: something failed, the run stopped
    LayerQuestion,
    Question,
};

struct Message {
    QString text;  // a carriage return (character 13) starts a new line
    QString title; // empty: the box carries applicationTitle
    Buttons buttons = Buttons::Ok;
    MessageKind kind = MessageKind::Information;
};

// A message's text with its lines broken by line feeds, as a toolkit's label
// and a console break them.
inline QString textLines(const Message &message)
{
    QString text = message.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

// The title a message is shown under.
inline QString shownTitle(const Message &message)
{
    return message.title.isEmpty() ? applicationTitle : message.title;
}

// What the action button hands the engine: the main window's boxes as the
// user left them. Filled once, before the run; the engine asks the host for
// nothing else. The defaults are what the window shows when it loads.
//
// Built by name only, {.input = ..., .autoDelete = ...}: filled by position, a
// field added between two others of its type would take its neighbour's value
// and still compile. The first member takes nothing a field's value converts
// to, so a request filled by position does not compile. Every field has a
// default, so one left out is no missing initializer.
struct RunRequest {
    struct ByNameOnly {
    };
    [[no_unique_address]] ByNameOnly byNameOnly = {};
    QString input = {};                      // the input path's text
    QString password = {};                   // becomes the key
    QString verify = {};                     // only compared with password
    QString passCount = QStringLiteral("1"); // read as the pass-count box is read
    bool autoDelete = false;
    bool flush = false;
    Direction direction = Direction::Mix;
};

// One pass of a run: its number from 1, the run's pass count, and the files.
struct Pass {
    int number = 0;
    int count = 0;
    QString input;
    QString output;
};

// A finished run: its last output, the seconds it took, and the message that
// says so.
struct RunEnd {
    QString output;
    float seconds = 0;
    Message message;
};

// Where a run stopped because its host asked it to: the file operation it
// left undone, and the file that operation was for.
struct RunStop {
    enum class Undone { Reading, Writing, Deleting };
    Undone undone = Undone::Reading;
    QString path;
};

// What a run tells its host as it goes. Only telling and asking need an
// answer; a host takes up the rest as far as it shows them.
class RunEvents
{
public:
    virtual ~RunEvents() = default;

    // A notice or a failure, with an OK button; modal.
    virtual void tell(const Message &message) = 0;
    // A Yes/No question; true for Yes. Modal.
    virtual bool ask(const Message &question) = 0;

    virtual void passStarted(const Pass &) {}
    // The bar's value, 0 to 100; back to 0 between passes and after a run.
    virtual void progressed(float) {}
    // The next pass, if any, takes its output as input.
    virtual void passFinished(const Pass &) {}
    virtual void runFinished(const RunEnd &) {}

    // The password box wants typing in: it was empty.
    virtual void passwordMissing() {}
    // The verification did not match: it is to be typed again, from empty.
    virtual void verifyRefused() {}
    // The whole password is to be selected for retyping.
    virtual void passwordToRetype() {}

    // Asked before each piece, pass and deletion: true stops the run there,
    // dropping the output in progress, and deleting nothing more.
    virtual bool stopRequested() const { return false; }
    // Told once, when the run has stopped because stopRequested() said so;
    // it tells nothing of itself after that but the bar back at 0. A host
    // whose user asked for the stop may show nothing.
    virtual void runStopped(const RunStop &) {}
};

// What tells one file from another: the file a name refers to, and the state
// it was in. A file replaced under its name, written to or grown in between
// has another identity.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;    // the file's number on its device
    qint64 size = -1;    // bytes
    qint64 modified = 0; // time of the last change of its bytes, in nanoseconds
    // Time of the last change of its bytes or its record, in nanoseconds:
    // set by the system, so a writer that puts the modification time back
    // still changes it.
    qint64 changed = 0;

    bool operator==(const FileIdentity &) const = default;
};

// The same file, moved or not: a file system may stamp a file it moves with a
// new time (FAT under FUSE does), so only what a move keeps is compared.
inline bool sameFile(const FileIdentity &one, const FileIdentity &other)
{
    return one.device == other.device && one.file == other.file && one.size == other.size;
}

// The reasons a run's own checks of its files give, in every disk layer and
// in the engine alike.
inline QString changedWhileReadReason()
{
    return QCoreApplication::translate("ByteFiles",
                                       "The file changed while it was read; nothing was written");
}
inline QString nameTakenReason()
{
    return QCoreApplication::translate("ByteFiles", "Another file took the name during the run");
}
inline QString folderChangedReason()
{
    return QCoreApplication::translate(
        "ByteFiles", "The folder changed during the run: its path leads to another folder now");
}

// A file opened for reading by byte position, counted from 1.
class InputFile
{
public:
    virtual ~InputFile() = default;
    virtual qint64 size() const = 0;
    // Reads exactly length bytes at position into buffer; false on failure.
    virtual bool read(qint64 position, char *buffer, qint64 length) = 0;
    virtual QString errorString() const = 0;
    // The file as it was when it was opened.
    virtual FileIdentity identity() const = 0;
    // Whether the file is still as it was opened: false, with errorString
    // set, once another program has written to it, grown or cut it, or put
    // another file under its name. Asked once the last byte is read, so a
    // pass made of two versions of a file is never kept.
    virtual bool unchanged() = 0;
    // Who may read and write it (the system's permission bits; 0 where it
    // keeps none). An output made from it is never more open.
    virtual int permissions() const = 0;
};

// A file being written by byte position, counted from 1. Nothing appears
// under its path until commit succeeds; an output dropped without a commit
// leaves any earlier file of that name as it was.
class OutputFile
{
public:
    virtual ~OutputFile() = default;
    virtual bool write(qint64 position, const char *data, qint64 length) = 0;
    // Moves the complete output into place and onto stable storage.
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
    // After a commit: the file as it was put under its name.
    virtual FileIdentity identity() const = 0;
};

// What a removal leaves of a file's bytes: the names it still has besides the
// one removed, or, where the name removed was a symbolic link, the file it
// led to, which keeps them all.
struct Remains {
    int otherNames = 0;
    QString linkTarget; // empty: the name was no link
};

class ByteFiles
{
public:
    virtual ~ByteFiles() = default;
    // A run's files all lie in the folder of its input. beginRun opens that
    // folder once and claims the input, so that no other run of the program
    // works on it at the same time; until endRun every file of the run is
    // reached through the folder opened, and a call that finds the path no
    // longer leads to that folder fails, saying so, and touches nothing.
    // False, with errorString set, when the folder cannot be opened or
    // another run holds the input. Calls outside a run open the folder each
    // time.
    virtual bool beginRun(const QString &input) = 0;
    virtual void endRun() = 0;
    // Null, with errorString set, when the path names no readable file.
    virtual std::unique_ptr<InputFile> openRead(const QString &path) = 0;
    // The output gets the permissions given, less what the user keeps from
    // new files; replacing an older file, it is never more open than that.
    // The file that has the name when the output is opened is the one its
    // commit may replace: a file that takes the name, or replaces that one,
    // meanwhile is kept, and the commit fails.
    virtual std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) = 0;
    // Removes the file at path only while it is still the file expected and
    // the file at output is still the one written from it: a file put under
    // either name meanwhile, or changed, keeps the file at path, and that is
    // a failure. A file the removal finds gone counts as removed, as long as
    // the output is in place. Any failure sets errorString. After a removal,
    // remains tells what is left of the file's bytes elsewhere.
    virtual bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                        const FileIdentity &written, Remains &remains) = 0;
    virtual QString errorString() const = 0;
    // The separator between the folder and file parts of a path.
    virtual QChar separator() const = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() const = 0;
};

} // namespace vantrel
