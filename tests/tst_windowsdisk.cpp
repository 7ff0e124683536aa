// The Windows disk layer on real files: the forms a path takes, devices,
// read-only files, files other programs hold open, the checks before Auto
// delete and what a removal leaves, a file changed while read, a name taken
// before a commit, a folder swapped during a run, a second run on one file,
// the temporaries of killed runs, and a really full disk (a small tmpfs that
// the suite's fixture mounts as drive T: when run as root).
#include "diskruns.h"
#include "host/ownnames.h"
#include "windowsreason.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <functional>

#include <windows.h>

#include <aclapi.h>

using namespace vantrel;
using namespace vantrel::testing;

using Files = QMap<QString, QByteArray>;

namespace
{

// The constants in this block are initialised from top to bottom; key is made from password and
// has to stay below it.
const QString password = diskRunPassword;
const QByteArray key = singleByteText(password).value();
const QString done = doneTitle;
const QString writeError = QStringLiteral("WRITE ERROR !");
const QString deleteError = QStringLiteral("DELETE ERROR !");
const QString accessError = QStringLiteral("ACCESS ERROR");
const QString fullDiskDrive = QStringLiteral(VANTREL_FULL_DISK_DRIVE);

// Works out in memory what a run should leave on disk: pass two mixes the result of pass one, so
// layered(original, 2) is the content expected of a .MX2 file. Zero passes give the bytes back
// unchanged.
QByteArray layered(QByteArray bytes, int passes, bool unmix = false)
{
    for (int pass = 0; pass < passes; ++pass)
        bytes = mixed(bytes, key, unmix);
    return bytes;
}

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The run's boxes show reasons in capitals, while DiskFiles::errorString() gives them as
// windowsReason() writes them. Box texts are compared with this, error strings with
// windowsReason() itself.
QString upperReason(DWORD code)
{
    return windowsReason(code).toUpper();
}

// The files in a folder with their bytes, hidden ones too.
Files filesIn(const QString &folder)
{
    Files files;
    const QDir dir(folder);
    // Without Hidden and System, Qt leaves such files out, and a leftover temporary could escape
    // notice. Folders are not listed, so a case that turns a file into a folder expects no entry
    // for it.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readFixtureFile(dir.filePath(name)));
    return files;
}

// Compares the folder as a whole: first the sorted names, so that an extra file fails as surely as
// a missing one, then the bytes, with the file's name in the failure instead of a dump of its
// content.
void verifyFiles(const QString &folder, const Files &expected)
{
    const Files left = filesIn(folder);
    QCOMPARE(left.keys(), expected.keys());
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        QVERIFY2(left.value(file.key()) == file.value(), qPrintable(file.key()));
}

bool isReadOnly(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
    // The failure value has all its bits set and would pass for read-only, so it is ruled out
    // first. A missing file thus counts as not read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void makeReadOnly(const QString &path)
{
    QVERIFY(::SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
}

// Takes the read-only attribute off a folder's files as it goes, so the
// temporary folder can be removed.
struct ReadOnlyCleanup {
    // Declare it after the fixture, so that it is destroyed first, while the folder still exists.
    // The files are listed at that moment, which takes in the outputs of the run too.
    QString folder;
    ~ReadOnlyCleanup()
    {
        for (const QString &name : filesIn(folder).keys())
            ::SetFileAttributesW(wide(QDir(folder).filePath(name)).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
};

// A file another program has open, with the access and sharing it asked for.
struct OpenByAnother {
    // CreateFileW reports failure with this value and not with null, so it also serves as the sign
    // for "nothing open". The constructor does not check; the caller must.
    HANDLE handle = INVALID_HANDLE_VALUE;
    OpenByAnother(const QString &path, DWORD access, DWORD share)
        : handle(
              ::CreateFileW(wide(path).c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~OpenByAnother() { close(); }
    // A copy would close the same handle a second time.
    OpenByAnother(const OpenByAnother &) = delete;
    OpenByAnother &operator=(const OpenByAnother &) = delete;
    // May be called more than once: the test lets go before its checks, and the destructor calls
    // it again.
    void close()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
};

// Puts the bytes under name in one move, as a program saving a file does.
void replaceFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    // The name ends up on a newly created file rather than on changed content of the old one. This
    // lets the cases tell replacing a file apart from growing it with appendTo().
    const QString fresh = writeFixtureFile(QDir(folder).filePath(QStringLiteral("fresh")), bytes);
    QVERIFY(::MoveFileExW(wide(fresh).c_str(), wide(QDir(folder).filePath(name)).c_str(),
                          MOVEFILE_REPLACE_EXISTING));
}

void appendTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Writes to the existing file, so it stays the same file with a greater size. The QFile closes
    // at the end of the function and flushes the bytes.
    QVERIFY(file.open(QIODevice::Append) && file.write(bytes) == bytes.size());
}

// The temporaries of the program's own names in a folder.
QStringList temporariesIn(const QString &folder)
{
    // The pattern goes by the start of the name alone, so a user's file with such a name is listed
    // as well; the look-alike case depends on that.
    return QDir(folder).entryList({QStringLiteral(".vantrel-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// The forms in which a user or a program may give the input's path.
enum class PathForm {
    // The first seven are spellings of one path to an ordinary folder. DeepFolder is spelled like
    // the first, but the folder itself is too deep.
    DriveAndBackslashes,
    ForwardSlashes,
    MixedSeparators,
    LongForm,
    Relative,
    AdministrativeShare,
    LongFormShare,
    DeepFolder,
};

// A folder inside fixture's deeper than a plain path may reach.
QString deepFolder(const RunFixture &fixture)
{
    QString folder = fixture.dir.path();
    // A segment adds 47 characters, so a start of 60 grows to 107, 154, 201, 248 and stops at 295,
    // past MAX_PATH (260). The length is spread over several folders because a single name has a
    // limit of its own.
    while (folder.size() <= MAX_PATH)
        folder += QStringLiteral("/a folder with a long name to go past the limit");
    return folder;
}

// The path of name in folder written in the form; empty when this system
// cannot reach the folder that way.
QString pathIn(PathForm form, const QString &folder, const QString &name)
{
    const QString slashed = folder + u'/' + name;
    const QString native = QDir::toNativeSeparators(slashed);
    switch (form) {
    case PathForm::DriveAndBackslashes:
    case PathForm::DeepFolder:
        return native;
    case PathForm::ForwardSlashes:
        return slashed;
    case PathForm::MixedSeparators:
        // Gives a path such as C:\dir\sub/a.doc, with both separators in one string.
        return QDir::toNativeSeparators(folder) + u'/' + name;
    case PathForm::LongForm:
        // After this prefix Windows takes the path literally and does not turn slashes round, so
        // it is put before the backslash form.
        return QStringLiteral("\\\\?\\") + native;
    case PathForm::Relative:
        // Valid only while folder is the working folder, which the caller has to arrange before
        // the run.
        return name;
    case PathForm::AdministrativeShare:
    case PathForm::LongFormShare: {
        // C:\tmp\a.doc becomes \\localhost\C$ plus \tmp\a.doc: the drive letter goes into the
        // share's name and mid(2) drops "C:". The long form then puts \\?\UNC in place of the
        // first backslash, giving \\?\UNC\localhost\C$\tmp\a.doc.
        const QString share = QStringLiteral("\\\\localhost\\%1$").arg(native.at(0));
        const QString shared = share + native.mid(2);
        if (::GetFileAttributesW(wide(shared).c_str()) == INVALID_FILE_ATTRIBUTES)
            return {};
        return form == PathForm::AdministrativeShare ? shared
                                                     : QStringLiteral("\\\\?\\UNC") + shared.mid(1);
    }
    }
    return {};
}

const QByteArray otherRunsBytes("the other run's output");

// An output opened and written to: a run killed in the middle leaves it so;
// a live run holds it until it is told to go on, and then commits it.
int leaveOutput(const QString &path, bool live)
{
    // Runs in a process of its own, started by temporariesOfOtherRuns(). The exit codes tell the
    // parent how far it got: 2 for no output opened or written, 3 for no word to go on, 4 for a
    // failed commit, 9 for the staged kill.
    DiskFiles disk;
    const std::unique_ptr<OutputFile> output = disk.openWrite(path, 0);
    if (!output || !output->write(1, otherRunsBytes.constData(), otherRunsBytes.size()))
        return 2;
    // Ending the process this way skips destructors, so the output object gets no chance to tidy
    // up its temporary. The parent checks for the 9.
    if (!live) // nothing of the program runs after a kill
        ::TerminateProcess(::GetCurrentProcess(), 9);
    // Sent after the write, so the parent knows that the output is under way. The flush matters
    // because stdout is a pipe here and would hold the line back in its buffer.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[8];
    // Blocks until the parent sends a newline. If the parent goes away, the end of input gives
    // null and the output is not committed.
    if (!std::fgets(line, sizeof line, stdin))
        return 3;
    // The output object is still alive here, so the live run has held its file open throughout the
    // wait.
    return output->commit() ? 0 : 4;
}

// A run that claims the file and holds it until it is told to end.
int holdClaim(const QString &path)
{
    DiskFiles disk;
    if (!disk.beginRun(path))
        return 2;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[8];
    return std::fgets(line, sizeof line, stdin) ? 0 : 3;
}

// The test started as another process of its own, ready to act.
struct OtherProcess {
    QProcess process;
    bool start(const QString &role, const QString &path)
    {
        process.start(QCoreApplication::applicationFilePath(), {role, path});
        return process.waitForStarted() && process.waitForReadyRead(60000) &&
               process.readLine().trimmed() == "ready";
    }
    bool finish()
    {
        process.write("\n");
        return process.waitForFinished(60000) && process.exitCode() == 0;
    }
    ~OtherProcess()
    {
        if (process.state() != QProcess::NotRunning)
            finish();
    }
};

// The path of a file on the Unix side of Wine; empty on Windows itself.
QByteArray unixPath(const QString &path)
{
    using Convert = char *(__cdecl *)(const wchar_t *);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void *>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char *unix = convert ? convert(wide(path).c_str()) : nullptr;
    const QByteArray bytes(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return bytes;
}

qint64 sizeOf(const QString &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<qint64>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Appends to a file as a program of another system does: no share mode
// stops it. Under Wine a Unix shell does it, started as a Windows program
// starts any other; Wine gives no handle to wait on, so the test waits for
// the bytes.
bool appendFromAnotherSystem(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = unixPath(path);
    if (target.isEmpty())
        return false;
    const qint64 before = sizeOf(path);
    std::wstring command = QStringLiteral("/bin/sh -c \"printf %1 >>\\\"$0\\\"\" \"%2\"")
                               .arg(QString::fromLatin1(bytes), QString::fromLocal8Bit(target))
                               .toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started))
        return false;
    if (started.hThread)
        ::CloseHandle(started.hThread);
    if (started.hProcess)
        ::CloseHandle(started.hProcess);
    for (int wait = 0; wait < 6000 && sizeOf(path) != before + bytes.size(); ++wait)
        ::Sleep(10);
    return sizeOf(path) == before + bytes.size();
}

// The time the file system last stamped a file's record with.
qint64 changeTimeOf(const QString &path)
{
    const HANDLE file = ::CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    FILE_BASIC_INFO basic{};
    const bool read = file != INVALID_HANDLE_VALUE &&
                      ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return read ? basic.ChangeTime.QuadPart : -1;
}

// Waits until the stamp the file system gives has moved past the file's
// last one, so that a change made now is stamped with another time: the
// stamp moves in ticks of a few milliseconds.
bool waitForNextStamp(const QString &path)
{
    const QString probe = path + QStringLiteral(".stamp");
    const qint64 stamped = changeTimeOf(path);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        writeFixtureFile(probe, "now");
        const qint64 now = changeTimeOf(probe);
        QFile::remove(probe);
        if (now != stamped)
            return true;
        ::Sleep(1);
    }
    return false;
}

// Sets a file's write time and puts it back, as a program that covers its
// change does: attributes are open to all, whatever the sharing.
bool touchAndPutBack(const QString &path)
{
    const HANDLE file = ::CreateFileW(
        wide(path).c_str(), FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME written{};
    bool done = ::GetFileTime(file, nullptr, nullptr, &written);
    ULARGE_INTEGER later{};
    later.LowPart = written.dwLowDateTime;
    later.HighPart = written.dwHighDateTime;
    later.QuadPart += 10000000; // a second
    const FILETIME moved{later.LowPart, later.HighPart};
    done = done && ::SetFileTime(file, nullptr, nullptr, &moved) &&
           ::SetFileTime(file, nullptr, nullptr, &written);
    ::CloseHandle(file);
    return done;
}

// Moves a folder away and makes another under its name, holding a file of
// the run's input's name; false when the system keeps the folder.
bool swapFolder(const QString &folder, const QString &away, const QByteArray &decoy)
{
    if (!::MoveFileW(wide(folder).c_str(), wide(away).c_str()))
        return false;
    if (!QDir().mkdir(folder))
        return false;
    writeFixtureFile(folder + QStringLiteral("/a"), decoy);
    return true;
}

// Opens and drops an output in a folder, as a later run there does, which
// removes what runs left there. An output dropped after its folder was moved
// is gone at once on Windows, which deletes it by its handle; Wine deletes it
// by the path it was opened at, and its temporary stays under the program's
// own name until a later run in the folder removes it.
void runLaterIn(const QString &folder)
{
    DiskFiles disk;
    QVERIFY2(disk.openWrite(folder + QStringLiteral("/later"), 0), qPrintable(disk.errorString()));
}

// Makes another user (the system's own account) the owner of a file, as
// that user's files are; false where this system keeps no such owner.
bool giveToAnotherUser(const QString &path)
{
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof sid;
    if (!::CreateWellKnownSid(WinLocalSystemSid, nullptr, sid, &size))
        return false;
    std::wstring name = wide(path);
    if (::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, sid,
                                nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool given =
        ::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                nullptr, nullptr, nullptr, &descriptor) == ERROR_SUCCESS &&
        owner && ::EqualSid(owner, sid);
    ::LocalFree(descriptor);
    return given;
}

// What another program does to the folder during a run.
using Interference = std::function<void(RunFixture &)>;

// One run with one disturbance. The test writes input with fixed bytes, starts the run and lets
// interfere act once at the moment named by when.
struct RunCase {
    QString name;
    QString input;
    int passes = 1;
    bool autoDelete = true;
    // The other program acts as the box with this title is shown, or during
    // the pass that reads the file of this name.
    QString when;
    Interference interfere;
    // Only the last box has to match, since a question may come before it.
    QString title;  // of the run's last box
    QString reason; // in its text
    // The folder's full content after the run, so the list must include files that were there
    // before.
    Files left;
};

} // namespace

class TestWindowsDisk : public QObject
{
    Q_OBJECT

private slots:
    void pathFormsWriteBesideTheInput_data();
    void pathFormsWriteBesideTheInput();
    void devicesAndFoldersAreRefused_data();
    void devicesAndFoldersAreRefused();
    void namesWindowsWouldChangeAreRefused_data();
    void namesWindowsWouldChangeAreRefused();
    void readOnlyFilesAreKept_data();
    void readOnlyFilesAreKept();
    void filesAnotherProgramHoldsOpen_data();
    void filesAnotherProgramHoldsOpen();
    void runsMeetAnotherProgram_data();
    void runsMeetAnotherProgram();
    void removalChecksWhatTheRunLeft_data();
    void removalChecksWhatTheRunLeft();
    void unchangedSeesAChangeWhileRead_data();
    void unchangedSeesAChangeWhileRead();
    void commitReplacesOnlyTheNotedFile_data();
    void commitReplacesOnlyTheNotedFile();
    void removalTellsWhatRemains_data();
    void removalTellsWhatRemains();
    void folderSwappedBetweenCalls_data();
    void folderSwappedBetweenCalls();
    void folderSwappedDuringAPass_data();
    void folderSwappedDuringAPass();
    void runReadsTheFileItClaimed_data();
    void runReadsTheFileItClaimed();
    void secondRunOnTheFile_data();
    void secondRunOnTheFile();
    void inputGoneAsDoneIsShown_data();
    void inputGoneAsDoneIsShown();
    void layersComeRoundToTheInput_data();
    void layersComeRoundToTheInput();
    void temporariesOfOtherRuns_data();
    void temporariesOfOtherRuns();
    void batchCleansEveryFolder();
    void fullDiskKeepsEveryFile_data();
    void fullDiskKeepsEveryFile();
};

void TestWindowsDisk::pathFormsWriteBesideTheInput_data()
{
    QTest::addColumn<PathForm>("form");
    QTest::newRow("drive letter and backslashes") << PathForm::DriveAndBackslashes;
    QTest::newRow("forward slashes") << PathForm::ForwardSlashes;
    QTest::newRow("folder in backslashes, file after a slash") << PathForm::MixedSeparators;
    QTest::newRow("long form \\\\?\\") << PathForm::LongForm;
    QTest::newRow("relative to the working folder") << PathForm::Relative;
    QTest::newRow("administrative share \\\\localhost\\C$") << PathForm::AdministrativeShare;
    QTest::newRow("long form of a share \\\\?\\UNC\\") << PathForm::LongFormShare;
    QTest::newRow("folder deeper than MAX_PATH") << PathForm::DeepFolder;
}

void TestWindowsDisk::pathFormsWriteBesideTheInput()
{
    QFETCH(PathForm, form);
    RunFixture fixture;
    const QString folder = form == PathForm::DeepFolder ? deepFolder(fixture) : fixture.dir.path();
    QVERIFY(QDir().mkpath(folder));
    const QString input = pathIn(form, folder, QStringLiteral("a.doc"));
    if (input.isEmpty())
        QSKIP("This system reaches no administrative share of the drive (Wine has none); "
              "real Windows gives one to administrators.");
    const QByteArray original = everyByte(25000);
    writeFixtureFile(folder + QStringLiteral("/a.doc"), original);
    const QString working = QDir::currentPath();
    if (form == PathForm::Relative)
        QVERIFY(QDir::setCurrent(folder));

    // Two passes with Auto delete: the second reads a path the engine made,
    // and both removals go through the same form.
    fixture.ask(QString(), password, mixMode, QStringLiteral("2"), true);
    fixture.request.input = input;
    fixture.run();
    QDir::setCurrent(working);

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    verifyFiles(folder, {{QStringLiteral("a.doc.MX2"), layered(original, 2)}});
}

void TestWindowsDisk::devicesAndFoldersAreRefused_data()
{
    QTest::addColumn<QString>("input"); // "%1" stands for the fixture's folder
    QTest::addColumn<QString>("reason");
    const QString notPlain = QStringLiteral("NOT A PLAIN FILE");
    const QString folder = QStringLiteral("THE NAME IS A FOLDER, NOT A FILE");
    QTest::newRow("NUL") << "NUL" << notPlain;
    QTest::newRow("NUL in a folder") << "%1\\NUL" << notPlain;
    QTest::newRow("device path \\\\.\\NUL") << "\\\\.\\NUL" << notPlain;
    // The same name as the pipe the test creates; change both together, or the row would meet a
    // missing file instead of a pipe.
    QTest::newRow("named pipe") << "\\\\.\\pipe\\vantrel-test-pipe" << notPlain;
    QTest::newRow("drive root") << "C:\\" << folder;
    QTest::newRow("folder in backslashes") << "%1\\sub" << folder;
}

void TestWindowsDisk::devicesAndFoldersAreRefused()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    RunFixture fixture;
    QVERIFY(QDir(fixture.dir.path()).mkdir(QStringLiteral("sub")));
    // A pipe that nothing writes to: opened and read, it would hold the run.
    const HANDLE pipe = ::CreateNamedPipeW(L"\\\\.\\pipe\\vantrel-test-pipe", PIPE_ACCESS_OUTBOUND,
                                           PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    QVERIFY(pipe != INVALID_HANDLE_VALUE);
    fixture.ask(QString(), password, mixMode, QStringLiteral("1"));
    fixture.request.input = input.contains(QStringLiteral("%1"))
                                ? input.arg(QDir::toNativeSeparators(fixture.dir.path()))
                                : input;
    fixture.run();
    ::CloseHandle(pipe);

    QCOMPARE(fixture.ui.titles(), QStringList{accessError});
    QCOMPARE(fixture.ui.messages.first().text,
             QStringLiteral("INPUT ACCESS ERROR !") + QChar(13) + reason);
    QCOMPARE(fixture.names(), QStringList());
}

void TestWindowsDisk::namesWindowsWouldChangeAreRefused_data()
{
    // The bystander is the file that would be hit: "file..MX1" loses its ending and becomes
    // "file.", which Windows stores as "file".
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("bystander");
    // Unmixed, these come back to a name Windows would store without its
    // last character: the name of another file.
    QTest::newRow("name ending in a dot") << "file..MX1"
                                          << "file";
    QTest::newRow("name ending in a space") << "file .MX1"
                                            << "file";
}

void TestWindowsDisk::namesWindowsWouldChangeAreRefused()
{
    QFETCH(QString, input);
    QFETCH(QString, bystander);
    RunFixture fixture;
    const QByteArray original = everyByte(300);
    fixture.write(input, original);
    fixture.write(bystander, "unrelated");
    fixture.ask(input, password, unmixMode, QStringLiteral("1"), true);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{writeError});
    QVERIFY2(fixture.ui.messages.last().text.contains(
                 QStringLiteral("THE NAME ENDS IN A DOT OR A SPACE, WHICH WINDOWS DROPS")),
             qPrintable(fixture.ui.messages.last().text));
    verifyFiles(fixture.dir.path(), {{input, original}, {bystander, "unrelated"}});
}

void TestWindowsDisk::readOnlyFilesAreKept_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Files>("expected");

    const QByteArray original = everyByte(25000);
    const QByteArray older("an older output the user made read-only");
    // The system's own words for the error, taken at run time because they depend on the system's
    // language.
    const QString denied = upperReason(ERROR_ACCESS_DENIED);
    QTest::newRow("read-only input mixes and is kept")
        << "a.doc" << false << done << QString()
        << Files{{"a.doc", original}, {"a.doc.MX1", layered(original, 1)}};
    // The pass has already succeeded when the removal is refused, so the new output stays beside
    // the input.
    QTest::newRow("Auto delete keeps a read-only input")
        << "a.doc" << true << deleteError << denied + QStringLiteral("; THE FILE IS READ-ONLY")
        << Files{{"a.doc", original}, {"a.doc.MX1", layered(original, 1)}};
    // Auto delete is on here too, yet the input stays, since there is no new output to take its
    // place.
    QTest::newRow("read-only older output is not replaced")
        << "a.doc.MX1" << true << writeError
        << denied + QStringLiteral("; THE OLDER FILE OF THAT NAME IS READ-ONLY")
        << Files{{"a.doc", original}, {"a.doc.MX1", older}};
}

void TestWindowsDisk::readOnlyFilesAreKept()
{
    QFETCH(QString, readOnly);
    QFETCH(bool, autoDelete);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    QFETCH(Files, expected);
    RunFixture fixture;
    const ReadOnlyCleanup cleanup{fixture.dir.path()};
    // The input, and the older output where the row makes one read-only.
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        if (file.key() == u"a.doc" || file.key() == readOnly)
            fixture.write(file.key(), file.value());
    makeReadOnly(fixture.path(readOnly));
    fixture.ask(QStringLiteral("a.doc"), password, mixMode, QStringLiteral("1"), autoDelete);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{title});
    QVERIFY2(fixture.ui.messages.last().text.contains(reason),
             qPrintable(fixture.ui.messages.last().text));
    verifyFiles(fixture.dir.path(), expected);
    QVERIFY2(isReadOnly(fixture.path(readOnly)), "the user's protection was taken off");
}

void TestWindowsDisk::filesAnotherProgramHoldsOpen_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("share");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("reasons"); // the run's box gives one of these
    QTest::addColumn<Files>("expected");      // once the other program has let go

    const QByteArray original = everyByte(25000);
    const QByteArray mixedOnce = layered(original, 1);
    const QByteArray older("an older output open in another program");
    // GENERIC_READ is the top bit and does not fit a positive int. The cast makes it negative, and
    // the cast back to DWORD in the test restores the same bits.
    const int read = static_cast<int>(GENERIC_READ);
    const int write = static_cast<int>(GENERIC_WRITE);
    const int all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const QString sharing = upperReason(ERROR_SHARING_VIOLATION);
    const QString denied = upperReason(ERROR_ACCESS_DENIED);
    // A share value of 0 shuts out other opens, so the run cannot even read its input and no
    // output appears.
    QTest::newRow("input held without sharing")
        << "a.doc" << read << 0 << accessError << QStringList{sharing}
        << Files{{"a.doc", original}};
    // What it reads could change under the pass.
    QTest::newRow("input another program is writing")
        << "a.doc" << write << all << accessError << QStringList{sharing}
        << Files{{"a.doc", original}};
    // The system refuses a file open in this way as a sharing violation or
    // as access denied, by the file system.
    QTest::newRow("older output held without sharing")
        << "a.doc.MX1" << read << 0 << writeError << QStringList{sharing, denied}
        << Files{{"a.doc", original}, {"a.doc.MX1", older}};
    // Reading is shared, so the pass completes. Deleting is not, so the input is kept and the box
    // gives the sharing violation.
    QTest::newRow("input read by a program that does not share its deletion")
        << "a.doc" << read << (FILE_SHARE_READ | FILE_SHARE_WRITE) << deleteError
        << QStringList{sharing} << Files{{"a.doc", original}, {"a.doc.MX1", mixedOnce}};
    // With deletion shared the removal goes through although the file is still open elsewhere. An
    // empty list of reasons means that the box needs no explanation.
    QTest::newRow("input read by a program that shares everything")
        << "a.doc" << read << all << done << QStringList{} << Files{{"a.doc.MX1", mixedOnce}};
}

void TestWindowsDisk::filesAnotherProgramHoldsOpen()
{
    QFETCH(QString, held);
    QFETCH(int, access);
    QFETCH(int, share);
    QFETCH(QString, title);
    QFETCH(QStringList, reasons);
    QFETCH(Files, expected);
    RunFixture fixture;
    fixture.write(QStringLiteral("a.doc"),
                  expected.value(QStringLiteral("a.doc"), everyByte(25000)));
    if (held != u"a.doc")
        fixture.write(held, expected.value(held));
    OpenByAnother other(fixture.path(held), static_cast<DWORD>(access), static_cast<DWORD>(share));
    QVERIFY(other.handle != INVALID_HANDLE_VALUE);
    fixture.ask(QStringLiteral("a.doc"), password, mixMode, QStringLiteral("1"), true);
    fixture.run();
    other.close();

    QCOMPARE(fixture.ui.titles(), QStringList{title});
    const QString shown = fixture.ui.messages.last().text;
    bool saysWhy = reasons.isEmpty();
    for (const QString &reason : std::as_const(reasons))
        saysWhy = saysWhy || shown.contains(reason);
    QVERIFY2(saysWhy, qPrintable(shown));
    verifyFiles(fixture.dir.path(), expected);
}

QList<RunCase> runCases()
{
    const QByteArray plain = everyByte(25000);
    const QByteArray tail(5000, 'z');
    const QByteArray other = plain.toBase64().left(plain.size());
    const QString changed = QStringLiteral("THE FILE CHANGED DURING THE RUN; IT WAS KEPT");
    const QString changedWhileRead =
        QStringLiteral("THE FILE CHANGED WHILE IT WAS READ; NOTHING WAS WRITTEN");
    QList<RunCase> all;
    // The pass reads only the file the input check found, as it found it.
    all.append({QStringLiteral("input grown while a question waited"), QStringLiteral("x.doc.MX1"),
                1, true, QStringLiteral("ALREADY MIXED !"),
                [=](RunFixture &fixture) { appendTo(fixture.path("x.doc.MX1"), tail); },
                QStringLiteral("READ ERROR !"), changedWhileRead,
                Files{{"x.doc.MX1", plain + tail}}});
    all.append({QStringLiteral("original rewritten in place during a later pass"),
                QStringLiteral("x.doc"), 2, true, QStringLiteral("x.doc.MX1"),
                [=](RunFixture &fixture) {
                    QFile original(fixture.path("x.doc"));
                    QVERIFY(original.open(QIODevice::ReadWrite) &&
                            original.write(other) == other.size());
                },
                deleteError, changed, Files{{"x.doc", other}, {"x.doc.MX2", layered(plain, 2)}}});
    // The run's claim holds the original open, and the system replaces no
    // file that is open: a program that saves by moving a new file over the
    // old one is refused until the run ends.
    all.append({QStringLiteral("no program replaces the original while the run holds it"),
                QStringLiteral("x.doc"), 2, true, QStringLiteral("x.doc.MX1"),
                [=](RunFixture &fixture) {
                    const QString fresh = fixture.write(QStringLiteral("fresh"), other);
                    QVERIFY2(!::MoveFileExW(wide(fresh).c_str(),
                                            wide(fixture.path("x.doc")).c_str(),
                                            MOVEFILE_REPLACE_EXISTING),
                             "another program replaced the original during the run");
                    QCOMPARE(::GetLastError(), DWORD(ERROR_ACCESS_DENIED));
                    QVERIFY(QFile::remove(fresh));
                },
                done, QString(), Files{{"x.doc.MX2", layered(plain, 2)}}});
    // So the pass reads one state of the input: none of it changes under it.
    all.append({QStringLiteral("no program writes to the input while a pass reads it"),
                QStringLiteral("x.doc"), 1, false, QStringLiteral("x.doc"),
                [=](RunFixture &fixture) {
                    QFile input(fixture.path("x.doc"));
                    QVERIFY2(!input.open(QIODevice::Append), "another program opened it to write");
                },
                done, QString(), Files{{"x.doc", plain}, {"x.doc.MX1", layered(plain, 1)}}});
    return all;
}

void TestWindowsDisk::runsMeetAnotherProgram_data()
{
    QTest::addColumn<int>("index");
    // The row carries a position in the list instead of the case. The test builds the list again,
    // so runCases() has to return the same order both times.
    const QList<RunCase> all = runCases();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).name)) << i;
}

void TestWindowsDisk::runsMeetAnotherProgram()
{
    QFETCH(int, index);
    const RunCase each = runCases().at(index);
    RunFixture fixture;
    fixture.write(each.input, everyByte(25000));
    bool acted = false;
    const auto act = [&] {
        if (!acted)
            each.interfere(fixture);
        acted = true;
    };
    fixture.ui.onMessage = [&](const Message &shown) {
        if (shown.title == each.when)
            act();
    };
    // A value above 0 comes from a walk: the pass has its input open.
    fixture.ui.onProgress = [&](float value) {
        if (value > 0 && fixture.ui.inputBox.endsWith(u'/' + each.when))
            act();
    };
    fixture.ui.answers = {answerYes};
    fixture.ask(each.input, password, mixMode, QString::number(each.passes), each.autoDelete);
    fixture.run();

    QVERIFY2(acted, "the other program never had its moment");
    QCOMPARE(fixture.ui.titles().last(), each.title);
    QVERIFY(!fixture.ui.titles().contains(done) || each.title == done);
    QVERIFY2(fixture.ui.messages.last().text.contains(each.reason),
             qPrintable(fixture.ui.messages.last().text));
    verifyFiles(fixture.dir.path(), each.left);
}

void TestWindowsDisk::removalChecksWhatTheRunLeft_data()
{
    // A small script: steps separated by ", ", each a verb and a file name. The verbs are grow,
    // replace, remove and folder, and the test carries them out in the order given.
    QTest::addColumn<QString>("interference");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Files>("left");

    const QByteArray plain = everyByte(300);
    const QByteArray output = layered(plain, 1);
    const QByteArray other("another program's file");
    // In ordinary case, unlike the same words in runCases(): here the disk layer's error string is
    // read without a box in between.
    const QString changed = QStringLiteral("The file changed during the run; it was kept");
    const QString outputChanged = QStringLiteral("The output changed during the run");
    QTest::newRow("input as it was read is removed")
        << "" << true << QString() << Files{{"a.MX1", output}};
    QTest::newRow("input grown") << "grow a" << false << changed
                                 << Files{{"a", plain + "more"}, {"a.MX1", output}};
    QTest::newRow("another file under the input's name")
        << "replace a" << false << changed << Files{{"a", other}, {"a.MX1", output}};
    // A file that is already gone counts as removed, so this is a success with no error to
    // compare.
    QTest::newRow("input already gone")
        << "remove a" << true << QString() << Files{{"a.MX1", output}};
    QTest::newRow("output replaced")
        << "replace a.MX1" << false << outputChanged + QStringLiteral("; the input was kept")
        << Files{{"a", plain}, {"a.MX1", other}};
    // The input may go only while its output is in place. With the output missing it is the last
    // copy, and it stays.
    QTest::newRow("output removed")
        << "remove a.MX1" << false
        << windowsReason(ERROR_FILE_NOT_FOUND) + QStringLiteral("; the input was kept")
        << Files{{"a", plain}};
    QTest::newRow("output made a folder")
        << "folder a.MX1" << false << outputChanged + QStringLiteral("; the input was kept")
        << Files{{"a", plain}};
    // The second half of the reason follows the input's actual state: "is gone" here, "was kept"
    // in the rows above.
    QTest::newRow("input gone and output replaced")
        << "remove a, replace a.MX1" << false
        << outputChanged + QStringLiteral("; the input is gone") << Files{{"a.MX1", other}};
}

void TestWindowsDisk::removalChecksWhatTheRunLeft()
{
    QFETCH(QString, interference);
    QFETCH(bool, removed);
    QFETCH(QString, reason);
    QFETCH(Files, left);
    RunFixture fixture;
    const QByteArray plain = everyByte(300);
    const QString input = fixture.write(QStringLiteral("a"), plain);
    const QString output = fixture.path(QStringLiteral("a.MX1"));
    DiskFiles disk;
    const FileIdentity read = disk.openRead(input)->identity();
    const std::unique_ptr<OutputFile> written = disk.openWrite(output, 0);
    const QByteArray bytes = layered(plain, 1);
    QVERIFY(written->write(1, bytes.constData(), bytes.size()) && written->commit());

    for (const QString &step : interference.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QString name = step.section(u' ', 1);
        if (step.startsWith(QStringLiteral("grow")))
            appendTo(fixture.path(name), "more");
        else if (step.startsWith(QStringLiteral("replace")))
            replaceFile(fixture.dir.path(), name, "another program's file");
        else if (step.startsWith(QStringLiteral("remove")))
            QVERIFY(QFile::remove(fixture.path(name)));
        else if (step.startsWith(QStringLiteral("folder")))
            QVERIFY(QFile::remove(fixture.path(name)) && QDir(fixture.dir.path()).mkdir(name));
    }
    Remains remains;
    QCOMPARE(disk.remove(input, read, output, written->identity(), remains), removed);
    if (!removed)
        QCOMPARE(disk.errorString(), reason);
    QCOMPARE(remains.otherNames, 0);
    QCOMPARE(remains.linkTarget, QString());
    verifyFiles(fixture.dir.path(), left);
}

void TestWindowsDisk::unchangedSeesAChangeWhileRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("nothing touched it") << "" << true;
    QTest::newRow("read by another program meanwhile") << "read" << true;
    QTest::newRow("appended to by a program of another system") << "append" << false;
    QTest::newRow("its write time set and put back") << "times" << false;
    QTest::newRow("moved to another name") << "move" << false;
    QTest::newRow("moved away, another file under its name") << "move, put" << false;
}

