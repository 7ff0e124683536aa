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
    // Flushed at once, so that lines on standard output keep their place among those on standard
    // error when both go to one terminal or file.
    std::fflush(stream);
}

// Why a run stopped once a signal has come.
QString interruptedReason()
{
    return QCoreApplication::translate("ConsoleHost", "Interrupted");
}

} // namespace

// Keeps a reference to the terminal, which must outlive the host; runCommand declares it first for
// that.
ConsoleHost::ConsoleHost(const Terminal &terminal, std::optional<bool> answer, bool showProgress)
    : terminal(terminal), answer(answer), showProgress(showProgress)
{
}

void ConsoleHost::startRun(const QString &input)
{
    runInput = input;
    // Without this reset, a run that stops after one that finished would still count as finished.
    // shownWidth is left alone, since it describes the screen and not the run.
    doneShown = false;
    shownPass = Pass();
    shownPercent = -1;
}

void ConsoleHost::runFinished(const RunEnd &end)
{
    // Standard output may be the same terminal, where the line would otherwise start behind the
    // bar.
    clearProgress();
    doneShown = true;
    put(stdout, runInput + QStringLiteral(" -> ") + end.output + QStringLiteral(": ") +
                    end.message.text + u'\n');
}

bool ConsoleHost::stopRequested() const
{
    return interruptingSignal() != 0;
}

void ConsoleHost::runStopped(const RunStop &stop)
{
    // As a failure of the operation left undone, which the run drops as it
    // drops one that failed.
    tell(stopMessage(stop, interruptedReason()));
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
    // No real percentage equals -1, so the new pass draws its first value even if the last pass
    // stopped at the same one.
    shownPercent = -1;
}

void ConsoleHost::progressed(float value)
{
    if (!showProgress)
        return;
    // The fraction is cut off: 57.8 shows as 57, and 0.9 becomes 0, which erases the bar below.
    // The upper bound keeps the filled cells from outnumbering the bar's.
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
    // The bar gets what is left after 12 characters of name, the count, two brackets and the
    // percentage. With 40 columns, width is 39, and "  pass 1 of 2  " takes 15 and " 57%" with its
    // padding 5, so 39 - 12 - 15 - 2 - 5 leaves 5 cells, 2 of them filled at 57%. With 80 columns
    // 45 would fit, and barCells caps them at 20.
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
    // In the 40-column case room is 12, so "holiday-photos.tar" becomes "...hotos.tar". With room
    // for no more than the dots, the name is left out.
    if (name.size() > room)
        name = room > 3 ? QStringLiteral("...") + name.right(room - 3) : QString();
    QString line = name + tail;
    // On a terminal too narrow even for the tail, the right end stays, so the percentage is the
    // last to go. The lower bound matters because right() returns the whole string for a negative
    // count.
    if (line.size() > width)
        line = line.right(std::max<qsizetype>(width, 0));

    QString shown = u'\r' + line;
    // A shorter line leaves the old one's end on the screen. Going from 44 to 39 characters, five
    // spaces cover it, and writing the line again puts the cursor back at its end.
    if (line.size() < shownWidth)
        shown += QString(shownWidth - line.size(), u' ') + u'\r' + line;
    put(stderr, shown);
    shownWidth = line.size();
    shownPercent = percent;
}

void ConsoleHost::clearProgress()
{
    // Only drawProgress sets the width, so without a bar no carriage returns or blanks reach a
    // redirected standard error.
    if (shownWidth == 0)
        return;
    put(stderr, u'\r' + QString(shownWidth, u' ') + u'\r');
    shownWidth = 0;
    // Makes the next report draw the bar again even if the percentage has not moved since the
    // message that erased it.
    shownPercent = -1;
}

} // namespace vantrel::cli
