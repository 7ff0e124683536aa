#include "windowhost.h"

#include "engine/memorywipe.h"

#include <QThread>

#include <algorithm>

namespace vantrel
{

namespace
{

// The bar may be sent a few updates at once, so the first pieces of a pass
// show one by one, and then about sixty a second: a person sees no more, and
// every update paints the bar at once.
constexpr double barBurst = 8;
constexpr double barUpdatesPerSecond = 60;

// Characters of their own, so that clearing them touches no other text.
QString ownCopy(const QString &text)
{
    return QString(text.constData(), text.size());
}

// In place, even while the engine's copy of the request still shares them.
void wipe(QString &text)
{
    if (!text.isEmpty())
        wipeMemory(const_cast<QChar *>(text.constData()),
                   static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text = QString();
}

} // namespace

WindowHost::WindowHost(ShowBox showBox) : showBox(std::move(showBox)) {}

WindowHost::~WindowHost()
{
    if (!worker)
        return;
    stopAsked = true;
    {
        // A question the window will never answer now must not hold the run.
        const std::lock_guard lock(waiting);
        abandoned = true;
    }
    answered.notify_all();
    worker->wait();
    delete worker;
}

void WindowHost::start(MixEngine &engine, const RunRequest &asked)
{
    Q_ASSERT(!worker);
    request = asked;
    request.password = ownCopy(asked.password);
    request.verify = ownCopy(asked.verify);
    stopAsked = false;
    barBehind = false;
    barAllowance = barBurst;
    barTime = std::chrono::steady_clock::now();
    // The request stays here rather than in the thread's function, which
    // would keep a copy of it until the thread is deleted.
    worker = QThread::create([this, &engine] {
        engine.cmdMix_Click(request);
        engine.forgetKey();
        forgetPassword();
        offerBar(true);
    });
    // Queued behind everything the run told, so the window sees it last.
    connect(worker, &QThread::finished, this, &WindowHost::ended, Qt::QueuedConnection);
    worker->start();
}

void WindowHost::forgetPassword()
{
    wipe(request.password);
    wipe(request.verify);
}

void WindowHost::ended()
{
    worker->wait();
    delete worker;
    worker = nullptr;
    emit finished();
}

void WindowHost::await(const std::function<void()> &work)
{
    std::unique_lock lock(waiting);
    bool done = false;
    // Queued like the signals emitted before it, so it comes after them.
    QMetaObject::invokeMethod(
        this,
        [&] {
            work();
            const std::lock_guard doneLock(waiting);
            done = true;
            answered.notify_all();
        },
        Qt::QueuedConnection);
    answered.wait(lock, [&] { return done || abandoned; });
}

void WindowHost::tell(const Message &message)
{
    offerBar(true);
    await([&] { showBox(message); });
}

bool WindowHost::ask(const Message &question)
{
    offerBar(true);
    bool yes = false;
    await([&] { yes = showBox(question) == answerYes; });
    return yes;
}

void WindowHost::progressed(float value)
{
    // The engine keeps the value within the bar's range. Called for every
    // byte of a small file: only a change costs anything.
    const int shown = static_cast<int>(value);
    if (shown == barValue)
        return;
    barValue = shown;
    barBehind = true;
    offerBar(false);
}

void WindowHost::offerBar(bool always)
{
    if (!barBehind)
        return;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> since = now - barTime;
    barTime = now;
    barAllowance = std::min(barBurst, barAllowance + since.count() * barUpdatesPerSecond);
    if (!always && barAllowance < 1)
        return;
    barAllowance = std::max(0.0, barAllowance - 1);
    barBehind = false;
    emit barMoved(barValue);
}

void WindowHost::passFinished(const Pass &pass)
{
    offerBar(true);
    if (pass.number < pass.count)
        emit nextInput(pass.output);
}

void WindowHost::runFinished(const RunEnd &end)
{
    tell(end.message);
}

void WindowHost::passwordMissing()
{
    emit passwordWanted(false);
}

void WindowHost::verifyRefused()
{
    emit verifyEmptied();
}

void WindowHost::passwordToRetype()
{
    emit passwordWanted(true);
}

} // namespace vantrel
