// Runs of the real console program killed at each write, sync, link and
// rename it makes on its folder: on a folder with unnamed files, on one
// without them, and on a real FAT file system under FUSE, as on a USB stick.
// A killed run may leave its complete layers and its temporaries (an output
// being written, a file being deleted), nothing else, and the next run in
// the folder removes the temporaries; a temporary
// that a running program holds, and a user's file that only looks like one,
// stay. The fault library, preloaded into this test and inherited by the
// program, arms itself from the variables each run is given.
#include "diskruns.h"
#include "host/fileblocks.h"
#include "host/ownnames.h"
#include "syscallfault/faultlibrary.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

FaultLibrary library;

constexpr long fuseMagic = 0x65735546;

// Where a run writes: a folder with unnamed files (O_TMPFILE), the same
// with them refused by the library, and a FAT file system, which has none.
enum class Site { Unnamed, NoUnnamed, Stick };

QString siteName(Site site)
{
    switch (site) {
    case Site::Unnamed:
        return QStringLiteral("unnamed files");
    case Site::NoUnnamed:
        return QStringLiteral("no unnamed files");
    case Site::Stick:
        return QStringLiteral("FAT stick");
    }
    return {};
}

// A name the program gives a file while it writes it (".tmp") or while
// Auto delete removes it (".del").
bool isTemporaryName(const QString &name)
{
    return name.startsWith(QStringLiteral(".vantrel-")) &&
           (name.endsWith(QStringLiteral(".tmp")) || name.endsWith(QStringLiteral(".del")));
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList temporariesIn(const QString &folder)
{
    QStringList temporaries;
    for (const QString &name : entriesOf(folder))
        if (isTemporaryName(name))
            temporaries.append(name);
    return temporaries;
}

struct CliRun {
    bool killed = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool done() const { return !killed && exitCode == 0 && out.contains("DONE"); }
    QString said() const { return QString::fromLocal8Bit(out + err).trimmed(); }
};

// The mounted FAT file system, or why there is none.
struct Stick {
    QString mount;
    QString missing;
};

class TestKilledRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedRunLeavesOnlyTemporaries_data();
    void killedRunLeavesOnlyTemporaries();
    void heldTemporaryIsKept_data();
    void heldTemporaryIsKept();
    void lookalikeIsKept_data();
    void lookalikeIsKept();
    void batchCleansEveryFolder_data();
    void batchCleansEveryFolder();
    void slotNamesOfEitherSystemRemoved_data();
    void slotNamesOfEitherSystemRemoved();
    void stickMixAndUnmix();
    void stickReplacesOlderLayer();
    void stickTakesLongestName();

private:
    // A fresh folder on site, removed with the returned object.
    std::unique_ptr<QTemporaryDir> folderOn(Site site);
    void setUpProcess(QProcess &process, Site site, const QString &folder,
                      const QStringList &arguments, const QString &signalAt,
                      const QString &countsFile) const;
    CliRun run(Site site, const QString &folder, const QStringList &arguments,
               const QString &signalAt = {}, const QString &countsFile = {}) const;
    QStringList mixArguments(const RunShape &shape, const QString &folder) const;
    QString leftTemporaryName();
    bool skipWithoutStick(Site site);

    QTemporaryDir work; // the password, the counts, the stick's image and mount point
    QString passwordFile;
    Stick stick;
};

// The file system tools run without this test's preloaded libraries.
void asTool(QProcess &process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
}

