// The engine's only view of the platform: the user-interface side, byte files
// and the clock. The engine includes nothing of Qt Widgets; a window, a test
// fixture or a benchmark supplies these services.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace vantrel
{

// The title every box without a title of its own carries.
inline const QString applicationTitle = QStringLiteral("VANTREL");

// Answer codes of a Yes/No box.
inline constexpr int answerYes = 6;
inline constexpr int answerNo = 7;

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

// The main window's controls that the engine reads or sets, by name.
enum class Control { txtInput, txtPass, txtVerify, cmbMulti, chkFlush, chkDelete };

// The object name a window gives to a control.
QString controlName(Control control);

class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // Modal; returns answerYes or answerNo for Yes/No, answerYes for OK.
    virtual int message(const Message &message) = 0;

    // Text of a text box or of the combo box.
    virtual QString text(Control control) const = 0;
    virtual void setText(Control control, const QString &text) = 0;
    // Check state of a check box: 0 unchecked, 1 checked.
    virtual int checkState(Control control) const = 0;

    // A text box's visibility, enabled state, focus and selection.
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setFocus(Control control) = 0;
    virtual void setSelection(Control control, int start, int length) = 0;

    // Value of the progress bar, range 0 to 100.
    virtual void setProgress(float value) = 0;
};

// What tells one file from another: the file a name refers to, and the state
// it was in. A file replaced under its name, written to or grown in between
// has another identity.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;    // the file's number on its device
    qint64 size = -1;    // bytes
    qint64 modified = 0; // time of the last change of its bytes, in nanoseconds

    bool operator==(const FileIdentity &) const = default;
};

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

class ByteFiles
{
public:
    virtual ~ByteFiles() = default;
    // Null, with errorString set, when the path names no readable file.
    virtual std::unique_ptr<InputFile> openRead(const QString &path) = 0;
    // The output gets the permissions given, less what the user keeps from
    // new files; replacing an older file, it is never more open than that.
    virtual std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) = 0;
    // Removes the file at path only while it is still the file expected and
    // the file at output is still the one written from it: a file put under
    // either name meanwhile, or changed, keeps the file at path, and that is
    // a failure. A file the removal finds gone counts as removed, as long as
    // the output is in place. Any failure sets errorString.
    virtual bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                        const FileIdentity &written) = 0;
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

// Byte files on the local disk: outputs are written beside their final name
// and moved into place when complete.
class DiskFiles : public ByteFiles
{
public:
    std::unique_ptr<InputFile> openRead(const QString &path) override;
    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override;
    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written) override;
    QString errorString() const override { return lastError; }
    QChar separator() const override;

private:
    QString lastError;
};

class SystemClock : public Clock
{
public:
    float secondsSinceMidnight() const override;
};

} // namespace vantrel
