// What a run does when something goes wrong or sits at an edge: the bar past
// its end, outputs over longer files, failing file operations, deletions, names
// without a layer mark, and requests the run refuses.
#include "enginefixture.h"
#include "faultyfiles.h"

using namespace vantrel;
using namespace vantrel::testing;

using Files = QMap<QString, QByteArray>;

// The data tables carry this enum in a QVariant, from addColumn to QFETCH. The macro specializes a
// Qt template, so it stays at global scope, outside the namespace below, and takes the fully
// qualified name.
Q_DECLARE_METATYPE(vantrel::testing::FileOperation)

namespace
{

const QString password = QStringLiteral("Qu1et~ri\u00e9r"); // é is 233, above 224
// Built from password, so it has to stay defined after it: statics of one source file are
// constructed in the order they are written. A character without a single-byte code would leave
// the optional empty, and value() would throw before any test ran.
const QByteArray key = singleByteText(password).value();
const QString done = QStringLiteral("DONE !");
// The message texts break their lines with a bare carriage return, code 13, not with a line feed.
const QChar carriageReturn = QChar(13);

// The bytes after the given number of Mix (or UnMix) passes.
QByteArray layered(QByteArray bytes, int passes, bool unmix = false)
{
    // Each pass works on the bytes of the one before, with the same key, as a run of several
    // passes does. With 0 passes the bytes come back unchanged.
    for (int pass = 0; pass < passes; ++pass)
        bytes = mixed(bytes, key, unmix);
    return bytes;
}

// An error box in the program's style: upper-case text apart from the file
// path it names, a title ending in " !", a single OK button.
void verifyErrorBox(const Message &box, const QString &title, const QString &folder)
{
    // A failed check returns from this helper alone, not from the test that called it; a caller
    // that must not go on has to ask QTest::currentTestFailed().
    QCOMPARE(box.title, title);
    QVERIFY(box.title.endsWith(QStringLiteral(" !")));
    QVERIFY(box.buttons == Buttons::Ok);
    QVERIFY(box.kind == MessageKind::Error);
    QVERIFY(!box.text.trimmed().isEmpty());
    // Lines that begin with the test folder's path are left out of the upper-case check, since a
    // path keeps its own case. Each other line must equal its upper-case form, and that includes
    // the system's reason.
    for (const QString &line : box.text.split(carriageReturn))
        if (!line.startsWith(folder))
            QCOMPARE(line, line.toUpper());
}

// The run stopped on one error box, without a completion message, and left
// the bar at 0.
void verifyStoppedWithError(const RunFixture &fixture, const QString &title)
{
    QVERIFY(!fixture.ui.messages.isEmpty());
    verifyErrorBox(fixture.ui.messages.last(), title, fixture.dir.path());
    // Ends this helper too when the box was wrong, so that the first failure is the one reported.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!fixture.ui.titles().contains(done));
    // The reset to 0 has to be an actual report to the bar: a run that never moved it fails here,
    // before last() is asked for a value that does not exist.
    QVERIFY(!fixture.ui.progress.isEmpty());
    QCOMPARE(fixture.ui.progress.last(), 0.0f);
}

// Exactly these files, with these bytes, are in the folder: nothing lost,
// nothing half-written, no temporary file left behind.
void verifyFiles(const RunFixture &fixture, const Files &expected)
{
    // QMap gives its keys in ascending order, so names() has to list the folder sorted in the same
    // way. An extra file fails here just as a missing one does.
    QCOMPARE(fixture.names(), QStringList(expected.keys()));
    // Passes the file's name as the failure text, so a mismatch says which file differs.
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        QVERIFY2(fixture.read(file.key()) == file.value(), qPrintable(file.key()));
}

} // namespace

