#include "diskfiles.h"
#include "fileblocks.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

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
constexpr quint64 fileTimeAt1970 = 116444736000000000ULL;

QString folderText()
{
    return QCoreApplication::translate("DiskFiles", "The name is a folder, not a file");
}

// The system's own words for an error code, shaped as the other reasons are:
// one line without a closing full stop. Not qt_error_string: it keeps the
// full stop, and asks without FORMAT_MESSAGE_IGNORE_INSERTS, which a text
// with places for inserts ("%1") needs.
QString systemReason(DWORD code)
{
    if (code == NO_ERROR)
        return {};
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = length != 0 ? QString::fromWCharArray(text, length).simplified() : QString();
    ::LocalFree(text);
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason.isEmpty() ? QCoreApplication::translate("DiskFiles", "System error %1").arg(code)
                            : reason;
}

QString lastSystemReason()
{
    return systemReason(::GetLastError());
}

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

// Whether the system stores a file under the name as given: outside the
// "\\?\" form it drops a dot or a space that ends a name.
bool keepsItsName(const QString &path)
{
    const QString name = path.mid(folderPrefix(path).size());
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

// Closes a handle that was only read or held: nothing can be lost at its close.
void closeUnwritten(HANDLE &handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

// A handle opened only to read or to hold a file, closed as it goes.
struct HeldFile {
    explicit HeldFile(HANDLE handle) : handle(handle) {}
    ~HeldFile() { closeUnwritten(handle); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE handle;
};

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION &info)
{
    const auto joined = [](DWORD high, DWORD low) {
        return (static_cast<quint64>(high) << 32) | low;
    };
    const quint64 written =
        joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return {info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow),
            static_cast<qint64>(joined(info.nFileSizeHigh, info.nFileSizeLow)),
            static_cast<qint64>((written - fileTimeAt1970) * 100)};
}

// The same file, moved or not: a file system may stamp a file it moves, or
// one whose handle closes after writing, with a new modification time, so
// only what a move keeps is compared.
bool sameFile(const FileIdentity &one, const FileIdentity &other)
{
    return one.device == other.device && one.file == other.file && one.size == other.size;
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

// A synchronous handle reads and writes at the offset its OVERLAPPED names.
OVERLAPPED at(qint64 offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(static_cast<quint64>(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset) >> 32);
    return position;
}

class DiskInputFile : public InputFile
{
public:
    explicit DiskInputFile(const QString &path) : path(systemPath(path)) {}
    ~DiskInputFile() override { closeUnwritten(handle); }
    DiskInputFile(const DiskInputFile &) = delete;
    DiskInputFile &operator=(const DiskInputFile &) = delete;

    bool open()
    {
        // Others may go on reading the file, and may rename or delete it;
        // none may write to it while it is open, so a pass reads one state
        // of it. A program writing it now makes the open fail, and says so.
        // Without backup semantics a folder does not open.
        handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            error = namesAFolder(path) ? folderText() : systemReason(code);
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
            error = QCoreApplication::translate("DiskFiles", "Not a plain file");
            return false;
        }
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(handle, error);
        if (!info)
            return false;
        if (info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            error = folderText();
            return false;
        }
        if (info->dwFileAttributes & FILE_ATTRIBUTE_DEVICE) {
            error = QCoreApplication::translate("DiskFiles", "Not a plain file");
            return false;
        }
        opened = identityOf(*info);
        return true;
    }

    qint64 size() const override { return opened.size; }
    FileIdentity identity() const override { return opened; }
    // The system keeps no permission bits: who may read and write a file is
    // the folder's access list, which a new file there inherits.
    int permissions() const override { return 0; }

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
                error =
                    QCoreApplication::translate("DiskFiles", "The file is shorter than expected");
                return -1;
            }
            got += now;
        }
        return got;
    }

    std::wstring path;
    HANDLE handle = INVALID_HANDLE_VALUE;
    QString error;
    FileIdentity opened;
    ReadAhead ahead;
};

// The program's own hidden names in a folder, the same as the POSIX layer
// gives (a stick goes from one system to the other): ".vantrel-" and ten
// random letters or digits, two more that check them, and a kind: ".tmp" for
// an output being written, ".del" for a file being removed. Short, so any
// name the folder can hold can also be an output's, and checked, so a user's
// file that merely looks alike is never taken for one.
const QString ownPrefix = QStringLiteral(".vantrel-");
const QString temporaryKind = QStringLiteral(".tmp");
const QString removalKind = QStringLiteral(".del");
constexpr int randomLetters = 10;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int letterCount = sizeof letters - 1;

