// File names where the system keeps them as bytes.
#include "filenames.h"

#include <QDir>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel
{

QStringList programArguments(int argc, char *argv[])
{
    // QCoreApplication::arguments() would replace the bytes of a file name
    // that is not UTF-8; their text here gives the disk the same bytes back.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(fileNameText(argv[i]));
    return arguments;
}

QString workingFolderText()
{
    char *bytes = ::getcwd(nullptr, 0);
    if (!bytes)
        return QDir::currentPath();
    const QString folder = fileNameText(bytes);
    std::free(bytes);
    return folder;
}

bool isFolderPath(QStringView path)
{
    struct stat info {
    };
    return ::stat(fileNameBytes(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace vantrel
