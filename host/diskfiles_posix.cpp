// The disk layer's POSIX side: descriptors, and calls relative to a folder
// held open. The front the systems share is diskfiles.cpp.
#include "disklayer.h"
#include "fileblocks.h"
#include "filenames.h"
#include "ownnames.h"
#include "systemreason.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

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

qint64 nanoseconds(const struct timespec &time)
{
    return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileIdentity identityOf(const struct stat &info)
{
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
            static_cast<qint64>(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

// Whether a descriptor and a name lead to the same file.
bool sameNode(const struct stat &one, const struct stat &other)
{
    return vantrel::sameNode(identityOf(one), identityOf(other));
}

// The folder and file parts of a path's bytes.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype cut = path.lastIndexOf('/');
    if (cut < 0)
        return QByteArrayLiteral(".");
    return cut == 0 ? QByteArrayLiteral("/") : path.left(cut);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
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

} // namespace

FileHandle noFile()
{
    return -1;
}

void closeUnwritten(FileHandle &handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool isSeparator(QChar character)
{
    return character == u'/';
}

bool keepsOutputName(const QString &, QString &)
{
    return true; // a name's bytes are the name
}

// A folder held by its descriptor: every file of a run is opened, named,
// moved and removed through it, never through the folder's path, so a folder
// another user swaps for a link to another one never receives a file of the
// run. Before each name is made, moved or removed, the path is checked to
// lead there still, and the run stops when it does not.
struct RunFolder {
    QByteArray path;
    int handle = -1;
    struct stat opened{};
    bool cleaned = false; // what killed runs left here was removed
    // The run's input, claimed with a lock that other runs test for.
    QByteArray input;
    int claim = -1;
    struct stat claimed{};
    bool inputOpened = false;

    ~RunFolder()
    {
        closeUnwritten(claim);
        closeUnwritten(handle);
    }

    // The folder of path, or nothing with error set.
    static std::shared_ptr<RunFolder> open(const QByteArray &path, QString &error)
    {
        auto folder = std::make_shared<RunFolder>();
        folder->path = path;
        folder->handle = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder->handle < 0 || ::fstat(folder->handle, &folder->opened) != 0) {
            error = lastSystemReason();
            return nullptr;
        }
        if (!folder->stillNamed(error))
            return nullptr;
        return folder;
    }

    bool stillNamed(QString &error) const
    {
        struct stat named{};
        const bool found = ::stat(path.constData(), &named) == 0;
        if (found && sameNode(named, opened))
            return true;
        error = found || errno == ENOENT || errno == ENOTDIR ? folderChangedReason()
                                                             : lastSystemReason();
        return false;
    }
};

namespace
{

// The name of the slot given for a file of the kind given in folder.
QByteArray slotIn(const RunFolder &folder, const QByteArray &kind, int slot)
{
    return slotName(kind, static_cast<quint64>(folder.opened.st_dev),
                    static_cast<quint64>(folder.opened.st_ino), slot);
}

// The name of the attempt given at a file of the kind given in folder.
QByteArray tryIn(const RunFolder &folder, const QByteArray &kind, int attempt)
{
    return ownNameTry(kind, static_cast<quint64>(folder.opened.st_dev),
                      static_cast<quint64>(folder.opened.st_ino), attempt);
}

// Removes what runs killed in the middle left in folder: outputs being
// written, and files being removed (which Auto delete was asked to remove).
// Only this user's slots are looked at, and only plain files of this user
// under them that no running program holds locked are removed: names and
// files others put in the folder cost nothing. A file that cannot be
// removed is left; the run that found it does not depend on it.
void removeLeftByRuns(RunFolder &folder)
{
    if (folder.cleaned)
        return;
    folder.cleaned = true;
    const uid_t user = ::geteuid();
    for (const QByteArray &kind : {temporaryKind, removalKind})
        for (int slot = 0; slot < ownNameSlots; ++slot) {
            const QByteArray name = slotIn(folder, kind, slot);
            struct stat named{};
            if (::fstatat(folder.handle, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(named.st_mode) || named.st_uid != user)
                continue;
            const HeldFile file(
                ::openat(folder.handle, name.constData(),
                         O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
            struct stat held{};
            // Locked, the file is still the one under the name when that is removed.
            if (file.handle >= 0 && ::fstat(file.handle, &held) == 0 && sameNode(named, held) &&
                ::flock(file.handle, LOCK_EX | LOCK_NB) == 0 &&
                ::fstatat(folder.handle, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameNode(named, held))
                ::unlinkat(folder.handle, name.constData(), 0);
        }
}

class DiskInputFile : public DiskInput
{
public:
    DiskInputFile(std::shared_ptr<RunFolder> folder, QByteArray name)
        : folder(std::move(folder)), name(std::move(name))
    {
    }
    ~DiskInputFile() override { closeUnwritten(handle); }
    DiskInputFile(const DiskInputFile &) = delete;
    DiskInputFile &operator=(const DiskInputFile &) = delete;

    bool open()
    {
        if (!folder->stillNamed(error))
            return false;
        // Opened without waiting, so a pipe cannot hold the window until
        // something writes to it; then only plain files are mixed. A link is
        // followed: its target is what the user named.
        handle = ::openat(folder->handle, name.constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (handle < 0) {
            error = lastSystemReason();
            return false;
        }
        struct stat info{};
        if (::fstat(handle, &info) != 0) {
            error = lastSystemReason();
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? folderNotFileReason() : notPlainFileReason();
            return false;
        }
        // The input the run checks is the file it claimed, not one put under
        // its name since; later passes check their inputs themselves.
        if (folder->claim >= 0 && !folder->inputOpened && name == folder->input) {
            folder->inputOpened = true;
            if (!sameNode(info, folder->claimed)) {
                error = changedWhileReadReason();
                return false;
            }
        }
        opened = identityOf(info);
        mode = static_cast<int>(info.st_mode & permissionBits);
        return true;
    }

    int permissions() const override { return mode; }

    bool unchanged() override
    {
        error.clear();
        struct stat now{};
        if (::fstat(handle, &now) != 0) {
            error = lastSystemReason();
            return false;
        }
        return identityOf(now) == opened;
    }

private:
    qint64 readAt(qint64 offset, char *buffer, qint64 needed, qint64 most) override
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
                error = shorterThanExpectedReason();
                return -1;
            }
            got += now;
        }
        return got;
    }

    std::shared_ptr<RunFolder> folder;
    QByteArray name;
    int handle = -1;
    int mode = 0;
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

// Mode changes refused by a file system that keeps no modes (FAT, exFAT,
// many FUSE mounts): the file then has the modes that file system gives all.
bool keepsNoModes(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// A move the file system cannot make as asked (no flags for rename, as on
// FAT under FUSE), which a plainer move then makes.
bool moveUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Moves from to to in the folder unless a file has that name: false, with
// errno set (EEXIST when the name is taken), when it does not move. A file
// system that cannot refuse to replace gets the name looked at just before a
// plain move: the best such a system allows.
bool moveWithoutReplacing(const RunFolder &folder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(folder.handle, from.constData(), folder.handle, to.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (!moveUnsupported(errno))
        return false;
    struct stat taken{};
    if (::fstatat(folder.handle, to.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT &&
           ::renameat(folder.handle, from.constData(), folder.handle, to.constData()) == 0;
}

// Moves name to a name of the program's own of the kind given in the
// folder, without replacing anything; the new name, or nothing with errno set.
std::optional<QByteArray> moveAside(const RunFolder &folder, const QByteArray &name,
                                    const QByteArray &kind = removalKind)
{
    for (int attempt = 0; attempt < ownNameTries(kind); ++attempt) {
        const QByteArray aside = tryIn(folder, kind, attempt);
        if (moveWithoutReplacing(folder, name, aside))
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// An output is written to a file with no name (or, where the file system has
// no such files, a temporary name) in the final name's folder, readable by
// its owner alone. Only a commit that has written, synced and closed it gives
// it its final permissions and moves it under the final name, so an older
// file of that name stays as it was until then. The commit replaces only the
// file that had the name when the output was opened: a file another program
// put under the name meanwhile is kept. While the output is written, a lock
// tells other runs that the temporary is in use.
class DiskOutputFile : public DiskOutput
{
public:
    DiskOutputFile(std::shared_ptr<RunFolder> folder, QByteArray name, int permissions)
        : folder(std::move(folder)), finalName(std::move(name)),
          sourcePermissions(static_cast<mode_t>(permissions) & permissionBits)
    {
    }
    ~DiskOutputFile() override { discard(); }
    DiskOutputFile(const DiskOutputFile &) = delete;
    DiskOutputFile &operator=(const DiskOutputFile &) = delete;

    bool open()
    {
        QString changed;
        if (!folder->stillNamed(changed))
            return fail(changed);
        // The file under the name itself, a link included, is the one the
        // commit may replace; a link's target gives the permissions, as
        // the file the user sees there.
        replacing =
            ::fstatat(folder->handle, finalName.constData(), &noted, AT_SYMLINK_NOFOLLOW) == 0;
        if (!replacing && errno != ENOENT)
            return fail(lastSystemReason());
        struct stat older = noted;
        if (replacing && S_ISLNK(noted.st_mode) &&
            ::fstatat(folder->handle, finalName.constData(), &older, 0) != 0)
            older = noted;
        if (replacing && S_ISDIR(older.st_mode))
            return fail(folderNotFileReason());
        // As a copy gets its source's permissions; a file replaced was
        // perhaps made private since, and the new one is no more open.
        finalMode = replacing && !S_ISLNK(older.st_mode)
                        ? sourcePermissions & older.st_mode & permissionBits
                        : sourcePermissions & ~currentUmask();
        removeLeftByRuns(*folder);
#ifdef O_TMPFILE
        handle = ::openat(folder->handle, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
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
        QString changed;
        if (!folder->stillNamed(changed))
            return fail(changed);
        if (!(replacing ? replaceNoted() : placeNew()))
            return false;
        struct stat written{};
        if (::fstat(lockHandle, &written) != 0)
            return fail(lastSystemReason());
        placedIdentity = identityOf(written);
        closeUnwritten(lockHandle);
        // An exchange was synced before the older file went: that removal
        // needs no sync of its own, since a power cut before it is on the
        // disk leaves the older file under a name of the program's own, as a
        // run killed between the two does, for the next run to remove.
        if (!exchangeSynced && ::fsync(folder->handle) != 0)
            return fail(lastSystemReason());
        return true;
    }

private:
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
        for (int attempt = 0; attempt < ownNameTries(temporaryKind); ++attempt) {
            const QByteArray candidate = tryIn(*folder, temporaryKind, attempt);
            handle = ::openat(folder->handle, candidate.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (handle < 0 && errno == EEXIST)
                continue;
            if (handle < 0)
                return fail(lastSystemReason());
            temporaryName = candidate;
            if (!lock())
                return false;
            // Another run may have taken the new file for a left one before
            // it was locked; then it is gone from its name, and another is made.
            struct stat held{};
            struct stat named{};
            if (::fstat(handle, &held) != 0)
                return fail(lastSystemReason());
            const bool stillNamed =
                ::fstatat(folder->handle, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0;
            if (!stillNamed && errno != ENOENT)
                return fail(lastSystemReason());
            if (stillNamed && sameNode(held, named))
                return true;
            temporaryName.clear(); // the name is no longer this file's
            discard();
        }
        return fail(systemReason(EEXIST));
    }

    // Gives the unnamed file the name target in the folder; false with errno
    // set (EEXIST when another file has the name).
    bool linkUnnamed(const QByteArray &target)
    {
#ifdef O_TMPFILE
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(lockHandle);
        return ::linkat(AT_FDCWD, self.constData(), folder->handle, target.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
#else
        Q_UNUSED(target);
        errno = EOPNOTSUPP;
        return false;
#endif
    }

    // Gives the unnamed file a temporary name, for a move that needs one.
    bool nameTemporary()
    {
        if (!temporaryName.isEmpty())
            return true;
        for (int attempt = 0; attempt < ownNameTries(temporaryKind); ++attempt) {
            const QByteArray candidate = tryIn(*folder, temporaryKind, attempt);
            if (linkUnnamed(candidate)) {
                temporaryName = candidate;
                return true;
            }
            if (errno != EEXIST)
                return fail(lastSystemReason());
        }
        return fail(systemReason(EEXIST));
    }

    // Puts the output under a name that had no file when it was opened,
    // never over a file that has taken the name since.
    bool placeNew()
    {
        if (temporaryName.isEmpty()) {
            if (linkUnnamed(finalName))
                return true;
            return fail(errno == EEXIST ? nameTakenReason() : lastSystemReason());
        }
        if (!moveWithoutReplacing(*folder, temporaryName, finalName))
            return fail(errno == EEXIST ? nameTakenReason() : lastSystemReason());
        temporaryName.clear();
        return true;
    }

    // Replaces the file that had the name when the output was opened, and
    // no other: the two are exchanged in one step, and the file that comes
    // out is checked; a newcomer goes back under its name.
    bool replaceNoted()
    {
        if (!nameTemporary())
            return false;
        if (::renameat2(folder->handle, temporaryName.constData(), folder->handle,
                        finalName.constData(), RENAME_EXCHANGE) != 0) {
            if (errno == ENOENT)
                return placeNew(); // the older file went meanwhile
            if (!moveUnsupported(errno))
                return fail(lastSystemReason());
            struct stat now{};
            if (::fstatat(folder->handle, finalName.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
                return errno == ENOENT ? placeNew() : fail(lastSystemReason());
            if (!sameNode(now, noted))
                return fail(nameTakenReason());
            return moveTemporary();
        }
        struct stat out{};
        const bool looked =
            ::fstatat(folder->handle, temporaryName.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0;
        QString reason = looked ? nameTakenReason() : lastSystemReason();
        if (looked && sameNode(out, noted)) {
            // The older file, replaced as asked, goes once the exchange is
            // on the disk; should it stay, it goes back under its name.
            if (::fsync(folder->handle) != 0)
                reason = lastSystemReason();
            else if (::unlinkat(folder->handle, temporaryName.constData(), 0) != 0)
                reason = lastSystemReason();
            else {
                temporaryName.clear();
                exchangeSynced = true;
                return true;
            }
        }
        if (::renameat2(folder->handle, temporaryName.constData(), folder->handle,
                        finalName.constData(), RENAME_EXCHANGE) == 0)
            return fail(reason);
        // The file that came out could not go back: it keeps the temporary
        // name, which the message gives, and the output stays under the name.
        reason += QStringLiteral("; %1 is kept as %2")
                      .arg(fileNameText(finalName), fileNameText(temporaryName));
        temporaryName.clear();
        return fail(reason);
    }

    // Moves the output over the older file, where the file system has no
    // exchange. Where it refuses a move over a file too (FAT under Debian 13's
    // FUSE), the older file is moved aside under a name of the program's own,
    // as a removal moves its file, checked, and removed once the output has
    // the name; a newcomer, or the older file when the output cannot move in,
    // goes back. A run killed between leaves both under the program's own
    // names, for the next run to remove: the input that makes the output is
    // still there.
    bool moveTemporary()
    {
        if (::renameat(folder->handle, temporaryName.constData(), folder->handle,
                       finalName.constData()) == 0) {
            temporaryName.clear();
            return true;
        }
        if (errno != EEXIST)
            return fail(lastSystemReason());
        const std::optional<QByteArray> aside = moveAside(*folder, finalName);
        if (!aside)
            return errno == ENOENT ? placeNew() : fail(lastSystemReason());
        struct stat out{};
        QString reason;
        if (::fstatat(folder->handle, aside->constData(), &out, AT_SYMLINK_NOFOLLOW) != 0)
            reason = lastSystemReason();
        else if (!sameNode(out, noted))
            reason = nameTakenReason();
        else if (!moveWithoutReplacing(*folder, temporaryName, finalName))
            reason = errno == EEXIST ? nameTakenReason() : lastSystemReason();
        else {
            temporaryName.clear();
            ::unlinkat(folder->handle, aside->constData(), 0);
            return true;
        }
        if (!moveWithoutReplacing(*folder, *aside, finalName)) {
            const std::optional<QByteArray> kept = moveAside(*folder, *aside, keptKind);
            reason += QStringLiteral("; %1 is kept as %2")
                          .arg(fileNameText(finalName), fileNameText(kept.value_or(*aside)));
        }
        return fail(reason);
    }

    // Drops an output that was not committed: nothing of it stays.
    void discard()
    {
        if (handle >= 0)
            ::close(handle);
        handle = -1;
        if (!temporaryName.isEmpty())
            ::unlinkat(folder->handle, temporaryName.constData(), 0);
        temporaryName.clear();
        closeUnwritten(lockHandle);
    }

    bool writeAt(qint64 offset, const char *data, qint64 length) override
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

    std::shared_ptr<RunFolder> folder;
    QByteArray finalName;
    mode_t sourcePermissions;
    mode_t finalMode = S_IRUSR | S_IWUSR;
    bool replacing = false;      // a file had the final name when the output was opened
    bool exchangeSynced = false; // the folder was synced after the output replaced the file
    struct stat noted{};         // that file, a link itself when the name was one
    QByteArray temporaryName;    // empty while the file has no name
    int handle = -1;
    int lockHandle = -1; // holds the lock; shares handle's open file
};

// The path of the file a descriptor has open, as the system resolved it.
QString openedPath(int handle)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(self.constData(), target.data(), PATH_MAX);
    if (length <= 0 || length >= PATH_MAX)
        return {};
    target.truncate(length);
    return fileNameText(target);
}

// The run's folder when path lies in it, else that folder opened anew; null,
// with error set, when it cannot be opened.
std::shared_ptr<RunFolder> folderOfPath(const std::shared_ptr<RunFolder> &run,
                                        const QByteArray &path, QString &error)
{
    const QByteArray folder = folderOf(path);
    if (run && run->path == folder)
        return run;
    return RunFolder::open(folder, error);
}

// A file held for its removal by a descriptor: its name is moved aside to a
// name of the program's own before the output is looked at, and the name
// moved is removed only while it is still that file. While the file is
// aside, a shared lock on it tells other runs that it is still being dealt
// with; a run killed before the removal leaves it for the next run to remove.
class PosixHeldForRemoval : public HeldForRemoval
{
public:
    PosixHeldForRemoval(std::shared_ptr<RunFolder> folder, QByteArray named, int handle)
        : folder(std::move(folder)), named(std::move(named)), held(handle)
    {
    }

    bool hold(QString &reason)
    {
        struct stat found{};
        if (::fstat(held.handle, &found) != 0) {
            reason = lastSystemReason();
            return false;
        }
        before = identityOf(found);
        names = found.st_nlink;
        return true;
    }

    FileIdentity identity() const override { return before; }

    bool setAside(bool &gone, QString &reason) override
    {
        struct stat name{};
        if (::fstatat(folder->handle, named.constData(), &name, AT_SYMLINK_NOFOLLOW) != 0) {
            reason = lastSystemReason();
            return false;
        }
        link = S_ISLNK(name.st_mode);
        // A file another program holds locked is removed without the mark.
        ::flock(held.handle, LOCK_SH | LOCK_NB);
        aside = moveAside(*folder, named);
        if (aside)
            return true;
        gone = errno == ENOENT;
        if (!gone)
            reason = lastSystemReason();
        return false;
    }

    std::optional<FileIdentity> asideNow(QString &reason) override
    {
        struct stat found{};
        if (::fstatat(folder->handle, aside->constData(), &found, 0) != 0) {
            reason = lastSystemReason();
            return std::nullopt;
        }
        return identityOf(found);
    }

    bool removeNow(Remains &remains, QString &reason) override
    {
        if (::unlinkat(folder->handle, aside->constData(), 0) != 0) {
            reason = lastSystemReason();
            return false;
        }
        // The bytes stay where the link led, or under the file's other names.
        if (link)
            remains.linkTarget = openedPath(held.handle);
        else if (names > 1)
            remains.otherNames = static_cast<int>(names - 1);
        return true;
    }

    QString putBack() override
    {
        if (!aside || moveWithoutReplacing(*folder, *aside, named))
            return {};
        const std::optional<QByteArray> kept = moveAside(*folder, *aside, keptKind);
        return QStringLiteral(" as %1").arg(fileNameText(kept.value_or(*aside)));
    }

private:
    std::shared_ptr<RunFolder> folder;
    QByteArray named;
    HeldFile held;
    FileIdentity before;
    nlink_t names = 0;
    bool link = false;
    std::optional<QByteArray> aside;
};

} // namespace

std::shared_ptr<RunFolder> folderOfPath(const std::shared_ptr<RunFolder> &run, const QString &path,
                                        QString &error)
{
    return folderOfPath(run, fileNameBytes(path), error);
}

bool stillNamed(const RunFolder &folder, QString &error)
{
    return folder.stillNamed(error);
}

std::pair<quint64, quint64> folderKey(const RunFolder &folder)
{
    return {static_cast<quint64>(folder.opened.st_dev), static_cast<quint64>(folder.opened.st_ino)};
}

bool isCleaned(const RunFolder &folder)
{
    return folder.cleaned;
}

void markCleaned(RunFolder &folder, bool cleaned)
{
    folder.cleaned = cleaned;
}

bool claimInput(const QString &input, std::shared_ptr<RunFolder> &claimed, QString &error)
{
    const QByteArray path = fileNameBytes(input);
    if (path.isEmpty())
        return true; // the input check says what is wrong
    std::shared_ptr<RunFolder> folder = RunFolder::open(folderOf(path), error);
    if (!folder)
        return false;
    // The claim is a lock on the input itself, which another run's claim
    // waits for in vain: two runs on one file would otherwise write the
    // same layer names, each with its own password, and the one that
    // replaced the other's layer would leave that run's DONE a lie. A
    // file system without such locks runs without the claim.
    folder->input = nameOf(path);
    if (folder->input.isEmpty())
        return true; // a folder's path: the input check says so
    folder->claim = ::openat(folder->handle, folder->input.constData(),
                             O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (folder->claim < 0) {
        error = lastSystemReason();
        return false;
    }
    // Where the file system takes no such lock the descriptor stays, unlocked,
    // so that the input is still the file checked here.
    if (::flock(folder->claim, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = anotherRunReason();
        return false;
    }
    // A file removed or replaced before the lock took is not the input.
    struct stat named{};
    if (::fstat(folder->claim, &folder->claimed) != 0 ||
        ::fstatat(folder->handle, folder->input.constData(), &named, 0) != 0) {
        error = lastSystemReason();
        return false;
    }
    if (!sameNode(named, folder->claimed)) {
        error = changedWhileReadReason();
        return false;
    }
    claimed = std::move(folder);
    return true;
}

std::unique_ptr<InputFile> openInput(std::shared_ptr<RunFolder> folder, const QString &path,
                                     QString &error)
{
    auto file = std::make_unique<DiskInputFile>(std::move(folder), nameOf(fileNameBytes(path)));
    if (!file->open()) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

std::unique_ptr<OutputFile> openOutput(std::shared_ptr<RunFolder> folder, const QString &path,
                                       int permissions, QString &error)
{
    auto file = std::make_unique<DiskOutputFile>(std::move(folder), nameOf(fileNameBytes(path)),
                                                 permissions);
    if (!file->open()) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

bool holdForRemoval(const std::shared_ptr<RunFolder> &folder, const QString &path,
                    const std::shared_ptr<RunFolder> &run, std::unique_ptr<HeldForRemoval> &held,
                    QString &reason)
{
    Q_UNUSED(run); // a POSIX claim holds no name
    const QByteArray named = nameOf(fileNameBytes(path));
    const int handle =
        ::openat(folder->handle, named.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle < 0 && errno == ENOENT)
        return true;
    if (handle < 0) {
        reason = lastSystemReason();
        return false;
    }
    auto file = std::make_unique<PosixHeldForRemoval>(folder, named, handle);
    if (!file->hold(reason))
        return false;
    held = std::move(file);
    return true;
}

bool identifyOutput(const std::shared_ptr<RunFolder> &run, const QString &output,
                    FileIdentity &identity, QString &reason)
{
    const QByteArray bytes = fileNameBytes(output);
    const std::shared_ptr<RunFolder> folder = folderOfPath(run, bytes, reason);
    if (!folder)
        return false;
    struct stat found{};
    if (::fstatat(folder->handle, nameOf(bytes).constData(), &found, 0) != 0) {
        reason = lastSystemReason();
        return false;
    }
    identity = identityOf(found);
    return true;
}

} // namespace vantrel