QString mountStick(const QString &workFolder)
{
    if (::geteuid() != 0)
        return QStringLiteral("not root: mounting with FUSE needs root here");
    if (!QFile::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("no /dev/fuse");
    const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat")).isEmpty()
                             ? QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), sbin)
                             : QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"));
    if (mkfs.isEmpty())
        return QStringLiteral("no mkfs.vfat (package dosfstools)");
    if (QStandardPaths::findExecutable(QStringLiteral("fusefat")).isEmpty())
        return QStringLiteral("no fusefat (package fusefat)");
    if (QStandardPaths::findExecutable(QStringLiteral("fusermount")).isEmpty())
        return QStringLiteral("no fusermount (package fuse)");

    const QString image = workFolder + QStringLiteral("/stick.img");
    const QString mount = workFolder + QStringLiteral("/stick");
    QDir().mkpath(mount);
    QProcess make;
    asTool(make);
    make.start(mkfs, {QStringLiteral("-C"), image, QStringLiteral("8192")});
    if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit ||
        make.exitCode() != 0)
        return QStringLiteral("mkfs.vfat failed: ") +
               QString::fromLocal8Bit(make.readAllStandardError()).trimmed();
    // fusefat leaves a daemon behind, which must not hold this test's pipes.
    QProcess fuse;
    asTool(fuse);
    fuse.setStandardOutputFile(QProcess::nullDevice());
    fuse.setStandardErrorFile(workFolder + QStringLiteral("/fusefat.err"));
    fuse.start(QStringLiteral("fusefat"),
               {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount});
    struct statfs mounted{};
    if (!fuse.waitForFinished(60000) || fuse.exitStatus() != QProcess::NormalExit ||
        fuse.exitCode() != 0 || ::statfs(QFile::encodeName(mount).constData(), &mounted) != 0 ||
        mounted.f_type != fuseMagic)
        return QStringLiteral("fusefat could not mount the image: ") +
               QString::fromLocal8Bit(readFixtureFile(workFolder + QStringLiteral("/fusefat.err")))
                   .trimmed();
    return {};
}

void TestKilledRuns::initTestCase()
{
    QVERIFY2(library.load(), "the fault library is not preloaded (LD_PRELOAD)");
    QVERIFY(work.isValid());
    // Outside every folder a run writes in, so no run counts its reads.
    passwordFile = writeFixtureFile(work.filePath(QStringLiteral("password")),
                                    diskRunPassword.toUtf8() + '\n');
    QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner);
    stick.missing = mountStick(work.path());
    if (stick.missing.isEmpty())
        stick.mount = work.filePath(QStringLiteral("stick"));
    else
        qInfo("FAT stick runs are skipped: %s", qPrintable(stick.missing));
}

void TestKilledRuns::cleanupTestCase()
{
    if (stick.mount.isEmpty())
        return;
    QProcess unmount;
    asTool(unmount);
    unmount.setProcessChannelMode(QProcess::MergedChannels);
    unmount.start(QStringLiteral("fusermount"), {QStringLiteral("-u"), stick.mount});
    if (!unmount.waitForFinished(60000) || unmount.exitStatus() != QProcess::NormalExit ||
        unmount.exitCode() != 0)
        qWarning("cannot unmount %s: %s", qPrintable(stick.mount),
                 unmount.readAll().trimmed().constData());
}

bool TestKilledRuns::skipWithoutStick(Site site)
{
    return site == Site::Stick && stick.mount.isEmpty();
}

std::unique_ptr<QTemporaryDir> TestKilledRuns::folderOn(Site site)
{
    const QString parent = site == Site::Stick ? stick.mount : work.path();
    auto folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/run-XXXXXX"));
    if (!folder->isValid())
        qFatal("cannot make a folder in %s", qPrintable(parent));
    return folder;
}

void TestKilledRuns::setUpProcess(QProcess &process, Site site, const QString &folder,
                                  const QStringList &arguments, const QString &signalAt,
                                  const QString &countsFile) const
{
    process.setProgram(QStringLiteral(VANTREL_CLI));
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SYSCALLFAULT_FOLDER"),
                       QFileInfo(folder).canonicalFilePath());
    if (site == Site::NoUnnamed)
        environment.insert(QStringLiteral("SYSCALLFAULT_REFUSE_UNNAMED"), QStringLiteral("1"));
    if (!signalAt.isEmpty())
        environment.insert(QStringLiteral("SYSCALLFAULT_SIGNAL"), signalAt);
    if (!countsFile.isEmpty())
        environment.insert(QStringLiteral("SYSCALLFAULT_COUNTS"), countsFile);
    process.setProcessEnvironment(environment);
    // No controlling terminal, so no question is ever asked on one.
    process.setChildProcessModifier([] { ::setsid(); });
}