// Qt Test runs the private slots as tests. Where a slot has a partner ending in _data, the partner
// fills a table first and the test then runs once for each row. The class holds no fields: each
// test builds its own RunFixture, so nothing passes from row to row through it.
class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void progressPastTheBarShowsFull_data();
    void progressPastTheBarShowsFull();
    void longerExistingOutputIsCut_data();
    void longerExistingOutputIsCut();
    void failedFileOperationStopsTheRunAndKeepsFiles_data();
    void failedFileOperationStopsTheRunAndKeepsFiles();
    void outputNamingAFolderStopsTheRun_data();
    void outputNamingAFolderStopsTheRun();
    void inputChangedAfterTheCheckStopsTheRun_data();
    void inputChangedAfterTheCheckStopsTheRun();
    void outputIsCommittedBeforeAnyDelete_data();
    void outputIsCommittedBeforeAnyDelete();
    void autoDeleteKeepsTheFinalOutput_data();
    void autoDeleteKeepsTheFinalOutput();
    void unmixOfNameWithoutLayerMarkKeepsTheWholeName_data();
    void unmixOfNameWithoutLayerMarkKeepsTheWholeName();
    void refusedRequestTouchesNoFile_data();
    void refusedRequestTouchesNoFile();
    void emptyKeyNeverReachesAWalk_data();
    void emptyKeyNeverReachesAWalk();
    void passCountTakesOnlyTheLeadingNumber_data();
    void passCountTakesOnlyTheLeadingNumber();
    void longestPasswordKeysEveryByte();
};

void TestFaults::progressPastTheBarShowsFull_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("lastShown");

    // Uncapped, the last value is (size + 1) \ max(size \ 100, 1).
    QTest::newRow("199 bytes would end at 200") << 199 << 100.0f;
    QTest::newRow("150 bytes would end at 151") << 150 << 100.0f;
    QTest::newRow("5099 bytes would end at 102") << 5099 << 100.0f;
    QTest::newRow("10099 bytes, a piece then bytes, would end at 101") << 10099 << 100.0f;
    QTest::newRow("200 bytes end at 100") << 200 << 100.0f;
    QTest::newRow("50 bytes end at 51") << 50 << 51.0f;
}

void TestFaults::progressPastTheBarShowsFull()
{
    QFETCH(int, size);
    QFETCH(float, lastShown);
    RunFixture fixture;
    const QByteArray original = everyByte(size);
    fixture.write(QStringLiteral("a"), original);
    fixture.ask(QStringLiteral("a"), password, mixMode, QStringLiteral("1"));
    fixture.run();

    const QList<float> &shown = fixture.ui.progress;
    // The last value is the reset to 0 and the one before it is the highest the pass showed, so
    // both have to exist before they are indexed below.
    QVERIFY(shown.size() >= 2);
    for (float value : shown)
        QVERIFY2(value >= 0 && value <= 100, qPrintable(QString::number(value)));
    QCOMPARE(shown.at(shown.size() - 2), lastShown);
    QCOMPARE(shown.last(), 0.0f);
    // The pass went on to the last byte.
    QCOMPARE(fixture.read(QStringLiteral("a.MX1")), mixed(original, key));
    QCOMPARE(fixture.ui.titles(), QStringList{done});
}

void TestFaults::longerExistingOutputIsCut_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("inputSize");
    QTest::addColumn<int>("existingSize");

    QTest::newRow("byte walk") << "a" << mixMode << "a.MX1" << 120 << 5000;
    QTest::newRow("piece walk") << "a" << mixMode << "a.MX1" << 25000 << 40000;
    // Nothing is read here, yet the 64 old bytes must go: the expected output is what mixing no
    // bytes gives.
    QTest::newRow("empty input") << "a" << mixMode << "a.MX1" << 0 << 64;
    QTest::newRow("unmix over a longer plain file") << "a.MX1" << unmixMode << "a" << 300 << 1000;
}

void TestFaults::longerExistingOutputIsCut()
{
    QFETCH(QString, inputName);
    QFETCH(qint16, mode);
    QFETCH(QString, outputName);
    QFETCH(int, inputSize);
    QFETCH(int, existingSize);
    RunFixture fixture;
    const QByteArray original = everyByte(inputSize);
    fixture.write(inputName, original);
    // The older file is longer than the new output, so an output written over it without being cut
    // would keep a tail of z bytes and fail the comparison of whole contents.
    fixture.write(outputName, QByteArray(existingSize, 'z'));
    fixture.ask(inputName, password, mode, QStringLiteral("1"));
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    verifyFiles(fixture,
                {{inputName, original}, {outputName, mixed(original, key, mode == unmixMode)}});
}

