// Output names of the layer scheme and the questions that guard it.
#include "enginefixture.h"

#include "engine/mixengine.h"

using namespace vantrel;
using namespace vantrel::testing;

// Checks how the engine splits an input path, which output name it derives from the layer mark at
// the end of a name, and when it asks before going on. Two of the tests prepare a fixture and call
// getpath() and then getnme() themselves, reading the results from the run state and the recorded
// messages; they write no input file. The round-trip test makes whole runs on real files, mixing
// and then unmixing with the same pass count, so the names made in both directions have to fit
// together.
class TestLayerNaming : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the two by name: it calls the one ending in _data first, then runs the test once
    // for each row. Renaming one without the other leaves QFETCH without its columns.
    void outputNames_data();
    void outputNames();
    void unmixGivesBackWhatMixWasGiven_data();
    void unmixGivesBackWhatMixWasGiven();
    void pathSplitsAtTheLastSeparator_data();
    void pathSplitsAtTheLastSeparator();
};

namespace
{

// A row with this empty text expects no message at all; outputNames() turns it into an empty title
// list.
const QString none;
const QString alreadyMixed = QStringLiteral("ALREADY MIXED !");
const QString notMixed = QStringLiteral("FILE NOT MIXED !");

} // namespace

void TestLayerNaming::outputNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("output"); // empty: the run stops

    const qint16 mix = mixMode, unmix = unmixMode;
    const int yes = answerYes, no = answerNo;

    QTest::newRow("mix plain") << "report.doc" << mix << 1 << 0 << none << "report.doc.MX1";
    QTest::newRow("mix layer 1, yes")
        << "report.doc.MX1" << mix << 1 << yes << alreadyMixed << "report.doc.MX2";
    QTest::newRow("mix layer 1, no") << "report.doc.MX1" << mix << 1 << no << alreadyMixed << "";
    QTest::newRow("mix layer 2") << "report.doc.MX2" << mix << 1 << yes << alreadyMixed
                                 << "report.doc.MX3";
    QTest::newRow("mix layer 9 wraps")
        << "report.doc.MX9" << mix << 1 << yes << alreadyMixed << "report.doc.MX1";
    QTest::newRow("mix without dot") << "README" << mix << 1 << 0 << none << "README.MX1";
    QTest::newRow("mix other extension") << "notes.gz" << mix << 1 << 0 << none << "notes.gz.MX1";
    QTest::newRow("mix two-digit layer") << "data.MX12" << mix << 1 << 0 << none << "data.MX2";
    QTest::newRow("mix inner mark")
        << "a.MXb.MX1" << mix << 1 << yes << alreadyMixed << "a.MXb.MX2";
    QTest::newRow("mix layer 0") << "x.MX0" << mix << 1 << 0 << none << "x.MX0.MX1";
    QTest::newRow("mix lower case")
        << "report.doc.mx1" << mix << 1 << 0 << none << "report.doc.mx1.MX1";
    QTest::newRow("mix trailing dot") << "file." << mix << 1 << 0 << none << "file..MX1";
    QTest::newRow("mix bare layer") << ".MX1" << mix << 1 << yes << alreadyMixed << ".MX2";
    QTest::newRow("mix layer, several passes, no question")
        << "report.doc.MX1" << mix << 3 << 0 << none << "report.doc.MX2";

    QTest::newRow("unmix plain, yes")
        << "report.doc" << unmix << 1 << yes << notMixed << "report.doc.MX1";
    QTest::newRow("unmix plain, no") << "report.doc" << unmix << 1 << no << notMixed << "";
    QTest::newRow("unmix layer 1") << "report.doc.MX1" << unmix << 1 << 0 << none << "report.doc";
    QTest::newRow("unmix layer 2")
        << "report.doc.MX2" << unmix << 1 << 0 << none << "report.doc.MX1";
    QTest::newRow("unmix layer 9")
        << "report.doc.MX9" << unmix << 1 << 0 << none << "report.doc.MX8";
    QTest::newRow("unmix without dot") << "README" << unmix << 1 << 0 << none << "README.MX1";
    QTest::newRow("unmix other extension, yes")
        << "notes.gz" << unmix << 1 << yes << notMixed << "notes.gz.MX1";
    QTest::newRow("unmix two-digit layer, yes")
        << "data.MX12" << unmix << 1 << yes << notMixed << "data";
    // Only the last layer mark comes off; an earlier ".MX" is the original name's.
    QTest::newRow("unmix inner mark") << "a.MXb.MX1" << unmix << 1 << 0 << none << "a.MXb";
    QTest::newRow("unmix mixed video") << "clip.MXF.MX1" << unmix << 1 << 0 << none << "clip.MXF";
    QTest::newRow("unmix layer of a layer name")
        << "x.MX1.MX2" << unmix << 1 << 0 << none << "x.MX1.MX1";
    QTest::newRow("unmix inner mark, not a layer name, yes")
        << "a.MXb.MXc" << unmix << 1 << yes << notMixed << "a.MXb.MX1";
    QTest::newRow("unmix layer 0, yes") << "x.MX0" << unmix << 1 << yes << notMixed << "x.MX1";
    QTest::newRow("unmix lower case, yes")
        << "report.doc.mx1" << unmix << 1 << yes << notMixed << "report.doc.mx1.MX1";
    QTest::newRow("unmix plain, several passes, no question")
        << "report.doc" << unmix << 2 << 0 << none << "report.doc.MX1";
}