QString checkLetters(QStringView random)
{
    quint32 hash = 2166136261u; // FNV-1a, seeded with the program's name
    for (const char byte : QByteArray("vantrel") + random.toLatin1()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    hash %= letterCount * letterCount;
    return QString(QChar(letters[hash / letterCount])) + QChar(letters[hash % letterCount]);
}

QString ownName(const QString &kind)
{
    QString random;
    for (int i = 0; i < randomLetters; ++i)
        random += QChar(letters[QRandomGenerator::global()->bounded(letterCount)]);
    return ownPrefix + random + checkLetters(random) + kind;
}

// A name of the program's own for a file a run left behind: one being
// written, or one being removed.
bool isLeftByARun(QStringView name)
{
    const qsizetype stem = ownPrefix.size() + randomLetters + 2;
    if (name.size() != stem + temporaryKind.size() || !name.startsWith(ownPrefix) ||
        !(name.endsWith(temporaryKind) || name.endsWith(removalKind)))
        return false;
    const QStringView random = name.sliced(ownPrefix.size(), randomLetters);
    for (const QChar letter : random)
        if (letter.unicode() > 0x7F ||
            !QByteArrayView(letters, letterCount).contains(static_cast<char>(letter.unicode())))
            return false;
    return name.sliced(ownPrefix.size() + randomLetters, 2) == checkLetters(random);
}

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

// Removes what runs killed in the middle left in the folder of prefix: the
// outputs they were writing (and, from a run on another system, files being
// removed). Only the program's own names, plain files, that no running
// program holds open: a live run keeps its file open, so the open here,
// which shares the file with no one, fails and the file stays. A file that
// cannot be removed is left; the run that found it does not depend on it.
void removeLeftByRuns(const QString &prefix)
{
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = systemPath(prefix + ownPrefix + u'*');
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
        const HeldFile file(::CreateFileW(systemPath(prefix + name).c_str(),
                                          DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        QString unused;
        if (!file.isOpen())
            continue;
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(file.handle, unused);
        if (info &&
            !(info->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            deleteThrough(file.handle);
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
}

// Attempts at a name of the program's own before giving up on the folder.
constexpr int ownNameAttempts = 100;

// An output is written to a file of the program's own name in the final
// name's folder. Only a commit that has written and flushed it moves it
// under the final name, so an older file of that name stays as it was until
// then. Its one handle stays open until the file has its final name: no
// other program can read or write the file meanwhile, and the open that
// another run's cleanup makes fails on it.
class DiskOutputFile : public OutputFile
{
public:
    explicit DiskOutputFile(const QString &path)
        : finalPath(systemPath(path)), prefix(folderPrefix(path))
    {
    }
    ~DiskOutputFile() override { discard(); }
    DiskOutputFile(const DiskOutputFile &) = delete;
    DiskOutputFile &operator=(const DiskOutputFile &) = delete;

    bool open()
    {
        // Refused now rather than after a whole pass: the move at the commit
        // would fail on these (on a read-only file it must, and not every
        // system's move refuses one).
        const DWORD older = ::GetFileAttributesW(finalPath.c_str());
        if (older == INVALID_FILE_ATTRIBUTES && !isNotFound(::GetLastError()))
            return fail(lastSystemReason());
        if (older != INVALID_FILE_ATTRIBUTES && (older & FILE_ATTRIBUTE_DIRECTORY))
            return fail(folderText());
        if (older != INVALID_FILE_ATTRIBUTES && (older & FILE_ATTRIBUTE_READONLY))
            return fail(readOnlyReason(olderFile));
        removeLeftByRuns(prefix);
        return createNamed();
    }

    bool write(qint64 position, const char *data, qint64 length) override
    {
        return gather.write(position - 1, data, length, systemWrite());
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
        // The handle shares the file for deletion, which a move needs, and
        // for nothing else. Without MOVEFILE_COPY_ALLOWED the move stays on
        // the volume, one step that replaces the older file; write-through
        // asks the system to return only once the move is on the disk.
        if (!::MoveFileExW(temporaryPath.c_str(), finalPath.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD code = ::GetLastError();
            return fail(code == ERROR_ACCESS_DENIED && isReadOnly(finalPath)
                            ? readOnlyReason(olderFile)
                            : systemReason(code));
        }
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

    QString errorString() const override { return error; }
    FileIdentity identity() const override { return placedIdentity; }

private:
    bool fail(const QString &reason)
    {
        error =
            reason.isEmpty() ? QCoreApplication::translate("DiskFiles", "Unknown error") : reason;
        return false;
    }

    bool createNamed()
    {
        for (int attempt = 0; attempt < ownNameAttempts; ++attempt) {
            const std::wstring candidate = systemPath(prefix + ownName(temporaryKind));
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

    bool writeAt(qint64 offset, const char *data, qint64 length)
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

    bool writeGathered() { return gather.flush(systemWrite()); }

    // What the gathered blocks are written with.
    struct SystemWrite {
        DiskOutputFile *file;
        bool operator()(qint64 offset, const char *data, qint64 length) const
        {
            return file->writeAt(offset, data, length);
        }
    };
    SystemWrite systemWrite() { return {this}; }

    std::wstring finalPath;
    QString prefix;
    std::wstring temporaryPath; // empty once the file has its final name
    HANDLE handle = INVALID_HANDLE_VALUE;
    QString error;
    FileIdentity placedIdentity;
    WriteGather gather;
};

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

// permissions is not used: the system keeps no permission bits, and the
// output gets the access list of its folder, as any new file there does.
std::unique_ptr<OutputFile> DiskFiles::openWrite(const QString &path, int permissions)
{
    Q_UNUSED(permissions);
    if (path.isEmpty() || path.endsWith(u'\\') || path.endsWith(u'/')) {
        lastError = folderText();
        return nullptr;
    }
    // The output would go under another name, perhaps another file's.
    if (!keepsItsName(path)) {
        lastError = QCoreApplication::translate(
            "DiskFiles", "The name ends in a dot or a space, which Windows drops");
        return nullptr;
    }
    auto file = std::make_unique<DiskOutputFile>(path);
    if (!file->open()) {
        lastError = file->errorString();
        return nullptr;
    }
    return file;
}

bool DiskFiles::remove(const QString &path, const FileIdentity &expected, const QString &output,
                       const FileIdentity &written)
{
    // The file under the name is opened, checked, and deleted through the
    // handle that was checked: the handle cannot come to mean another file,
    // so a file another program puts under the name after the check is never
    // the one deleted (the POSIX layer moves the name aside for this). While
    // it is open no program can open it to write, and one that has it open
    // to write makes this open fail. Only the system's own answer tells that
    // a file is gone.
    const auto failWith = [this](const QString &reason) {
        lastError = reason;
        return false;
    };
    const QString changed =
        QCoreApplication::translate("DiskFiles", "The file changed during the run; it was kept");
    const HeldFile held(::CreateFileW(systemPath(path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      0, nullptr));
    if (!held.isOpen() && !isNotFound(::GetLastError()))
        return failWith(lastSystemReason());
    QString reason;
    bool readOnly = false;
    if (held.isOpen()) {
        const std::optional<BY_HANDLE_FILE_INFORMATION> info = informationOf(held.handle, reason);
        if (!info)
            return failWith(reason);
        if (identityOf(*info) != expected)
            return failWith(changed);
        readOnly = (info->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    }

    // An output replaced or removed by another program is no copy of the
    // input: the input is then all there is. Opened for its attributes only,
    // which no program's sharing refuses; a folder opens too, and differs.
    std::optional<QString> outputChanged;
    const HeldFile placed(::CreateFileW(systemPath(output).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr));
    if (!placed.isOpen())
        outputChanged = lastSystemReason();
    else if (const auto found = informationOf(placed.handle, reason); !found)
        outputChanged = reason;
    else if (!sameFile(identityOf(*found), written))
        outputChanged =
            QCoreApplication::translate("DiskFiles", "The output changed during the run");
    if (!held.isOpen())
        return !outputChanged ||
               failWith(QCoreApplication::translate("DiskFiles", "%1; the input is gone")
                            .arg(*outputChanged));
    if (outputChanged)
        return failWith(
            QCoreApplication::translate("DiskFiles", "%1; the input was kept").arg(*outputChanged));

    // Gone once the last handle to it closes: this one, unless another
    // program that shares its deletion has it open too.
    if (deleteThrough(held.handle))
        return true;
    const DWORD code = ::GetLastError();
    return failWith(code == ERROR_ACCESS_DENIED && readOnly
                        ? readOnlyReason(QStringLiteral("the file"))
                        : systemReason(code));
}

QChar DiskFiles::separator() const
{
    return u'\\';
}

} // namespace vantrel