CliRun TestKilledRuns::run(Site site, const QString &folder, const QStringList &arguments,
                           const QString &signalAt, const QString &countsFile) const
{
    QProcess process;
    setUpProcess(process, site, folder, arguments, signalAt, countsFile);
    process.start();
    CliRun result;
    if (!process.waitForStarted())
        return result;
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        process.kill();
    process.waitForFinished();
    result.killed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QStringList TestKilledRuns::mixArguments(const RunShape &shape, const QString &folder) const
{
    QStringList arguments{QStringLiteral("mix"), QStringLiteral("-n"),
                          QString::number(shape.passes)};
    if (shape.autoDelete)
        arguments.append(QStringLiteral("--delete"));
    return arguments + QStringList{QStringLiteral("--password-file"), passwordFile,
                                   folder + u'/' + shape.inputName()};
}

// The kinds of call a kill lands on: every step that makes an output durable,
// gives it a name, or takes a deleted file's away.
const QStringList killedGroups{QStringLiteral("write"), QStringLiteral("fsync"),
                               QStringLiteral("link"), QStringLiteral("rename"),
                               QStringLiteral("unlink")};

// The calls of a group to kill at: all of them, or for a longer run an even
// spread of them that keeps the first and the last.
QList<int> killPoints(int calls, bool sample)
{
    constexpr int spread = 6;
    QList<int> points;
    for (int call = 1; call <= calls; ++call)
        if (!sample || calls <= spread || call == calls ||
            (call - 1) % ((calls + spread - 1) / spread) == 0)
            points.append(call);
    return points;
}

// For a file left under a name that is no layer's, which layer it holds.
QString whatItHolds(const RunShape &shape, const QByteArray &bytes)
{
    for (int layer = 0; layer <= shape.passes; ++layer)
        if (bytes == shape.layerBytes(layer))
            return QStringLiteral("holding all of ") + RunShape::layerName(layer);
    return QStringLiteral("%1 bytes of no layer").arg(bytes.size());
}

void writeBefore(const RunShape &shape, const QString &folder)
{
    const QMap<QString, QByteArray> files = shape.before();
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeFixtureFile(folder + u'/' + file.key(), file.value());
}

QMap<QString, int> readCounts(const QString &file)
{
    QMap<QString, int> counts;
    for (const QByteArray &line : readFixtureFile(file).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            counts.insert(QString::fromLatin1(fields.at(0)), fields.at(1).toInt());
    }
    return counts;
}

const QList<Site> allSites{Site::Unnamed, Site::NoUnnamed, Site::Stick};

// A mix, a three-pass mix with auto delete, and a mix of an input the disk
// layer writes in several blocks, so that a kill can come between them.
QList<RunShape> killedShapes()
{
    const QList<RunShape> shapes = diskRunShapes();
    constexpr int severalBlocks = static_cast<int>(2 * fileBlockSize + fileBlockSize / 2);
    return {shapes.at(0),
            shapes.at(1),
            {QStringLiteral("mix of %1 bytes, in several writes").arg(severalBlocks),
             severalBlocks,
             0,
             1,
             1,
             false,
             {}}};
}

void TestKilledRuns::killedRunLeavesOnlyTemporaries_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<int>("shapeIndex");
    const QList<RunShape> shapes = killedShapes();
    for (Site site : allSites)
        for (int i = 0; i < shapes.size(); ++i)
            QTest::newRow(qPrintable(siteName(site) + QStringLiteral(", ") + shapes.at(i).name))
                << site << i;
}

