// The real disk layer on a really full file system: a small tmpfs, mounted for
// this test in a mount namespace of its own, is filled so that only a few
// KiB stay free, and each run shape is run there.
#include "diskruns.h"
#include "syscallfault/faultlibrary.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

constexpr qint64 kibibyte = 1024;
constexpr int mostFreeKiB = 108;
constexpr int freeStepKiB = 4;

qint64 freeBytes(const QString &folder)
{
    struct statvfs space{};
    if (statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return -1;
    return static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void fullDiskKeepsEveryFile_data();
    void fullDiskKeepsEveryFile();

private:
    QTemporaryDir mountPoint;
    bool mounted = false;
    QString filler() const { return mountPoint.filePath(QStringLiteral("filler")); }
    bool fillUntilFree(qint64 bytes);
};

void TestFullDisk::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("Mounting the small tmpfs this test fills needs root; run it as root (CI does).");
    QVERIFY(mountPoint.isValid());
    // In a mount namespace of its own, the tmpfs goes away with this program
    // even when the program dies before its cleanup.
    if (unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (mount("vantrel-fulldisk", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=512k,mode=0700") != 0) {
        const QString why =
            QStringLiteral("Cannot mount a tmpfs at %1 (%2); a full disk needs one.")
                .arg(mountPoint.path(), systemText(errno));
        QSKIP(qPrintable(why));
    }
    mounted = true;
}

void TestFullDisk::cleanup()
{
    if (mounted)
        QFile::remove(filler());
}

void TestFullDisk::cleanupTestCase()
{
    if (mounted && umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH) != 0)
        qWarning("cannot unmount %s: %s", qPrintable(mountPoint.path()), std::strerror(errno));
    mounted = false;
}

bool TestFullDisk::fillUntilFree(qint64 bytes)
{
    // tmpfs counts whole pages, so a filler of whole pages leaves exactly the rest.
    const qint64 free = freeBytes(mountPoint.path());
    if (free < bytes)
        return false;
    QFile file(filler());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray zeros(free - bytes, '\0');
    if (file.write(zeros) != zeros.size() || !file.flush())
        return false;
    file.close();
    return freeBytes(mountPoint.path()) == bytes;
}

void TestFullDisk::fullDiskKeepsEveryFile_data()
{
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<int>("freeKiB");

    const QList<RunShape> shapes = diskRunShapes();
    for (bool unnamedFiles : {true, false})
        for (int i = 0; i < shapes.size(); ++i)
            for (int kib = 0; kib <= mostFreeKiB; kib += freeStepKiB)
                QTest::addRow("%s%s, %d KiB free", unnamedFiles ? "" : "no unnamed files, ",
                              qPrintable(shapes.at(i).name), kib)
                    << i << unnamedFiles << kib;
}

void TestFullDisk::fullDiskKeepsEveryFile()
{
    QFETCH(int, shapeIndex);
    QFETCH(bool, unnamedFiles);
    QFETCH(int, freeKiB);
    // The preloaded fault library plays a file system without unnamed files
    // (O_TMPFILE) on the tmpfs, so the temporary-name way of writing meets
    // the full disk too.
    FaultLibrary refusal;
    if (!unnamedFiles && !refusal.load())
        QSKIP("Without the preloaded fault library (ctest preloads it) the tmpfs keeps its "
              "unnamed files.");
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture(mountPoint.path());
    QVERIFY(fixture.dir.isValid());
    shape.prepare(fixture);
    QVERIFY2(fillUntilFree(freeKiB * kibibyte), "cannot leave the free space asked for");

    if (!unnamedFiles) {
        refusal.arm(QFile::encodeName(fixture.dir.path()).constData(), "", 0, 0);
        refusal.refuseUnnamed(1);
    }
    shape.start(fixture);
    if (!unnamedFiles) {
        refusal.refuseUnnamed(0);
        refusal.disarm();
    }

    // A run that has room completes; one that has not must say so.
    const RunVerdict verdict = judgeRun(shape, fixture, false, systemText(ENOSPC).toUpper());
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.text()));
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