void TestWindowsDisk::unchangedSeesAChangeWhileRead()
{
    QFETCH(QString, change);
    QFETCH(bool, unchanged);
    RunFixture fixture;
    const QByteArray plain = everyByte(3000);
    const QString path = fixture.write(QStringLiteral("a"), plain);
    QVERIFY(waitForNextStamp(path));
    DiskFiles disk;
    const std::unique_ptr<InputFile> input = disk.openRead(path);
    QVERIFY(input);
    QByteArray bytes(plain.size(), '\0');
    QVERIFY(input->read(1, bytes.data(), bytes.size()));

    if (change == u"read")
        QCOMPARE(readFixtureFile(path), plain);
    if (change == u"append" && !appendFromAnotherSystem(path, "more"))
        QSKIP("Only a program of another system writes to a file open to read here: under Wine "
              "a Unix one does, and none ran.");
    if (change == u"times")
        QVERIFY(touchAndPutBack(path));
    if (change.startsWith(QStringLiteral("move")))
        QVERIFY(::MoveFileW(wide(path).c_str(), wide(fixture.path(QStringLiteral("b"))).c_str()));
    if (change.endsWith(QStringLiteral("put")))
        fixture.write(QStringLiteral("a"), plain);

    QCOMPARE(input->unchanged(), unchanged);
    QCOMPARE(input->errorString(), unchanged ? QString() : changedWhileReadReason());
}

