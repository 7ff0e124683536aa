// Byte files on the local disk that fail one chosen operation the way a
// read-only folder, a full disk or a failing drive would, and record the order
// in which a run opens, commits and removes files.
#pragma once

#include "host/diskfiles.h"

#include <QFileInfo>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>

namespace vantrel::testing
{

enum class FileOperation { OpenRead, Read, OpenWrite, Write, Commit, Remove };

inline QString operationName(FileOperation operation)
{
    switch (operation) {
    case FileOperation::OpenRead:
        return QStringLiteral("openRead");
    case FileOperation::Read:
        return QStringLiteral("read");
    case FileOperation::OpenWrite:
        return QStringLiteral("openWrite");
    case FileOperation::Write:
        return QStringLiteral("write");
    case FileOperation::Commit:
        return QStringLiteral("commit");
    case FileOperation::Remove:
        return QStringLiteral("remove");
    }
    return {};
}

// Which operation fails and what the run did, shared by the files and their
// open handles.
struct FaultPlan {
    FileOperation operation = FileOperation::OpenRead;
    int occurrence = 0; // counted from 1 over the whole run; 0 fails nothing
    QString reason;

    bool fired = false;
    int operationsAfterFault = 0;
    // "commit a.MX1" and the like; reads and writes are counted, not listed.
    QStringList log;
    std::array<int, 6> seen{};

    // Notes one operation on path; true when it is the one to fail.
    bool fails(FileOperation done, const QString &path)
    {
        if (fired)
            ++operationsAfterFault;
        if (done != FileOperation::Read && done != FileOperation::Write)
            log.append(operationName(done) + u' ' + QFileInfo(path).fileName());
        const int count = ++seen[static_cast<std::size_t>(done)];
        if (occurrence > 0 && done == operation && count == occurrence) {
            fired = true;
            return true;
        }
        return false;
    }
};

class FaultyInputFile : public InputFile
{
public:
    FaultyInputFile(std::unique_ptr<InputFile> disk, FaultPlan &plan, QString path)
        : disk(std::move(disk)), plan(plan), path(std::move(path))
    {
    }

    qint64 size() const override { return disk->size(); }
    FileIdentity identity() const override { return disk->identity(); }
    int permissions() const override { return disk->permissions(); }

    bool read(qint64 position, char *buffer, qint64 length) override
    {
        if (plan.fails(FileOperation::Read, path)) {
            error = plan.reason;
            return false;
        }
        if (!disk->read(position, buffer, length)) {
            error = disk->errorString();
            return false;
        }
        return true;
    }

    bool unchanged() override
    {
        if (disk->unchanged())
            return true;
        error = disk->errorString();
        return false;
    }

    QString errorString() const override { return error; }

private:
    std::unique_ptr<InputFile> disk;
    FaultPlan &plan;
    QString path;
    QString error;
};

class FaultyOutputFile : public OutputFile
{
public:
    FaultyOutputFile(std::unique_ptr<OutputFile> disk, FaultPlan &plan, QString path)
        : disk(std::move(disk)), plan(plan), path(std::move(path))
    {
    }

    bool write(qint64 position, const char *data, qint64 length) override
    {
        if (plan.fails(FileOperation::Write, path)) {
            error = plan.reason;
            return false;
        }
        if (!disk->write(position, data, length)) {
            error = disk->errorString();
            return false;
        }
        return true;
    }

    // A failed commit leaves the disk output uncommitted, so dropping it
    // discards it as a failed close on a full disk would.
    bool commit() override
    {
        if (plan.fails(FileOperation::Commit, path)) {
            error = plan.reason;
            return false;
        }
        if (!disk->commit()) {
            error = disk->errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return error; }
    FileIdentity identity() const override { return disk->identity(); }

private:
    std::unique_ptr<OutputFile> disk;
    FaultPlan &plan;
    QString path;
    QString error;
};

class FaultyFiles : public ByteFiles
{
public:
    FaultPlan plan;

    void failAt(FileOperation operation, int occurrence, const QString &reason)
    {
        plan.operation = operation;
        plan.occurrence = occurrence;
        plan.reason = reason;
    }

    bool beginRun(const QString &input) override
    {
        if (disk.beginRun(input))
            return true;
        lastError = disk.errorString();
        return false;
    }
    void endRun() override { disk.endRun(); }

    std::unique_ptr<InputFile> openRead(const QString &path) override
    {
        if (plan.fails(FileOperation::OpenRead, path)) {
            lastError = plan.reason;
            return nullptr;
        }
        std::unique_ptr<InputFile> file = disk.openRead(path);
        if (!file) {
            lastError = disk.errorString();
            return nullptr;
        }
        return std::make_unique<FaultyInputFile>(std::move(file), plan, path);
    }

    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override
    {
        if (plan.fails(FileOperation::OpenWrite, path)) {
            lastError = plan.reason;
            return nullptr;
        }
        std::unique_ptr<OutputFile> file = disk.openWrite(path, permissions);
        if (!file) {
            lastError = disk.errorString();
            return nullptr;
        }
        return std::make_unique<FaultyOutputFile>(std::move(file), plan, path);
    }

    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written, Remains &remains) override
    {
        if (plan.fails(FileOperation::Remove, path)) {
            lastError = plan.reason;
            return false;
        }
        if (!disk.remove(path, expected, output, written, remains)) {
            lastError = disk.errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return lastError; }
    QChar separator() const override { return disk.separator(); }

    // The commits and removes of the run, in order.
    QStringList commitsAndRemoves() const
    {
        QStringList kept;
        for (const QString &entry : plan.log)
            if (entry.startsWith(operationName(FileOperation::Commit)) ||
                entry.startsWith(operationName(FileOperation::Remove)))
                kept.append(entry);
        return kept;
    }

private:
    DiskFiles disk;
    QString lastError;
};

} // namespace vantrel::testing
