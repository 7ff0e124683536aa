// Auto delete removes only what the run read, unchanged, and only while the
// run's output is still in place. Another program, or another run of this
// one, acts on the files at an exact call of the run: the fault library's
// hook runs it there, and the real disk layer meets what it did.
#include "diskruns.h"
#include "engine/mixengine.h"
#include "syscallfault/faultlibrary.h"

#include <functional>

#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

FaultLibrary library;

const QString firstPassword = QStringLiteral("First run's p\u00e4ss");
const QString otherPassword = QStringLiteral("Other run's pass");
constexpr int inputSize = 25000;

QByteArray key(const QString &password)
{
    return singleByteText(password).value();
}

QByteArray plain()
{
    return everyByte(inputSize);
}

QByteArray layer(int n, const QString &password = firstPassword)
{
    QByteArray bytes = plain();
    for (int pass = 0; pass < n; ++pass)
        bytes = mixed(bytes, key(password));
    return bytes;
}

// Another run of the program on the same folder, as a second window or a
// second vantrel-cli would make it.
struct OtherRun {
    ScriptedHost ui;
    ScriptedClock clock;
    DiskFiles disk;
    MixEngine engine{ui, disk, clock};

    void run(const QString &input, const QString &password, qint16 mode)
    {
        engine.cmdMix_Click({
            .input = input,
            .password = password,
            .verify = password,
            .autoDelete = true,
            .direction = directionOf(mode),
        });
    }
};

// What the other program does, given the folder.
using Interference = std::function<void(RunFixture &, OtherRun &)>;

void replaceFile(RunFixture &fixture, const QString &name, const QByteArray &bytes)
{
    const QString fresh = fixture.write(QStringLiteral("fresh"), bytes);
    QVERIFY(::rename(QFile::encodeName(fresh).constData(),
                     QFile::encodeName(fixture.path(name)).constData()) == 0);
}

// Writes bytes over the file's own, as an editor that saves in place does:
// the same file, the same size, other bytes.
void overwriteInPlace(RunFixture &fixture, const QString &name, const QByteArray &bytes)
{
    QFile file(fixture.path(name));
    QVERIFY(file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size());
}

void appendTo(RunFixture &fixture, const QString &name, const QByteArray &bytes)
{
    QFile file(fixture.path(name));
    QVERIFY(file.open(QIODevice::Append) && file.write(bytes) == bytes.size());
}

struct Case {
    QString name;
    int passes = 1;
    // The call of the run before which the other program acts: the
    // ordinal-th call of group on a file whose name ends in nameEnd. For the
    // group "deletion", the first opening, removal or move of a file after
    // nameEnd was put in place, however the disk layer goes about deleting.
    QString group = QStringLiteral("deletion");
    QString nameEnd = QStringLiteral("x.doc.MX1");
    int ordinal = 1;
    bool afterMoveAside = false; // count only the calls after a file is moved aside
    QByteArray older;            // a file under the first layer's name before the run; empty: none
    Interference interfere;
    QString reason; // in the run's last box; empty: the run reports DONE
    QString title = QStringLiteral("DELETE ERROR !"); // the last box's, when reason is set
    QMap<QString, QByteArray> left;
    QStringList otherTitles; // the boxes of the other run, when there is one
};

