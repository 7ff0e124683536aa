#include "diskfiles.h"
#include "fileblocks.h"
#include "filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Files are reached through their descriptors, not through QFile or QSaveFile:
// those make checks of their own (a stat of the name, an access test, a second
// sync, the closing of the temporary file) whose failures they drop, and a run
// could then report DONE after the disk had failed it. Every call here is
// checked and its failure carries the system's own reason. Paths reach the
// system through fileNameBytes, so a name that is not UTF-8 keeps its bytes.

namespace vantrel
{

namespace
{

// Permission bits: owner, group and others. Set-id bits are never copied.
constexpr mode_t permissionBits = 0777;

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

// A descriptor opened only to read or to hold a file, closed as it goes.
struct HeldFile {
    explicit HeldFile(int handle) : handle(handle) {}
    ~HeldFile() { closeUnwritten(handle); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    int handle;
};

FileIdentity identityOf(const struct stat &info)
{
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
            static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The same file, moved or not: a file system may stamp a file it moves with
// a new modification time (FAT under FUSE does), so only what a move keeps is
// compared.
bool sameFile(const FileIdentity &one, const FileIdentity &other)
{
    return one.device == other.device && one.file == other.file && one.size == other.size;
}

// Whether a descriptor and a name lead to the same file.
bool sameNode(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The folder part of a path's bytes, for the calls that work on the folder.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype cut = path.lastIndexOf('/');
    if (cut < 0)
        return QByteArrayLiteral(".");
    return cut == 0 ? QByteArrayLiteral("/") : path.left(cut);
}

// What the user keeps from new files. Read from the process's status, since
// asking umask itself means setting it, for a moment, for every thread.
mode_t currentUmask()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

class DiskInputFile : public InputFile
{
public:
    explicit DiskInputFile(const QString &path) : path(fileNameBytes(path)) {}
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
            error =
                S_ISDIR(info.st_mode)
                    ? QCoreApplication::translate("DiskFiles", "The name is a folder, not a file")
                    : QCoreApplication::translate("DiskFiles", "Not a plain file");
            return false;
        }
        opened = identityOf(info);
        mode = static_cast<int>(info.st_mode & permissionBits);
        return true;
    }

    qint64 size() const override { return opened.size; }
    FileIdentity identity() const override { return opened; }
    int permissions() const override { return mode; }

    bool read(qint64 position, char *buffer, qint64 length) override
    {
        return ahead.read(position - 1, buffer, length,
                          [this](qint64 offset, char *into, qint64 needed, qint64 most) {
                              return readAt(offset, into, needed, most);
                          });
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
                error =
                    QCoreApplication::translate("DiskFiles", "The file is shorter than expected");
                return -1;
            }
            got += now;
        }
        return got;
    }

