// The disk layer inside: what its shared front (diskfiles.cpp) and each
// system's source (diskfiles_posix.cpp, diskfiles_windows.cpp) use alike,
// and what each system gives the front. The front holds the contract of
// ByteFiles, the checks of the arguments, the comparison of identities and
// the verdicts of a removal, with their messages; a system's source holds
// only what that system does its own way: opening and identifying a file,
// reading and writing at a position, the commit, and how a file being
// removed is held, set aside and removed.
#pragma once

#include "diskfiles.h"
#include "fileblocks.h"
#include "systemreason.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace vantrel
{

// The system's handle of an open file: a descriptor, or a Windows HANDLE.
#ifdef Q_OS_WIN
using FileHandle = void *;
#else
using FileHandle = int;
#endif

// The handle of no file.
FileHandle noFile();
// Closes a handle that was only read or held: nothing can be lost at its close.
void closeUnwritten(FileHandle &handle);

// A handle opened only to read or to hold a file, closed as it goes.
struct HeldFile {
    explicit HeldFile(FileHandle handle) : handle(handle) {}
    ~HeldFile() { closeUnwritten(handle); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    bool isOpen() const { return handle != noFile(); }
    FileHandle handle;
};

// Whether two identities name one file, whatever has happened to it since.
inline bool sameNode(const FileIdentity &one, const FileIdentity &other)
{
    return one.device == other.device && one.file == other.file;
}

// The reasons both systems give in their own checks.
inline QString folderNotFileReason()
{
    return QCoreApplication::translate("DiskFiles", "The name is a folder, not a file");
}
inline QString notPlainFileReason()
{
    return QCoreApplication::translate("DiskFiles", "Not a plain file");
}
inline QString shorterThanExpectedReason()
{
    return QCoreApplication::translate("DiskFiles", "The file is shorter than expected");
}
inline QString anotherRunReason()
{
    return QCoreApplication::translate("DiskFiles",
                                       "Another run of the program is working on this file");
}

// Sets error to reason, which a failed call without words of its own leaves
// empty, so no message ever ends without one; false, to return at once.
inline bool failWith(QString &error, const QString &reason)
{
    error = reason.isEmpty() ? QCoreApplication::translate("DiskFiles", "Unknown error") : reason;
    return false;
}

// An input file as both systems read it: in blocks read ahead, each by the
// system's own read at a position.
class DiskInput : public InputFile
{
public:
    qint64 size() const override { return opened.size; }
    FileIdentity identity() const override { return opened; }
    QString errorString() const override { return error; }

    bool read(qint64 position, char *buffer, qint64 length) override
    {
        return ahead.read(position - 1, buffer, length,
                          [this](qint64 offset, char *into, qint64 needed, qint64 most) {
                              return readAt(offset, into, needed, most);
                          });
    }

protected:
    // Reads at least needed and at most most bytes at offset; the count, or
    // -1 with error set.
    virtual qint64 readAt(qint64 offset, char *buffer, qint64 needed, qint64 most) = 0;

    QString error;
    FileIdentity opened; // the file as it was opened
private:
    ReadAhead ahead;
};

// An output file as both systems write it: its pieces gathered into blocks,
// each handed to the system's own write at a position.
class DiskOutput : public OutputFile
{
public:
    bool write(qint64 position, const char *data, qint64 length) override
    {
        return gather.write(position - 1, data, length, systemWrite());
    }
    QString errorString() const override { return error; }
    FileIdentity identity() const override { return placedIdentity; }

protected:
    // Writes all of length bytes at offset; false with error set.
    virtual bool writeAt(qint64 offset, const char *data, qint64 length) = 0;
    // Hands the gathered pieces to the file, as a commit does first.
    bool writeGathered() { return gather.flush(systemWrite()); }
    bool fail(const QString &reason) { return failWith(error, reason); }

    QString error;
    FileIdentity placedIdentity; // after a commit, the file under its name
private:
    // What the gathered blocks are written with.
    struct SystemWrite {
        DiskOutput *file;
        bool operator()(qint64 offset, const char *data, qint64 length) const
        {
            return file->writeAt(offset, data, length);
        }
    };
    SystemWrite systemWrite() { return {this}; }

    WriteGather gather;
};

// What each system gives the front.

// The file name part of a path as the user gave it: empty for a folder's.
QString nameOf(const QString &path);
// Whether a path's last character separates folders on this system.
bool isSeparator(QChar character);
// Whether the system would store an output under the name as given; false,
// with error set, when it would store it under another.
bool keepsOutputName(const QString &path, QString &error);

// The run's folder when path lies in it, else that folder opened anew; null,
// with error set, when it cannot be opened.
std::shared_ptr<RunFolder> folderOfPath(const std::shared_ptr<RunFolder> &run, const QString &path,
                                        QString &error);
// Whether the folder's path still leads to the folder held; else error set.
bool stillNamed(const RunFolder &folder, QString &error);
// What a process's record of folders cleaned knows a folder by.
std::pair<quint64, quint64> folderKey(const RunFolder &folder);
// Whether what killed runs left in the folder was removed; marks it so.
bool isCleaned(const RunFolder &folder);
void markCleaned(RunFolder &folder, bool cleaned);

// Opens the input's folder and claims the input (see ByteFiles::beginRun):
// false, with error set, when the run cannot go on; folder stays null when
// there is nothing to hold, as for a path the input check refuses.
bool claimInput(const QString &input, std::shared_ptr<RunFolder> &folder, QString &error);

// The file at path in folder, opened to be read; null with error set.
std::unique_ptr<InputFile> openInput(std::shared_ptr<RunFolder> folder, const QString &path,
                                     QString &error);
// An output for path in folder; null with error set.
std::unique_ptr<OutputFile> openOutput(std::shared_ptr<RunFolder> folder, const QString &path,
                                       int permissions, QString &error);

// A file under a name, held by the handle that was checked, for its removal.
class HeldForRemoval
{
public:
    virtual ~HeldForRemoval() = default;
    // The file as the run read it: for a link, the file it leads to.
    virtual FileIdentity identity() const = 0;
    // Takes the name away from the file before the output is looked at, so
    // that no file another program puts under the name goes instead; false,
    // with reason set, when it cannot, and gone set when the file went
    // meanwhile.
    virtual bool setAside(bool &gone, QString &reason) = 0;
    // The file that the removal would now remove, or nothing with reason set.
    virtual std::optional<FileIdentity> asideNow(QString &reason) = 0;
    // Removes it; false with reason set. remains tells what is left of its bytes.
    virtual bool removeNow(Remains &remains, QString &reason) = 0;
    // After a failure, the file goes back under its name as it was; what the
    // message adds when it cannot.
    virtual QString putBack() = 0;
};

// The file at path in folder held for its removal: false, with reason set,
// when it cannot be looked at; held stays null when no file has the name.
// run is the run's folder, whose claim a removal of the input lets go.
bool holdForRemoval(const std::shared_ptr<RunFolder> &folder, const QString &path,
                    const std::shared_ptr<RunFolder> &run, std::unique_ptr<HeldForRemoval> &held,
                    QString &reason);
// The file at output as its name leads to it; false with reason set.
bool identifyOutput(const std::shared_ptr<RunFolder> &run, const QString &output,
                    FileIdentity &identity, QString &reason);

} // namespace vantrel
