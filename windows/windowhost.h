// The engine's host in the main window: a run goes on a worker thread, and
// what it tells reaches the window as queued signals, on the window's own
// thread, so that the window stays painted and answers Exit while the run
// goes on. The host touches no widget: the window paints what it is told.
#pragma once

#include "engine/mixengine.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;

namespace vantrel
{

class WindowHost : public QObject, public RunEvents
{
    Q_OBJECT

public:
    // Shows a modal box on the window's thread and returns its answer code.
    using ShowBox = std::function<int(const Message &)>;

    // showBox shows the run's boxes; the host waits for each answer.
    explicit WindowHost(ShowBox showBox);
    // Stops a run still going and waits for its thread.
    ~WindowHost() override;

    // Runs engine on request on a worker thread; finished follows its end,
    // by which time the run's copies of the password and its key are cleared.
    void start(MixEngine &engine, const RunRequest &request);
    bool running() const { return worker != nullptr; }
    // Ends the run in progress at its next piece.
    void stop() { stopAsked = true; }

    // Called on the worker thread.
    void tell(const Message &message) override;
    bool ask(const Message &question) override;
    void progressed(float value) override;
    void passFinished(const Pass &pass) override;
    void runFinished(const RunEnd &end) override;
    void passwordMissing() override;
    void verifyRefused() override;
    void passwordToRetype() override;
    bool stopRequested() const override { return stopAsked; }

signals:
    // Each reaches the window on its thread, in the order the run told it.
    // The bar's new value, 0 to 100.
    void barMoved(int value);
    // A pass before the last wrote output, the next pass's input, which the
    // input box shows as its own pass would.
    void nextInput(const QString &output);
    // The password box wants typing in; with selectAll, its whole text
    // selected for retyping.
    void passwordWanted(bool selectAll);
    // The verification box is to be typed again, from empty.
    void verifyEmptied();
    // The run is over, after everything it told.
    void finished();

private:
    // On the window's thread, after everything the run told before, waiting
    // until done (or until the host goes away).
    void await(const std::function<void()> &work);
    // The bar's updates: the latest value reaches the window at most about
    // sixty times a second, and always at the end of a pass.
    void offerBar(bool always);
    void forgetPassword();
    void ended();

    ShowBox showBox;

    QThread *worker = nullptr;
    // The run's request, read by the worker only. Its password and verify
    // are its own copies, not the boxes' shared texts, so clearing them
    // leaves the boxes as they are and no copy behind once the run is over.
    RunRequest request;
    std::atomic<bool> stopAsked = false;

    std::mutex waiting;
    std::condition_variable answered;
    bool abandoned = false;

    // The worker's own: the bar's value, the last one sent once a run is
    // over, and how often it may still be sent.
    int barValue = 0;
    bool barBehind = false;
    double barAllowance = 0;
    std::chrono::steady_clock::time_point barTime;
};

} // namespace vantrel
