// The host services for a run started from the command line: what the run
// tells becomes lines on standard error, its questions are asked on the
// terminal, its progress is a bar on standard error when that is a terminal,
// and its completion a line on standard output. A signal stops the run at its
// next piece, pass or deletion, told as the failure of what it left undone.
#pragma once

#include "terminal.h"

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
    bool stopRequested() const override;
    void runStopped(const RunStop &stop) override;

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

} // namespace vantrel::cli
