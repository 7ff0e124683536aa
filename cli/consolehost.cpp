#include "consolehost.h"

#include "platform.h"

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
    bool unchanged() override { return file->unchanged(); }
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

ConsoleHost::ConsoleHost(const Terminal &terminal, std::optional<bool> answer, bool showProgress)
    : terminal(terminal), answer(answer), showProgress(showProgress)
{
}

void ConsoleHost::startRun(const QString &input)
{
    runInput = input;
    doneShown = false;
    shownPass = Pass();
    shownPercent = -1;
}

void ConsoleHost::runFinished(const RunEnd &end)
{
    clearProgress();
    doneShown = true;
    put(stdout, runInput + QStringLiteral(" -> ") + end.output + QStringLiteral(": ") +
                    end.message.text + u'\n');
}

void ConsoleHost::tell(const Message &message)
{
    clearProgress();
    put(stderr,
        runInput + QStringLiteral(": ") + shownTitle(message) + u'\n' + textLines(message) + u'\n');
}

bool ConsoleHost::ask(const Message &question)
{
    clearProgress();
    if (question.kind == MessageKind::LayerQuestion)
        return askLayerQuestion(question);
    // No other question reaches a console run; No is the answer that changes nothing.
    tell(question);
    return false;
}

bool ConsoleHost::askLayerQuestion(const Message &message)
{
    const QString heading = runInput + QStringLiteral(": ") + shownTitle(message) + u'\n';
    const QString question = textLines(message);
    if (answer) {
        if (*answer)
            return true;
        put(stderr, heading + question + u' ' +
                        QCoreApplication::translate("ConsoleHost", "No (answered by --no)") +
                        u'\n');
        return false;
    }
    if (!terminal.available()) {
        put(stderr, heading + question + u' ' +
                        QCoreApplication::translate("ConsoleHost", noQuestionPrompt) + u'\n');
        return false;
    }
    terminal.write(fileNameBytes(heading));
    return terminal.askYesNo(question).value_or(false);
}

void ConsoleHost::passStarted(const Pass &pass)
{
    shownPass = pass;
    shownPercent = -1;
}

void ConsoleHost::progressed(float value)
{
    if (!showProgress)
        return;
    const int percent = std::clamp(static_cast<int>(value), 0, 100);
    // The engine sets the bar to 0 between passes and when a run ends.
    if (percent == 0) {
        clearProgress();
        return;
    }
    if (percent != shownPercent)
        drawProgress(percent);
}

void ConsoleHost::drawProgress(int percent)
{
    // A line wider than the terminal wraps, and the carriage return then
    // cannot take it back: the bar gives way first, then the name's start.
    const qsizetype width = terminalColumns(standardError) - 1;
    const QString count = QCoreApplication::translate("ConsoleHost", "  pass %1 of %2  ")
                              .arg(shownPass.number)
                              .arg(shownPass.count);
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
    QString name = fileNamePart(shownPass.input);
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

void ConsoleHost::clearProgress()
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

bool InterruptibleFiles::beginRun(const QString &input)
{
    refusal.clear();
    return disk.beginRun(input);
}

void InterruptibleFiles::endRun()
{
    disk.endRun();
}

bool InterruptibleFiles::remove(const QString &path, const FileIdentity &expected,
                                const QString &output, const FileIdentity &written,
                                Remains &remains)
{
    if (refused())
        return false;
    refusal.clear();
    return disk.remove(path, expected, output, written, remains);
}

QString InterruptibleFiles::errorString() const
{
    return refusal.isEmpty() ? disk.errorString() : refusal;
}

} // namespace vantrel::cli
