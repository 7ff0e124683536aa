// The disk layer's front, the same on every system: the contract of ByteFiles
// as the engine sees it, the checks of what it is given, and the verdicts of
// a removal. What each system does its own way lies behind disklayer.h, in
// diskfiles_posix.cpp and diskfiles_windows.cpp.
#include "diskfiles.h"
#include "disklayer.h"

#include <QDir>

#include <optional>

namespace vantrel
{

DiskFiles::DiskFiles() = default;
DiskFiles::~DiskFiles() = default;

bool DiskFiles::beginRun(const QString &input)
{
    endRun();
    std::shared_ptr<RunFolder> folder;
    if (!claimInput(input, folder, lastError))
        return false;
    if (!folder)
        return true; // the input check says what is wrong
    // What killed runs left is removed once per folder in a process, not
    // once per run: that is enough for what the removal is for (the names
    // and the space killed runs hold), no run depends on it, and a batch
    // would otherwise look for it once per file. What a run killed meanwhile
    // leaves, the next process removes.
    markCleaned(*folder, cleanedFolders.contains(folderKey(*folder)));
    run = std::move(folder);
    return true;
}

void DiskFiles::endRun()
{
    if (run && isCleaned(*run))
        cleanedFolders.insert(folderKey(*run));
    run.reset();
}

std::unique_ptr<InputFile> DiskFiles::openRead(const QString &path)
{
    if (path.isEmpty()) {
        lastError = QCoreApplication::translate("DiskFiles", "No file named");
        return nullptr;
    }
    if (nameOf(path).isEmpty()) {
        lastError = folderNotFileReason();
        return nullptr;
    }
    std::shared_ptr<RunFolder> folder = folderOfPath(run, path, lastError);
    if (!folder)
        return nullptr;
    return openInput(std::move(folder), path, lastError);
}

std::unique_ptr<OutputFile> DiskFiles::openWrite(const QString &path, int permissions)
{
    if (path.isEmpty() || isSeparator(path.back())) {
        lastError = folderNotFileReason();
        return nullptr;
    }
    if (!keepsOutputName(path, lastError))
        return nullptr;
    std::shared_ptr<RunFolder> folder = folderOfPath(run, path, lastError);
    if (!folder)
        return nullptr;
    return openOutput(std::move(folder), path, permissions, lastError);
}

bool DiskFiles::remove(const QString &path, const FileIdentity &expected, const QString &output,
                       const FileIdentity &written, Remains &remains)
{
    // The file under the name is opened and checked, then taken out of the
    // name's reach (moved aside, or held by a handle that cannot come to
    // mean another file), and only if what would go is still that file is
    // it removed: another program's file put under the name between a check
    // and a removal would otherwise go instead. Only the system's own answer
    // tells that a file is gone.
    remains = Remains();
    const QString changed =
        QCoreApplication::translate("DiskFiles", "The file changed during the run; it was kept");
    const std::shared_ptr<RunFolder> folder = folderOfPath(run, path, lastError);
    if (!folder)
        return false;
    QString reason;
    if (!stillNamed(*folder, reason))
        return failWith(lastError, reason);
    std::unique_ptr<HeldForRemoval> held;
    if (!holdForRemoval(folder, path, run, held, reason))
        return failWith(lastError, reason);
    if (held && held->identity() != expected)
        return failWith(lastError, changed);
    bool gone = false;
    if (held && !held->setAside(gone, reason)) {
        if (!gone)
            return failWith(lastError, reason);
        held.reset();
    }

    // An output replaced or removed by another program is no copy of the
    // input: the input is then all there is.
    std::optional<QString> outputChanged;
    FileIdentity placed;
    if (!identifyOutput(run, output, placed, reason))
        outputChanged = reason;
    else if (!sameFile(placed, written))
        outputChanged =
            QCoreApplication::translate("DiskFiles", "The output changed during the run");
    if (!held)
        return !outputChanged ||
               failWith(lastError, QCoreApplication::translate("DiskFiles", "%1; the input is gone")
                                       .arg(*outputChanged));

    if (outputChanged)
        reason =
            QCoreApplication::translate("DiskFiles", "%1; the input was kept").arg(*outputChanged);
    else if (const std::optional<FileIdentity> now = held->asideNow(reason); !now)
        ; // reason says why it cannot be looked at
    else if (!sameFile(*now, held->identity()))
        reason = changed;
    else if (held->removeNow(remains, reason))
        return true;
    // The file goes back under its name, unless another file has taken it
    // meanwhile: then it keeps a name that no run removes, and the message
    // gives it.
    return failWith(lastError, reason + held->putBack());
}

QChar DiskFiles::separator() const
{
    return QDir::separator();
}

} // namespace vantrel
