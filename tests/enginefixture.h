// A scripted host and a run fixture on a temporary folder, so
// the engine runs on real files with no window.
#pragma once

#include "engine/mixsteps.h"
#include "host/diskfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace vantrel::testing
{

// Answers questions from a script and records what the engine tells.
class ScriptedHost : public RunEvents
{
public:
    QList<int> answers;                             // answer codes for questions, first to last
    QList<Message> messages;                        // every box shown, in order
    QList<float> progress;                          // every value handed to the bar
    std::function<void(const Message &)> onMessage; // runs as a box is shown
    std::function<void(float)> onProgress;          // runs as the bar is set
    QList<Pass> passesStarted;
    QList<RunEnd> ends;
    // What the main window's input box shows: the request's path, then the
    // output of each pass another pass follows.
    QString inputBox;
    bool passwordFocused = false;  // the focus went to the password box
    bool passwordSelected = false; // the whole password was selected for retyping
    bool verifyEmptied = false;
    int unansweredQuestions = 0;

    void tell(const Message &shown) override { show(shown); }
    bool ask(const Message &question) override
    {
        show(question);
        if (answers.isEmpty()) {
            ++unansweredQuestions;
            return false;
        }
        return answers.takeFirst() == answerYes;
    }
    void passStarted(const Pass &pass) override { passesStarted.append(pass); }
    void progressed(float value) override
    {
        progress.append(value);
        if (onProgress)
            onProgress(value);
    }
    void passFinished(const Pass &pass) override
    {
        if (pass.number < pass.count)
            inputBox = pass.output;
    }
    void runFinished(const RunEnd &end) override
    {
        ends.append(end);
        show(end.message);
    }
    void passwordMissing() override { passwordFocused = true; }
    void verifyRefused() override { verifyEmptied = true; }
    void passwordToRetype() override
    {
        passwordFocused = true;
        passwordSelected = true;
    }

    QStringList titles() const
    {
        QStringList shown;
        for (const Message &message : messages)
            shown.append(message.title);
        return shown;
    }
    // The bar's values with repeats folded, as a person watching it sees them.
    QList<float> progressSteps() const
    {
        QList<float> steps;
        for (float value : progress)
            if (steps.isEmpty() || steps.last() != value)
                steps.append(value);
        return steps;
    }

private:
    void show(const Message &shown)
    {
        messages.append(shown);
        if (onMessage)
            onMessage(shown);
    }
};

// Hands out the times a test sets, one per reading; the last one repeats.
class ScriptedClock : public Clock
{
public:
    mutable QList<float> readings{0.0f};
    float secondsSinceMidnight() const override
    {
        return readings.size() > 1 ? readings.takeFirst() : readings.first();
    }
};

// A test's own file, written whole or the test stops; returns its path.
inline QString writeFixtureFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture file %s", qPrintable(path));
    return path;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray readFixtureFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The direction of a run whose run state's mode is the one given, as the
// tests name it.
inline Direction directionOf(qint16 mode)
{
    return mode == unmixMode ? Direction::UnMix : Direction::Mix;
}

// A main window's worth of engine on a fresh temporary folder.
class RunFixture
{
public:
    QTemporaryDir dir;
    ScriptedHost ui;
    ScriptedClock clock;
    DiskFiles disk;
    ByteFiles *files = &disk;
    MixSteps engine;    // whole runs, and the procedures one by one
    RunRequest request; // the boxes as the action button finds them

    RunFixture() : RunFixture(nullptr) {}
    explicit RunFixture(ByteFiles *otherFiles)
        : files(otherFiles ? otherFiles : &disk), engine(ui, *files, clock)
    {
        setDefaults();
    }
    // On the real disk, in a fresh folder inside parentFolder (on a file
    // system of the test's choosing).
    explicit RunFixture(const QString &parentFolder)
        : dir(parentFolder + QStringLiteral("/run-XXXXXX")), engine(ui, *files, clock)
    {
        setDefaults();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        return writeFixtureFile(path(name), bytes);
    }
    QByteArray read(const QString &name) const { return readFixtureFile(path(name)); }

    bool exists(const QString &name) const { return QFile::exists(path(name)); }

    QStringList names() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Fills the boxes as a user would before pressing the action button.
    void ask(const QString &inputName, const QString &password, qint16 mode, const QString &passes,
             bool autoDelete = false, bool flush = false)
    {
        request = {
            .input = inputName.isEmpty() ? QString() : path(inputName),
            .password = password,
            .verify = password,
            .passCount = passes,
            .autoDelete = autoDelete,
            .flush = flush,
            .direction = directionOf(mode),
        };
    }

    void run()
    {
        ui.inputBox = request.input;
        engine.cmdMix_Click(request);
    }
    // Takes the request for procedures called one by one.
    void prepare() { engine.prepare(request); }

private:
    void setDefaults() { engine.loadDefaults(); }
};

// Bytes 0 to 255 repeated up to the given size, so every code is present.
inline QByteArray everyByte(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

// Mixes bytes in memory the way a pass does, as the expected output.
inline QByteArray mixed(const QByteArray &bytes, const QByteArray &password, bool unmix = false)
{
    QByteArray out = bytes;
    for (qsizetype p = 0; p < out.size(); ++p) {
        const auto key =
            static_cast<qint16>(static_cast<unsigned char>(password.at(p % password.size())));
        out[p] = unmix ? UNMIXCHAR(out.at(p), key) : MIXCHAR(out.at(p), key);
    }
    return out;
}

} // namespace vantrel::testing