// A case names only what it changes; the rest keeps its default. (g++ 12
// warns of every member a designated initializer leaves out.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
QList<Case> cases()
{
    const QString original = QStringLiteral("x.doc");
    const QString first = QStringLiteral("x.doc.MX1");
    const QString changed = QStringLiteral("THE FILE CHANGED DURING THE RUN; IT WAS KEPT");
    const QString changedWhileRead =
        QStringLiteral("THE FILE CHANGED WHILE IT WAS READ; NOTHING WAS WRITTEN");
    const QString nameTaken = QStringLiteral("ANOTHER FILE TOOK THE NAME DURING THE RUN");
    const QString readError = QStringLiteral("READ ERROR !");
    const QString writeError = QStringLiteral("WRITE ERROR !");
    const QString accessError = QStringLiteral("ACCESS ERROR");
    const QString keptName = QStringLiteral(".vantrel-*.kept");
    const QString outputChanged =
        QStringLiteral("THE OUTPUT CHANGED DURING THE RUN; THE INPUT WAS KEPT");
    const QByteArray tail(5000, 'z');
    QByteArray rewritten = plain();
    rewritten.replace(0, 4, "HEAD");
    QByteArray rewrittenTail = plain();
    rewrittenTail.replace(inputSize - 4, 4, "TAIL");
    const QByteArray other = everyByte(inputSize).toBase64().left(inputSize);

    QList<Case> all;
    // A layer made of the old head and the new tail opens to neither.
    all.append(
        {.name = QStringLiteral("original grew as the pass read it"),
         .group = QStringLiteral("read"),
         .nameEnd = original,
         .interfere = [=](RunFixture &fixture, OtherRun &) { appendTo(fixture, original, tail); },
         .reason = changedWhileRead,
         .title = readError,
         .left = {{original, plain() + tail}}});
    all.append(
        {.name = QStringLiteral("original rewritten in place as the pass read it"),
         .group = QStringLiteral("read"),
         .nameEnd = original,
         .interfere = [=](RunFixture &fixture,
                          OtherRun &) { overwriteInPlace(fixture, original, rewrittenTail); },
         .reason = changedWhileRead,
         .title = readError,
         .left = {{original, rewrittenTail}}});
    all.append({.name = QStringLiteral("original replaced between the input check and the pass"),
                .group = QStringLiteral("open"),
                .nameEnd = original,
                .ordinal = 3,
                .interfere = [=](RunFixture &fixture,
                                 OtherRun &) { replaceFile(fixture, original, other); },
                .reason = changedWhileRead,
                .title = readError,
                .left = {{original, other}}});
    all.append(
        {.name = QStringLiteral("original's head rewritten before its deletion"),
         .interfere = [=](RunFixture &fixture, OtherRun &) { fixture.write(original, rewritten); },
         .reason = changed,
         .left = {{original, rewritten}, {first, layer(1)}}});
    all.append({.name = QStringLiteral("another file put under the original's name"),
                .interfere = [=](RunFixture &fixture,
                                 OtherRun &) { replaceFile(fixture, original, other); },
                .reason = changed,
                .left = {{original, other}, {first, layer(1)}}});
    all.append(
        {.name = QStringLiteral("output replaced before the original's deletion"),
         .interfere = [=](RunFixture &fixture, OtherRun &) { replaceFile(fixture, first, other); },
         .reason = outputChanged,
         .left = {{original, plain()}, {first, other}}});
    all.append(
        {.name = QStringLiteral("output grown before the original's deletion"),
         .interfere = [=](RunFixture &fixture, OtherRun &) { appendTo(fixture, first, tail); },
         .reason = outputChanged,
         .left = {{original, plain()}, {first, layer(1) + tail}}});
    // The original, moved aside, cannot go back under its name: it keeps a
    // name no run removes, and a later run in the folder leaves it.
    all.append(
        {.name = QStringLiteral("output grown and original's name taken during the move aside"),
         .group = QStringLiteral("stat"),
         .nameEnd = first,
         .afterMoveAside = true,
         .interfere =
             [=](RunFixture &fixture, OtherRun &) {
                 appendTo(fixture, first, tail);
                 fixture.write(original, other);
             },
         .reason = outputChanged,
         .left = {{original, other}, {first, layer(1) + tail}, {keptName, plain()}}});
    all.append(
        {.name = QStringLiteral("output removed before the original's deletion"),
         .interfere = [=](RunFixture &fixture, OtherRun &) { QFile::remove(fixture.path(first)); },
         .reason = QStringLiteral("NO SUCH FILE OR DIRECTORY; THE INPUT WAS KEPT"),
         .left = {{original, plain()}}});
    // Two runs that once deleted both the original and its only layer.
    all.append({.name = QStringLiteral("another run unmixes the output and deletes it"),
                .interfere =
                    [=](RunFixture &fixture, OtherRun &otherRun) {
                        otherRun.run(fixture.path(first), firstPassword, unmixMode);
                    },
                .reason = changed,
                .left = {{original, plain()}},
                .otherTitles = {doneTitle}});
    // Two runs on one file, each with its own password, once both reported
    // DONE and left a layer only one of them opens. The file is claimed by
    // the run that started first, and the other does not start.
    all.append({.name = QStringLiteral("another run mixes the original with another password"),
                .interfere =
                    [=](RunFixture &fixture, OtherRun &otherRun) {
                        otherRun.run(fixture.path(original), otherPassword, mixMode);
                    },
                .left = {{first, layer(1)}},
                .otherTitles = {accessError}});
    all.append(
        {.name = QStringLiteral("another run mixes the original before this layer is in place"),
         .group = QStringLiteral("link"),
         .interfere =
             [=](RunFixture &fixture, OtherRun &otherRun) {
                 otherRun.run(fixture.path(original), otherPassword, mixMode);
             },
         .left = {{first, layer(1)}},
         .otherTitles = {accessError}});
    // A name the run found free, or held by an older file, is taken by
    // another file just before the layer goes there: the newcomer stays, and
    // the run keeps its input and says why it stopped.
    all.append({.name = QStringLiteral("another run puts its layer under the free name first"),
                .group = QStringLiteral("link"),
                .interfere =
                    [=](RunFixture &fixture, OtherRun &otherRun) {
                        fixture.write(QStringLiteral("x.doc.MX2"), layer(2, otherPassword));
                        otherRun.run(fixture.path(QStringLiteral("x.doc.MX2")), otherPassword,
                                     unmixMode);
                    },
                .reason = nameTaken,
                .title = writeError,
                .left = {{original, plain()}, {first, layer(1, otherPassword)}},
                .otherTitles = {doneTitle}});
    all.append(
        {.name = QStringLiteral("another file replaces the older layer the run replaces"),
         .group = QStringLiteral("rename"),
         .older = other,
         .interfere = [=](RunFixture &fixture, OtherRun &) { replaceFile(fixture, first, tail); },
         .reason = nameTaken,
         .title = writeError,
         .left = {{original, plain()}, {first, tail}}});
    all.append(
        {.name = QStringLiteral("intermediate layer changed before its deletion"),
         .passes = 3,
         .nameEnd = QStringLiteral("x.doc.MX2"),
         .interfere = [=](RunFixture &fixture, OtherRun &) { appendTo(fixture, first, tail); },
         .reason = changed,
         .left = {{original, plain()},
                  {first, layer(1) + tail},
                  {QStringLiteral("x.doc.MX2"), layer(2)}}});
    return all;
}
#pragma GCC diagnostic pop