    QByteArray path;
    int handle = -1;
    QString error;
    FileIdentity opened;
    int mode = 0;
    ReadAhead ahead;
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

// Makes a move inside the folder survive a power cut; the reason when it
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

// The program's own hidden names in a folder: ".vantrel-" and ten random
// letters or digits, two more that check them, and a kind: ".tmp" for an
// output being written, ".del" for a file being removed, ".kept" for a file
// whose removal was stopped and whose name another file had taken. Short, so
// any name the folder can hold can also be an output's, and checked, so a
// user's file that merely looks alike is never taken for one.
const QByteArray ownPrefix = QByteArrayLiteral(".vantrel-");
const QByteArray temporaryKind = QByteArrayLiteral(".tmp");
const QByteArray removalKind = QByteArrayLiteral(".del");
const QByteArray keptKind = QByteArrayLiteral(".kept");
constexpr int randomLetters = 10;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int letterCount = sizeof letters - 1;

QByteArray checkLetters(QByteArrayView random)
{
    quint32 hash = 2166136261u; // FNV-1a, seeded with the program's name
    for (const char byte : QByteArray("vantrel") + random.toByteArray()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    hash %= letterCount * letterCount;
    return QByteArray(1, letters[hash / letterCount]) + letters[hash % letterCount];
}

QByteArray ownName(const QByteArray &kind)
{
    QByteArray random;
    for (int i = 0; i < randomLetters; ++i)
        random += letters[QRandomGenerator::global()->bounded(letterCount)];
    return ownPrefix + random + checkLetters(random) + kind;
}

// A name of the program's own for a file a run left behind: one being
// written, or one being removed.
bool isLeftByARun(QByteArrayView name)
{
    const qsizetype stem = ownPrefix.size() + randomLetters + 2;
    if (name.size() != stem + temporaryKind.size() || !name.startsWith(ownPrefix) ||
        !(name.endsWith(temporaryKind) || name.endsWith(removalKind)))
        return false;
    const QByteArrayView random = name.sliced(ownPrefix.size(), randomLetters);
    for (const char byte : random)
        if (!QByteArrayView(letters, letterCount).contains(byte))
            return false;
    return name.sliced(ownPrefix.size() + randomLetters, 2) == checkLetters(random);
}

// Removes what runs killed in the middle left in folder: outputs being
// written, and files being removed (which Auto delete was asked to remove).
// Only the program's own names, plain files of this user, that no running
// program holds locked. A file that cannot be removed is left; the run that
// found it does not depend on it.
void removeLeftByRuns(const QByteArray &folder)
{
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const int folderHandle = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        if (!isLeftByARun(entry->d_name))
            continue;
        const HeldFile file(::openat(folderHandle, entry->d_name,
                                     O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
        struct stat held {
        };
        struct stat named {
        };
        // Locked, the file is still the one under the name when that is removed.
        if (file.handle >= 0 && ::fstat(file.handle, &held) == 0 && S_ISREG(held.st_mode) &&
            held.st_uid == ::geteuid() && ::flock(file.handle, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderHandle, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameNode(named, held))
            ::unlinkat(folderHandle, entry->d_name, 0);
    }
    ::closedir(listing);
}

// Attempts at a name of the program's own before giving up on the folder.
constexpr int ownNameAttempts = 100;

// Mode changes refused by a file system that keeps no modes (FAT, exFAT,
// many FUSE mounts): the file then has the modes that file system gives all.
bool keepsNoModes(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// An output is written to a file with no name (or, where the file system has
// no such files, a temporary name) in the final name's folder, readable by
// its owner alone. Only a commit that has written, synced and closed it gives
// it its final permissions and moves it under the final name, so an older
// file of that name stays as it was until then. While it is written, a lock
// tells other runs that the temporary is in use.
class DiskOutputFile : public OutputFile
{
public:
    DiskOutputFile(const QString &path, int permissions)
        : finalPath(fileNameBytes(path)), folder(folderOf(finalPath)),
          sourcePermissions(static_cast<mode_t>(permissions) & permissionBits)
    {
    }
    ~DiskOutputFile() override { discard(); }
    DiskOutputFile(const DiskOutputFile &) = delete;
    DiskOutputFile &operator=(const DiskOutputFile &) = delete;

    bool open()
    {
        struct stat older {
        };
        replacing = ::stat(finalPath.constData(), &older) == 0;
        if (!replacing && errno != ENOENT)
            return fail(lastSystemReason());
        if (replacing && S_ISDIR(older.st_mode))
            return fail(
                QCoreApplication::translate("DiskFiles", "The name is a folder, not a file"));
        // As a copy gets its source's permissions; a file replaced was
        // perhaps made private since, and the new one is no more open.
        finalMode = replacing ? sourcePermissions & older.st_mode & permissionBits
                              : sourcePermissions & ~currentUmask();
        removeLeftByRuns(folder);
#ifdef O_TMPFILE
        handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // Only a file system without unnamed files is worth another way.
        if (handle < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(lastSystemReason());
        if (handle >= 0 && !lock())
            return false;
#endif
        if (handle < 0 && !createNamed())
            return false;
        return true;
    }

    bool write(qint64 position, const char *data, qint64 length) override
    {
        return gather.write(position - 1, data, length, systemWrite());
    }

    bool commit() override
    {
        if (!writeGathered())
            return false;
        if (const std::optional<QString> failure = syncData(handle))
            return fail(*failure);
        if (::fchmod(handle, finalMode) != 0 && !keepsNoModes(errno))
            return fail(lastSystemReason());
        // Closed before it is moved, so a failure the close reports leaves
        // the older file in place; the lock's own descriptor keeps the file
        // open, and marked as in use, until it has its final name.
        const int closing = handle;
        handle = -1;
        if (::close(closing) != 0)
            return fail(lastSystemReason());
        // Straight under the final name when nothing has it; otherwise under
        // a temporary name first, for the move that replaces the older file
        // in one step.
        bool placed = false;
        if (temporaryPath.isEmpty() && !replacing && !linkUnnamed(finalPath, placed))
            return false;
        if (!placed && temporaryPath.isEmpty() && !nameTemporary())
            return false;
        if (!placed && ::rename(temporaryPath.constData(), finalPath.constData()) != 0)
            return fail(lastSystemReason());
        temporaryPath.clear();
        struct stat written {
        };
        if (::fstat(lockHandle, &written) != 0)
            return fail(lastSystemReason());
        placedIdentity = identityOf(written);
        closeUnwritten(lockHandle);
        if (const std::optional<QString> failure = syncFolder(folder))
            return fail(*failure);
        return true;
    }

    QString errorString() const override
    {
        return error;
    }
    FileIdentity identity() const override
    {
        return placedIdentity;
    }

private:
    bool fail(const QString &reason)
    {
        error =
            reason.isEmpty() ? QCoreApplication::translate("DiskFiles", "Unknown error") : reason;
        return false;
    }

    // Marks the file as being written, on a descriptor of its own that stays
    // open until the file has its final name.
    bool lock()
    {
        lockHandle = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
        if (lockHandle < 0 || ::flock(lockHandle, LOCK_EX) != 0)
            return fail(lastSystemReason());
        return true;
    }

    bool createNamed()
    {
        for (int attempt = 0; attempt < ownNameAttempts; ++attempt) {
            const QByteArray candidate = folder + '/' + ownName(temporaryKind);
            handle = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
            if (handle < 0 && errno == EEXIST)
                continue;
            if (handle < 0)
                return fail(lastSystemReason());
            temporaryPath = candidate;
            if (!lock())
                return false;
            // Another run may have taken the new file for a left one before
            // it was locked; then it is gone from its name, and another is made.
            struct stat held {
            };
            struct stat named {
            };
            if (::fstat(handle, &held) != 0)
                return fail(lastSystemReason());
            const bool stillNamed = ::stat(candidate.constData(), &named) == 0;
            if (!stillNamed && errno != ENOENT)
                return fail(lastSystemReason());
            if (stillNamed && sameNode(held, named))
                return true;
            temporaryPath.clear(); // the name is no longer this file's
            discard();
        }
        return fail(systemReason(EEXIST));
    }

    // Gives the unnamed file the name target; placed stays false, and the
    // call succeeds, when another file already has that name.
    bool linkUnnamed(const QByteArray &target, bool &placed)
    {
#ifdef O_TMPFILE
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(lockHandle);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            placed = true;
            return true;
        }
        if (errno == EEXIST)
            return true;
        return fail(lastSystemReason());
#else
        Q_UNUSED(target);
        Q_UNUSED(placed);
        return fail(systemReason(EOPNOTSUPP));
#endif
    }

    bool nameTemporary()
    {
        for (int attempt = 0; attempt < ownNameAttempts; ++attempt) {
            const QByteArray candidate = folder + '/' + ownName(temporaryKind);
            bool placed = false;
            if (!linkUnnamed(candidate, placed))
                return false;
            if (placed) {
                temporaryPath = candidate;
                return true;
            }
        }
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
        closeUnwritten(lockHandle);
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
        return gather.flush(systemWrite());
    }

    // What the gathered blocks are written with.
    struct SystemWrite {
        DiskOutputFile *file;
        bool operator()(qint64 offset, const char *data, qint64 length) const
        {
            return file->writeAt(offset, data, length);
        }
    };
    SystemWrite systemWrite()
    {
        return {this};
    }

    QByteArray finalPath;
    QByteArray folder;
    mode_t sourcePermissions;
    mode_t finalMode = S_IRUSR | S_IWUSR;
    bool replacing = false;   // an older file had the final name when the output was opened
    QByteArray temporaryPath; // empty while the file has no name
    int handle = -1;
    int lockHandle = -1; // holds the lock; shares handle's open file
    QString error;
    FileIdentity placedIdentity;
    WriteGather gather;
};

// Moves path to a name of the program's own of the kind given in its folder,
// without replacing anything; the new path, or nothing with errno set.
std::optional<QByteArray> moveAside(const QByteArray &path, const QByteArray &kind = removalKind)
{
    const QByteArray folder = folderOf(path);
    for (int attempt = 0; attempt < ownNameAttempts; ++attempt) {
        const QByteArray aside = folder + '/' + ownName(kind);
        int moved =
            ::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace gets a plain move to
        // a name no file has.
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            struct stat taken {
            };
            if (::lstat(aside.constData(), &taken) == 0)
                continue;
            moved = ::rename(path.constData(), aside.constData());
        }
        if (moved == 0)
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Puts a file moved aside back under its name, unless another file has
// taken the name meanwhile.
bool moveBack(const QByteArray &aside, const QByteArray &path)
{
    if (::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat taken {
    };
    return ::lstat(path.constData(), &taken) != 0 && errno == ENOENT &&
           ::rename(aside.constData(), path.constData()) == 0;
}

} // namespace

std::unique_ptr<InputFile> DiskFiles::openRead(const QString &path)
{
    if (path.isEmpty()) {
        lastError = QCoreApplication::translate("DiskFiles", "No file named");
        return nullptr;
    }
    auto file = std::make_unique<DiskInputFile>(path);
    if (!file->open()) {
        lastError = file->errorString();
        return nullptr;
    }
    return file;
}

std::unique_ptr<OutputFile> DiskFiles::openWrite(const QString &path, int permissions)
{
    if (path.isEmpty() || path.endsWith(separator())) {
        lastError = QCoreApplication::translate("DiskFiles", "The name is a folder, not a file");
        return nullptr;
    }
    auto file = std::make_unique<DiskOutputFile>(path, permissions);
    if (!file->open()) {
        lastError = file->errorString();
        return nullptr;
    }
    return file;
}

bool DiskFiles::remove(const QString &path, const FileIdentity &expected, const QString &output,
                       const FileIdentity &written)
{
    // The file under the name is opened and checked, then the name is moved
    // aside, and only if the name moved is still that file is it removed:
    // another program's file put under the name between a check and a
    // removal would otherwise go instead. Only the system's own answer tells
    // that a file is gone. While the file is aside, a shared lock on it tells
    // other runs that it is still being dealt with; a run killed before the
    // removal leaves it for the next run to remove.
    const auto failWith = [this](const QString &reason) {
        lastError = reason;
        return false;
    };
    const QString changed =
        QCoreApplication::translate("DiskFiles", "The file changed during the run; it was kept");
    const QByteArray named = fileNameBytes(path);
    const HeldFile held(::open(named.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (held.handle < 0 && errno != ENOENT)
        return failWith(lastSystemReason());
    struct stat found {
    };
    FileIdentity before;
    std::optional<QByteArray> aside;
    if (held.handle >= 0) {
        if (::fstat(held.handle, &found) != 0)
            return failWith(lastSystemReason());
        before = identityOf(found);
        if (before != expected)
            return failWith(changed);
        // A file another program holds locked is removed without the mark.
        ::flock(held.handle, LOCK_SH | LOCK_NB);
        aside = moveAside(named);
        if (!aside && errno != ENOENT)
            return failWith(lastSystemReason());
    }

    // An output replaced or removed by another program is no copy of the
    // input: the input is then all there is.
    std::optional<QString> outputChanged;
    if (::stat(fileNameBytes(output).constData(), &found) != 0)
        outputChanged = lastSystemReason();
    else if (!sameFile(identityOf(found), written))
        outputChanged =
            QCoreApplication::translate("DiskFiles", "The output changed during the run");
    if (!aside)
        return !outputChanged ||
               failWith(QCoreApplication::translate("DiskFiles", "%1; the input is gone")
                            .arg(*outputChanged));

    if (outputChanged)
        lastError =
            QCoreApplication::translate("DiskFiles", "%1; the input was kept").arg(*outputChanged);
    else if (::stat(aside->constData(), &found) != 0)
        lastError = lastSystemReason();
    else if (!sameFile(identityOf(found), before))
        lastError = changed;
    else if (::unlink(aside->constData()) == 0)
        return true;
    else
        lastError = lastSystemReason();
    // Another file has taken the name: this one keeps a name that no run
    // removes, and the message gives it.
    if (!moveBack(*aside, named)) {
        const std::optional<QByteArray> kept = moveAside(*aside, keptKind);
        lastError += QStringLiteral(" as %1").arg(fileNameText(kept.value_or(*aside)));
    }
    return false;
}

QChar DiskFiles::separator() const
{
    return QDir::separator();
}

} // namespace vantrel