// Each row makes the given occurrence of one operation fail, counted over the whole run and not
// per pass. The expected files show the rule: layers finished before the failure stay, the output
// in progress leaves nothing, and an older file under its name keeps its bytes.
void TestFaults::failedFileOperationStopsTheRunAndKeepsFiles_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<int>("inputSize");
    QTest::addColumn<int>("passes");
    QTest::addColumn<Files>("existing");
    QTest::addColumn<FileOperation>("operation");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Files>("expected");

    const QString denied = QStringLiteral("Permission denied");
    const QString full = QStringLiteral("No space left on device");
    const QString broken = QStringLiteral("Input/output error");
    const QString writeError = QStringLiteral("WRITE ERROR !");
    const QString readError = QStringLiteral("READ ERROR !");
    const QString deleteError = QStringLiteral("DELETE ERROR !");
    const QByteArray old = QByteArray("an older file of the output's name, kept as it was");
    const QByteArray small = everyByte(300);
    const QByteArray large = everyByte(25000);
    const QByteArray pieces = everyByte(20000);
    const QByteArray ragged = everyByte(10005);

    QTest::newRow("read-only folder refuses the output")
        << "a" << 300 << 1 << Files{} << FileOperation::OpenWrite << 1 << denied << writeError
        << Files{{"a", small}};
    // The byte walk hands its bytes over in one write, the bytes after the
    // pieces in one more.
    QTest::newRow("disk full in the byte walk")
        << "a" << 300 << 1 << Files{{"a.MX1", old}} << FileOperation::Write << 1 << full
        << writeError << Files{{"a", small}, {"a.MX1", old}};
    QTest::newRow("disk full on the first piece")
        << "a" << 25000 << 1 << Files{{"a.MX1", old}} << FileOperation::Write << 1 << full
        << writeError << Files{{"a", large}, {"a.MX1", old}};
    // A piece is 10000 bytes, so 10005 bytes take two writes: the piece, then the 5 bytes after
    // it. The second one fails.
    QTest::newRow("disk full in the bytes after the pieces")
        << "a" << 10005 << 1 << Files{} << FileOperation::Write << 2 << full << writeError
        << Files{{"a", ragged}};
    // All bytes have been written when the commit fails. The older a.MX1 must still be whole, so
    // the output may take over its name at the commit and not earlier.
    QTest::newRow("disk full as the output is closed")
        << "a" << 300 << 1 << Files{{"a.MX1", old}} << FileOperation::Commit << 1 << full
        << writeError << Files{{"a", small}, {"a.MX1", old}};
    // Two pieces make two writes a pass.
    QTest::newRow("disk full in the second of three passes")
        << "a" << 20000 << 3 << Files{{"a.MX2", old}} << FileOperation::Write << 4 << full
        << writeError << Files{{"a", pieces}, {"a.MX1", layered(pieces, 1)}, {"a.MX2", old}};
    // Mixing a.MX1 goes through a.MX2 up to a.MX9 in eight passes, and the ninth wraps round to
    // a.MX1. When that commit fails, the input must still be there with its old bytes, and a.MX9,
    // the source of the failed pass, is not yet removed. The layers from a.MX2 to a.MX8 went as
    // the passes after them were committed.
    QTest::newRow("last of nine layers, back at the input's name, cannot be closed")
        << "a.MX1" << 300 << 9 << Files{} << FileOperation::Commit << 9 << full << writeError
        << Files{{"a.MX1", small}, {"a.MX9", layered(small, 8)}};
    // The input check opens the input once before the first pass opens it again.
    QTest::newRow("input cannot be opened for the pass")
        << "a" << 300 << 1 << Files{} << FileOperation::OpenRead << 2 << denied << readError
        << Files{{"a", small}};
    QTest::newRow("read error in the byte walk")
        << "a" << 300 << 1 << Files{{"a.MX1", old}} << FileOperation::Read << 1 << broken
        << readError << Files{{"a", small}, {"a.MX1", old}};
    // The input of 25000 bytes is read in several steps, and the second of them fails. No partly
    // written a.MX1 may remain.
    QTest::newRow("read error in a piece") << "a" << 25000 << 1 << Files{} << FileOperation::Read
                                           << 2 << broken << readError << Files{{"a", large}};
    // The first opening is the input check, the second is the first pass and the third is the
    // second pass opening a.MX1. That layer is complete, so it stays.
    QTest::newRow("layer cannot be opened for the second pass")
        << "a" << 300 << 3 << Files{} << FileOperation::OpenRead << 3 << broken << readError
        << Files{{"a", small}, {"a.MX1", layered(small, 1)}};
    // The output is committed before the deletion is tried, so the folder ends with both files and
    // the run still reports an error.
    QTest::newRow("original cannot be deleted")
        << "a" << 300 << 1 << Files{} << FileOperation::Remove << 1 << denied << deleteError
        << Files{{"a", small}, {"a.MX1", layered(small, 1)}};
    // The first removal in this run is that of a.MX1, once a.MX2 is committed. The run stops
    // there, so the third pass never starts and there is no a.MX3.
    QTest::newRow("layer cannot be deleted")
        << "a" << 300 << 3 << Files{} << FileOperation::Remove << 1 << denied << deleteError
        << Files{{"a", small}, {"a.MX1", layered(small, 1)}, {"a.MX2", layered(small, 2)}};
}

