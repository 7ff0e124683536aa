// The engine's host in the main window: a run goes on a worker thread, and
// what it tells reaches the window on the window's own thread, so that the
// window stays painted and answers Exit while the run goes on.
#pragma once

#include "engine/mixengine.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class QLineEdit;
class QProgressBar;
class QThread;
class QWidget;

namespace vantrel
{

// Shows a modal box for a message and returns its answer code. The picker
// window and the level options use it too, so every box of the program looks
// the same.
int showMessage(QWidget *parent, const Message &message);

// The main window's boxes that a run reads from or writes to.
enum class Control { txtInput, txtPass, txtVerify };

// The object name the main window gives to a control.
QString controlName(Control control);

class WindowHost : public QObject, public RunEvents
{
    Q_OBJECT

public:
    // window holds every control of Control under its object name and a
    // progress bar named ProgressBar1; it must outlive this object.
    explicit WindowHost(QWidget &window);
    // Stops a run still going and waits for its thread.
    ~WindowHost() override;

    // Runs engine on request on a worker thread; finished follows its end,
    // by which time the run's copies of the password and its key are cleared.
    void start(MixEngine &engine, const RunRequest &request);
    bool running() const { return worker != nullptr; }
    // Ends the run in progress at its next piece.
    void stop() { stopAsked = true; }
    // Whether the run moved the focus to the password box.
    bool focusedPassword() const { return passwordFocused; }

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
    void finished();

private:
    // On the window's thread, in the order the run asked for them: without
    // waiting, or waiting until done (or until the host goes away).
    void post(std::function<void()> work);
    void await(const std::function<void()> &work);
    // The bar's updates: the latest value reaches the window at most about
    // sixty times a second, and always at the end of a pass.
    void offerBar(bool always);
    void focusPassword(bool selectAll);
    void forgetPassword();
    void ended();

    QWidget &window;
    QPointer<QLineEdit> input;
    QPointer<QLineEdit> password;
    QPointer<QLineEdit> verify;
    QPointer<QProgressBar> progressBar;

    QThread *worker = nullptr;
    // The run's request, read by the worker only. Its password and verify
    // are its own copies, not the boxes' shared texts, so clearing them
    // leaves the boxes as they are and no copy behind once the run is over.
    RunRequest request;
    std::atomic<bool> stopAsked = false;
    bool passwordFocused = false;

    std::mutex waiting;
    std::condition_variable answered;
    bool abandoned = false;

    // The worker's own: the bar's value and how often it may still be sent.
    int barValue = -1;
    bool barBehind = false;
    double barAllowance = 0;
    std::chrono::steady_clock::time_point barTime;
};

} // namespace vantrel