void TestWindowsDisk::commitReplacesOnlyTheNotedFile_data()
{
    QTest::addColumn<QByteArray>("older"); // at the name as the output opens; empty: none
    QTest::addColumn<QString>("change");   // before the commit
    QTest::addColumn<bool>("committed");
    QTest::addColumn<QByteArray>("left"); // at the name after the commit

    const QByteArray output("the run's output");
    const QByteArray older("an older output");
    const QByteArray newcomer("another program's file");
    QTest::newRow("free name, still free") << QByteArray() << "" << true << output;
    QTest::newRow("free name taken by another file") << QByteArray() << "put" << false << newcomer;
    QTest::newRow("older file still there") << older << "" << true << output;
    QTest::newRow("older file rewritten in place") << older << "rewrite" << true << output;
    QTest::newRow("older file removed") << older << "remove" << true << output;
    QTest::newRow("older file replaced by another") << older << "replace" << false << newcomer;
}

void TestWindowsDisk::commitReplacesOnlyTheNotedFile()
{
    QFETCH(QByteArray, older);
    QFETCH(QString, change);
    QFETCH(bool, committed);
    QFETCH(QByteArray, left);
    RunFixture fixture;
    const QString name = QStringLiteral("a.MX1");
    const QByteArray newcomer("another program's file");
    if (!older.isEmpty())
        fixture.write(name, older);
    const QByteArray bytes("the run's output");
    DiskFiles disk;
    std::unique_ptr<OutputFile> output = disk.openWrite(fixture.path(name), 0);
    QVERIFY(output);
    QVERIFY(output->write(1, bytes.constData(), bytes.size()));

    if (change == u"put")
        fixture.write(name, newcomer);
    if (change == u"rewrite") {
        QFile file(fixture.path(name));
        QVERIFY(file.open(QIODevice::ReadWrite) && file.write("AN") == 2);
    }
    if (change == u"remove")
        QVERIFY(QFile::remove(fixture.path(name)));
    if (change == u"replace")
        replaceFile(fixture.dir.path(), name, newcomer);

    QCOMPARE(output->commit(), committed);
    QCOMPARE(output->errorString(), committed ? QString() : nameTakenReason());
    output.reset();
    verifyFiles(fixture.dir.path(), {{name, left}});
}