void TestLayerNaming::outputNames()
{
    QFETCH(QString, name);
    QFETCH(qint16, mode);
    QFETCH(int, passes);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, output);

    RunFixture fixture;
    // A dot in the folder must not count as an extension.
    const QString folder = fixture.path(QStringLiteral("old.MX1.folder")) + QDir::separator();
    fixture.request.input = folder + name;
    fixture.prepare();
    if (answer != 0)
        fixture.ui.answers.append(answer);
    RunState &run = fixture.engine.state();
    run.mode = mode;
    run.multi = static_cast<qint16>(passes);

    fixture.engine.getpath();
    fixture.engine.getnme();

    QCOMPARE(fixture.ui.titles(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty()) {
        const Message &asked = fixture.ui.messages.first();
        QCOMPARE(asked.buttons, Buttons::YesNo);
        QCOMPARE(asked.kind, MessageKind::LayerQuestion);
        QCOMPARE(asked.text, mode == mixMode ? QStringLiteral("ReMIX could destroy ! Continue ?")
                                             : QStringLiteral("UnMIX could destroy ! Continue ?"));
    }
    QCOMPARE(run.cancel, output.isEmpty() ? 1 : 0);
    if (!output.isEmpty())
        QCOMPARE(run.newname, folder + output);
    // The names a run takes for layers are the ones the window opens with
    // UnMix chosen (only a name with an extension is asked about).
    if (passes == 1 && name.contains(u'.'))
        QCOMPARE(isLayerFileName(fixture.request.input),
                 mode == mixMode ? question == alreadyMixed : question.isEmpty());
}

void TestLayerNaming::unmixGivesBackWhatMixWasGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("layer"); // the layer the name already carries, 0 for a plain name

    // Every kind of name Mix keeps whole. Not here: layer 9, which comes round
    // to layer 1, and a longer extension such as ".MX12", which Mix replaces.
    QTest::newRow("plain") << "report.doc" << 0;
    QTest::newRow("mark before the extension") << "a.MXb.doc" << 0;
    QTest::newRow("mark in the extension") << "clip.MXF" << 0;
    QTest::newRow("mark in the extension, mixed") << "clip.MXF.MX1" << 1;
    QTest::newRow("inner mark, mixed") << "a.MXb.MX1" << 1;
    QTest::newRow("layer name mixed again") << "x.MX1.MX1" << 1;
    QTest::newRow("layer 0") << "x.MX0" << 0;
    QTest::newRow("lower case layer") << "report.doc.mx1" << 0;
    QTest::newRow("trailing dot") << "file." << 0;
    QTest::newRow("trailing dot, mixed") << "file..MX1" << 1;
    QTest::newRow("bare mark") << ".MX" << 0;
    QTest::newRow("bare layer") << ".MX1" << 1;
    // Leaves room for a single pass, from layer 8 to layer 9.
    QTest::newRow("layer 8") << "report.doc.MX8" << 8;
    QTest::newRow("without dot") << "MX1" << 0;
}

