// The host services for a run started from the command line: the main
// window's controls become values set before each run, boxes become lines on
// standard error or questions on the terminal, and the progress bar a line
// on standard error when that is a terminal.
#pragma once

#include "terminal.h"

#include "engine/runstate.h"
#include "host/hostservices.h"

#include <QMap>

#include <optional>

namespace vantrel::cli
{

// What a run takes from the command line, as a user fills the window's
// controls before pressing the action button.
struct RunSettings {
    QString passCount = QStringLiteral("1");
    bool autoDelete = false;
    std::optional<bool> answer; // the answer to the layer questions; ask when empty
};

class ConsoleUserInterface : public UserInterface
{
public:
    ConsoleUserInterface(const Terminal &terminal, const RunSettings &settings, bool showProgress);

    // The run state whose names the completion line and the progress bar show.
    void watch(const RunState &state) { run = &state; }

    // Fills the controls for a run on input; the password strings are shared,
    // not copied.
    void startRun(const QString &input, const QString &password, const QString &verify);
    // True when the run ended with its completion message.
    bool finished() const { return doneShown; }
    // Drops the controls' references to the password.
    void forgetPassword();

    int message(const Message &message) override;
    QString text(Control control) const override { return texts.value(control); }
    void setText(Control control, const QString &text) override { texts[control] = text; }
    int checkState(Control control) const override { return checks.value(control); }
    // Text boxes have no place on a console.
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setFocus(Control) override {}
    void setSelection(Control, int, int) override {}
    void setProgress(float value) override;

private:
    int askLayerQuestion(const Message &message);
    void drawProgress(int percent);
    void clearProgress();

    const Terminal &terminal;
    RunSettings settings;
    bool showProgress;
    const RunState *run = nullptr;

    QMap<Control, QString> texts;
    QMap<Control, int> checks;
    QString runInput;
    bool doneShown = false;

    QString passInput; // the input of the pass the bar shows
    int passNumber = 0;
    int shownPercent = -1;
    qsizetype shownWidth = 0; // characters of the bar on the screen
};

// Disk files that refuse every operation once a signal has come, so the run
// in progress stops as after a failure: the engine then discards the output
// it was writing and deletes nothing more.
class InterruptibleFiles : public ByteFiles
{
public:
    std::unique_ptr<InputFile> openRead(const QString &path) override;
    std::unique_ptr<OutputFile> openWrite(const QString &path, int permissions) override;
    bool remove(const QString &path, const FileIdentity &expected, const QString &output,
                const FileIdentity &written) override;
    QString errorString() const override;
    QChar separator() const override { return disk.separator(); }

private:
    bool refused();

    DiskFiles disk;
    QString refusal;
};

} // namespace vantrel::cli