void TestWindowsDisk::removalTellsWhatRemains_data()
{
    QTest::addColumn<QStringList>("hardLinks"); // the file's other names
    QTest::addColumn<bool>("symbolic");         // the name removed is a link to it
    QTest::newRow("its only name") << QStringList() << false;
    QTest::newRow("one more hard link") << QStringList{"b"} << false;
    QTest::newRow("two more hard links") << QStringList{"b", "c"} << false;
    QTest::newRow("a symbolic link to it") << QStringList() << true;
}

void TestWindowsDisk::removalTellsWhatRemains()
{
    QFETCH(QStringList, hardLinks);
    QFETCH(bool, symbolic);
    RunFixture fixture;
    const QByteArray plain = everyByte(300);
    const QString input = fixture.path(QStringLiteral("a"));
    const QString target = fixture.path(QStringLiteral("target"));
    if (symbolic) {
        fixture.write(QStringLiteral("target"), plain);
        const bool made = ::CreateSymbolicLinkW(wide(input).c_str(), wide(target).c_str(),
                                                SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        const DWORD attributes = ::GetFileAttributesW(wide(input).c_str());
        if (!made || attributes == INVALID_FILE_ATTRIBUTES ||
            !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            QSKIP("This system makes no symbolic link here (Wine keeps none; Windows needs "
                  "developer mode or the right to make them).");
    } else {
        fixture.write(QStringLiteral("a"), plain);
    }
    // Made before the run reads the file: a new name changes its record.
    for (const QString &name : std::as_const(hardLinks))
        QVERIFY(::CreateHardLinkW(wide(fixture.path(name)).c_str(), wide(input).c_str(), nullptr));
    DiskFiles disk;
    std::unique_ptr<InputFile> reader = disk.openRead(input);
    QVERIFY2(reader, qPrintable(disk.errorString()));
    const FileIdentity read = reader->identity();
    const std::unique_ptr<OutputFile> written = disk.openWrite(fixture.path("a.MX1"), 0);
    const QByteArray bytes = layered(plain, 1);
    QVERIFY(written && written->write(1, bytes.constData(), bytes.size()) && written->commit());

    reader.reset(); // as the run closes its input before the removal
    Remains remains;
    QVERIFY2(disk.remove(input, read, fixture.path("a.MX1"), written->identity(), remains),
             qPrintable(disk.errorString()));
    QCOMPARE(remains.otherNames, static_cast<int>(hardLinks.size()));
    Files left{{"a.MX1", bytes}};
    for (const QString &name : std::as_const(hardLinks))
        left.insert(name, plain);
    if (symbolic) {
        left.insert(QStringLiteral("target"), plain);
        // The path given leads to the link's target, however the system spells it.
        const std::unique_ptr<InputFile> named = disk.openRead(remains.linkTarget);
        const std::unique_ptr<InputFile> kept = disk.openRead(target);
        QVERIFY2(named && kept, qPrintable(remains.linkTarget));
        QCOMPARE(named->identity(), kept->identity());
    } else {
        QCOMPARE(remains.linkTarget, QString());
    }
    verifyFiles(fixture.dir.path(), left);
}

void TestWindowsDisk::folderSwappedBetweenCalls_data()
{
    QTest::addColumn<QString>("before"); // the call the folder is swapped before
    QTest::addColumn<Files>("moved");    // what the run's folder holds then

    const QByteArray plain = everyByte(300);
    QTest::newRow("before the input is opened") << "openRead" << Files{{"a", plain}};
    QTest::newRow("before the output is opened") << "openWrite" << Files{{"a", plain}};
    QTest::newRow("before the output is moved into place") << "commit" << Files{{"a", plain}};
    QTest::newRow("before the input is removed")
        << "remove" << Files{{"a", plain}, {"a.MX1", layered(plain, 1)}};
}

void TestWindowsDisk::folderSwappedBetweenCalls()
{
    QFETCH(QString, before);
    QFETCH(Files, moved);
    RunFixture fixture;
    const QByteArray plain = everyByte(300);
    const QByteArray decoy("a file of the folder put in the run's folder's place");
    const QString folder = QDir::toNativeSeparators(fixture.path(QStringLiteral("run")));
    const QString away = QDir::toNativeSeparators(fixture.path(QStringLiteral("moved")));
    QVERIFY(QDir().mkdir(folder));
    const QString input = writeFixtureFile(folder + QStringLiteral("\\a"), plain);
    const QString outputPath = folder + QStringLiteral("\\a.MX1");

    DiskFiles disk;
    QVERIFY2(disk.beginRun(input), qPrintable(disk.errorString()));
    std::unique_ptr<InputFile> read;
    FileIdentity readIdentity;
    std::unique_ptr<OutputFile> output;
    const QByteArray bytes = layered(plain, 1);
    // The calls of a one-pass run with Auto delete, in order; each says
    // whether it went through, and why not.
    const QList<QPair<QString, std::function<bool(QString &)>>> calls{
        {"openRead",
         [&](QString &reason) {
             read = disk.openRead(input);
             reason = disk.errorString();
             return read && (readIdentity = read->identity(), true);
         }},
        {"openWrite",
         [&](QString &reason) {
             output = disk.openWrite(outputPath, 0);
             reason = disk.errorString();
             return output && output->write(1, bytes.constData(), bytes.size());
         }},
        {"commit",
         [&](QString &reason) {
             read.reset();
             const bool committed = output->commit();
             reason = output->errorString();
             return committed;
         }},
        {"remove",
         [&](QString &reason) {
             Remains remains;
             const bool removed =
                 disk.remove(input, readIdentity, outputPath, output->identity(), remains);
             reason = disk.errorString();
             return removed;
         }},
    };
    for (const auto &[name, call] : calls) {
        if (name == before && !swapFolder(folder, away, decoy))
            QSKIP("This system keeps a folder whose files are open from being moved, which "
                  "keeps the run's folder in place.");
        QString reason;
        const bool went = call(reason);
        if (name == before) {
            QVERIFY2(!went, "the call went through in the other folder");
            QCOMPARE(reason, folderChangedReason());
            break;
        }
        QVERIFY2(went, qPrintable(reason));
    }
    read.reset();
    output.reset();
    disk.endRun();
    verifyFiles(folder, {{"a", decoy}});
    runLaterIn(away);
    verifyFiles(away, moved);
}

void TestWindowsDisk::folderSwappedDuringAPass_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("reading"); // the file the pass reads as the folder is swapped
    QTest::addColumn<Files>("moved");     // what the run's folder holds then

    const QByteArray plain = everyByte(25000);
    QTest::newRow("the only pass") << 1 << "a" << Files{{"a", plain}};
    QTest::newRow("the second pass of two")
        << 2 << "a.MX1" << Files{{"a", plain}, {"a.MX1", layered(plain, 1)}};
}

void TestWindowsDisk::folderSwappedDuringAPass()
{
    QFETCH(int, passes);
    QFETCH(QString, reading);
    QFETCH(Files, moved);
    RunFixture fixture;
    const QByteArray decoy("a file of the folder put in the run's folder's place");
    const QString folder = fixture.path(QStringLiteral("run"));
    const QString away = fixture.path(QStringLiteral("moved"));
    QVERIFY(QDir().mkdir(folder));
    fixture.write(QStringLiteral("run/a"), everyByte(25000));
    bool swapped = false;
    bool refused = false;
    // A value above 0 comes from a walk: the pass has its input open.
    fixture.ui.onProgress = [&](float value) {
        if (value > 0 && !swapped && !refused && fixture.ui.inputBox.endsWith(u'/' + reading)) {
            swapped = swapFolder(folder, away, decoy);
            refused = !swapped;
        }
    };
    fixture.ask(QStringLiteral("run/a"), password, mixMode, QString::number(passes), true);
    fixture.run();
    if (refused)
        QSKIP("This system keeps a folder whose files are open from being moved, which keeps "
              "the run's folder in place.");

    // The pass's input is looked at once its last byte is read, through
    // the folder, which is no longer there.
    QVERIFY2(swapped, "the folder was never swapped");
    QCOMPARE(fixture.ui.titles().last(), QStringLiteral("READ ERROR !"));
    QVERIFY(!fixture.ui.titles().contains(done));
    QVERIFY2(fixture.ui.messages.last().text.contains(folderChangedReason().toUpper()),
             qPrintable(fixture.ui.messages.last().text));
    verifyFiles(folder, {{"a", decoy}});
    runLaterIn(away);
    verifyFiles(away, moved);
}

void TestWindowsDisk::runReadsTheFileItClaimed_data()
{
    QTest::addColumn<bool>("replaced"); // between the claim and the first read
    QTest::newRow("the claimed file is read") << false;
    QTest::newRow("another file under its name is refused") << true;
}

void TestWindowsDisk::runReadsTheFileItClaimed()
{
    QFETCH(bool, replaced);
    RunFixture fixture;
    const QString input = fixture.write(QStringLiteral("a"), everyByte(300));
    DiskFiles disk;
    QVERIFY2(disk.beginRun(input), qPrintable(disk.errorString()));
    // The claim holds the file open, which no program replaces; it can be
    // moved away, and another file made under its name.
    if (replaced) {
        QVERIFY(::MoveFileW(wide(input).c_str(), wide(fixture.path(QStringLiteral("b"))).c_str()));
        fixture.write(QStringLiteral("a"), "another file");
    }
    const std::unique_ptr<InputFile> read = disk.openRead(input);
    QCOMPARE(!read, replaced);
    QCOMPARE(disk.errorString(), replaced ? changedWhileReadReason() : QString());
}

void TestWindowsDisk::secondRunOnTheFile_data()
{
    QTest::addColumn<QString>("first"); // where the first run runs
    QTest::addColumn<bool>("ended");    // the first run has ended as the second starts
    QTest::newRow("the first run in this process") << "this process" << false;
    QTest::newRow("the first run in another process") << "another process" << false;
    QTest::newRow("the first run has ended") << "another process" << true;
}

void TestWindowsDisk::secondRunOnTheFile()
{
    QFETCH(QString, first);
    QFETCH(bool, ended);
    RunFixture fixture;
    const QByteArray plain = everyByte(25000);
    const QString input = fixture.write(QStringLiteral("x.doc"), plain);
    DiskFiles here;
    OtherProcess elsewhere;
    if (first == u"this process")
        QVERIFY2(here.beginRun(input), qPrintable(here.errorString()));
    else
        QVERIFY(elsewhere.start(QStringLiteral("--claim"), input));
    if (ended)
        QVERIFY(elsewhere.finish());

    fixture.ask(QStringLiteral("x.doc"), password, mixMode, QStringLiteral("1"));
    fixture.run();
    if (ended) {
        QCOMPARE(fixture.ui.titles(), QStringList{done});
        verifyFiles(fixture.dir.path(), {{"x.doc", plain}, {"x.doc.MX1", layered(plain, 1)}});
        return;
    }
    QCOMPARE(fixture.ui.titles(), QStringList{accessError});
    QCOMPARE(fixture.ui.messages.first().text,
             QStringLiteral("INPUT ACCESS ERROR !") + QChar(13) +
                 QStringLiteral("ANOTHER RUN OF THE PROGRAM IS WORKING ON THIS FILE"));
    verifyFiles(fixture.dir.path(), {{"x.doc", plain}});
}

void TestWindowsDisk::inputGoneAsDoneIsShown_data()
{
    QTest::addColumn<int>("passes");
    QTest::newRow("one pass") << 1;
    QTest::newRow("three passes") << 3;
}

// The run's claim holds its input open until the run ends, and a file
// deleted while open keeps its name until its last handle closes: the
// claim must not keep the name there while the run tells DONE.
void TestWindowsDisk::inputGoneAsDoneIsShown()
{
    QFETCH(int, passes);
    RunFixture fixture;
    const QByteArray plain = everyByte(25000);
    fixture.write(QStringLiteral("x.doc"), plain);
    QStringList namesAtDone;
    fixture.ui.onMessage = [&](const Message &shown) {
        if (shown.title == done)
            namesAtDone = fixture.names();
    };
    fixture.ask(QStringLiteral("x.doc"), password, mixMode, QString::number(passes), true);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    const QString last = QStringLiteral("x.doc.MX%1").arg(passes);
    QCOMPARE(namesAtDone, QStringList{last});
    verifyFiles(fixture.dir.path(), {{last, layered(plain, passes)}});
}

void TestWindowsDisk::layersComeRoundToTheInput_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("every layer kept") << false;
    QTest::newRow("Auto delete") << true;
}

