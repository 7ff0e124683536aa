#include "hostservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

class DiskInputFile : public InputFile
{
public:
    explicit DiskInputFile(const QString &path) : file(path) {}

    bool open()
    {
        // A folder opens for reading on some systems, and a pipe would hold
        // the window until something writes to it: only plain files are mixed.
        const QFileInfo info(file.fileName());
        if (info.exists() && !info.isFile()) {
            error =
                info.isDir() ? QStringLiteral("Is a folder") : QStringLiteral("Not a regular file");
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return false;
        }
        return takeSize();
    }

    qint64 size() const override { return fileLength; }

    bool read(qint64 position, char *buffer, qint64 length) override
    {
        // A byte-at-a-time walk would pay QFile's whole read path for every
        // byte, so short reads are served from a block read ahead.
        if (length >= shortLimit)
            return readAt(position, buffer, length);
        const qint64 offset = position - 1;
        if (offset < aheadStart || offset + length > aheadStart + aheadLength) {
            ahead.resize(shortLimit);
            if (file.pos() != offset && !file.seek(offset)) {
                error = file.errorString();
                return false;
            }
            const qint64 got = file.read(ahead.data(), shortLimit);
            aheadStart = offset;
            aheadLength = std::max<qint64>(got, 0);
            if (aheadLength < length) {
                error = got < 0 ? file.errorString()
                                : QStringLiteral("The file is shorter than expected");
                return false;
            }
        }
        std::memcpy(buffer, ahead.data() + (offset - aheadStart), static_cast<std::size_t>(length));
        return true;
    }

    QString errorString() const override { return error; }

private:
    // QFile reports a size it cannot find as 0, which would make an empty
    // output of a full file: the size is taken here and checked.
    bool takeSize()
    {
#ifdef Q_OS_UNIX
        struct stat info {
        };
        if (::fstat(file.handle(), &info) != 0) {
            error = systemReason(errno);
            return false;
        }
        fileLength = info.st_size;
#else
        fileLength = file.size();
#endif
        return true;
    }

    bool readAt(qint64 position, char *buffer, qint64 length)
    {
        // Seeking drops the read buffer, so only seek when the walk jumps.
        if (file.pos() != position - 1 && !file.seek(position - 1)) {
            error = file.errorString();
            return false;
        }
        const qint64 got = file.read(buffer, length);
        if (got != length) {
            error =
                got < 0 ? file.errorString() : QStringLiteral("The file is shorter than expected");
            return false;
        }
        return true;
    }

    QFile file;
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
    if (::fdatasync(handle) != 0)
        return systemReason(errno);
#elif defined(Q_OS_UNIX)
    if (::fsync(handle) != 0)
        return systemReason(errno);
#else
    Q_UNUSED(handle);
#endif
    return std::nullopt;
}

// Makes a rename inside the folder survive a power cut; the reason when it
// cannot.
std::optional<QString> syncFolder(const QString &filePath)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    std::optional<QString> failure;
    if (::fsync(fd) != 0)
        failure = systemReason(errno);
    // A folder opened only to sync it has nothing to lose at close.
    ::close(fd);
    return failure;
#else
    Q_UNUSED(filePath);
    return std::nullopt;
#endif
}

class DiskOutputFile : public OutputFile
{
public:
    explicit DiskOutputFile(const QString &path) : file(path) {}

    bool open()
    {
        // Unbuffered: every write reaches the system at once and its failure
        // is seen there, not later in a flush whose result QSaveFile drops.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            error = file.errorString();
            return false;
        }
        return true;
    }

    bool write(qint64 position, const char *data, qint64 length) override
    {
        // A byte-at-a-time walk would pay QSaveFile's whole write path for
        // every byte, so runs of short writes are gathered and passed on together.
        if (length >= shortLimit)
            return writeGathered() && writeAt(position, data, length);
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

    // QSaveFile's commit neither reports a failed sync nor, after a failed
    // buffered write, always fails: each step is checked here before it.
    bool commit() override
    {
        if (!writeGathered())
            return false;
        if (!file.flush() || file.error() != QFileDevice::NoError) {
            error = file.errorString();
            return false;
        }
        if (const std::optional<QString> failure = syncData(file.handle())) {
            error = *failure;
            return false;
        }
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        if (const std::optional<QString> failure = syncFolder(file.fileName())) {
            error = *failure;
            return false;
        }
        return true;
    }

    QString errorString() const override { return error; }

private:
    bool writeAt(qint64 position, const char *data, qint64 length)
    {
        if (file.pos() != position - 1 && !file.seek(position - 1)) {
            error = file.errorString();
            return false;
        }
        if (file.write(data, length) != length) {
            error = file.errorString();
            return false;
        }
        return true;
    }

    bool writeGathered()
    {
        if (gathered.empty())
            return true;
        const bool written =
            writeAt(gatheredStart + 1, gathered.data(), static_cast<qint64>(gathered.size()));
        gathered.clear();
        return written;
    }

    QSaveFile file; // dropped without commit, it removes its temporary file
    QString error;
    std::vector<char> gathered; // short writes not yet handed to file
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
    if (path.isEmpty() || path.endsWith(separator()) || QFileInfo(path).isDir()) {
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
#ifdef Q_OS_UNIX
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    lastError = systemReason(errno);
    return false;
#else
    QFile file(path);
    if (file.remove())
        return true;
    lastError = file.errorString();
    return false;
#endif
}

QChar DiskFiles::separator() const
{
    return QDir::separator();
}

} // namespace vantrel
