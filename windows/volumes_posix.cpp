// The picker's volumes where there are no drive letters: the mounted file
// systems, the root folder first, and the working folder to start at.
#include "volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>

namespace vantrel
{

namespace
{

bool isRealFileSystem(const QStorageInfo &volume)
{
    if (volume.isRoot())
        return true;
    const QByteArray device = volume.device();
    // Block devices, and network shares ("host:/path", "//host/share").
    return device.startsWith("/dev/") || device.contains(":/") || device.startsWith("//");
}

Volume volumeOf(const QStorageInfo &storage)
{
    QString entry = storage.rootPath();
    if (!storage.name().isEmpty() && storage.name() != entry)
        entry += QStringLiteral(" [") + storage.name() + QLatin1Char(']');
    return {storage.rootPath(), entry};
}

Volume rootVolume()
{
    return {QDir::rootPath(), QDir::rootPath()};
}

// The root folder heads the list, once, mounted or not: in a container or a
// chroot "/" need not be a mount point, and its folders are there all the same.
QList<Volume> withRootFirst(const QList<Volume> &volumes)
{
    const auto isRoot = [](const Volume &volume) { return volume.rootPath == QDir::rootPath(); };
    QList<Volume> listed;
    std::copy_if(volumes.begin(), volumes.end(), std::back_inserter(listed),
                 [&](const Volume &volume) { return !isRoot(volume); });
    const auto mountedRoot = std::find_if(volumes.begin(), volumes.end(), isRoot);
    listed.prepend(mountedRoot != volumes.end() ? *mountedRoot : rootVolume());
    return listed;
}

} // namespace

QList<Volume> VolumeAccess::mounted() const
{
    QList<Volume> found;
    QStringList seen;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || !isRealFileSystem(storage) ||
            seen.contains(storage.rootPath()))
            continue;
        seen.append(storage.rootPath());
        found.append(volumeOf(storage));
    }
    std::sort(found.begin(), found.end(),
              [](const Volume &one, const Volume &other) { return one.rootPath < other.rootPath; });
    return found;
}

QList<Volume> VolumeAccess::volumes() const
{
    return withRootFirst(mounted());
}

bool VolumeAccess::canRead(const QString &rootPath) const
{
    const QFileInfo root(rootPath);
    return root.isDir() && root.isReadable() && root.isExecutable();
}

QString VolumeAccess::openingFolder(const QString &rootPath) const
{
    return rootPath;
}

VolumeAccess::Start VolumeAccess::start() const
{
    const QString folder = QDir::currentPath();
    // Where "/" is not a mount point, a folder on it lies on no mounted volume.
    const QStorageInfo storage(folder);
    return {folder,
            storage.isValid() && !storage.rootPath().isEmpty() ? volumeOf(storage) : rootVolume()};
}

} // namespace vantrel