void TestFaults::failedFileOperationStopsTheRunAndKeepsFiles()
{
    QFETCH(QString, inputName);
    QFETCH(int, inputSize);
    QFETCH(int, passes);
    QFETCH(Files, existing);
    QFETCH(FileOperation, operation);
    QFETCH(int, occurrence);
    QFETCH(QString, reason);
    QFETCH(QString, title);
    QFETCH(Files, expected);

    // Declared before the fixture, which is given its address: locals are destroyed in reverse
    // order, so the file layer outlives the fixture that uses it.
    FaultyFiles files;
    files.failAt(operation, occurrence, reason);
    RunFixture fixture(&files);
    fixture.write(inputName, everyByte(inputSize));
    for (auto file = existing.cbegin(); file != existing.cend(); ++file)
        fixture.write(file.key(), file.value());
    // Auto delete is on, so a run that carried on after the failure would come to remove the
    // input, and the checks below would show it.
    fixture.ask(inputName, password, mixMode, QString::number(passes), true);
    fixture.run();

    // Guards the table itself: with an occurrence the run never reaches, the row would not test a
    // failure at all.
    QVERIFY2(files.plan.fired, "the run never reached the operation meant to fail");
    // Nothing at all, and no deletion above all, follows the failure.
    QCOMPARE(files.plan.operationsAfterFault, 0);
    verifyStoppedWithError(fixture, title);
    // The reason is compared in upper case because the box shows its text that way.
    QVERIFY(fixture.ui.messages.last().text.contains(reason.toUpper()));
    verifyFiles(fixture, expected);
}

void TestFaults::outputNamingAFolderStopsTheRun_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<Files>("expected");

    const QByteArray original = everyByte(300);
    QTest::newRow("first layer") << "x" << mixMode << 1 << "x.MX1" << Files{{"x", original}};
    // The first pass has no folder in its way and leaves a complete a layer; the second meets the
    // folder x.MX2 and stops the run before the input or x.MX1 is deleted.
    QTest::newRow("second of three layers")
        << "x" << mixMode << 3 << "x.MX2"
        << Files{{"x", original}, {"x.MX1", layered(original, 1)}};
    // Unmixing a file named only by its layer leaves no name: the output path
    // is the folder itself.
    QTest::newRow("unmixed name is the folder")
        << ".MX1" << unmixMode << 1 << "" << Files{{".MX1", original}};
}