// Nine passes from layer 1 end at layer 1 again: the last output replaces
// the very file the run claimed, which its claim holds open.
void TestWindowsDisk::layersComeRoundToTheInput()
{
    QFETCH(bool, autoDelete);
    RunFixture fixture;
    const QByteArray given = everyByte(25000);
    fixture.write(QStringLiteral("x.doc.MX1"), given);
    fixture.ask(QStringLiteral("x.doc.MX1"), password, mixMode, QStringLiteral("9"), autoDelete);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    Files left{{"x.doc.MX1", layered(given, 9)}};
    for (int layer = 2; !autoDelete && layer <= 9; ++layer)
        left.insert(QStringLiteral("x.doc.MX%1").arg(layer), layered(given, layer - 1));
    verifyFiles(fixture.dir.path(), left);
}

void TestWindowsDisk::temporariesOfOtherRuns_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed run's output is removed by the next run") << "killed" << true;
    QTest::newRow("a killed run's output another user owns stays")
        << "killed, another owner" << false;
    QTest::newRow("a live run's output stays and is committed") << "live" << false;
    QTest::newRow("a user's file that looks like one stays") << "look-alike" << false;
    // A stick's folder has another identity on the system that wrote it:
    // what a POSIX run killed there left is found by its name alone.
    QTest::newRow("a killed POSIX run's file being removed is removed") << "POSIX removal" << true;
    QTest::newRow("a file a POSIX run kept after a stopped removal stays") << "kept" << false;
}

