// Run shapes for the tests under the disk layer, and the judgement of what a
// run left: the folder's files and the boxes shown. The same judgement serves
// a run whose system call was failed on purpose and a run on a full disk.
#pragma once

#include "enginefixture.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace vantrel::testing
{

inline const QString diskRunPassword = QStringLiteral("Qu1et~ri\u00e9r");
inline const QString doneTitle = QStringLiteral("DONE !");

// The program's own input check box: its title carries no " !", by design.
inline bool isInputCheckBox(const Message &box)
{
    return box.title == QStringLiteral("ACCESS ERROR") &&
           box.text.startsWith(QStringLiteral("INPUT ACCESS ERROR !") + QChar(13));
}

// One way of running the program on a file named by the layer scheme: the
// plain bytes are layer 0 ("x.doc"), and layer n ("x.doc.MXn") holds them
// mixed n times.
struct RunShape {
    QString name;
    int size = 0;
    int inputLayer = 0;
    qint16 mode = mixMode;
    int passes = 1;
    bool autoDelete = false;
    QByteArray older; // an older file under the first output's name; empty: none

    QByteArray plain() const { return everyByte(size); }

    static QString layerName(int layer)
    {
        return layer == 0 ? QStringLiteral("x.doc") : QStringLiteral("x.doc.MX%1").arg(layer);
    }

    QByteArray layerBytes(int layer) const
    {
        const QByteArray key = singleByteText(diskRunPassword).value();
        QByteArray bytes = plain();
        for (int pass = 0; pass < layer; ++pass)
            bytes = mixed(bytes, key);
        return bytes;
    }

    QString inputName() const { return layerName(inputLayer); }
    int step() const { return mode == mixMode ? 1 : -1; }
    int finalLayer() const { return inputLayer + step() * passes; }
    QString firstOutputName() const { return layerName(inputLayer + step()); }

    // The folder before the run.
    QMap<QString, QByteArray> before() const
    {
        QMap<QString, QByteArray> files{{inputName(), layerBytes(inputLayer)}};
        if (!older.isEmpty())
            files.insert(firstOutputName(), older);
        return files;
    }

    // The folder after a run that reported DONE.
    QMap<QString, QByteArray> afterSuccess() const
    {
        QMap<QString, QByteArray> files;
        if (!autoDelete)
            files = before();
        for (int pass = 1; pass <= passes; ++pass) {
            const int layer = inputLayer + step() * pass;
            if (!autoDelete || pass == passes)
                files.insert(layerName(layer), layerBytes(layer));
        }
        return files;
    }

    void prepare(const RunFixture &fixture) const
    {
        const QMap<QString, QByteArray> files = before();
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            fixture.write(file.key(), file.value());
    }

    void start(RunFixture &fixture) const
    {
        fixture.ask(inputName(), diskRunPassword, mode, QString::number(passes), autoDelete);
        fixture.run();
    }
};

inline QList<RunShape> diskRunShapes()
{
    QList<RunShape> shapes;
    shapes.append({QStringLiteral("mix of 25000 bytes"), 25000, 0, mixMode, 1, false, {}});
    shapes.append({QStringLiteral("three-pass mix, auto delete"), 25000, 0, mixMode, 3, true, {}});
    shapes.append({QStringLiteral("byte walk of 5000 bytes"), 5000, 0, mixMode, 1, false, {}});
    shapes.append(
        {QStringLiteral("two-pass unmix, auto delete"), 25000, 2, unmixMode, 2, true, {}});
    shapes.append({QStringLiteral("mix over an older output"), 25000, 0, mixMode, 1, false,
                   QByteArray(12000, 'o')});
    return shapes;
}

// What went wrong in one run, by kind, each with its detail.
enum class RunProblem {
    OriginalLost,
    PartialLayer,
    TemporaryLeft,
    DoneAfterFailure,
    MessageWithoutReason,
    SilentStop,
};

inline QString problemName(RunProblem problem)
{
    switch (problem) {
    case RunProblem::OriginalLost:
        return QStringLiteral("original lost");
    case RunProblem::PartialLayer:
        return QStringLiteral("partial layer");
    case RunProblem::TemporaryLeft:
        return QStringLiteral("temporary file left");
    case RunProblem::DoneAfterFailure:
        return QStringLiteral("DONE after a failure");
    case RunProblem::MessageWithoutReason:
        return QStringLiteral("message without the reason");
    case RunProblem::SilentStop:
        return QStringLiteral("stopped without a message");
    }
    return {};
}

struct RunVerdict {
    QList<QPair<RunProblem, QString>> problems;

    void add(RunProblem problem, const QString &detail) { problems.append({problem, detail}); }
    bool has(RunProblem problem) const
    {
        for (const auto &found : problems)
            if (found.first == problem)
                return true;
        return false;
    }
    QString text() const
    {
        QStringList lines;
        for (const auto &found : problems)
            lines.append(problemName(found.first) + QStringLiteral(": ") + found.second);
        return lines.join(QStringLiteral("; "));
    }
};

// Judges what a run of shape left in the fixture's folder and showed.
// failed: the run met a failure that may change a result, so DONE must not
// follow it. reason: the system's text for the failure, as the boxes write it.
inline RunVerdict judgeRun(const RunShape &shape, const RunFixture &fixture, bool failed,
                           const QString &reason)
{
    RunVerdict verdict;
    const QList<Message> &boxes = fixture.ui.messages;
    const bool done = !boxes.isEmpty() && boxes.last().title == doneTitle;
    const QMap<QString, QByteArray> success = shape.afterSuccess();

    // Every name the run may leave, and every content each may hold.
    QMap<QString, QList<QByteArray>> allowed;
    for (int layer = 0; layer <= 9; ++layer)
        allowed[RunShape::layerName(layer)].append(shape.layerBytes(layer));
    if (!done && !shape.older.isEmpty())
        allowed[shape.firstOutputName()].append(shape.older);

    const QStringList names = fixture.names();
    for (const QString &name : names) {
        if (!allowed.contains(name)) {
            verdict.add(RunProblem::TemporaryLeft, name);
            continue;
        }
        if (name == shape.inputName())
            continue; // judged below
        const QByteArray bytes = fixture.read(name);
        if (!allowed.value(name).contains(bytes))
            verdict.add(RunProblem::PartialLayer, QStringLiteral("%1 holds %2 bytes, not %3")
                                                      .arg(name)
                                                      .arg(bytes.size())
                                                      .arg(shape.layerBytes(0).size()));
    }

    const QByteArray original = shape.layerBytes(shape.inputLayer);
    const bool originalKept =
        fixture.exists(shape.inputName()) && fixture.read(shape.inputName()) == original;
    const QString finalName = RunShape::layerName(shape.finalLayer());
    const bool finalComplete =
        fixture.exists(finalName) && fixture.read(finalName) == success.value(finalName);
    if (!originalKept && (!done || !finalComplete))
        verdict.add(RunProblem::OriginalLost, shape.inputName());

    if (done) {
        QMap<QString, QByteArray> left;
        for (const QString &name : names)
            left.insert(name, fixture.read(name));
        if (failed)
            verdict.add(RunProblem::DoneAfterFailure, QStringLiteral("the failure was not told"));
        else if (left != success)
            verdict.add(RunProblem::DoneAfterFailure,
                        QStringLiteral("left %1").arg(QStringList(left.keys()).join(u' ')));
    } else if (boxes.isEmpty() || boxes.last().kind != MessageKind::Error) {
        verdict.add(RunProblem::SilentStop, QStringLiteral("no error box ends the run"));
    }

    for (const Message &box : boxes) {
        if (!isInputCheckBox(box) && !box.title.endsWith(QStringLiteral(" !")))
            verdict.add(RunProblem::MessageWithoutReason,
                        QStringLiteral("title \"%1\" does not end in \" !\"").arg(box.title));
        if (box.kind != MessageKind::Error)
            continue;
        const QString shown = QString(box.text).replace(QChar(13), u'|');
        if (!reason.isEmpty() && !box.text.contains(reason))
            verdict.add(RunProblem::MessageWithoutReason,
                        QStringLiteral("\"%1\" does not say %2").arg(shown, reason));
        else if (reason.isEmpty() && box.text.contains(QStringLiteral("UNKNOWN ERROR")))
            verdict.add(RunProblem::MessageWithoutReason, QStringLiteral("\"%1\"").arg(shown));
    }
    return verdict;
}

} // namespace vantrel::testing