// The call a case waits for, as the group and the occurrence the library
// counts; an empty group when the run makes no such call.
QPair<QString, int> callOf(const QString &folder, const Case &each)
{
    const bool deletion = each.group == u"deletion";
    QMap<QString, int> occurrences;
    int matching = 0;
    bool placed = false;
    bool movedAside = false;
    syscallfault_call call{};
    for (int entry = 0; library.logged(entry, &call); ++entry) {
        const QString group = QString::fromLatin1(call.group);
        const int occurrence = ++occurrences[group];
        const QString path = QString::fromLocal8Bit(call.path);
        const bool named = path.startsWith(folder) && path.endsWith(each.nameEnd);
        movedAside = movedAside || (group == u"rename" && path.endsWith(QStringLiteral(".del")));
        const bool counted = !each.afterMoveAside || movedAside;
        if (!deletion && counted && group == each.group && named && ++matching == each.ordinal)
            return {group, occurrence};
        const bool opensAFile = group == u"open" && path != folder;
        if (deletion && placed && (opensAFile || group == u"unlink" || group == u"rename"))
            return {group, occurrence};
        placed = placed || ((group == u"link" || group == u"rename") && named);
    }
    return {};
}

// Waits until the time the system stamps files with has moved past the
// file's last change, so that a change the other program makes is stamped
// with another time: the stamp moves in ticks of a few milliseconds.
void waitForNextStamp(RunFixture &fixture, const QString &name)
{
    struct stat file{};
    QVERIFY(::stat(QFile::encodeName(fixture.path(name)).constData(), &file) == 0);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString probe = fixture.write(QStringLiteral("stamp"), "now");
        struct stat now{};
        QVERIFY(::stat(QFile::encodeName(probe).constData(), &now) == 0);
        if (now.st_ctim.tv_sec != file.st_ctim.tv_sec ||
            now.st_ctim.tv_nsec != file.st_ctim.tv_nsec) {
            QFile::remove(probe);
            return;
        }
        QTest::qSleep(1);
    }
    QFAIL("the file times never moved");
}