void TestFaults::outputNamingAFolderStopsTheRun()
{
    QFETCH(QString, inputName);
    QFETCH(qint16, mode);
    QFETCH(int, passes);
    QFETCH(QString, folderName);
    QFETCH(Files, expected);

    RunFixture fixture;
    fixture.write(inputName, everyByte(300));
    // An empty folderName means that the fixture's own folder is the one in the way, and that
    // exists already.
    if (!folderName.isEmpty())
        QVERIFY(QDir(fixture.dir.path()).mkdir(folderName));
    fixture.ask(inputName, password, mode, QString::number(passes), true);
    fixture.run();

    verifyStoppedWithError(fixture, QStringLiteral("WRITE ERROR !"));
    verifyFiles(fixture, expected);
    // The expected files do not list the folder, so it is checked on its own: the run must neither
    // replace it nor leave anything inside it.
    if (!folderName.isEmpty()) {
        const QDir folder(fixture.path(folderName));
        QVERIFY(folder.exists());
        // Hidden and system entries are included so that a leftover file whose name begins with a
        // dot is found too. The entries "." and ".." are left out, or the folder would never count
        // as empty.
        QVERIFY(
            folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
}

// The expected files show the folder as the other program left it: the run adds nothing, deletes
// nothing and keeps the older a.MX2, the name it was about to write.
void TestFaults::inputChangedAfterTheCheckStopsTheRun_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<Files>("expected");

    const QByteArray old = QByteArray("the next layer from an earlier run");
    QTest::newRow("removed") << true << Files{{"a.MX2", old}};
    // The check saw 300 bytes and the pass finds 100. It must stop there instead of committing a
    // shorter output and then deleting the input.
    QTest::newRow("cut short") << false
                               << Files{{"a.MX1", everyByte(300).left(100)}, {"a.MX2", old}};
}

void TestFaults::inputChangedAfterTheCheckStopsTheRun()
{
    QFETCH(bool, removed);
    QFETCH(Files, expected);

    RunFixture fixture;
    const QString input = fixture.write(QStringLiteral("a.MX1"), everyByte(300));
    fixture.write(QStringLiteral("a.MX2"), expected.value(QStringLiteral("a.MX2")));
    // While the question waits for an answer, another program changes the input.
    fixture.ui.onMessage = [&](const Message &shown) {
        // Acts on the question alone. Acting on a later box as well would try to remove a file
        // that is already gone, and that check would fail.
        if (shown.title != QStringLiteral("ALREADY MIXED !"))
            return;
        if (removed)
            QVERIFY(QFile::remove(input));
        else
            QVERIFY(QFile::resize(input, 100));
    };
    // Yes lets the run go on to the pass, which is where the changed input has to be noticed.
    fixture.ui.answers = {answerYes};
    fixture.ask(QStringLiteral("a.MX1"), password, mixMode, QStringLiteral("1"), true);
    fixture.run();

    // On Windows the run holds its input open from the check on, and a file
    // removed while open loses its name, or can no longer be opened, at
    // once. Wine keeps it, name and bytes, until the last program lets go of
    // it: there the pass reads the input whole, as it was checked, and the
    // run removes it as asked.
    if (removed && qEnvironmentVariableIsSet("WINEPREFIX")) {
        QCOMPARE(fixture.ui.titles().last(), done);
        verifyFiles(fixture, {{"a.MX2", layered(everyByte(300), 1)}});
        return;
    }
    // The question and the error box, and nothing more.
    QCOMPARE(fixture.ui.messages.size(), 2);
    verifyStoppedWithError(fixture, QStringLiteral("READ ERROR !"));
    verifyFiles(fixture, expected);
}

// The order column lists commits and removals as they happened. A file is removed only after the
// output made from it has been committed, so an interrupted run still has a complete file to start
// from.
void TestFaults::outputIsCommittedBeforeAnyDelete_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("one pass") << "a" << mixMode << 1 << true << true
                              << QStringList{"commit a.MX1", "remove a"} << QStringList{"a.MX1"};
    // Auto delete removes the layers on the way even with flush off. The original goes last, after
    // the final a.MX3 is committed, and not after the first pass that read it.
    QTest::newRow("three passes") << "a" << mixMode << 3 << true << false
                                  << QStringList{"commit a.MX1", "commit a.MX2", "remove a.MX1",
                                                 "commit a.MX3", "remove a.MX2", "remove a"}
                                  << QStringList{"a.MX3"};
    // The first pass writes a.MX1 and the second writes a. The layer a.MX1 is removed before the
    // original a.MX2.
    QTest::newRow("two unmix passes")
        << "a.MX2" << unmixMode << 2 << true << false
        << QStringList{"commit a.MX1", "commit a", "remove a.MX1", "remove a.MX2"}
        << QStringList{"a"};
    // Flush alone removes the layers but not the original.
    QTest::newRow("flush without auto delete")
        << "a" << mixMode << 3 << false << true
        << QStringList{"commit a.MX1", "commit a.MX2", "remove a.MX1", "commit a.MX3",
                       "remove a.MX2"}
        << QStringList{"a", "a.MX3"};
}

