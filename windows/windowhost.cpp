#include "windowhost.h"

#include "engine/shiftcipher.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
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

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::LayerQuestion:
        return QMessageBox::NoIcon;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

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

int showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(shownTitle(message));
    // Paths appear in some texts and must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(textLines(message));
    box.setIcon(iconOf(message.kind));

    if (message.buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return answerYes;
    }
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? answerYes : answerNo;
}

QString controlName(Control control)
{
    switch (control) {
    case Control::txtInput:
        return QStringLiteral("txtInput");
    case Control::txtPass:
        return QStringLiteral("txtPass");
    case Control::txtVerify:
        return QStringLiteral("txtVerify");
    }
    return {};
}

WindowHost::WindowHost(QWidget &window) : window(window)
{
    input = window.findChild<QLineEdit *>(controlName(Control::txtInput));
    password = window.findChild<QLineEdit *>(controlName(Control::txtPass));
    verify = window.findChild<QLineEdit *>(controlName(Control::txtVerify));
    progressBar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    Q_ASSERT_X(input && password && verify && progressBar, "WindowHost",
               "the window lacks a control");
}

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
    passwordFocused = false;
    barValue = progressBar->value();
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
    // Queued behind everything the run posted, so the window sees it last.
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

void WindowHost::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void WindowHost::await(const std::function<void()> &work)
{
    std::unique_lock lock(waiting);
    bool done = false;
    post([&] {
        work();
        const std::lock_guard doneLock(waiting);
        done = true;
        answered.notify_all();
    });
    answered.wait(lock, [&] { return done || abandoned; });
}

void WindowHost::tell(const Message &message)
{
    offerBar(true);
    await([&] { showMessage(&window, message); });
}

bool WindowHost::ask(const Message &question)
{
    offerBar(true);
    bool yes = false;
    await([&] { yes = showMessage(&window, question) == answerYes; });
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
    post([this, shown = barValue] {
        if (progressBar && shown != progressBar->value())
            progressBar->setValue(shown);
    });
}

void WindowHost::passFinished(const Pass &pass)
{
    offerBar(true);
    // The next pass reads its input from the box, as its own pass would.
    if (pass.number < pass.count)
        post([this, output = pass.output] {
            if (input)
                input->setText(output);
        });
}

void WindowHost::runFinished(const RunEnd &end)
{
    tell(end.message);
}

void WindowHost::passwordMissing()
{
    post([this] { focusPassword(false); });
}

void WindowHost::verifyRefused()
{
    post([this] {
        if (verify)
            verify->clear();
    });
}

void WindowHost::passwordToRetype()
{
    post([this] { focusPassword(true); });
}

void WindowHost::focusPassword(bool selectAll)
{
    if (!password)
        return;
    passwordFocused = true;
    // The run's controls are locked while it goes; the password is the box
    // the user has to come back to.
    password->setVisible(true);
    password->setEnabled(true);
    password->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        password->setSelection(0, static_cast<int>(password->text().size()));
}

} // namespace vantrel