// The folder before the run, made before the library counts.
void prepareFiles(RunFixture &fixture, const Case &each)
{
    fixture.write(QStringLiteral("x.doc"), plain());
    if (!each.older.isEmpty())
        fixture.write(QStringLiteral("x.doc.MX1"), each.older);
    waitForNextStamp(fixture, QStringLiteral("x.doc"));
}

void startRun(RunFixture &fixture, const Case &each)
{
    fixture.ask(QStringLiteral("x.doc"), firstPassword, mixMode, QString::number(each.passes),
                true);
    fixture.run();
}

struct HookCall {
    RunFixture *fixture;
    OtherRun *otherRun;
    const Interference *interfere;
};

void runHook(void *data)
{
    auto *call = static_cast<HookCall *>(data);
    (*call->interfere)(*call->fixture, *call->otherRun);
}

} // namespace

class TestDeleteCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deletesOnlyWhatTheRunRead_data();
    void deletesOnlyWhatTheRunRead();
};

void TestDeleteCheck::initTestCase()
{
    QVERIFY2(library.load(), "the fault library is not preloaded: run this test through ctest");
}

void TestDeleteCheck::deletesOnlyWhatTheRunRead_data()
{
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).name)) << i;
}

void TestDeleteCheck::deletesOnlyWhatTheRunRead()
{
    QFETCH(int, index);
    const Case each = cases().at(index);

    RunFixture counting;
    prepareFiles(counting, each);
    library.arm(QFile::encodeName(counting.dir.path()).constData(), nullptr, 0, 0);
    startRun(counting, each);
    library.disarm();
    QCOMPARE(counting.ui.titles(), QStringList{doneTitle});
    const auto [group, occurrence] = callOf(counting.dir.path(), each);
    QVERIFY2(occurrence > 0, "the run no longer makes the call the other program waits for");

    RunFixture fixture;
    OtherRun otherRun;
    HookCall call{&fixture, &otherRun, &each.interfere};
    prepareFiles(fixture, each);
    library.arm(QFile::encodeName(fixture.dir.path()).constData(), nullptr, 0, 0);
    library.hook(group.toLatin1().constData(), occurrence, runHook, &call);
    startRun(fixture, each);
    library.disarm();

    const Message &last = fixture.ui.messages.last();
    if (each.reason.isEmpty()) {
        QCOMPARE(last.title, doneTitle);
    } else {
        QCOMPARE(fixture.ui.titles().contains(doneTitle), false);
        QCOMPARE(last.title, each.title);
        QVERIFY2(last.text.contains(each.reason), qPrintable(last.text));
    }
    QCOMPARE(otherRun.ui.titles(), each.otherTitles);
    // What is left must outlast the cleanup of the next run in the folder.
    fixture.write(QStringLiteral("later.txt"), "later");
    OtherRun later;
    later.run(fixture.path(QStringLiteral("later.txt")), otherPassword, mixMode);
    QCOMPARE(later.ui.titles(), QStringList{doneTitle});
    QMap<QString, QByteArray> left;
    for (const QString &name : fixture.names()) {
        const bool kept = name.startsWith(QStringLiteral(".vantrel-")) && name.endsWith(".kept");
        if (!name.startsWith(QStringLiteral("later.txt")))
            left.insert(kept ? QStringLiteral(".vantrel-*.kept") : name, fixture.read(name));
    }
    QCOMPARE(left.keys(), each.left.keys());
    for (auto file = each.left.cbegin(); file != each.left.cend(); ++file)
        QVERIFY2(left.value(file.key()) == file.value(), qPrintable(file.key()));
}

QTEST_GUILESS_MAIN(TestDeleteCheck)
#include "tst_deletecheck.moc"