void TestFaults::outputIsCommittedBeforeAnyDelete()
{
    QFETCH(QString, inputName);
    QFETCH(qint16, mode);
    QFETCH(int, passes);
    QFETCH(bool, autoDelete);
    QFETCH(bool, flush);
    QFETCH(QStringList, order);
    QFETCH(QStringList, remaining);

    // No failure is planned here; the file layer only records the order of the operations.
    FaultyFiles files;
    RunFixture fixture(&files);
    fixture.write(inputName, everyByte(300));
    fixture.ask(inputName, password, mode, QString::number(passes), autoDelete, flush);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(files.commitsAndRemoves(), order);
    QCOMPARE(fixture.names(), remaining);
}

void TestFaults::autoDeleteKeepsTheFinalOutput_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<int>("passes");
    QTest::addColumn<Files>("expected");

    const QByteArray original = everyByte(300);
    // The ninth layer wraps from a.MX9 back to a.MX1, so the name auto delete would remove now
    // holds the result. Deleting it would lose the only copy.
    QTest::newRow("nine mix passes end at the input's name")
        << mixMode << 9 << Files{{"a.MX1", layered(original, 9)}};
    // The first pass strips the mark and writes a. That name has no mark to strip, so the second
    // pass adds one and lands on a.MX1 again.
    QTest::newRow("two unmix passes end at the input's name")
        << unmixMode << 2 << Files{{"a.MX1", layered(original, 2, true)}};
    // The last pass has already removed the input's name: deleting it again
    // is no error.
    QTest::newRow("ten mix passes leave the input's name gone")
        << mixMode << 10 << Files{{"a.MX2", layered(original, 10)}};
    // The names go a, a.MX1, a. The third pass reads a.MX1 and removes it as a layer, so the
    // input's name is gone before auto delete comes to it.
    QTest::newRow("three unmix passes leave the input's name gone")
        << unmixMode << 3 << Files{{"a", layered(original, 3, true)}};
}

void TestFaults::autoDeleteKeepsTheFinalOutput()
{
    QFETCH(qint16, mode);
    QFETCH(int, passes);
    QFETCH(Files, expected);

    RunFixture fixture;
    fixture.write(QStringLiteral("a.MX1"), everyByte(300));
    fixture.ask(QStringLiteral("a.MX1"), password, mode, QString::number(passes), true);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    verifyFiles(fixture, expected);
}

// With no mark to strip, the output takes the whole name plus .MX1. Cutting off the last extension
// instead would turn report.doc into report, and README has nothing to cut.
void TestFaults::unmixOfNameWithoutLayerMarkKeepsTheWholeName_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<Files>("expected");

    const QByteArray original = everyByte(300);
    const QByteArray once = layered(original, 1, true);
    const QStringList askedThenDone{QStringLiteral("FILE NOT MIXED !"), done};
    QTest::newRow("plain name after yes")
        << "report.doc" << 1 << QList<int>{answerYes} << askedThenDone
        << Files{{"report.doc", original}, {"report.doc.MX1", once}};
    QTest::newRow("name without a dot") << "README" << 1 << QList<int>{} << QStringList{done}
                                        << Files{{"README", original}, {"README.MX1", once}};
    // The mark is matched by case: .mx1 does not count as a layer, so the question appears and a
    // second extension is added.
    QTest::newRow("lower-case layer extension after yes")
        << "report.doc.mx1" << 1 << QList<int>{answerYes} << askedThenDone
        << Files{{"report.doc.mx1", original}, {"report.doc.mx1.MX1", once}};
    // The first pass writes report.doc and the second writes report.doc.MX1, replacing the input
    // with bytes unmixed twice. The unmarked name met between passes raises no question.
    QTest::newRow("second pass after the plain name")
        << "report.doc.MX1" << 2 << QList<int>{} << QStringList{done}
        << Files{{"report.doc", once}, {"report.doc.MX1", layered(original, 2, true)}};
}

