// The disk layer: byte files on the machine the program runs on, one source
// per system (diskfiles.cpp, diskfiles_windows.cpp).
#pragma once

#include "hostservices.h"

namespace vantrel
{

// Byte files on the local disk: outputs are written beside their final name
// and moved into place when complete.
class DiskFiles : public ByteFiles
{
public:
    std::unique_ptr<InputFile> openRead(const QString &path) override;
    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override;
    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written) override;
    QString errorString() const override { return lastError; }
    QChar separator() const override;

private:
    QString lastError;
};

} // namespace vantrel
