// The disk layer's Windows side: handles, and paths checked to lead to the
// folder held. The front the systems share is diskfiles.cpp.
#include "disklayer.h"
#include "fileblocks.h"
#include "ownnames.h"
#include "systemreason.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include <aclapi.h>

// Files are reached through the system's handles, not through QFile or
// QSaveFile: those make checks of their own whose failures they drop, and a
// run could then report DONE after the disk had failed it. Every call here is
// checked and its failure carries the system's own reason. Names reach the
// system in UTF-16 as the text holds them, never through an 8-bit code page.

namespace vantrel
{

namespace
{

// The most one ReadFile or WriteFile is asked for: their counts are 32-bit.
constexpr qint64 largestCall = 1 << 30;

// FILETIME counts 100-nanosecond steps from 1601; identities count
// nanoseconds from 1970, as the POSIX layer's do, which fits 64 bits.
constexpr qint64 fileTimeAt1970 = 116444736000000000LL;

// The byte a run's claim locks: far past any byte a file holds, since a lock
// here keeps even the locking process's other handles from the bytes it
// covers, and the run reads its input again through handles of its own.
constexpr qint64 claimedByte = 0x7FFFFFFFFFFFFFFELL;

// The answers that say a name is not there, as opposed to not reachable.
bool isNotFound(DWORD code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// The path as the system takes it: with backslashes only, which the "\\?\"
// form needs, and in that form once it is too long for the plain one, so a
// deep folder is no limit. Device paths ("\\.\") are left as they are.
std::wstring systemPath(const QString &path)
{
    std::wstring native = QString(path).replace(u'/', u'\\').toStdWString();
    if (native.size() < MAX_PATH || native.starts_with(L"\\\\?\\") ||
        native.starts_with(L"\\\\.\\"))
        return native;
    const DWORD length = ::GetFullPathNameW(native.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written =
        length != 0 ? ::GetFullPathNameW(native.c_str(), length, full.data(), nullptr) : 0;
    // Left as it is, the path then meets the call that says what is wrong.
    if (written == 0 || written >= length)
        return native;
    full.resize(written);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The folder part of a path with its last separator, or the "C:" of a path
// relative to a drive's folder; empty for a bare name, which the system
// looks for in the working folder. A name made of it and a file's name lies
// in the path's folder.
QString folderPrefix(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    if (cut >= 0)
        return path.left(cut + 1);
    if (path.size() >= 2 && path.at(1) == u':')
        return path.left(2);
    return {};
}

// The folder a prefix stands for, as a path the system opens: the working
// folder for a bare name, the drive's own for "C:".
QString folderOfPrefix(const QString &prefix)
{
    if (prefix.isEmpty() || prefix.endsWith(u':'))
        return prefix + u'.';
    return prefix;
}

// Whether a path is in the device space ("\\.\NUL", "\\.\pipe\..."), whose
// "folders" are no folders on a disk.
bool isDevicePath(const QString &path)
{
    return QString(path).replace(u'/', u'\\').startsWith(QStringLiteral("\\\\.\\"));
}

// Whether the system stores a file under the name as given: outside the
// "\\?\" form it drops a dot or a space that ends a name.
bool keepsItsName(const QString &path)
{
    const QString name = nameOf(path);
    return QString(path).replace(u'/', u'\\').startsWith(QStringLiteral("\\\\?\\")) ||
           !(name.endsWith(u'.') || name.endsWith(u' '));
}

bool namesAFolder(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isReadOnly(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The system refuses to replace or delete a read-only file even where the
// folder allows it; the attribute is the user's protection, so it is not
// taken off, and the message says why the system refused.
QString readOnlyReason(const QString &which)
{
    return systemReason(ERROR_ACCESS_DENIED) + QStringLiteral("; %1 is read-only").arg(which);
}
const QString olderFile = QStringLiteral("the older file of that name");

qint64 nanoseconds(qint64 fileTime)
{
    return (fileTime - fileTimeAt1970) * 100;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION &info)
{
    const auto joined = [](DWORD high, DWORD low) {
        return (static_cast<quint64>(high) << 32) | low;
    };
    return {info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow),
            static_cast<qint64>(joined(info.nFileSizeHigh, info.nFileSizeLow)),
            nanoseconds(static_cast<qint64>(
                joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)))};
}

// What a file's handle says of it; nothing, with the reason, when it cannot.
std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(HANDLE handle, QString &reason)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(handle, &info))
        return info;
    reason = lastSystemReason();
    return std::nullopt;
}

// The file of a handle as an identity, with the time its record last
// changed, which the system sets (a writer that puts the write time back
// still moves it) where the file system keeps one: elsewhere, and where
// the call is not known, it stays 0 in every identity of the file.
std::optional<FileIdentity> identityOfHandle(HANDLE handle, QString &reason)
{
    const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(handle, reason);
    if (!info)
        return std::nullopt;
    FileIdentity identity = identityOf(*info);
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        identity.changed = nanoseconds(basic.ChangeTime.QuadPart);
    return identity;
}

// What a name holds, looked at without touching it: the open asks only for
// attributes, which no program's sharing refuses. Itself: a link is looked
// at as the link, not as what it leads to.
struct NameLook {
    DWORD code = NO_ERROR; // why nothing could be looked at
    BY_HANDLE_FILE_INFORMATION info{};

    bool found() const { return code == NO_ERROR; }
    bool gone() const { return isNotFound(code); }
    FileIdentity identity() const { return identityOf(info); }
};

NameLook lookAt(const std::wstring &path, bool itself)
{
    NameLook look;
    const HeldFile file(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (itself ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
    if (!file.isOpen() || !::GetFileInformationByHandle(file.handle, &look.info))
        look.code = ::GetLastError();
    return look;
}

// A synchronous handle reads and writes at the offset its OVERLAPPED names.
OVERLAPPED at(qint64 offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(static_cast<quint64>(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset) >> 32);
    return position;
}

// The path the system gives for the file a handle has open, in the form a
// user writes: "\\?\" is dropped, and "\\?\UNC\" goes back to "\\".
QString finalPathOf(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                               FILE_NAME_NORMALIZED);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= path.size())
        return {};
    QString text = QString::fromWCharArray(path.data(), static_cast<qsizetype>(length));
    if (text.startsWith(QStringLiteral("\\\\?\\UNC\\")))
        return QStringLiteral("\\\\") + text.mid(8);
    if (text.startsWith(QStringLiteral("\\\\?\\")))
        return text.mid(4);
    return text;
}

} // namespace

FileHandle noFile()
{
    return INVALID_HANDLE_VALUE;
}

void closeUnwritten(FileHandle &handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

QString nameOf(const QString &path)
{
    return path.mid(folderPrefix(path).size());
}

bool isSeparator(QChar character)
{
    return character == u'\\' || character == u'/';
}

bool keepsOutputName(const QString &path, QString &error)
{
    // The output would go under another name, perhaps another file's.
    if (keepsItsName(path))
        return true;
    error = QCoreApplication::translate("DiskFiles",
                                        "The name ends in a dot or a space, which Windows drops");
    return false;
}

// The folder a run works in, held open for the run. Windows names every file
// by its path alone (there is no opening, moving or removing relative to an
// open folder), so before each name is opened, made, moved or removed the
// folder's path is opened afresh and checked to lead to the folder held, and
// the run stops when it does not: a folder that another program swaps for
// another, or for a link to one, stops the run at its next call. A swap
// between a check and the call it guards is not seen; that is the most this
// system allows. Held open, the folder keeps its number for the run, so no
// folder made later can take it.
struct RunFolder {
    QString prefix;    // the folder part of the paths, a name is joined to it
    std::wstring path; // the folder itself, as opened and checked
    HANDLE handle = INVALID_HANDLE_VALUE;
    FileIdentity opened;  // its volume and number
    bool cleaned = false; // what killed runs left here was removed
    // The run's input, claimed with a lock that other runs test for.
    QString input;
    HANDLE claim = INVALID_HANDLE_VALUE;
    FileIdentity claimed;
    bool inputOpened = false;

    ~RunFolder()
    {
        closeUnwritten(claim);
        closeUnwritten(handle);
    }

    std::wstring pathOf(const QString &name) const { return systemPath(prefix + name); }

    // A device's space ("\\.\") holds no folder to check: its "files" are
    // devices, which only the input check meets, and refuses.
    bool checked() const { return handle != INVALID_HANDLE_VALUE; }

    // The folder of prefix, or nothing with error set.
    static std::shared_ptr<RunFolder> open(const QString &prefix, QString &error)
    {
        auto folder = std::make_shared<RunFolder>();
        folder->prefix = prefix;
        folder->path = systemPath(folderOfPrefix(prefix));
        // Asked for its attributes alone, which no sharing refuses: other
        // programs rename, remove and use the folder as they would without
        // the run.
        folder->handle = ::CreateFileW(folder->path.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        std::optional<BY_HANDLE_FILE_INFORMATION> info;
        const DWORD code = ::GetLastError();
        if (folder->checked())
            info = informationOf(folder->handle, error);
        // A missing folder is a missing part of the file's path, as the
        // system says when it looks for the file itself.
        else if (code == ERROR_FILE_NOT_FOUND)
            error = systemReason(ERROR_PATH_NOT_FOUND);
        else
            error = systemReason(code);
        if (info && !(info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            error = systemReason(ERROR_DIRECTORY);
            info.reset();
        }
        if (!info) {
            closeUnwritten(folder->handle);
            if (isDevicePath(prefix))
                return folder;
            return nullptr;
        }
        folder->opened = identityOf(*info);
        return folder;
    }

    bool stillNamed(QString &error) const
    {
        if (!checked())
            return true;
        // Followed, as the system follows it for the files' paths: a link
        // put in the folder's place leads elsewhere.
        const NameLook now = lookAt(path, false);
        if (now.found() && sameNode(now.identity(), opened))
            return true;
        error = now.found() || now.gone() ? folderChangedReason() : systemReason(now.code);
        return false;
    }
};

namespace
{

// Marks the file of a handle opened with DELETE access for deletion, which
// happens as the last handle to it closes. The handle, not the name, says
// which file goes, so a file put under the name meanwhile never does.
bool deleteThrough(HANDLE handle)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                        sizeof disposition);
}

// Who this process is: its user, and the owner it gives new files (the
// Administrators group, for a user running as administrator).
struct ThisUser {
    std::vector<BYTE> user;
    std::vector<BYTE> owner;
};

std::vector<BYTE> tokenPart(HANDLE token, TOKEN_INFORMATION_CLASS part)
{
    DWORD length = 0;
    ::GetTokenInformation(token, part, nullptr, 0, &length);
    std::vector<BYTE> bytes(length);
    if (length == 0 || !::GetTokenInformation(token, part, bytes.data(), length, &length))
        return {};
    return bytes;
}

const ThisUser &thisUser()
{
    static const ThisUser known = [] {
        ThisUser found;
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
            return found;
        found.user = tokenPart(token, TokenUser);
        found.owner = tokenPart(token, TokenOwner);
        ::CloseHandle(token);
        return found;
    }();
    return known;
}

bool isSid(const std::vector<BYTE> &part, PSID sid, bool owner)
{
    if (part.empty())
        return false;
    const PSID known = owner ? reinterpret_cast<const TOKEN_OWNER *>(part.data())->Owner
                             : reinterpret_cast<const TOKEN_USER *>(part.data())->User.Sid;
    return ::EqualSid(known, sid);
}

// Whether this user owns the file of a handle opened with READ_CONTROL: one
// call, made only for names that passed the keyed check. A file system that
// keeps no owners (FAT, exFAT, many shares) lets every user remove every
// file anyway, and there the open that shares nothing alone keeps a live
// run's file.
bool ownedByThisUser(HANDLE handle)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD code = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                         nullptr, nullptr, nullptr, &descriptor);
    bool owned = false;
    if (code == ERROR_SUCCESS)
        owned =
            !owner || isSid(thisUser().user, owner, false) || isSid(thisUser().owner, owner, true);
    else
        owned = code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION;
    ::LocalFree(descriptor);
    return owned;
}

// Removes what runs killed in the middle left in the folder: the outputs
// they were writing (and, from a run on another system, files being
// removed). Only the program's own names that this user's runs made, plain
// files of this user, that no running program holds open: a live run keeps
// its file open, so the open here, which shares the file with no one, fails
// and the file stays. The name and the listing's own record decide what is
// looked at, so files other users plant cost no more than their names. A
// file that cannot be removed is left; the run that found it does not
// depend on it.
void removeLeftByRuns(RunFolder &folder)
{
    if (folder.cleaned || !folder.checked())
        return;
    folder.cleaned = true;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = folder.pathOf(ownNamePattern());
    HANDLE listing = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                        FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (!isLeftByARun(name) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        // A link is opened as itself, so only the link could go.
        const HeldFile file(::CreateFileW(folder.pathOf(name).c_str(),
                                          DELETE | FILE_READ_ATTRIBUTES | READ_CONTROL, 0, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        QString unused;
        if (!file.isOpen())
            continue;
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(file.handle, unused);
        if (info &&
            !(info->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            ownedByThisUser(file.handle))
            deleteThrough(file.handle);
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
}

class DiskInputFile : public DiskInput
{
public:
    DiskInputFile(std::shared_ptr<RunFolder> folder, QString name)
        : folder(std::move(folder)), name(std::move(name)), path(this->folder->pathOf(this->name))
    {
    }
    ~DiskInputFile() override { closeUnwritten(handle); }
    DiskInputFile(const DiskInputFile &) = delete;
    DiskInputFile &operator=(const DiskInputFile &) = delete;

    bool open()
    {
        if (!folder->stillNamed(error))
            return false;
        // Others may go on reading the file, and may rename or delete it;
        // none may write to it while it is open, so a pass reads one state
        // of it. A program writing it now makes the open fail, and says so.
        // Without backup semantics a folder does not open.
        handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            error = namesAFolder(path) ? folderNotFileReason() : systemReason(code);
            return false;
        }
        // Devices (CON, NUL, COM1, a pipe) open as files do; only a file on
        // a disk is mixed.
        const DWORD type = ::GetFileType(handle);
        if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
            error = lastSystemReason();
            return false;
        }
        if (type != FILE_TYPE_DISK) {
            error = notPlainFileReason();
            return false;
        }
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(handle, error);
        if (!info)
            return false;
        if (info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            error = folderNotFileReason();
            return false;
        }
        if (info->dwFileAttributes & FILE_ATTRIBUTE_DEVICE) {
            error = notPlainFileReason();
            return false;
        }
        const std::optional<FileIdentity> identity = identityOfHandle(handle, error);
        if (!identity)
            return false;
        opened = *identity;
        // The input the run checks is the file it claimed, not one put under
        // its name since; later passes check their inputs themselves.
        if (folder->claim != INVALID_HANDLE_VALUE && !folder->inputOpened &&
            name == folder->input) {
            folder->inputOpened = true;
            if (!sameNode(opened, folder->claimed)) {
                error = changedWhileReadReason();
                return false;
            }
        }
        return true;
    }

    // The system keeps no permission bits: who may read and write a file is
    // the folder's access list, which a new file there inherits.
    int permissions() const override { return 0; }

    // No program can open the file to write while it is open here, but a
    // program of another system reaching the same disk (under Wine, any
    // Unix program) writes all the same, and the attributes and times are
    // open to all. The name is looked at too: NTFS does not stamp a file
    // whose name another file takes.
    bool unchanged() override
    {
        error.clear();
        const std::optional<FileIdentity> now = identityOfHandle(handle, error);
        if (!now || !folder->stillNamed(error))
            return false;
        const NameLook named = lookAt(path, false);
        if (*now == opened && named.found() && sameNode(named.identity(), opened))
            return true;
        error = changedWhileReadReason();
        return false;
    }

private:
    qint64 readAt(qint64 offset, char *buffer, qint64 needed, qint64 most) override
    {
        qint64 got = 0;
        while (got < needed) {
            OVERLAPPED position = at(offset + got);
            DWORD now = 0;
            const auto asked = static_cast<DWORD>(std::min(most - got, largestCall));
            if (!::ReadFile(handle, buffer + got, asked, &now, &position)) {
                // Past the end a positioned read fails with this code.
                if (::GetLastError() != ERROR_HANDLE_EOF) {
                    error = lastSystemReason();
                    return -1;
                }
                now = 0;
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
    QString name;
    std::wstring path;
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// An output is written to a file of the program's own name in the final
// name's folder. Only a commit that has written and flushed it moves it
// under the final name, so an older file of that name stays as it was until
// then. The commit replaces only the file that had the name when the output
// was opened: a file another program put under the name meanwhile is kept.
// Its one handle stays open until the file has its final name: no other
// program can read or write the file meanwhile, and the open that another
// run's cleanup makes fails on it.
class DiskOutputFile : public DiskOutput
{
public:
    DiskOutputFile(std::shared_ptr<RunFolder> folder, const QString &name)
        : folder(std::move(folder)), finalPath(this->folder->pathOf(name))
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
        // commit may replace. Refused now rather than after a whole pass:
        // the move at the commit would fail on a folder, and on a read-only
        // file it must (not every system's move refuses one).
        const NameLook older = lookAt(finalPath, true);
        if (!older.found() && !older.gone())
            return fail(systemReason(older.code));
        replacing = older.found();
        if (replacing && (older.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return fail(folderNotFileReason());
        if (replacing && (older.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
            return fail(readOnlyReason(olderFile));
        noted = older.identity();
        removeLeftByRuns(*folder);
        return createNamed();
    }

    bool commit() override
    {
        if (!writeGathered())
            return false;
        if (!::FlushFileBuffers(handle))
            return fail(lastSystemReason());
        // The volume is asked before the move, which cannot leave it: some
        // systems (Wine) answer 0 for it on a handle whose file was moved.
        const std::optional<BY_HANDLE_FILE_INFORMATION> written = informationOf(handle, error);
        if (!written)
            return false;
        QString changed;
        if (!folder->stillNamed(changed))
            return fail(changed);
        if (!(replacing ? replaceNoted() : placeNew()))
            return false;
        temporaryPath.clear();
        // Flushed again under its new name, asking the file system to write
        // out its records of the file, the new name among them.
        if (!::FlushFileBuffers(handle))
            return fail(lastSystemReason());
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(handle, error);
        if (!info)
            return false;
        placedIdentity = identityOf(*info);
        placedIdentity.device = written->dwVolumeSerialNumber;
        const HANDLE closing = handle;
        handle = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(closing))
            return fail(lastSystemReason());
        return true;
    }

private:
    // The handle shares the file for deletion, which a move needs, and for
    // nothing else. Without MOVEFILE_COPY_ALLOWED a move stays on the
    // volume, one step; write-through asks the system to return only once
    // the move is on the disk.
    bool move(DWORD flags)
    {
        if (::MoveFileExW(temporaryPath.c_str(), finalPath.c_str(), flags | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD code = ::GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
            return fail(nameTakenReason());
        return fail(code == ERROR_ACCESS_DENIED && isReadOnly(finalPath) ? readOnlyReason(olderFile)
                                                                         : systemReason(code));
    }

    // Puts the output under a name that had no file when it was opened, by
    // a move that refuses to replace: a file that has taken the name since
    // stays.
    bool placeNew() { return move(0); }

    // Replaces the file that had the name when the output was opened, and
    // no other. Windows has no exchange of two names, nor a move that
    // replaces only a given file: the name is looked at just before the
    // move that replaces, the best this system allows; a file put there
    // between the look and the move is replaced all the same.
    bool replaceNoted()
    {
        const NameLook now = lookAt(finalPath, true);
        if (now.gone())
            return placeNew(); // the older file went meanwhile
        if (!now.found())
            return fail(systemReason(now.code));
        if (!sameNode(now.identity(), noted))
            return fail(nameTakenReason());
        // The run's claim holds its input open, and the system replaces no
        // open file: a run whose layers come round to the input's name lets
        // the claim go as it replaces the file. The name then holds a file
        // that no claim was on, as on every system.
        if (folder->claim != INVALID_HANDLE_VALUE && sameNode(noted, folder->claimed))
            closeUnwritten(folder->claim);
        return move(MOVEFILE_REPLACE_EXISTING);
    }

    bool createNamed()
    {
        for (int attempt = 0; attempt < ownNameTries(temporaryKind); ++attempt) {
            const std::wstring candidate = folder->pathOf(QString::fromLatin1(
                ownNameTry(temporaryKind, folder->opened.device, folder->opened.file, attempt)));
            // Not hidden by its attributes: they would go with the file to
            // its final name, and taking them off is one more step that can
            // fail between a complete output and its name.
            handle = ::CreateFileW(candidate.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | DELETE,
                                   FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
            if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS)
                continue;
            if (handle == INVALID_HANDLE_VALUE)
                return fail(lastSystemReason());
            temporaryPath = candidate;
            return true;
        }
        return fail(systemReason(ERROR_FILE_EXISTS));
    }

    // Drops an output that was not committed: nothing of it stays.
    void discard()
    {
        if (handle == INVALID_HANDLE_VALUE)
            return;
        if (!temporaryPath.empty() && !deleteThrough(handle)) {
            closeUnwritten(handle);
            ::DeleteFileW(temporaryPath.c_str());
        }
        temporaryPath.clear();
        closeUnwritten(handle);
    }

    bool writeAt(qint64 offset, const char *data, qint64 length) override
    {
        qint64 written = 0;
        while (written < length) {
            OVERLAPPED position = at(offset + written);
            DWORD now = 0;
            const auto asked = static_cast<DWORD>(std::min(length - written, largestCall));
            // A write cut short is tried again for the rest, and the call
            // that writes nothing says why.
            if (!::WriteFile(handle, data + written, asked, &now, &position))
                return fail(lastSystemReason());
            if (now == 0)
                return fail(systemReason(ERROR_DISK_FULL));
            written += now;
        }
        return true;
    }

    std::shared_ptr<RunFolder> folder;
    std::wstring finalPath;
    bool replacing = false;     // a file had the final name when the output was opened
    FileIdentity noted;         // that file, a link itself when the name was one
    std::wstring temporaryPath; // empty once the file has its final name
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// A file held for its removal by a handle opened with DELETE access, and
// deleted through it: the handle cannot come to mean another file, so a file
// another program puts under the name after the check is never the one
// deleted, and nothing need be set aside. While it is open no program can
// open it to write, and one that has it open to write makes this open fail.
class WindowsHeldForRemoval : public HeldForRemoval
{
public:
    WindowsHeldForRemoval(HANDLE handle, std::shared_ptr<RunFolder> run)
        : held(handle), run(std::move(run))
    {
    }

    // The name itself, opened as itself: a link is removed, never the file
    // it leads to, which keeps the bytes.
    bool hold(const std::wstring &named, QString &reason)
    {
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(held.handle, reason);
        if (!info)
            return false;
        readOnly = (info->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        names = info->nNumberOfLinks;
        std::optional<FileIdentity> before = identityOfHandle(held.handle, reason);
        if (!before)
            return false;
        // A reparse point that leads to another file is a link, and what
        // the run read is that file. (One that leads to itself, as a
        // deduplicated or cloud file does, is the file.)
        if (info->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            const HeldFile target(
                ::CreateFileW(named.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
            if (!target.isOpen()) {
                reason = lastSystemReason();
                return false;
            }
            const std::optional<FileIdentity> reached = identityOfHandle(target.handle, reason);
            if (!reached)
                return false;
            if (!sameNode(*reached, *before)) {
                linkTarget = finalPathOf(target.handle);
                if (linkTarget.isEmpty()) {
                    reason = lastSystemReason();
                    return false;
                }
                before = reached;
            }
        }
        removed = *before;
        return true;
    }

    FileIdentity identity() const override { return removed; }
    bool setAside(bool &, QString &) override { return true; }
    std::optional<FileIdentity> asideNow(QString &) override { return removed; }

    bool removeNow(Remains &remains, QString &reason) override
    {
        // Gone once the last handle to it closes: this one, unless another
        // program that shares its deletion has it open too.
        if (!deleteThrough(held.handle)) {
            const DWORD code = ::GetLastError();
            reason = code == ERROR_ACCESS_DENIED && readOnly
                         ? readOnlyReason(QStringLiteral("the file"))
                         : systemReason(code);
            return false;
        }
        // The bytes stay where the link led, or under the file's other names.
        if (!linkTarget.isEmpty()) {
            remains.linkTarget = linkTarget;
            return true;
        }
        remains.otherNames = names > 1 ? static_cast<int>(names - 1) : 0;
        // The run's claim would hold the input until the run ends, under its
        // name; the file is gone for other runs as soon as it is marked.
        if (run && run->claim != INVALID_HANDLE_VALUE && sameNode(removed, run->claimed))
            closeUnwritten(run->claim);
        return true;
    }

    // Nothing was moved: the file never left its name.
    QString putBack() override { return {}; }

private:
    HeldFile held;
    std::shared_ptr<RunFolder> run;
    bool readOnly = false;
    FileIdentity removed; // the file that goes, when it is no link
    DWORD names = 0;      // its names
    QString linkTarget;   // the file a link led to, which stays
};

} // namespace

// Paths stay UTF-16 text here: a name's way through bytes would lose a lone
// surrogate, which a Windows name may hold.
std::shared_ptr<RunFolder> folderOfPath(const std::shared_ptr<RunFolder> &run, const QString &path,
                                        QString &error)
{
    const QString prefix = folderPrefix(path);
    const auto key = [](QString folder) { return folder.replace(u'/', u'\\'); };
    if (run && key(run->prefix) == key(prefix))
        return run;
    return RunFolder::open(prefix, error);
}

bool stillNamed(const RunFolder &folder, QString &error)
{
    return folder.stillNamed(error);
}

std::pair<quint64, quint64> folderKey(const RunFolder &folder)
{
    return {folder.opened.device, folder.opened.file};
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
    const QString name = nameOf(input);
    if (input.isEmpty() || isDevicePath(input))
        return true; // the input check says what is wrong
    std::shared_ptr<RunFolder> folder = RunFolder::open(folderPrefix(input), error);
    if (!folder)
        return false;
    if (name.isEmpty())
        return true; // a folder's path: the input check says so
    // The claim is a lock on the input itself, which another run's claim
    // finds taken: two runs on one file would otherwise write the same
    // layer names, each with its own password, and the one that replaced
    // the other's layer would leave that run's DONE a lie. The handle reads,
    // as a lock needs, and shares everything, so other programs read, write
    // and remove the file as they would without the run; only a program
    // that saves by moving another file over it is refused until the run
    // ends, since the system replaces no open file. A share mode that shares
    // nothing would claim the file as well, but would keep the run's own
    // passes, and every other program, from reading it again.
    folder->input = name;
    const std::wstring path = folder->pathOf(name);
    folder->claim = ::CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    if (folder->claim == INVALID_HANDLE_VALUE) {
        if (namesAFolder(path))
            return true;
        error = lastSystemReason();
        return false;
    }
    if (::GetFileType(folder->claim) != FILE_TYPE_DISK) {
        closeUnwritten(folder->claim); // a device: the input check refuses it
        return true;
    }
    OVERLAPPED region = at(claimedByte);
    if (!::LockFileEx(folder->claim, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &region) &&
        ::GetLastError() == ERROR_LOCK_VIOLATION) {
        error = anotherRunReason();
        return false;
    }
    // Any other failure is a file system without such locks, where the run
    // goes on without the claim. A file removed or replaced before the lock
    // took is not the input.
    const std::optional<FileIdentity> identity = identityOfHandle(folder->claim, error);
    if (!identity)
        return false;
    folder->claimed = *identity;
    const NameLook named = lookAt(path, false);
    if (!named.found() && !named.gone()) {
        error = systemReason(named.code);
        return false;
    }
    if (!named.found() || !sameNode(named.identity(), folder->claimed)) {
        error = changedWhileReadReason();
        return false;
    }
    claimed = std::move(folder);
    return true;
}

std::unique_ptr<InputFile> openInput(std::shared_ptr<RunFolder> folder, const QString &path,
                                     QString &error)
{
    auto file = std::make_unique<DiskInputFile>(std::move(folder), nameOf(path));
    if (!file->open()) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

// permissions is not used: the system keeps no permission bits, and the
// output gets the access list of its folder, as any new file there does.
std::unique_ptr<OutputFile> openOutput(std::shared_ptr<RunFolder> folder, const QString &path,
                                       int permissions, QString &error)
{
    Q_UNUSED(permissions);
    auto file = std::make_unique<DiskOutputFile>(std::move(folder), nameOf(path));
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
    const std::wstring named = folder->pathOf(nameOf(path));
    const HANDLE handle = ::CreateFileW(named.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (isNotFound(code))
            return true;
        reason = systemReason(code);
        return false;
    }
    auto file = std::make_unique<WindowsHeldForRemoval>(handle, run);
    if (!file->hold(named, reason))
        return false;
    held = std::move(file);
    return true;
}

// Opened for its attributes only, which no program's sharing refuses; a
// folder opens too, and differs.
bool identifyOutput(const std::shared_ptr<RunFolder> &run, const QString &output,
                    FileIdentity &identity, QString &reason)
{
    Q_UNUSED(run); // Windows reaches every file by its path
    const HeldFile placed(::CreateFileW(systemPath(output).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr));
    if (!placed.isOpen()) {
        reason = lastSystemReason();
        return false;
    }
    const std::optional<BY_HANDLE_FILE_INFORMATION> found = informationOf(placed.handle, reason);
    if (!found)
        return false;
    identity = identityOf(*found);
    return true;
}

} // namespace vantrel
