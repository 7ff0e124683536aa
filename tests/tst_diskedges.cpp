// The real disk layer at the edges users reach: who may read an output, and
// names as long as a folder can hold. Run with the fault library preloaded,
// which here only plays a file system without unnamed files (a USB stick's),
// where an output is written under a temporary name.
#include "diskruns.h"
#include "syscallfault/faultlibrary.h"

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

FaultLibrary library;

const QString password = QStringLiteral("Private p\u00e4ss");

int modeOf(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

void setMode(const QString &path, int mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);
}

// The umask for one test, put back when it ends.
class UmaskScope
{
public:
    explicit UmaskScope(int mask) : before(::umask(static_cast<mode_t>(mask))) {}
    ~UmaskScope() { ::umask(before); }
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    mode_t before;
};

// Arms the library on the fixture's folder for one run, to refuse unnamed
// files there or only to watch.
void runOn(RunFixture &fixture, bool unnamedFiles)
{
    library.arm(QFile::encodeName(fixture.dir.path()).constData(), nullptr, 0, 0);
    library.refuseUnnamed(unnamedFiles ? 0 : 1);
    fixture.run();
    library.disarm();
    library.refuseUnnamed(0);
}

QString fileSystemRow(bool unnamedFiles, const QString &row)
{
    return (unnamedFiles ? QString() : QStringLiteral("no unnamed files, ")) + row;
}

// The user nobody uses, when the tests run as root.
constexpr int nobody = 65534;

// Runs program as the user nobody; its exit code, or -1 when it did not run.
int runAsNobody(const QStringList &command, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(nobody),
                                                         QStringLiteral("--regid=%1").arg(nobody),
                                                         QStringLiteral("--clear-groups")} +
                                                 command);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitCode();
}

// The file-size limit a shell's "ulimit -f" gives the console program.
constexpr rlim_t fileSizeLimit = 64 * 1024;

struct LimitedRun {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs vantrel-cli under the file-size limit, SIGXFSZ at its default however
// the tests were started, with the fault library (inherited) armed on folder
// to refuse unnamed files there or only to watch.
LimitedRun runUnderFileSizeLimit(const QString &folder, const QStringList &arguments,
                                 bool unnamedFiles)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SYSCALLFAULT_FOLDER"), folder);
    environment.insert(QStringLiteral("SYSCALLFAULT_REFUSE_UNNAMED"),
                       unnamedFiles ? QStringLiteral("0") : QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    process.start(QStringLiteral(VANTREL_CLI), arguments);
    LimitedRun run;
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        run.err = process.errorString().toLocal8Bit();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestDiskEdges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outputModes_data();
    void outputModes();
    void otherUsersCannotReadAPrivateOutput();
    void temporaryIsPrivateWhileWritten();
    void longNames_data();
    void longNames();
    void runsUnderFileSizeLimit_data();
    void runsUnderFileSizeLimit();
};

void TestDiskEdges::initTestCase()
{
    QVERIFY2(library.load(), "the fault library is not preloaded: run this test through ctest");
}

void TestDiskEdges::outputModes_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<int>("olderMode"); // of a file the output replaces; -1: none
    QTest::addColumn<qint16>("direction");
    QTest::addColumn<int>("expected");

    struct Row {
        const char *name;
        int umask, inputMode, olderMode;
        qint16 direction;
        int expected;
    };
    const Row rows[] = {
        {"private file mixed", 022, 0600, -1, mixMode, 0600},
        {"private layer unmixed", 022, 0600, -1, unmixMode, 0600},
        {"shared file mixed", 022, 0644, -1, mixMode, 0644},
        {"umask keeps the group out", 027, 0664, -1, mixMode, 0640},
        {"umask 077 on a shared file", 077, 0644, -1, mixMode, 0600},
        {"read-only input stays read-only", 022, 0400, -1, mixMode, 0400},
        {"set-user-id bit not copied", 022, 04755, -1, mixMode, 0755},
        {"private older file replaced by a shared one", 022, 0644, 0600, mixMode, 0600},
        {"shared older file replaced by a private one", 022, 0600, 0644, mixMode, 0600},
        {"older file open to all, umask not applied", 077, 0666, 0664, mixMode, 0664},
    };
    for (bool unnamedFiles : {true, false})
        for (const Row &row : rows)
            QTest::newRow(qPrintable(fileSystemRow(unnamedFiles, QString::fromLatin1(row.name))))
                << unnamedFiles << row.umask << row.inputMode << row.olderMode << row.direction
                << row.expected;
}

