// File names where the system keeps them in UTF-16: a name reaches the disk
// as the text holds it, with no 8-bit code page on the way.
#include "filenames.h"

#include <QDir>
#include <QUrl>

#include <string>

#include <windows.h>

#include <shellapi.h>

namespace vantrel
{

QStringList programArguments(int argc, char *argv[])
{
    // argv holds the ANSI code page's form, which loses every character
    // outside it; the system's own command line has them all.
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        return arguments;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

QString workingFolderText()
{
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(length, L'\0');
    const DWORD written = length ? ::GetCurrentDirectoryW(length, folder.data()) : 0;
    if (written == 0 || written >= length)
        return QDir::toNativeSeparators(QDir::currentPath());
    folder.resize(written);
    return QString::fromStdWString(folder);
}

bool isFolderPath(QStringView path)
{
    const std::wstring name = path.toString().toStdWString();
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

QString absoluteFilePath(const QString &path)
{
    // The system's own reading of the name: slashes become backslashes, "."
    // and ".." steps go, and "D:name" is taken from drive D's current folder,
    // as opening the file would take them.
    const std::wstring name = path.toStdWString();
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return QDir::toNativeSeparators(path);
        if (length < full.size()) {
            full.resize(length);
            return QString::fromStdWString(full);
        }
        // Too small: the length asked for includes the closing null.
        full.resize(length);
    }
}

QString localFilePath(const QUrl &url)
{
    // "file:///C:/a" gives "C:/a"; a share's "file://host/share/a" gives
    // "//host/share/a", which the system writes "\\host\share\a".
    return QDir::toNativeSeparators(url.toLocalFile());
}

} // namespace vantrel