// Mix with any pass count, then UnMix with as many, on real files with Auto
// delete: the folder holds the first name again with its bytes, and a file
// named like a shorter part of the name is left alone.
void TestLayerNaming::unmixGivesBackWhatMixWasGiven()
{
    QFETCH(QString, name);
    QFETCH(int, layer);
#ifdef Q_OS_WIN
    // "file." (the name itself, or a bystander of "file..MX1") would be "file".
    if (name.endsWith(u'.') || name.contains(QStringLiteral("..MX")))
        QSKIP("Windows keeps no file name that ends in a dot");
#endif

    const QString folder = QStringLiteral("old.MX1.folder");
    const QString password = QStringLiteral("Secret pass");
    const QByteArray original = "the original, layer " + QByteArray::number(layer);
    for (int passes = 1; layer + passes <= 9; ++passes) {
        RunFixture fixture;
        QVERIFY(QDir(fixture.dir.path()).mkdir(folder));
        const QString input = folder + QDir::separator() + name;
        fixture.write(input, original);
        QStringList bystanders;
        for (qsizetype mark = name.indexOf(QStringLiteral(".MX"), 1); mark > 0;
             mark = name.indexOf(QStringLiteral(".MX"), mark + 1)) {
            bystanders.append(name.left(mark));
            fixture.write(folder + QDir::separator() + bystanders.last(), "unrelated");
        }
        fixture.ui.answers = {answerYes};
        fixture.ask(input, password, mixMode, QString::number(passes), true);
        fixture.run();
        // Auto delete leaves the last layer alone beside the bystanders.
        QStringList made = QDir(fixture.path(folder)).entryList(QDir::Files | QDir::Hidden);
        for (const QString &bystander : std::as_const(bystanders))
            made.removeOne(bystander);
        QCOMPARE(made.size(), 1);
        const QString output = made.first();
        QVERIFY(output != name);

        fixture.ui.answers = {answerYes};
        fixture.ask(folder + QDir::separator() + output, password, unmixMode,
                    QString::number(passes), true);
        fixture.run();

        const QString at = QStringLiteral("%1 passes, by %2").arg(passes).arg(output);
        QStringList left = bystanders;
        left.append(name);
        left.sort();
        QCOMPARE(QDir(fixture.path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 left);
        QVERIFY2(fixture.read(input) == original, qPrintable(at));
        for (const QString &bystander : std::as_const(bystanders))
            QVERIFY2(fixture.read(folder + QDir::separator() + bystander) == "unrelated",
                     qPrintable(at));
    }
}

void TestLayerNaming::pathSplitsAtTheLastSeparator_data()
{
    // The rows use the platform's own separator; arg() replaces every %1 in a text, so one call
    // fills them all.
    const QChar sep = QDir::separator();
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output");

    QTest::newRow("bare name") << "report.doc"
                               << ""
                               << "report.doc"
                               << "report.doc.MX1";
    QTest::newRow("nested") << QString("a%1b.c%1d").arg(sep) << QString("a%1b.c%1").arg(sep) << "d"
                            << QString("a%1b.c%1d.MX1").arg(sep);
    // The separator stays with the folder, so folder and name joined give the input again, even at
    // the root.
    QTest::newRow("root") << QString("%1x.MX1").arg(sep) << QString(sep) << "x.MX1"
                          << QString("%1x.MX2").arg(sep);
}

void TestLayerNaming::pathSplitsAtTheLastSeparator()
{
    QFETCH(QString, input);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, output);

    RunFixture fixture;
    fixture.request.input = input;
    fixture.prepare();
    // Meant for the root row, whose name already carries a layer and so can bring up the question;
    // the plain names need no answer.
    fixture.ui.answers.append(answerYes);
    fixture.engine.getpath();
    const RunState &run = fixture.engine.state();
    QCOMPARE(run.filename, input);
    QCOMPARE(run.pth, folder);
    QCOMPARE(run.flame, name);
    fixture.engine.getnme();
    QCOMPARE(run.newname, output);
}

// Builds main() around QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLayerNaming)
#include "tst_layernaming.moc"