// Kills the run at each call in turn; what the kill left is judged, then the
// next run in the folder (a mix of another file) must remove the temporaries.
void TestKilledRuns::killedRunLeavesOnlyTemporaries()
{
    QFETCH(Site, site);
    QFETCH(int, shapeIndex);
    if (skipWithoutStick(site))
        QSKIP(qPrintable(stick.missing));
    const RunShape shape = killedShapes().at(shapeIndex);
    const QString nextInput = QStringLiteral("y.doc");
    const QByteArray nextBytes = everyByte(3007).sliced(7);

    QMap<QString, int> counts;
    {
        const auto folder = folderOn(site);
        writeBefore(shape, folder->path());
        const QString countsFile = work.filePath(QStringLiteral("counts"));
        const CliRun counting =
            run(site, folder->path(), mixArguments(shape, folder->path()), {}, countsFile);
        QVERIFY2(counting.done(), qPrintable(counting.said()));
        counts = readCounts(countsFile);
        QVERIFY2(counts.value(QStringLiteral("write")) > 0, "the library counted no writes");
    }

    QStringList problems;
    int kills = 0;
    int leftByKills = 0;
    int leftByNextRuns = 0;
    for (const QString &group : killedGroups) {
        for (int call : killPoints(counts.value(group), shape.passes > 1)) {
            const QString where =
                QStringLiteral("%1 %2 of %3").arg(group).arg(call).arg(counts.value(group));
            const auto folder = folderOn(site);
            const QString path = folder->path();
            writeBefore(shape, folder->path());
            const CliRun killed = run(site, path, mixArguments(shape, path),
                                      QStringLiteral("%1:%2:%3").arg(group).arg(call).arg(SIGKILL));
            if (!killed.killed) {
                problems.append(where + QStringLiteral(": not killed: ") + killed.said());
                continue;
            }
            ++kills;

            // Each name is a complete layer's or a temporary's.
            QMap<QString, QByteArray> layers;
            const QStringList left = entriesOf(path);
            for (const QString &name : left) {
                if (isTemporaryName(name)) {
                    ++leftByKills;
                    continue;
                }
                bool layer = false;
                for (int n = 0; n <= shape.passes; ++n)
                    layer = layer || name == RunShape::layerName(n);
                const QByteArray bytes = readFixtureFile(folder->filePath(name));
                if (!layer)
                    problems.append(
                        where +
                        QStringLiteral(": left %1, %2").arg(name, whatItHolds(shape, bytes)));
                else if (bytes != shape.layerBytes(name == shape.inputName()
                                                       ? 0
                                                       : name.section(u'X', -1).toInt()))
                    problems.append(where + QStringLiteral(": %1 holds %2 bytes of something else")
                                                .arg(name)
                                                .arg(bytes.size()));
                else
                    layers.insert(name, bytes);
            }
            // An input is removed only once the last layer is complete.
            const QString last = RunShape::layerName(shape.finalLayer());
            if (!layers.contains(shape.inputName()) && !layers.contains(last))
                problems.append(where + QStringLiteral(": the original is lost"));

            writeFixtureFile(folder->filePath(nextInput), nextBytes);
            const CliRun after = run(site, path,
                                     {QStringLiteral("mix"), QStringLiteral("--password-file"),
                                      passwordFile, folder->filePath(nextInput)});
            const int temporaries = static_cast<int>(temporariesIn(path).size());
            leftByNextRuns += temporaries;
            if (!after.done())
                problems.append(where + QStringLiteral(": the next run failed: ") + after.said());
            if (temporaries != 0)
                problems.append(
                    where +
                    QStringLiteral(": the next run left %1").arg(temporariesIn(path).join(u' ')));
            if (readFixtureFile(folder->filePath(nextInput + QStringLiteral(".MX1"))) !=
                mixed(nextBytes, singleByteText(diskRunPassword).value()))
                problems.append(where + QStringLiteral(": the next run's output is wrong"));
            for (auto layer = layers.cbegin(); layer != layers.cend(); ++layer)
                if (readFixtureFile(folder->filePath(layer.key())) != layer.value())
                    problems.append(where + QStringLiteral(": the next run changed ") +
                                    layer.key());
        }
    }
    QStringList calls;
    for (const QString &group : killedGroups)
        calls.append(QStringLiteral("%1 %2").arg(counts.value(group)).arg(group));
    qInfo("%s: calls %s; %d kills, %d temporaries left by them, %d left after the next runs",
          QTest::currentDataTag(), qPrintable(calls.join(QStringLiteral(", "))), kills, leftByKills,
          leftByNextRuns);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(kills > 0);
}