void TestFaults::unmixOfNameWithoutLayerMarkKeepsTheWholeName()
{
    QFETCH(QString, inputName);
    QFETCH(int, passes);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, titles);
    QFETCH(Files, expected);

    RunFixture fixture;
    fixture.write(inputName, everyByte(300));
    fixture.ui.answers = answers;
    fixture.ask(inputName, password, unmixMode, QString::number(passes));
    fixture.run();

    QCOMPARE(fixture.ui.titles(), titles);
    // Together with the titles this shows that a question came up exactly where the row supplies
    // an answer.
    QCOMPARE(fixture.ui.unansweredQuestions, 0);
    verifyFiles(fixture, expected);
}

void TestFaults::refusedRequestTouchesNoFile_data()
{
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("title");

    const QString badCount = QStringLiteral("BAD COUNT !");
    const QString badPass = QStringLiteral("BAD PASS !");
    // One past the largest signed 16-bit value; the row below it is one past the smallest, -32768.
    QTest::newRow("pass count 32768") << "32768" << password << badCount;
    QTest::newRow("pass count -32769") << "-32769" << password << badCount;
    QTest::newRow("pass count -40000") << "-40000" << password << badCount;
    // Its whole part, 32767, would fit, but rounding gives 32768, so the range has to hold after
    // rounding.
    QTest::newRow("pass count rounding past the range") << "32767.5" << password << badCount;
    QTest::newRow("twenty-digit pass count") << "99999999999999999999" << password << badCount;
    // One character more than the longest key, 32767, which the last test in this class runs with.
    QTest::newRow("password of 32768 characters") << "1" << QString(32768, u'k') << badPass;
    QTest::newRow("Cyrillic letter") << "1" << QStringLiteral("\u0416") << badPass;
    QTest::newRow("one letter outside the code page")
        << "1" << QStringLiteral("pass\u0416word") << badPass;
    QTest::newRow("character beyond the basic plane")
        << "1" << QStringLiteral("key") + QString::fromUcs4(U"\U0001F511") << badPass;
    // The code-page encoder keeps a trailing half pair back without an error.
    QTest::newRow("lone high surrogate at the end")
        << "1" << QStringLiteral("key") + QChar(0xD800) << badPass;
    QTest::newRow("lone high surrogate alone") << "1" << QString(QChar(0xD800)) << badPass;
    QTest::newRow("lone low surrogate inside")
        << "1" << QStringLiteral("k") + QChar(0xDC00) + QStringLiteral("ey") << badPass;
    QTest::newRow("pair in the wrong order")
        << "1" << QString(QChar(0xDC00)) + QChar(0xD800) << badPass;
}

void TestFaults::refusedRequestTouchesNoFile()
{
    QFETCH(QString, passes);
    QFETCH(QString, typedPassword);
    QFETCH(QString, title);

    RunFixture fixture;
    const QByteArray original = everyByte(300);
    fixture.write(QStringLiteral("a"), original);
    // Auto delete and flush are both on, so the request is one that would delete files if it were
    // not refused.
    fixture.ask(QStringLiteral("a"), typedPassword, mixMode, passes, true, true);
    fixture.run();

    QCOMPARE(fixture.ui.messages.size(), 1);
    verifyErrorBox(fixture.ui.messages.first(), title, fixture.dir.path());
    // The refusal comes before the bar is touched at all, unlike an error during a pass, which
    // sets it back to 0.
    QVERIFY(fixture.ui.progress.isEmpty());
    verifyFiles(fixture, {{"a", original}});
}

