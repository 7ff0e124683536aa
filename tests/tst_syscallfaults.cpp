// The real disk layer meeting failing system calls. The fault library is
// preloaded into this program; for each run shape a first run counts the file
// calls the run makes on its folder, then every one of those calls is failed
// in turn, with each error the system can give for it, and what the run left
// and showed is judged.
#include "diskruns.h"
#include "syscallfault/faultlibrary.h"

#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

FaultLibrary library;

const QStringList groups{"open",   "read",   "write", "fsync", "link",
                         "rename", "unlink", "close", "stat",  "access"};

// The errors each kind of call can meet on a full disk, a failing drive or a
// folder without permission.
QList<int> errorsOf(const QString &group)
{
    if (group == u"read")
        return {EIO};
    if (group == u"write" || group == u"fsync" || group == u"close")
        return {ENOSPC, EIO};
    if (group == u"unlink" || group == u"stat" || group == u"access")
        return {EIO, EACCES};
    return {ENOSPC, EIO, EACCES}; // open, link, rename
}

QString errorName(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ENOSPC");
    case EIO:
        return QStringLiteral("EIO");
    case EACCES:
        return QStringLiteral("EACCES");
    }
    return QString::number(error);
}

// The system's text for an error, as the program's boxes write it.
QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)).toUpper();
}

bool openedReadOnly(const syscallfault_call &call)
{
    return call.open_flags >= 0 && (call.open_flags & O_ACCMODE) == O_RDONLY;
}

// The failed calls after which the run may still report DONE, because their
// failure cannot change any file or any result of the run; each returns why.
// Anything else that fails must stop the run with its reason.
QString harmlessFailure(const syscallfault_call &call, const QString &folder)
{
    if (QString::fromLatin1(call.group) != u"close" || !openedReadOnly(call))
        return {};
    // The close of a file opened only for reading: the input check's own
    // handle, or a pass's input once all of it was read. Nothing was
    // written through it.
    if (QString::fromLocal8Bit(call.path) != folder)
        return QStringLiteral("close of an input that has been read");
    // The close of the folder opened only to sync it, after the sync
    // succeeded (a failed sync stops the run before it).
    return QStringLiteral("close of the folder after its sync");
}

// A call's file, as the row names write it.
QString fileOf(const syscallfault_call &call, const QString &folder)
{
    const QString path = QString::fromLocal8Bit(call.path);
    if (call.open_flags >= 0 && (call.open_flags & O_TMPFILE) == O_TMPFILE)
        return QStringLiteral("(unnamed output)");
    if (path == folder)
        return QStringLiteral("(folder)");
    const QString name = path.mid(folder.size() + 1);
    for (int layer = 0; layer <= 9; ++layer)
        if (name == RunShape::layerName(layer))
            return name;
    return QStringLiteral("(temporary)");
}

QString accessOf(const syscallfault_call &call)
{
    if (call.open_flags < 0)
        return {};
    switch (call.open_flags & O_ACCMODE) {
    case O_RDONLY:
        return QStringLiteral(" read-only");
    case O_WRONLY:
        return QStringLiteral(" write-only");
    default:
        return QStringLiteral(" read-write");
    }
}

// The file systems a run meets: one with unnamed files (O_TMPFILE), where
// an output has no name until it is complete, and one without them, where it
// is written under a temporary name.
const QList<bool> withUnnamedFiles{true, false};

QString fileSystemName(bool unnamedFiles)
{
    return unnamedFiles ? QString() : QStringLiteral("no unnamed files, ");
}

// Runs shape with the occurrence-th call of group failing with error; an
// occurrence of 0 only counts.
void runFaulted(const RunShape &shape, bool unnamedFiles, RunFixture &fixture, const QString &group,
                int occurrence, int error)
{
    shape.prepare(fixture);
    library.arm(QFile::encodeName(fixture.dir.path()).constData(), group.toLatin1().constData(),
                occurrence, error);
    library.refuseUnnamed(unnamedFiles ? 0 : 1);
    shape.start(fixture);
    library.disarm();
    library.refuseUnnamed(0);
}

} // namespace

class TestSyscallFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countedRunSucceeds_data();
    void countedRunSucceeds();
    void failedCallKeepsEveryFile_data();
    void failedCallKeepsEveryFile();
    void interruptedCallIsRetried_data();
    void interruptedCallIsRetried();
    void durableStepsComeInOrder_data();
    void durableStepsComeInOrder();
};

void TestSyscallFaults::initTestCase()
{
    QVERIFY2(library.load(), "the fault library is not preloaded: run this test through ctest, or "
                             "with LD_PRELOAD naming libsyscallfault.so");
}

void TestSyscallFaults::countedRunSucceeds_data()
{
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<bool>("unnamedFiles");
    const QList<RunShape> shapes = diskRunShapes();
    for (bool unnamedFiles : withUnnamedFiles)
        for (int i = 0; i < shapes.size(); ++i)
            QTest::newRow(qPrintable(fileSystemName(unnamedFiles) + shapes.at(i).name))
                << i << unnamedFiles;
}

void TestSyscallFaults::countedRunSucceeds()
{
    QFETCH(int, shapeIndex);
    QFETCH(bool, unnamedFiles);
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture;
    runFaulted(shape, unnamedFiles, fixture, {}, 0, 0);

    const RunVerdict verdict = judgeRun(shape, fixture, false, {});
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.text()));
    QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});
    QStringList counts;
    for (const QString &group : groups)
        counts.append(group + u' ' + QString::number(library.count(group.toLatin1().constData())));
    qInfo("%s", qPrintable(counts.join(QStringLiteral(", "))));
    // The library sees the run's files, or the faulted runs would prove nothing.
    for (const char *group : {"open", "read", "write", "close"})
        QVERIFY2(library.count(group) > 0, group);
}

// Runs every shape on both file systems once, only counting, and hands each
// call the run made on its folder to row, with the shape, the file system and
// the call's place among the calls of its group.
template <typename Row> void forEachCountedCall(Row row)
{
    const QList<RunShape> shapes = diskRunShapes();
    for (bool unnamedFiles : withUnnamedFiles)
        for (int i = 0; i < shapes.size(); ++i) {
            RunFixture counting;
            runFaulted(shapes.at(i), unnamedFiles, counting, {}, 0, 0);
            QMap<QString, int> totals;
            for (const QString &group : groups)
                totals[group] = library.count(group.toLatin1().constData());
            // Where the run first gave each name a file.
            QMap<QString, int> firstTaken;
            syscallfault_call call{};
            for (int entry = 0; library.logged(entry, &call); ++entry)
                if (QString::fromLatin1(call.group) != u"stat")
                    firstTaken.insert(QString::fromLocal8Bit(call.path),
                                      firstTaken.value(QString::fromLocal8Bit(call.path), entry));
            QMap<QString, int> seen;
            for (int entry = 0; library.logged(entry, &call); ++entry) {
                const QString group = QString::fromLatin1(call.group);
                const int occurrence = ++seen[group];
                // The cleanup's look at a name of the program's own that no
                // file of the run has had yet: failed, it leaves that name
                // alone, as it finds it.
                if (group == u"stat" && fileOf(call, counting.dir.path()) == u"(temporary)" &&
                    firstTaken.value(QString::fromLocal8Bit(call.path), INT_MAX) > entry)
                    continue;
                const QString where =
                    QStringLiteral("%1: %2 %3 of %4 (%5 %6%7)")
                        .arg(fileSystemName(unnamedFiles) + shapes.at(i).name, group)
                        .arg(occurrence)
                        .arg(totals.value(group))
                        .arg(QString::fromLatin1(call.function), fileOf(call, counting.dir.path()),
                             accessOf(call));
                row(i, unnamedFiles, group, occurrence, where);
            }
        }
}

void TestSyscallFaults::failedCallKeepsEveryFile_data()
{
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("error");

    forEachCountedCall([](int shape, bool unnamedFiles, const QString &group, int occurrence,
                          const QString &where) {
        for (int error : errorsOf(group))
            QTest::newRow(qPrintable(where + u' ' + errorName(error)))
                << shape << unnamedFiles << group << occurrence << error;
    });
}

