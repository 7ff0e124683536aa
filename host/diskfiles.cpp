#include "hostservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files are reached through their descriptors, not through QFile or QSaveFile:
// those make checks of their own (a stat of the name, an access test, a second
// sync, the closing of the temporary file) whose failures they drop, and a run
// could then report DONE after the disk had failed it. Every call here is
// checked and its failure carries the system's own reason.

namespace vantrel
{

namespace
{

// Reads and writes shorter than this go through the files' own block.
constexpr qint64 shortLimit = 4096;

// The system's own words for an error number, as the messages show them.
QString systemReason(int code)
{
    return code != 0 ? qt_error_string(code) : QString();
}

QString lastSystemReason()
{
    return systemReason(errno);
}

// Closes a descriptor that was only read: nothing can be lost at its close.
void closeUnwritten(int &handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

class DiskInputFile : public InputFile
{
public:
    explicit DiskInputFile(const QString &path) : path(QFile::encodeName(path)) {}
    ~DiskInputFile() override { closeUnwritten(handle); }
    DiskInputFile(const DiskInputFile &) = delete;
    DiskInputFile &operator=(const DiskInputFile &) = delete;

    bool open()
    {
        // Opened without waiting, so a pipe cannot hold the window until
        // something writes to it; then only plain files are mixed.
        handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (handle < 0) {
            error = lastSystemReason();
            return false;
        }
        struct stat info {
        };
        if (::fstat(handle, &info) != 0) {
            error = lastSystemReason();
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? QStringLiteral("Is a folder")
                                          : QStringLiteral("Not a regular file");
            return false;
        }
        fileLength = info.st_size;
        return true;
    }

    qint64 size() const override { return fileLength; }

    bool read(qint64 position, char *buffer, qint64 length) override
    {
        if (length >= shortLimit)
            return readAt(position - 1, buffer, length, length) >= 0;
        // A byte-at-a-time walk would pay a system call for every byte, so
        // short reads are served from a block read ahead.
        const qint64 offset = position - 1;
        if (offset < aheadStart || offset + length > aheadStart + aheadLength) {
            ahead.resize(shortLimit);
            aheadStart = offset;
            aheadLength = 0;
            const qint64 got = readAt(offset, ahead.data(), length, shortLimit);
            if (got < 0)
                return false;
            aheadLength = got;
        }
        std::memcpy(buffer, ahead.data() + (offset - aheadStart), static_cast<std::size_t>(length));
        return true;
    }

    QString errorString() const override { return error; }

private:
    // Reads at least needed and at most most bytes at offset; the count, or
    // -1 with the reason set.
    qint64 readAt(qint64 offset, char *buffer, qint64 needed, qint64 most)
    {
        qint64 got = 0;
        while (got < needed) {
            const ssize_t now = ::pread(handle, buffer + got, static_cast<size_t>(most - got),
                                        static_cast<off_t>(offset + got));
            if (now < 0 && errno == EINTR)
                continue;
            if (now < 0) {
                error = lastSystemReason();
                return -1;
            }
            if (now == 0) {
                error = QStringLiteral("The file is shorter than expected");
                return -1;
            }
            got += now;
        }
        return got;
    }

    QByteArray path;
    int handle = -1;
    QString error;
    qint64 fileLength = 0;
    std::vector<char> ahead; // bytes from file offset aheadStart on
    qint64 aheadStart = 0;
    qint64 aheadLength = 0; // bytes of ahead that the file filled
};

// Puts a file's written bytes on stable storage; the reason when it cannot.
std::optional<QString> syncData(int handle)
{
#if defined(Q_OS_LINUX)
    const int synced = ::fdatasync(handle);
#else
    const int synced = ::fsync(handle);
#endif
    if (synced != 0)
        return lastSystemReason();
    return std::nullopt;
}

// Makes a rename inside the folder survive a power cut; the reason when it
// cannot.
std::optional<QString> syncFolder(const QByteArray &folder)
{
    int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return lastSystemReason();
    std::optional<QString> failure;
    if (::fsync(handle) != 0)
        failure = lastSystemReason();
    // A folder opened only to sync it has nothing to lose at close.
    closeUnwritten(handle);
    return failure;
}

// A name for a file beside finalPath that no other file has yet.
QByteArray temporaryBeside(const QByteArray &finalPath)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = finalPath + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// Attempts at a temporary name before giving up on the folder.
constexpr int temporaryAttempts = 100;

// An output is written to a file with no name (or, where the file system has
// no such files, a temporary name) in the final name's folder. Only a commit
// that has written, synced and closed it moves it under the final name, so an
// older file of that name stays as it was until then.
class DiskOutputFile : public OutputFile
{
public:
    explicit DiskOutputFile(const QString &path)
        : finalPath(QFile::encodeName(path)),
          folder(QFile::encodeName(QFileInfo(path).absolutePath()))
    {
    }
    ~DiskOutputFile() override { discard(); }
    DiskOutputFile(const DiskOutputFile &) = delete;
    DiskOutputFile &operator=(const DiskOutputFile &) = delete;

    bool open()
    {
        // An older file keeps its permissions in the new one.
        struct stat older {
        };
        const bool replacing = ::stat(finalPath.constData(), &older) == 0;
        if (!replacing && errno != ENOENT)
            return fail(lastSystemReason());
        if (replacing && S_ISDIR(older.st_mode))
            return fail(QStringLiteral("The name is a folder, not a file"));
#ifdef O_TMPFILE
        handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Only a file system without unnamed files is worth another way.
        if (handle < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(lastSystemReason());
#endif
        if (handle < 0 && !createNamed())
            return false;
        if (replacing && ::fchmod(handle, older.st_mode & 07777) != 0)
            return fail(lastSystemReason());
        return true;
    }

    bool write(qint64 position, const char *data, qint64 length) override
    {
        // A byte-at-a-time walk would pay a system call for every byte, so
        // runs of short writes are gathered and passed on together.
        if (length >= shortLimit)
            return writeGathered() && writeAt(position - 1, data, length);
        const auto gatheredLength = static_cast<qint64>(gathered.size());
        if (gathered.empty() || position - 1 != gatheredStart + gatheredLength ||
            gatheredLength + length > shortLimit) {
            if (!writeGathered())
                return false;
            gathered.reserve(shortLimit);
            gatheredStart = position - 1;
        }
        gathered.insert(gathered.end(), data, data + length);
        return true;
    }

    bool commit() override
    {
        if (!writeGathered())
            return false;
        if (const std::optional<QString> failure = syncData(handle))
            return fail(*failure);
        if (!nameTemporary())
            return false;
        // Closed before the move, so a failure the close reports leaves the
        // older file in place.
        const int closing = handle;
        handle = -1;
        if (::close(closing) != 0)
            return fail(lastSystemReason());
        if (::rename(temporaryPath.constData(), finalPath.constData()) != 0)
            return fail(lastSystemReason());
        temporaryPath.clear();
        if (const std::optional<QString> failure = syncFolder(folder))
            return fail(*failure);
        return true;
    }

    QString errorString() const override
    {
        return error;
    }

private:
    bool fail(const QString &reason)
    {
        error = reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
        return false;
    }

    bool createNamed()
    {
        for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
            const QByteArray candidate = temporaryBeside(finalPath);
            handle = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle >= 0) {
                temporaryPath = candidate;
                return true;
            }
            if (errno != EEXIST)
                return fail(lastSystemReason());
        }
        return fail(systemReason(EEXIST));
    }

    // Gives the unnamed file a temporary name beside the final one, for the
    // move that replaces an older file in one step.
    bool nameTemporary()
    {
        if (!temporaryPath.isEmpty())
            return true;
#ifdef O_TMPFILE
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
        for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
            const QByteArray candidate = temporaryBeside(finalPath);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                temporaryPath = candidate;
                return true;
            }
            if (errno != EEXIST)
                return fail(lastSystemReason());
        }
#endif
        return fail(systemReason(EEXIST));
    }