void TestDiskEdges::outputModes()
{
    QFETCH(bool, unnamedFiles);
    QFETCH(int, umask);
    QFETCH(int, inputMode);
    QFETCH(int, olderMode);
    QFETCH(qint16, direction);
    QFETCH(int, expected);
    const UmaskScope scope(umask);
    RunFixture fixture;
    const QString input =
        direction == mixMode ? QStringLiteral("x.doc") : QStringLiteral("x.doc.MX1");
    const QString output =
        direction == mixMode ? QStringLiteral("x.doc.MX1") : QStringLiteral("x.doc");
    setMode(fixture.write(input, everyByte(25000)), inputMode);
    if (olderMode >= 0)
        setMode(fixture.write(output, "older"), olderMode);
    fixture.ask(input, password, direction, QStringLiteral("1"));
    runOn(fixture, unnamedFiles);

    QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});
    QCOMPARE(QString::number(modeOf(fixture.path(output)), 8), QString::number(expected, 8));
    QCOMPARE(modeOf(fixture.path(input)), inputMode);
}

void TestDiskEdges::otherUsersCannotReadAPrivateOutput()
{
    if (::geteuid() != 0)
        QSKIP("Reading as another user needs root to become that user; CI runs as root.");
    const UmaskScope scope(022);
    RunFixture fixture;
    setMode(fixture.dir.path(), 0755); // others may pass, as in a Debian home
    setMode(fixture.write(QStringLiteral("diary.txt"), everyByte(3000)), 0600);
    setMode(fixture.write(QStringLiteral("notes.txt"), everyByte(3000)), 0644);
    for (const QString &name : {QStringLiteral("diary.txt"), QStringLiteral("notes.txt")}) {
        fixture.ask(name, password, mixMode, QStringLiteral("1"));
        fixture.ui.messages.clear();
        fixture.run();
        QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});
    }
    QByteArray errors;
    QCOMPARE(runAsNobody({QStringLiteral("cat"), fixture.path(QStringLiteral("diary.txt.MX1"))},
                         &errors),
             1);
    QVERIFY2(errors.contains("Permission denied"), errors.constData());
    // The shared file's layer stays as readable as the file, or the check
    // above would prove nothing.
    QCOMPARE(runAsNobody({QStringLiteral("cat"), fixture.path(QStringLiteral("notes.txt.MX1"))}),
             0);

    // The input check names the reason the user can fix.
    const QString passwordFile = fixture.write(QStringLiteral("password"), password.toUtf8());
    setMode(passwordFile, 0644);
    QCOMPARE(runAsNobody({QStringLiteral(VANTREL_CLI), QStringLiteral("mix"),
                          QStringLiteral("--password-file"), passwordFile,
                          fixture.path(QStringLiteral("diary.txt"))},
                         &errors),
             1);
    QVERIFY2(errors.contains("INPUT ACCESS ERROR !\nPERMISSION DENIED"), errors.constData());
}

// On a stick's file system the output has a name while it is written: only
// its owner may open it until it is complete.
void TestDiskEdges::temporaryIsPrivateWhileWritten()
{
    const UmaskScope scope(0);
    RunFixture fixture;
    setMode(fixture.write(QStringLiteral("x.doc"), everyByte(45000)), 0666);
    QStringList seen;
    fixture.ui.onProgress = [&](float) {
        const QStringList temporaries =
            QDir(fixture.dir.path())
                .entryList({QStringLiteral(".vantrel-*.tmp")}, QDir::Files | QDir::Hidden);
        for (const QString &name : temporaries)
            seen.append(QString::number(modeOf(fixture.path(name)), 8));
    };
    fixture.ask(QStringLiteral("x.doc"), password, mixMode, QStringLiteral("1"));
    runOn(fixture, false);

    QCOMPARE(fixture.ui.titles(), QStringList{doneTitle});
    QVERIFY2(!seen.isEmpty(), "no temporary was seen while the output was written");
    QCOMPARE(seen, QStringList(seen.size(), QStringLiteral("600")));
    QCOMPARE(modeOf(fixture.path(QStringLiteral("x.doc.MX1"))), 0666);
}

