#include "consolehost.h"

#include "platform.h"

#include "engine/mixengine.h"
#include "host/filenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace vantrel::cli
{

namespace
{

constexpr int barCells = 20;

// A file name shown comes out with its own bytes, UTF-8 or not.
void put(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = fileNameBytes(text);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// A box's text breaks its lines with carriage returns.
QString consoleLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

QString titleOf(const Message &message)
{
    return message.title.isEmpty() ? applicationTitle : message.title;
}

// The reason a file operation gives once a signal has come.
QString interruptedReason()
{
    return QCoreApplication::translate("ConsoleHost", "Interrupted");
}

class InterruptibleInput : public InputFile
{
public:
    explicit InterruptibleInput(std::unique_ptr<InputFile> file) : file(std::move(file)) {}
    qint64 size() const override { return file->size(); }
    FileIdentity identity() const override { return file->identity(); }
    int permissions() const override { return file->permissions(); }
    bool read(qint64 position, char *buffer, qint64 length) override
    {
        interrupted = interruptingSignal() != 0;
        return !interrupted && file->read(position, buffer, length);
    }
    QString errorString() const override
    {
        return interrupted ? interruptedReason() : file->errorString();
    }

private:
    std::unique_ptr<InputFile> file;
    bool interrupted = false;
};

// Dropped without a commit, the output leaves nothing under its name.
class InterruptibleOutput : public OutputFile
{
public:
    explicit InterruptibleOutput(std::unique_ptr<OutputFile> file) : file(std::move(file)) {}
    bool write(qint64 position, const char *data, qint64 length) override
    {
        interrupted = interruptingSignal() != 0;
        return !interrupted && file->write(position, data, length);
    }
    bool commit() override
    {
        interrupted = interruptingSignal() != 0;
        return !interrupted && file->commit();
    }
    QString errorString() const override
    {
        return interrupted ? interruptedReason() : file->errorString();
    }
    FileIdentity identity() const override { return file->identity(); }

private:
    std::unique_ptr<OutputFile> file;
    bool interrupted = false;
};

} // namespace

ConsoleUserInterface::ConsoleUserInterface(const Terminal &terminal, const RunSettings &settings,
                                           bool showProgress)
    : terminal(terminal), settings(settings), showProgress(showProgress)
{
}

void ConsoleUserInterface::startRun(const QString &input, const QString &password,
                                    const QString &verify)
{
    texts[Control::txtInput] = input;
    texts[Control::txtPass] = password;
    texts[Control::txtVerify] = verify;
    texts[Control::cmbMulti] = settings.passCount;
    checks[Control::chkDelete] = settings.autoDelete ? 1 : 0;
    checks[Control::chkFlush] = 0;
    runInput = input;
    doneShown = false;
    passInput.clear();
    passNumber = 0;
    shownPercent = -1;
}

void ConsoleUserInterface::forgetPassword()
{
    texts.remove(Control::txtPass);
    texts.remove(Control::txtVerify);
}

int ConsoleUserInterface::message(const Message &message)
{
    clearProgress();
    if (message.title == completionTitle() && message.buttons == Buttons::Ok) {
        doneShown = true;
        const QString output = run ? run->newname : QString();
        put(stdout, runInput + QStringLiteral(" -> ") + output + QStringLiteral(": ") +
                        message.text + u'\n');
        return answerYes;
    }
    if (message.kind == MessageKind::LayerQuestion && message.buttons == Buttons::YesNo)
        return askLayerQuestion(message);

    put(stderr, runInput + QStringLiteral(": ") + titleOf(message) + u'\n' +
                    consoleLines(message.text) + u'\n');
    // No other question reaches a console run; No is the answer that changes nothing.
    return message.buttons == Buttons::Ok ? answerYes : answerNo;
}

int ConsoleUserInterface::askLayerQuestion(const Message &message)
{
    const QString heading = runInput + QStringLiteral(": ") + titleOf(message) + u'\n';
    const QString question = consoleLines(message.text);
    if (settings.answer) {
        if (*settings.answer)
            return answerYes;
        put(stderr, heading + question + u' ' +
                        QCoreApplication::translate("ConsoleHost", "No (answered by --no)") +
                        u'\n');
        return answerNo;
    }
    if (!terminal.available()) {
        put(stderr, heading + question + u' ' +
                        QCoreApplication::translate("ConsoleHost",
                                                    "No: there is no terminal to ask on; in a "
                                                    "script, answer with --yes or --no") +
                        u'\n');
        return answerNo;
    }
    terminal.write(fileNameBytes(heading));
    return terminal.askYesNo(question).value_or(false) ? answerYes : answerNo;
}

void ConsoleUserInterface::setProgress(float value)
{
    if (!showProgress || !run)
        return;
    const int percent = std::clamp(static_cast<int>(value), 0, 100);
    // The engine sets the bar to 0 between passes and when a run ends.
    if (percent == 0) {
        clearProgress();
        return;
    }
    if (run->filename != passInput) {
        passInput = run->filename;
        ++passNumber;
        shownPercent = -1;
    }
    if (percent != shownPercent)
        drawProgress(percent);
}

void ConsoleUserInterface::drawProgress(int percent)
{
    // A line wider than the terminal wraps, and the carriage return then
    // cannot take it back: the bar gives way first, then the name's start.
    const qsizetype width = terminalColumns(standardError) - 1;
    const QString count = QCoreApplication::translate("ConsoleHost", "  pass %1 of %2  ")
                              .arg(passNumber)
                              .arg(std::max<int>(run->multi, 1));
    const QString percentText = QStringLiteral(" %1%").arg(percent, 3);
    constexpr qsizetype nameKept = 12;
    const qsizetype cells = std::clamp<qsizetype>(
        width - nameKept - count.size() - 2 - percentText.size(), 0, barCells);
    QString tail = count;
    if (cells > 0) {
        const qsizetype filled = percent * cells / 100;
        tail += u'[' + QString(filled, u'#') + QString(cells - filled, u' ') + u']';
    }
    tail += percentText;
    QString name = fileNamePart(passInput);
    const qsizetype room = width - tail.size();
    if (name.size() > room)
        name = room > 3 ? QStringLiteral("...") + name.right(room - 3) : QString();
    QString line = name + tail;
    if (line.size() > width)
        line = line.right(std::max<qsizetype>(width, 0));

    QString shown = u'\r' + line;
    if (line.size() < shownWidth)
        shown += QString(shownWidth - line.size(), u' ') + u'\r' + line;
    put(stderr, shown);
    shownWidth = line.size();
    shownPercent = percent;
}

void ConsoleUserInterface::clearProgress()
{
    if (shownWidth == 0)
        return;
    put(stderr, u'\r' + QString(shownWidth, u' ') + u'\r');
    shownWidth = 0;
    shownPercent = -1;
}

bool InterruptibleFiles::refused()
{
    if (interruptingSignal() == 0)
        return false;
    refusal = interruptedReason();
    return true;
}

std::unique_ptr<InputFile> InterruptibleFiles::openRead(const QString &path)
{
    if (refused())
        return nullptr;
    refusal.clear();
    std::unique_ptr<InputFile> file = disk.openRead(path);
    return file ? std::make_unique<InterruptibleInput>(std::move(file)) : nullptr;
}

std::unique_ptr<OutputFile> InterruptibleFiles::openWrite(const QString &path, int permissions)
{
    if (refused())
        return nullptr;
    refusal.clear();
    std::unique_ptr<OutputFile> file = disk.openWrite(path, permissions);
    return file ? std::make_unique<InterruptibleOutput>(std::move(file)) : nullptr;
}

bool InterruptibleFiles::remove(const QString &path, const FileIdentity &expected,
                                const QString &output, const FileIdentity &written)
{
    if (refused())
        return false;
    refusal.clear();
    return disk.remove(path, expected, output, written);
}

QString InterruptibleFiles::errorString() const
{
    return refusal.isEmpty() ? disk.errorString() : refusal;
}

} // namespace vantrel::cli