void TestWindowsDisk::temporariesOfOtherRuns()
{
    QFETCH(QString, other);
    QFETCH(bool, removed);
    RunFixture fixture;
    const QByteArray plain = everyByte(300);
    fixture.write(QStringLiteral("b"), plain);
    // The other run writes a.MX1 in the same folder.
    QProcess otherRun;
    if (other == u"look-alike") {
        fixture.write(QStringLiteral(".vantrel-abcdefghijzz.tmp"), "the user's own");
    } else if (other == u"POSIX removal") {
        // The slot a POSIX run names for a folder of device 2049, inode 131074.
        fixture.write(QString::fromLatin1(slotName(removalKind, 2049, 131074, 0)), "removed");
    } else if (other == u"kept") {
        fixture.write(QString::fromLatin1(ownName(keptKind)), "the user's file, kept");
    } else {
        otherRun.start(QCoreApplication::applicationFilePath(),
                       {other == u"live" ? QStringLiteral("--leave-output-live")
                                         : QStringLiteral("--leave-output"),
                        fixture.path(QStringLiteral("a.MX1"))});
        QVERIFY(otherRun.waitForStarted());
        if (other == u"live") {
            QVERIFY(otherRun.waitForReadyRead(60000));
            QCOMPARE(otherRun.readLine().trimmed(), QByteArray("ready"));
        } else {
            QVERIFY(otherRun.waitForFinished(60000));
            QCOMPARE(otherRun.exitCode(), 9);
        }
    }
    const QStringList before = temporariesIn(fixture.dir.path());
    QCOMPARE(before.size(), 1);
    if (other.endsWith(QStringLiteral("another owner")) &&
        !giveToAnotherUser(fixture.path(before.first())))
        QSKIP("This system keeps no other owner that the test can give a file (Wine keeps "
              "none; Windows asks an administrator's right for it).");

    fixture.ask(QStringLiteral("b"), password, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(fixture.read(QStringLiteral("b.MX1")), layered(plain, 1));
    QCOMPARE(temporariesIn(fixture.dir.path()), removed ? QStringList() : before);

    // The live run goes on to commit its output.
    if (other == u"live") {
        otherRun.write("\n");
        QVERIFY(otherRun.waitForFinished(60000));
        QCOMPARE(otherRun.exitCode(), 0);
        QCOMPARE(temporariesIn(fixture.dir.path()), QStringList());
        QCOMPARE(fixture.read(QStringLiteral("a.MX1")), otherRunsBytes);
    }
}

// Runs of one engine, as a batch makes them, over files in two folders: the
// second holds what a killed run left, and is cleaned too, though the first
// was cleaned already.
void TestWindowsDisk::batchCleansEveryFolder()
{
    RunFixture fixture;
    const QByteArray plain = everyByte(300);
    QVERIFY(QDir(fixture.dir.path()).mkdir(QStringLiteral("second")));
    fixture.write(QStringLiteral("a"), plain);
    fixture.write(QStringLiteral("second/b"), plain);
    QProcess killed;
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--leave-output"), fixture.path(QStringLiteral("second/c.MX1"))});
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(temporariesIn(fixture.path(QStringLiteral("second"))).size(), 1);

    for (const QString &input : {QStringLiteral("a"), QStringLiteral("second/b")}) {
        fixture.ask(input, password, mixMode, QStringLiteral("1"));
        fixture.run();
    }
    QCOMPARE(fixture.ui.titles(), (QStringList{done, done}));
    verifyFiles(fixture.path(QStringLiteral("second")),
                {{"b", plain}, {"b.MX1", layered(plain, 1)}});
}

namespace
{

constexpr qint64 kibibyte = 1024;
// Free space goes from 0 to 108 KiB in steps of 12, which makes ten rows for each shape of run.
// The steps let the disk fill up at different points of a run.
constexpr int mostFreeKiB = 108;
constexpr int freeStepKiB = 12;

qint64 freeBytes(const QString &folder)
{
    ULARGE_INTEGER available{};
    // The added slash makes it the root: a bare "T:" would mean the current folder on that drive.
    if (!::GetDiskFreeSpaceExW(wide(folder + u'/').c_str(), &available, nullptr, nullptr))
        return -1;
    // The first of the three values is what the caller may use. The -1 above is below any amount
    // asked for, so leave() reports failure on it.
    return static_cast<qint64>(available.QuadPart);
}

// Fills the drive with one file so that exactly bytes stay free; the file
// goes as it goes.
struct Filler {
    // Create it after the fixture, so that it is destroyed first and the drive has room again when
    // the fixture clears up.
    QString path = fullDiskDrive + QStringLiteral("/filler");
    ~Filler() { QFile::remove(path); }

    bool leave(qint64 bytes) const
    {
        // tmpfs counts whole pages, so a filler of whole pages leaves exactly the rest.
        const qint64 free = freeBytes(fullDiskDrive);
        // The files already on the drive may have left less than the row wants. Nothing can be
        // filled then, and the caller fails the row.
        if (free < bytes)
            return false;
        QFile file(path);
        // With 200 KiB free and 36 to leave, the filler is 164 KiB, or 41 pages of 4 KiB. Amounts
        // in steps of 12 KiB are whole pages of that size.
        const QByteArray zeros(free - bytes, '\0');
        // The flush passes Qt's buffer on to the system, so that a lack of space shows here and
        // not unnoticed at closing.
        if (!file.open(QIODevice::WriteOnly) || file.write(zeros) != zeros.size() || !file.flush())
            return false;
        file.close();
        // Measured again instead of trusting the sum, since the file's own bookkeeping could take
        // space as well.
        return freeBytes(fullDiskDrive) == bytes;
    }
};

} // namespace

void TestWindowsDisk::fullDiskKeepsEveryFile_data()
{
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<int>("freeKiB");
    const QList<RunShape> shapes = diskRunShapes();
    // Crosses each shape with each amount of free space. The index stands for the shape, which the
    // test fetches from the same list.
    for (int i = 0; i < shapes.size(); ++i)
        for (int kib = 0; kib <= mostFreeKiB; kib += freeStepKiB)
            QTest::addRow("%s, %d KiB free", qPrintable(shapes.at(i).name), kib) << i << kib;
}

void TestWindowsDisk::fullDiskKeepsEveryFile()
{
    QFETCH(int, shapeIndex);
    QFETCH(int, freeKiB);
    // The fixture leaves this mark on the tmpfs it mounts.
    if (!QFile::exists(fullDiskDrive + QStringLiteral("/vantrel-full-disk")))
        QSKIP("No small tmpfs is mapped as drive T: here. Run through ctest as root: the "
              "suite's fixture mounts one and maps it.");
    const RunShape shape = diskRunShapes().at(shapeIndex);
    RunFixture fixture(fullDiskDrive);
    QVERIFY(fixture.dir.isValid());
    // The shape's files come before the filler, so the free space is what the run itself has to
    // work with. The run starts only after the space is set.
    shape.prepare(fixture);
    const Filler filler;
    QVERIFY2(filler.leave(freeKiB * kibibyte), "cannot leave the free space asked for");
    shape.start(fixture);

    // A run that has room completes; one that has not must say so.
    const RunVerdict verdict = judgeRun(shape, fixture, false, upperReason(ERROR_DISK_FULL));
    // The verdict collects its problems in a list, and its text goes into the failure message, so
    // one failed row reports them together.
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.text()));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The test starts itself as the other run of the temporaries' cases.
    if (arguments.size() == 3 && arguments.at(1).startsWith(QStringLiteral("--leave-output")))
        return leaveOutput(arguments.at(2), arguments.at(1).endsWith(QStringLiteral("-live")));
    // And as the other run that holds a file.
    if (arguments.size() == 3 && arguments.at(1) == u"--claim")
        return holdClaim(arguments.at(2));
    TestWindowsDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsdisk.moc"