void TestDiskEdges::longNames_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<QString>("input");
    QTest::addColumn<qint16>("direction");
    QTest::addColumn<QString>("output");

    const QString longest = QString(251, u'n'); // with ".MX1", the longest name a folder holds
    const QString wide = QString(125, QChar(0xE9)) + u'x'; // 251 bytes in UTF-8
    for (bool unnamedFiles : {true, false}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(fileSystemRow(unnamedFiles, QString::fromLatin1(name))))
                   << unnamedFiles;
        };
        row("mix of a 251-byte name") << longest << mixMode << longest + QStringLiteral(".MX1");
        row("mix of a 251-byte name of two-byte characters")
            << wide << mixMode << wide + QStringLiteral(".MX1");
        row("unmix of a 255-byte layer name")
            << longest + QStringLiteral(".MX1") << unmixMode << longest;
        row("mix of a 255-byte layer name")
            << longest + QStringLiteral(".MX1") << mixMode << longest + QStringLiteral(".MX2");
    }
}

void TestDiskEdges::longNames()
{
    QFETCH(bool, unnamedFiles);
    QFETCH(QString, input);
    QFETCH(qint16, direction);
    QFETCH(QString, output);
    QCOMPARE(QFile::encodeName(output).size() <= 255, true);
    RunFixture fixture;
    const QByteArray plain = everyByte(25000);
    fixture.write(input, plain);
    fixture.ui.answers = {answerYes}; // to "ALREADY MIXED !" for the layer name's mix
    fixture.ask(input, password, direction, QStringLiteral("1"));
    runOn(fixture, unnamedFiles);

    QCOMPARE(fixture.ui.messages.last().title, doneTitle);
    QStringList both{input, output};
    both.sort();
    QCOMPARE(fixture.names(), both);
    const QByteArray key = singleByteText(password).value();
    QCOMPARE(fixture.read(output), mixed(plain, key, direction == unmixMode));
}

void TestDiskEdges::runsUnderFileSizeLimit_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("done");

    for (bool unnamedFiles : {true, false}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(fileSystemRow(unnamedFiles, QString::fromLatin1(name))))
                   << unnamedFiles;
        };
        row("file under the limit") << int(fileSizeLimit / 2) << true;
        row("file at the limit") << int(fileSizeLimit) << true;
        row("file past the limit") << int(fileSizeLimit) + 1 << false;
        row("file far past the limit") << int(fileSizeLimit) * 3 << false;
    }
}

// Under "ulimit -f" an output larger than the limit cannot be written: the
// run stops with the system's reason and leaves the folder as it was, where
// SIGXFSZ would end the program without a word and, on a file system without
// unnamed files, leave the temporary behind.
void TestDiskEdges::runsUnderFileSizeLimit()
{
    QFETCH(bool, unnamedFiles);
    QFETCH(int, size);
    QFETCH(bool, done);
    RunFixture fixture;
    const QByteArray plain = everyByte(size);
    const QString input = fixture.write(QStringLiteral("x.doc"), plain);
    const QTemporaryDir elsewhere;
    const QString passwordFile = elsewhere.filePath(QStringLiteral("password"));
    QVERIFY(writeFixtureFile(passwordFile, password.toUtf8()) == passwordFile);

    const LimitedRun run = runUnderFileSizeLimit(
        fixture.dir.path(),
        {QStringLiteral("mix"), QStringLiteral("--password-file"), passwordFile, input},
        unnamedFiles);

    // The folder first: a program that SIGXFSZ ended leaves its named
    // temporary there.
    if (done) {
        QCOMPARE(fixture.names(),
                 (QStringList{QStringLiteral("x.doc"), QStringLiteral("x.doc.MX1")}));
        QCOMPARE(fixture.read(QStringLiteral("x.doc.MX1")),
                 mixed(plain, singleByteText(password).value()));
    } else {
        QCOMPARE(fixture.names(), QStringList{QStringLiteral("x.doc")});
    }
    QCOMPARE(fixture.read(QStringLiteral("x.doc")), plain);
    const QString said = QString::fromLocal8Bit(run.err);
    QVERIFY2(run.exitStatus == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by signal %1; %2").arg(run.exitCode).arg(said)));
    QCOMPARE(run.exitCode, done ? 0 : 1);
    if (done)
        return;
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(said.contains(QStringLiteral("WRITE ERROR !")), qPrintable(said));
    QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(EFBIG)), Qt::CaseInsensitive),
             qPrintable(said));
}

QTEST_GUILESS_MAIN(TestDiskEdges)
#include "tst_diskedges.moc"