void TestSyscallFaults::failedCallKeepsEveryFile()
{
    QFETCH(int, shapeIndex);
    QFETCH(bool, unnamedFiles);
    QFETCH(QString, group);
    QFETCH(int, occurrence);
    QFETCH(int, error);
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture;
    runFaulted(shape, unnamedFiles, fixture, group, occurrence, error);

    syscallfault_call call{};
    QVERIFY2(library.fired(&call), "the run no longer makes the call counted for it");
    const QString harmless = harmlessFailure(call, fixture.dir.path());
    const RunVerdict verdict = judgeRun(shape, fixture, harmless.isEmpty(), reasonOf(error));
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.text()));
}

// A signal that comes during a read or a write makes the call return EINTR
// before it has moved anything: it is tried again, and the run ends as if
// nothing had come.
void TestSyscallFaults::interruptedCallIsRetried_data()
{
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("occurrence");

    forEachCountedCall([](int shape, bool unnamedFiles, const QString &group, int occurrence,
                          const QString &where) {
        if (group == u"read" || group == u"write")
            QTest::newRow(qPrintable(where + QStringLiteral(" EINTR")))
                << shape << unnamedFiles << group << occurrence;
    });
}

void TestSyscallFaults::interruptedCallIsRetried()
{
    QFETCH(int, shapeIndex);
    QFETCH(bool, unnamedFiles);
    QFETCH(QString, group);
    QFETCH(int, occurrence);
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture;
    runFaulted(shape, unnamedFiles, fixture, group, occurrence, EINTR);

    QVERIFY2(library.fired(nullptr), "the run no longer makes the call counted for it");
    const RunVerdict verdict = judgeRun(shape, fixture, false, {});
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.text()));
    QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});
}

void TestSyscallFaults::durableStepsComeInOrder_data()
{
    countedRunSucceeds_data();
}

// From the calls a run made, in order: each output's bytes are synced before
// it moves under its name, and the folder is synced after that move before
// anything else is deleted or the run ends. A power cut then leaves either
// the older files or the complete new one, never a deletion of the only copy.
void TestSyscallFaults::durableStepsComeInOrder()
{
    QFETCH(int, shapeIndex);
    QFETCH(bool, unnamedFiles);
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture;
    runFaulted(shape, unnamedFiles, fixture, {}, 0, 0);
    QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});

    const QString folder = fixture.dir.path();
    bool bytesSynced = false;
    QString movedUnsynced; // an output moved into place before the folder's sync
    int placed = 0;
    syscallfault_call call{};
    for (int entry = 0; library.logged(entry, &call); ++entry) {
        const QString group = QString::fromLatin1(call.group);
        const QString path = QString::fromLocal8Bit(call.path);
        const QString name = path.mid(folder.size() + 1);
        // An unnamed output is opened on its folder, but it is a file.
        const bool unnamed = call.open_flags >= 0 && (call.open_flags & O_TMPFILE) == O_TMPFILE;
        const bool onFolder = path == folder && !unnamed;
        const bool layerName = fileOf(call, folder) == name && !onFolder;
        const QString step =
            QStringLiteral("%1 of %2")
                .arg(QString::fromLatin1(call.function),
                     onFolder ? QStringLiteral("the folder") : fileOf(call, folder));
        if (group == u"fsync" && !onFolder) {
            bytesSynced = true;
        } else if (group == u"fsync") {
            movedUnsynced.clear();
        } else if ((group == u"link" || group == u"rename") && layerName) {
            QVERIFY2(bytesSynced, qPrintable(step + QStringLiteral(" before the bytes' sync")));
            QVERIFY2(movedUnsynced.isEmpty(),
                     qPrintable(step + QStringLiteral(" before the folder's sync after ") +
                                movedUnsynced));
            bytesSynced = false;
            movedUnsynced = name;
            ++placed;
        } else if (group == u"unlink" || (group == u"rename" && name.endsWith(u".del"))) {
            QVERIFY2(movedUnsynced.isEmpty(),
                     qPrintable(step + QStringLiteral(" before the folder's sync after ") +
                                movedUnsynced));
        }
    }
    QVERIFY2(movedUnsynced.isEmpty(),
             qPrintable(QStringLiteral("the run ended before the folder's sync after ") +
                        movedUnsynced));
    QCOMPARE(placed, shape.passes);
}

QTEST_GUILESS_MAIN(TestSyscallFaults)
#include "tst_syscallfaults.moc"
