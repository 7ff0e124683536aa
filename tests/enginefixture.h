// A scripted user-interface host and a run fixture on a temporary folder, so
// the engine runs on real files with no window.
#pragma once

#include "engine/mixengine.h"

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

// Answers questions from a script and records what the engine shows.
class ScriptedUi : public UserInterface
{
public:
    QMap<Control, QString> texts;
    QMap<Control, int> checks;
    QList<int> answers;                             // answers to Yes/No boxes, first to last
    QList<Message> messages;                        // every box shown, in order
    QList<float> progress;                          // every value handed to the bar
    std::function<void(const Message &)> onMessage; // runs as a box is shown
    std::function<void(float)> onProgress;          // runs as the bar is set
    Control focus = Control::cmbMulti;
    bool focusSet = false;
    int selectionStart = -1;
    int selectionLength = -1;
    int unansweredQuestions = 0;

    int message(const Message &shown) override
    {
        messages.append(shown);
        if (onMessage)
            onMessage(shown);
        if (shown.buttons == Buttons::Ok)
            return answerYes; // what the window's OK box returns
        if (answers.isEmpty()) {
            ++unansweredQuestions;
            return answerNo;
        }
        return answers.takeFirst();
    }
    QString text(Control control) const override { return texts.value(control); }
    void setText(Control control, const QString &text) override { texts[control] = text; }
    int checkState(Control control) const override { return checks.value(control); }
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setFocus(Control control) override
    {
        focus = control;
        focusSet = true;
    }
    void setSelection(Control, int start, int length) override
    {
        selectionStart = start;
        selectionLength = length;
    }
    void setProgress(float value) override
    {
        progress.append(value);
        if (onProgress)
            onProgress(value);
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

// A main window's worth of engine on a fresh temporary folder.
class RunFixture
{
public:
    QTemporaryDir dir;
    ScriptedUi ui;
    ScriptedClock clock;
    DiskFiles disk;
    ByteFiles *files = &disk;
    MixEngine engine;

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
    void ask(const QString &inputName, const QString &password, int mode, const QString &passes,
             bool autoDelete = false, bool flush = false)
    {
        ui.texts[Control::txtInput] = inputName.isEmpty() ? QString() : path(inputName);
        ui.texts[Control::txtPass] = password;
        ui.texts[Control::txtVerify] = password;
        ui.texts[Control::cmbMulti] = passes;
        ui.checks[Control::chkDelete] = autoDelete ? 1 : 0;
        ui.checks[Control::chkFlush] = flush ? 1 : 0;
        engine.state().mode = static_cast<qint16>(mode);
    }

    void run() { engine.cmdMix_Click(); }

private:
    void setDefaults()
    {
        // What the main window's load handler and defaults leave.
        engine.state().multi = 1;
        engine.state().mode = 1;
        ui.texts[Control::cmbMulti] = QStringLiteral("1");
    }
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