void TestKilledRuns::heldTemporaryIsKept_data()
{
    QTest::addColumn<Site>("site");
    for (Site site : {Site::NoUnnamed, Site::Stick})
        QTest::newRow(qPrintable(siteName(site))) << site;
}

// A run stopped as it writes holds its temporary; another run in the
// folder must leave it, and the stopped run, let go on, finish with it.
void TestKilledRuns::heldTemporaryIsKept()
{
    QFETCH(Site, site);
    if (skipWithoutStick(site))
        QSKIP(qPrintable(stick.missing));
    const RunShape shape = diskRunShapes().at(0);
    const auto folder = folderOn(site);
    const QString path = folder->path();
    writeFixtureFile(folder->filePath(shape.inputName()), shape.layerBytes(0));

    QProcess writer;
    setUpProcess(writer, site, path, mixArguments(shape, path),
                 QStringLiteral("write:1:%1").arg(SIGSTOP), {});
    writer.start();
    QVERIFY(writer.waitForStarted());
    writer.closeWriteChannel();
    const QString status = QStringLiteral("/proc/%1/stat").arg(writer.processId());
    // The state is the field after the program's name in parentheses.
    auto stopped = [&] {
        const QByteArray stat = readFixtureFile(status);
        const qsizetype end = stat.lastIndexOf(')');
        return end > 0 && stat.mid(end + 2, 1) == "T";
    };
    while (!stopped() && writer.state() == QProcess::Running)
        QThread::msleep(2);
    QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
    const QStringList held = temporariesIn(path);
    QCOMPARE(held.size(), 1);

    writeFixtureFile(folder->filePath(QStringLiteral("y.doc")), everyByte(2000));
    const CliRun other = run(site, path,
                             {QStringLiteral("mix"), QStringLiteral("--password-file"),
                              passwordFile, folder->filePath(QStringLiteral("y.doc"))});
    QVERIFY2(other.done(), qPrintable(other.said()));
    QCOMPARE(temporariesIn(path), held);

    QCOMPARE(::kill(static_cast<pid_t>(writer.processId()), SIGCONT), 0);
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    const QByteArray out = writer.readAllStandardOutput();
    QVERIFY2(writer.exitCode() == 0 && out.contains("DONE"),
             (out + writer.readAllStandardError()).constData());
    QCOMPARE(readFixtureFile(folder->filePath(shape.firstOutputName())), shape.layerBytes(1));
    QCOMPARE(temporariesIn(path), QStringList());
}

// A real temporary's name, from a run killed while it wrote under it.
QString TestKilledRuns::leftTemporaryName()
{
    const auto folder = folderOn(Site::NoUnnamed);
    writeFixtureFile(folder->filePath(QStringLiteral("x.doc")), everyByte(100));
    run(Site::NoUnnamed, folder->path(),
        {QStringLiteral("mix"), QStringLiteral("--password-file"), passwordFile,
         folder->filePath(QStringLiteral("x.doc"))},
        QStringLiteral("write:1:%1").arg(SIGKILL));
    const QStringList left = temporariesIn(folder->path());
    return left.size() == 1 ? left.first() : QString();
}

// What a user's entry that looks like a temporary is.
enum class Lookalike { File, Folder, Symlink, OtherUsersFile };

