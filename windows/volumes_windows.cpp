// The picker's volumes on Windows: every drive letter in use, in order, with
// its label, and drive C's current folder to start at.
#include "volumes.h"

#include "host/filenames.h"

#include <QDir>

#include <string>

#include <windows.h>

#include <winnetwk.h>

namespace vantrel
{

namespace
{

// A drive with no medium must fail at once, without the system's own box
// asking for a disk.
class NoDiskPrompts
{
public:
    NoDiskPrompts() { ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous); }
    ~NoDiskPrompts() { ::SetThreadErrorMode(previous, nullptr); }
    NoDiskPrompts(const NoDiskPrompts &) = delete;
    NoDiskPrompts &operator=(const NoDiskPrompts &) = delete;

private:
    DWORD previous = 0;
};

// "C:/" as the system writes a drive's root: "C:\".
std::wstring systemRoot(const QString &rootPath)
{
    QString root = QDir::toNativeSeparators(rootPath);
    if (!root.endsWith(QLatin1Char('\\')))
        root += QLatin1Char('\\');
    return root.toStdWString();
}

bool isDriveRoot(const QString &rootPath)
{
    return rootPath.size() >= 2 && rootPath[0].isLetter() && rootPath[1] == QLatin1Char(':');
}

// What the list shows beside the letter: the volume's label, or for a
// network drive the share it stands for.
QString labelOf(const std::wstring &root)
{
    if (::GetDriveTypeW(root.c_str()) == DRIVE_REMOTE) {
        // The share as it was connected: asking the volume would wait on
        // the network, for as long as the server takes to answer or not.
        const std::wstring letter = root.substr(0, 2);
        std::wstring share(MAX_PATH, L'\0');
        DWORD length = static_cast<DWORD>(share.size());
        if (::WNetGetConnectionW(letter.c_str(), share.data(), &length) != NO_ERROR)
            return {};
        return QString::fromWCharArray(share.c_str());
    }
    // Fails for a drive with no medium, which then shows its letter alone.
    wchar_t name[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                 nullptr, 0))
        return {};
    return QString::fromWCharArray(name);
}

// Shown as "c: [SYSTEM]": the letter in small, as the list has always shown it.
Volume driveVolume(const std::wstring &root)
{
    QString entry = QString::fromStdWString(root.substr(0, 2)).toLower();
    const QString label = labelOf(root);
    if (!label.isEmpty())
        entry += QStringLiteral(" [") + label + QLatin1Char(']');
    return {QDir::fromNativeSeparators(QString::fromStdWString(root)), entry};
}

} // namespace

QList<Volume> VolumeAccess::mounted() const
{
    // "A:\", "C:\", ... each closed by a null, in the order of the letters;
    // a drive with no medium is among them.
    std::wstring roots(::GetLogicalDriveStringsW(0, nullptr), L'\0');
    const DWORD length = ::GetLogicalDriveStringsW(static_cast<DWORD>(roots.size()), roots.data());
    if (length == 0 || length >= roots.size())
        return {};
    roots.resize(length);
    const NoDiskPrompts quiet;
    QList<Volume> found;
    for (std::size_t at = 0; at < roots.size();) {
        const std::size_t end = roots.find(L'\0', at);
        found.append(driveVolume(roots.substr(at, end - at)));
        at = end + 1;
    }
    return found;
}

QList<Volume> VolumeAccess::volumes() const
{
    return mounted();
}

bool VolumeAccess::canRead(const QString &rootPath) const
{
    // Readable when its root folder can be listed; an empty drive lists
    // nothing, and that is no failure.
    const NoDiskPrompts quiet;
    const std::wstring pattern = systemRoot(rootPath) + L'*';
    WIN32_FIND_DATAW entry;
    const HANDLE listing = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                              FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    ::FindClose(listing);
    return true;
}

QString VolumeAccess::openingFolder(const QString &rootPath) const
{
    if (!isDriveRoot(rootPath))
        return rootPath;
    // "C:" alone names the drive's current folder: the working folder when
    // it is on that drive, else the one the system keeps for the drive (a
    // command prompt's "=C:" variable), else the root. A folder removed
    // since leaves the root.
    const NoDiskPrompts quiet;
    const QString folder = absoluteFilePath(rootPath.left(2));
    return isFolderPath(folder) ? folder : rootPath;
}

VolumeAccess::Start VolumeAccess::start() const
{
    const QString root = QStringLiteral("C:/");
    const QString folder = openingFolder(root);
    const NoDiskPrompts quiet;
    return {folder, driveVolume(systemRoot(root))};
}

} // namespace vantrel