void TestFaults::emptyKeyNeverReachesAWalk_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("byte walk") << 300;
    QTest::newRow("piece walk") << 25000;
}

// Calls CRYPTFILE directly, past the checks made on a request, so the state those steps would have
// prepared is filled in by hand.
void TestFaults::emptyKeyNeverReachesAWalk()
{
    QFETCH(int, size);

    // A key with no entries would divide by zero in the piece walk and read
    // past the table in the byte walk; a pass must refuse it, not write.
    RunFixture fixture;
    const QByteArray original = everyByte(size);
    fixture.write(QStringLiteral("a"), original);
    RunState &run = fixture.engine.state();
    run.filename = fixture.path(QStringLiteral("a"));
    run.newname = fixture.path(QStringLiteral("a.MX1"));
    run.filesize = size;
    // The divisor for the progress bar, at least 1: 3 for 300 bytes and 250 for 25000.
    run.status = static_cast<qint16>(qMax(1, size / 100));
    // The length is what marks the key as empty. The list still has its entry 0, but key entries
    // are used from index 1 on, so that one never takes part.
    run.lgth = 0;
    run.passarray = QList<qint16>(1, 0);

    QVERIFY(!fixture.engine.CRYPTFILE());
    QCOMPARE(fixture.ui.titles(), QStringList{QStringLiteral("BAD PASS !")});
    verifyFiles(fixture, {{"a", original}});
}

void TestFaults::passCountTakesOnlyTheLeadingNumber_data()
{
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QStringList>("remaining");

    // Read as a floating-point number this would be a thousand million and out of range. Reading
    // stops at the letter, which leaves 1.
    QTest::newRow("1e9 is one pass") << "1e9" << QStringList{"a", "a.MX1"};
    QTest::newRow("3e9 is three passes") << "3e9" << QStringList{"a", "a.MX1", "a.MX2", "a.MX3"};
}

void TestFaults::passCountTakesOnlyTheLeadingNumber()
{
    QFETCH(QString, passes);
    QFETCH(QStringList, remaining);

    RunFixture fixture;
    fixture.write(QStringLiteral("a"), everyByte(50));
    // Neither auto delete nor flush is asked for, so each pass leaves its file and the names in
    // the folder count the passes.
    fixture.ask(QStringLiteral("a"), password, mixMode, passes);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(fixture.names(), remaining);
}

void TestFaults::longestPasswordKeysEveryByte()
{
    // The key index reaches the largest 16-bit value and must start again at
    // 1, not run past it.
    QString longest;
    // Built beside the text, one byte for each character, so the expected key does not depend on
    // the conversion under test.
    QByteArray longestKey;
    for (int i = 0; i < 32767; ++i) {
        // Gives codes from 32 to 255. 37 and 224 share no factor, so all 224 codes come up before
        // the sequence repeats.
        const int code = 32 + (i * 37) % 224;
        // Moves 127 to 159 up to 160 to 192, where the character's number and its byte in the code
        // page are the same. For i = 3 the code is 32 + 111 = 143, which becomes 176.
        const int usable = code >= 127 && code < 160 ? code + 33 : code; // skip codes 1252 lacks
        longest.append(QChar(usable));
        longestKey.append(static_cast<char>(usable));
    }
    QCOMPARE(singleByteText(longest), std::optional<QByteArray>(longestKey));

    RunFixture fixture;
    // Long enough to use up the key twice: 2 * 32767 = 65534, and the last 4466 bytes start it a
    // third time.
    const QByteArray original = everyByte(70000);
    fixture.write(QStringLiteral("a"), original);
    fixture.ask(QStringLiteral("a"), longest, mixMode, QStringLiteral("1"));
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(fixture.engine.state().lgth, 32767);
    QVERIFY(fixture.read(QStringLiteral("a.MX1")) == mixed(original, longestKey));
}

// Starts the tests with a QCoreApplication, so they need no display. The moc file is included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