void TestKilledRuns::lookalikeIsKept_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<QString>("name"); // empty: a real temporary's name
    QTest::addColumn<Lookalike>("kind");
    QTest::addColumn<bool>("checkLettersChanged");
    struct Row {
        const char *tag;
        const char *name;
        Lookalike kind;
        bool checkLettersChanged;
    };
    const QList<Row> rows{
        {"file .vantrel-notes.tmp", ".vantrel-notes.tmp", Lookalike::File, false},
        {"file .vantrel-.tmp", ".vantrel-.tmp", Lookalike::File, false},
        {"file x.vantrel-abc.tmp", "x.vantrel-abc.tmp", Lookalike::File, false},
        {"file of a temporary's length with wrong check letters", "", Lookalike::File, true},
        {"folder with a temporary's name", "", Lookalike::Folder, false},
        {"symlink with a temporary's name", "", Lookalike::Symlink, false},
        {"another user's file with a temporary's name", "", Lookalike::OtherUsersFile, false},
    };
    for (Site site : {Site::Unnamed, Site::Stick})
        for (const Row &row : rows) {
            // FAT has neither links nor owners.
            if (site == Site::Stick &&
                (row.kind == Lookalike::Symlink || row.kind == Lookalike::OtherUsersFile))
                continue;
            QTest::newRow(
                qPrintable(siteName(site) + QStringLiteral(", ") + QString::fromLatin1(row.tag)))
                << site << QString::fromLatin1(row.name) << row.kind << row.checkLettersChanged;
        }
}

