// The disk layer: byte files on the machine the program runs on. Its front,
// the same on every system, is diskfiles.cpp; what each system does its own
// way is in diskfiles_posix.cpp and diskfiles_windows.cpp (see disklayer.h).
#pragma once

#include "hostservices.h"

#include <memory>
#include <set>
#include <utility>

namespace vantrel
{

// The folder a run works in, held open; each system defines its own.
struct RunFolder;

// Byte files on the local disk: outputs are written beside their final name
// and moved into place when complete.
class DiskFiles : public ByteFiles
{
public:
    DiskFiles();
    ~DiskFiles() override;
    DiskFiles(const DiskFiles &) = delete;
    DiskFiles &operator=(const DiskFiles &) = delete;

    bool beginRun(const QString &input) override;
    void endRun() override;
    std::unique_ptr<InputFile> openRead(const QString &path) override;
    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override;
    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written, Remains &remains) override;
    QString errorString() const override { return lastError; }
    QChar separator() const override;

private:
    std::shared_ptr<RunFolder> run;
    // The folders, by device and number, where this object has removed what
    // killed runs left.
    std::set<std::pair<quint64, quint64>> cleanedFolders;
    QString lastError;
};

} // namespace vantrel
