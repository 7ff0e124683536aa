// File names where the system keeps them as bytes.
#include "filenames.h"

#include <QDir>
#include <QUrl>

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
    struct stat info{};
    return ::stat(fileNameBytes(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Made absolute against the working folder, with "." steps and doubled
// separators dropped. ".." steps stay: through a linked folder they lead
// elsewhere than a shortened path would.
QString absoluteFilePath(const QString &path)
{
    const QString absolute =
        path.startsWith(QLatin1Char('/')) ? path : workingFolderText() + QLatin1Char('/') + path;
    const QStringList steps = absolute.split(QLatin1Char('/'));
    QStringList kept;
    for (const QString &step : steps)
        if (!step.isEmpty() && step != QLatin1String("."))
            kept.append(step);
    return QLatin1Char('/') + kept.join(QLatin1Char('/'));
}

// toLocalFile() decodes the path's escaped bytes as UTF-8 and replaces those
// that are not; QUrl keeps them escaped, so they are taken from there.
QString localFilePath(const QUrl &url)
{
    // No name here reaches another host's file: its path is a path on that
    // host, and taken as one of this machine's it would name another file.
    // "localhost" is this machine (QUrl has made the host lower case).
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return {};
    return fileNameText(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace vantrel