void TestKilledRuns::lookalikeIsKept()
{
    QFETCH(Site, site);
    QFETCH(QString, name);
    QFETCH(Lookalike, kind);
    QFETCH(bool, checkLettersChanged);
    if (skipWithoutStick(site))
        QSKIP(qPrintable(stick.missing));
    if (kind == Lookalike::OtherUsersFile && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    if (name.isEmpty()) {
        name = leftTemporaryName();
        QVERIFY2(!name.isEmpty(), "a run killed while writing left no temporary");
        if (checkLettersChanged) {
            const qsizetype check = name.size() - 5; // the last check letter
            name[check] = name.at(check) == u'a' ? u'b' : u'a';
        }
    }
    const auto folder = folderOn(site);
    const QString entry = folder->filePath(name);
    const QByteArray notes("the user's own notes\n");
    switch (kind) {
    case Lookalike::File:
    case Lookalike::OtherUsersFile:
        writeFixtureFile(entry, notes);
        if (kind == Lookalike::OtherUsersFile)
            QVERIFY(::chown(QFile::encodeName(entry).constData(), 65534, 65534) == 0);
        break;
    case Lookalike::Folder:
        QVERIFY(QDir().mkdir(entry));
        writeFixtureFile(entry + QStringLiteral("/inside"), notes);
        break;
    case Lookalike::Symlink:
        writeFixtureFile(folder->filePath(QStringLiteral("target")), notes);
        QVERIFY(QFile::link(QStringLiteral("target"), entry));
        break;
    }

    const RunShape shape = diskRunShapes().at(0);
    writeFixtureFile(folder->filePath(shape.inputName()), shape.layerBytes(0));
    const CliRun mix = run(site, folder->path(), mixArguments(shape, folder->path()));
    QVERIFY2(mix.done(), qPrintable(mix.said()));

    struct stat info{};
    QVERIFY2(::lstat(QFile::encodeName(entry).constData(), &info) == 0, qPrintable(name));
    switch (kind) {
    case Lookalike::File:
    case Lookalike::OtherUsersFile:
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(readFixtureFile(entry), notes);
        break;
    case Lookalike::Folder:
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(readFixtureFile(entry + QStringLiteral("/inside")), notes);
        break;
    case Lookalike::Symlink:
        QVERIFY(S_ISLNK(info.st_mode));
        QCOMPARE(readFixtureFile(folder->filePath(QStringLiteral("target"))), notes);
        break;
    }
    QCOMPARE(readFixtureFile(folder->filePath(shape.firstOutputName())), shape.layerBytes(1));
}

// On the stick: a mix that deletes its input, and the unmix that brings it back.
void TestKilledRuns::batchCleansEveryFolder_data()
{
    QTest::addColumn<Site>("site");
    for (Site site : {Site::NoUnnamed, Site::Stick})
        QTest::newRow(qPrintable(siteName(site))) << site;
}

// One run of the program over files in two folders removes what a killed run
// left in the second folder too, not only in the first it cleaned.
void TestKilledRuns::batchCleansEveryFolder()
{
    QFETCH(Site, site);
    if (skipWithoutStick(site))
        QSKIP(qPrintable(stick.missing));
    const RunShape shape = diskRunShapes().at(0);
    const auto first = folderOn(site);
    const auto second = folderOn(site);
    writeBefore(shape, second->path());
    const CliRun killed = run(site, second->path(), mixArguments(shape, second->path()),
                              QStringLiteral("write:1:%1").arg(SIGKILL));
    QVERIFY2(killed.killed, qPrintable(killed.said()));
    QVERIFY2(!temporariesIn(second->path()).isEmpty(), "the killed run left no temporary");

    const QByteArray bytes = everyByte(3007);
    for (const auto *folder : {first.get(), second.get()})
        writeFixtureFile(folder->filePath(QStringLiteral("y.doc")), bytes);
    const CliRun batch =
        run(site, second->path(),
            {QStringLiteral("mix"), QStringLiteral("--password-file"), passwordFile,
             first->filePath(QStringLiteral("y.doc")), second->filePath(QStringLiteral("y.doc"))});
    QVERIFY2(batch.done(), qPrintable(batch.said()));
    QCOMPARE(temporariesIn(second->path()), QStringList());
    for (const auto *folder : {first.get(), second.get()})
        QCOMPARE(readFixtureFile(folder->filePath(QStringLiteral("y.doc.MX1"))),
                 mixed(bytes, singleByteText(diskRunPassword).value()));
}

void TestKilledRuns::slotNamesOfEitherSystemRemoved_data()
{
    QTest::addColumn<Site>("site");
    for (Site site : {Site::Unnamed, Site::Stick})
        QTest::newRow(qPrintable(siteName(site))) << site;
}

// What a run killed on Windows leaves: its output under a slot's name, made
// by the naming code both systems share for the folder's identity, and, as
// a killed POSIX run leaves it, a file being removed. Both go at the next
// run; a file kept after a stopped removal stays, as on Windows.
void TestKilledRuns::slotNamesOfEitherSystemRemoved()
{
    QFETCH(Site, site);
    if (skipWithoutStick(site))
        QSKIP(qPrintable(stick.missing));
    const auto folder = folderOn(site);
    struct stat identity{};
    QVERIFY(::stat(QFile::encodeName(folder->path()).constData(), &identity) == 0);
    const auto slot = [&](const QByteArray &kind, int number) {
        return QString::fromLatin1(slotName(kind, static_cast<quint64>(identity.st_dev),
                                            static_cast<quint64>(identity.st_ino), number));
    };
    const QString output = slot(temporaryKind, ownNameSlots - 1);
    const QString removal = slot(removalKind, 0);
    const QString kept = QString::fromLatin1(ownName(keptKind));
    writeFixtureFile(folder->filePath(output), "a killed run's output");
    writeFixtureFile(folder->filePath(removal), "a killed run's removal");
    writeFixtureFile(folder->filePath(kept), "the user's file, kept");

    const RunShape shape = diskRunShapes().at(0);
    writeFixtureFile(folder->filePath(shape.inputName()), shape.layerBytes(0));
    const CliRun mix = run(site, folder->path(), mixArguments(shape, folder->path()));
    QVERIFY2(mix.done(), qPrintable(mix.said()));
    QCOMPARE(temporariesIn(folder->path()), QStringList());
    QCOMPARE(readFixtureFile(folder->filePath(kept)), QByteArray("the user's file, kept"));
    QCOMPARE(readFixtureFile(folder->filePath(shape.firstOutputName())), shape.layerBytes(1));
}

void TestKilledRuns::stickMixAndUnmix()
{
    if (skipWithoutStick(Site::Stick))
        QSKIP(qPrintable(stick.missing));
    const auto folder = folderOn(Site::Stick);
    const RunShape shape = diskRunShapes().at(0);
    const QString input = folder->filePath(shape.inputName());
    const QString output = folder->filePath(shape.firstOutputName());
    writeFixtureFile(input, shape.layerBytes(0));
    const CliRun mix = run(Site::Stick, folder->path(),
                           {QStringLiteral("mix"), QStringLiteral("--delete"),
                            QStringLiteral("--password-file"), passwordFile, input});
    QVERIFY2(mix.done(), qPrintable(mix.said()));
    QCOMPARE(entriesOf(folder->path()), QStringList{shape.firstOutputName()});
    QCOMPARE(readFixtureFile(output), shape.layerBytes(1));

    const CliRun unmix = run(Site::Stick, folder->path(),
                             {QStringLiteral("unmix"), QStringLiteral("--delete"),
                              QStringLiteral("--password-file"), passwordFile, output});
    QVERIFY2(unmix.done(), qPrintable(unmix.said()));
    QCOMPARE(entriesOf(folder->path()), QStringList{shape.inputName()});
    QCOMPARE(readFixtureFile(input), shape.layerBytes(0));
}

// FAT keeps no modes: copying an older layer's onto its replacement is
// refused there, which must not stop the run.
void TestKilledRuns::stickReplacesOlderLayer()
{
    if (skipWithoutStick(Site::Stick))
        QSKIP(qPrintable(stick.missing));
    const auto folder = folderOn(Site::Stick);
    const RunShape shape = diskRunShapes().at(0);
    const QString input = folder->filePath(shape.inputName());
    const QStringList arguments{QStringLiteral("mix"), QStringLiteral("--password-file"),
                                passwordFile, input};
    writeFixtureFile(input, QByteArray(9000, 'o'));
    const CliRun first = run(Site::Stick, folder->path(), arguments);
    QVERIFY2(first.done(), qPrintable(first.said()));

    // Removed first: fusefat cannot truncate a file.
    QVERIFY(QFile::remove(input));
    writeFixtureFile(input, shape.layerBytes(0));
    const CliRun second = run(Site::Stick, folder->path(), arguments);
    QVERIFY2(second.done(), qPrintable(second.said()));
    QCOMPARE(readFixtureFile(folder->filePath(shape.firstOutputName())), shape.layerBytes(1));
    QCOMPARE(entriesOf(folder->path()), (QStringList{shape.inputName(), shape.firstOutputName()}));
}

// FAT holds names of up to 255 characters; the output's is that long.
void TestKilledRuns::stickTakesLongestName()
{
    if (skipWithoutStick(Site::Stick))
        QSKIP(qPrintable(stick.missing));
    const auto folder = folderOn(Site::Stick);
    const QString name(251, u'n');
    const QString output = name + QStringLiteral(".MX1");
    QCOMPARE(output.size(), 255);
    const QByteArray plain = everyByte(25000);
    writeFixtureFile(folder->filePath(name), plain);
    const CliRun mix = run(Site::Stick, folder->path(),
                           {QStringLiteral("mix"), QStringLiteral("--password-file"), passwordFile,
                            folder->filePath(name)});
    QVERIFY2(mix.done(), qPrintable(mix.said()));
    QCOMPARE(readFixtureFile(folder->filePath(output)),
             mixed(plain, singleByteText(diskRunPassword).value()));
    QCOMPARE(entriesOf(folder->path()), (QStringList{name, output}));
}

} // namespace

QTEST_GUILESS_MAIN(TestKilledRuns)
#include "tst_killedruns.moc"
