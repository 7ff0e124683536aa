// The host services for a run started from the command line: what the run
// tells becomes lines on standard error, its questions are asked on the
// terminal, its progress is a bar on standard error when that is a terminal,
// and its completion a line on standard output.
#pragma once

#include "terminal.h"

#include "host/diskfiles.h"
#include "host/hostservices.h"

#include <optional>

namespace vantrel::cli
{

class ConsoleHost : public RunEvents
{
public:
    // answer: the answer to the layer questions; ask on the terminal when empty.
    ConsoleHost(const Terminal &terminal, std::optional<bool> answer, bool showProgress);

    // Starts the report of a run on input.
    void startRun(const QString &input);
    // True when the run finished, with its completion line.
    bool finished() const { return doneShown; }

    void tell(const Message &message) override;
    bool ask(const Message &question) override;
    void passStarted(const Pass &pass) override;
    void progressed(float value) override;
    void runFinished(const RunEnd &end) override;

private:
    bool askLayerQuestion(const Message &message);
    void drawProgress(int percent);
    void clearProgress();

    const Terminal &terminal;
    std::optional<bool> answer;
    bool showProgress;

    QString runInput;
    bool doneShown = false;

    Pass shownPass; // the pass the bar shows
    int shownPercent = -1;
    qsizetype shownWidth = 0; // characters of the bar on the screen
};

// Disk files that refuse every operation once a signal has come, so the run
// in progress stops as after a failure: the engine then discards the output
// it was writing and deletes nothing more.
class InterruptibleFiles : public ByteFiles
{
public:
    bool beginRun(const QString &input) override;
    void endRun() override;
    std::unique_ptr<InputFile> openRead(const QString &path) override;
    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override;
    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written, Remains &remains) override;
    QString errorString() const override;
    QChar separator() const override { return disk.separator(); }

private:
    bool refused();

    DiskFiles disk;
    QString refusal;
};

} // namespace vantrel::cli
