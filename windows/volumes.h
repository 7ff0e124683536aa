// The volumes the picker offers, where it opens, and whether a volume can be
// read: the platform's own, each platform in a source of its own
// (volumes_posix.cpp, volumes_windows.cpp).
#pragma once

#include <QList>
#include <QString>

namespace vantrel
{

struct Volume {
    QString rootPath; // where the volume is mounted, as QDir writes paths
    QString entry;    // how the drive list shows it
};

// A volume that cannot be read does not happen on demand, so a test stands
// in for it.
class VolumeAccess
{
public:
    virtual ~VolumeAccess() = default;

    // In the drive list's order: on Windows the drives by letter; elsewhere
    // the root folder first, mounted or not, then the mounted volumes.
    QList<Volume> volumes() const;
    virtual bool canRead(const QString &rootPath) const;
    // What the folder list opens when a volume is chosen: on Windows the
    // drive's current folder, elsewhere its root.
    QString openingFolder(const QString &rootPath) const;

    struct Start {
        QString folder;
        Volume volume; // the one that holds folder
    };
    // Where each opening of the picker starts: on Windows drive C's current
    // folder, elsewhere the working folder.
    Start start() const;

    // The system's own volumes.
    static const VolumeAccess &system()
    {
        static const VolumeAccess onThisMachine;
        return onThisMachine;
    }

protected:
    // The volumes as the system finds them, which volumes() arranges.
    virtual QList<Volume> mounted() const;
};

} // namespace vantrel