    // Drops an output that was not committed: nothing of it stays.
    void discard()
    {
        if (handle >= 0)
            ::close(handle);
        handle = -1;
        if (!temporaryPath.isEmpty())
            ::unlink(temporaryPath.constData());
        temporaryPath.clear();
    }

    bool writeAt(qint64 offset, const char *data, qint64 length)
    {
        qint64 written = 0;
        while (written < length) {
            const ssize_t now =
                ::pwrite(handle, data + written, static_cast<size_t>(length - written),
                         static_cast<off_t>(offset + written));
            if (now < 0 && errno == EINTR)
                continue;
            // A write cut short is tried again for the rest, and the call
            // that writes nothing says why.
            if (now < 0)
                return fail(lastSystemReason());
            if (now == 0)
                return fail(systemReason(ENOSPC));
            written += now;
        }
        return true;
    }

    bool writeGathered()
    {
        if (gathered.empty())
            return true;
        const bool written =
            writeAt(gatheredStart, gathered.data(), static_cast<qint64>(gathered.size()));
        gathered.clear();
        return written;
    }

    QByteArray finalPath;
    QByteArray folder;
    QByteArray temporaryPath; // empty while the file has no name
    int handle = -1;
    QString error;
    std::vector<char> gathered; // short writes not yet handed to the file
    qint64 gatheredStart = 0;   // file offset of gathered's first byte
};

} // namespace

QString controlName(Control control)
{
    switch (control) {
    case Control::txtInput:
        return QStringLiteral("txtInput");
    case Control::txtPass:
        return QStringLiteral("txtPass");
    case Control::txtVerify:
        return QStringLiteral("txtVerify");
    case Control::cmbMulti:
        return QStringLiteral("cmbMulti");
    case Control::chkFlush:
        return QStringLiteral("chkFlush");
    case Control::chkDelete:
        return QStringLiteral("chkDelete");
    }
    return {};
}

std::unique_ptr<InputFile> DiskFiles::openRead(const QString &path)
{
    if (path.isEmpty()) {
        lastError = QStringLiteral("No file name");
        return nullptr;
    }
    auto file = std::make_unique<DiskInputFile>(path);
    if (!file->open()) {
        lastError = file->errorString();
        return nullptr;
    }
    return file;
}

std::unique_ptr<OutputFile> DiskFiles::openWrite(const QString &path)
{
    if (path.isEmpty() || path.endsWith(separator())) {
        lastError = QStringLiteral("The name is a folder, not a file");
        return nullptr;
    }
    auto file = std::make_unique<DiskOutputFile>(path);
    if (!file->open()) {
        lastError = file->errorString();
        return nullptr;
    }
    return file;
}

bool DiskFiles::remove(const QString &path)
{
    // Only the removal's own answer tells that a file is gone: a check made
    // before it can fail for other reasons and would keep the file.
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    lastError = lastSystemReason();
    return false;
}

QChar DiskFiles::separator() const
{
    return QDir::separator();
}

} // namespace vantrel
