// Whole runs as the action button starts them: the checks, the pass count,
// several passes with and without Auto delete, and runs that follow runs.
#include "enginefixture.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include "windowsreason.h"
#endif

using namespace vantrel;
using namespace vantrel::testing;

// Drives whole mix and unmix runs and checks what the user is told, which state the engine keeps
// and which files are left in the folder. Except for the stop test, a run test fills a RunFixture
// with files, sets the request with ask, calls run, then reads the recorded messages and the
// folder. Functions ending in _data supply rows, and the slot of the same name fetches them column
// by column and runs once per row. No test shares a fixture with another, but several start two or
// more runs on one fixture to see what the engine carries over. The stop test puts its engine
// together itself, around a host that counts how often it is asked.
class TestMixRun : public QObject
{
    Q_OBJECT

private slots:
    void inputCheck_data();
    void inputCheck();
    void sizeLimit();
    void emptyPassword();
    void mismatchedPassword_data();
    void mismatchedPassword();
    void passCountText_data();
    void passCountText();
    void passCountBelowTwoIsOnePassWithoutQuestion_data();
    void passCountBelowTwoIsOnePassWithoutQuestion();
    void severalPasses_data();
    void severalPasses();
    void severalUnmixPassesRestoreTheOriginal();
    void doneMessage_data();
    void doneMessage();
    void secondRunMatchesAFirstRun();
    void declinedQuestionDoesNotCarryOver();
    void stoppedRunKeepsEarlierFields();
    void stopIsToldOnceWithWhatWasLeft_data();
    void stopIsToldOnceWithWhatWasLeft();
};

namespace
{

const QString done = QStringLiteral("DONE !");
// The capital S matters: mismatchedPassword_data uses the lower-case form as a wrong verify text.
// The characters all fit Latin-1, so toLatin1 gives the key bytes for the expected outputs without
// loss.
const QString secret = QStringLiteral("Secret pass");

} // namespace

void TestMixRun::inputCheck_data()
{
    // A new row must rely only on what inputCheck creates: the folder "sub", the file "plain" and,
    // on Unix, the pipe "pipe". Reasons are in upper case because the message is compared exactly.
    QTest::addColumn<QString>("input"); // relative to the fixture folder, absolute, or empty
    QTest::addColumn<QString>("reason");
    const QString folder = QStringLiteral("THE NAME IS A FOLDER, NOT A FILE");
    const QString notPlain = QStringLiteral("NOT A PLAIN FILE");
#ifdef Q_OS_WIN
    // Windows tells a missing file from a missing folder.
    const QString missingFile = windowsReason(ERROR_FILE_NOT_FOUND).toUpper();
    const QString missingFolder = windowsReason(ERROR_PATH_NOT_FOUND).toUpper();
#else
    const QString missingFile = QStringLiteral("NO SUCH FILE OR DIRECTORY");
    // On Unix both cases fail with the same system error, so the two rows expect one text.
    const QString missingFolder = missingFile;
#endif
    QTest::newRow("empty box") << QString() << QStringLiteral("NO FILE NAMED");
    QTest::newRow("missing file") << QStringLiteral("missing.txt") << missingFile;
    QTest::newRow("file in a missing folder")
        << QStringLiteral("gone/missing.txt") << missingFolder;
    QTest::newRow("folder") << QStringLiteral("sub") << folder;
    QTest::newRow("folder path with separator")
        << QStringLiteral("sub") + QDir::separator() << folder;
#ifdef Q_OS_UNIX
    // Opening a pipe for reading would wait for a writer and freeze the window.
    QTest::newRow("pipe") << QStringLiteral("pipe") << notPlain;
    // An absolute path, which inputCheck puts into the request unchanged instead of placing it
    // under the fixture folder.
    QTest::newRow("device") << QStringLiteral("/dev/null") << notPlain;
    QTest::newRow("file under a file")
        << QStringLiteral("plain/inside") << QStringLiteral("NOT A DIRECTORY");
#endif
}

// Each row must end in exactly one message and no output. The message is the fixed heading, a
// carriage return and the row's reason, so a reason with different wording or case fails the
// comparison.
void TestMixRun::inputCheck()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    RunFixture fixture;
    QDir(fixture.dir.path()).mkdir(QStringLiteral("sub"));
    fixture.write(QStringLiteral("plain"), "plain");
#ifdef Q_OS_UNIX
    // mkfifo returns 0 on success. Without this check a pipe that could not be made would show up
    // later as a wrong reason, since the input would then simply be missing.
    QVERIFY(::mkfifo(QFile::encodeName(fixture.path(QStringLiteral("pipe"))).constData(), 0600) ==
            0);
#endif
    fixture.ask(input, secret, mixMode, QStringLiteral("1"));
    // This has to come after ask, which sets the request's input itself, and before run, which
    // uses it.
    if (QDir::isAbsolutePath(input))
        fixture.request.input = input;
    fixture.run();

    QCOMPARE(fixture.ui.messages.size(), 1);
    QCOMPARE(fixture.ui.messages.first().text,
             QStringLiteral("INPUT ACCESS ERROR !") + QChar(13) + reason);
    QCOMPARE(fixture.ui.messages.first().title, QStringLiteral("ACCESS ERROR"));
    QCOMPARE(fixture.engine.state().fileerror, 1);
    // QDir::Files without QDir::System leaves out the pipe, and "sub" is a folder, so "plain" is
    // the one name expected. An output written by mistake would be listed beside it.
    QCOMPARE(QDir(fixture.dir.path()).entryList(QDir::Files), QStringList{"plain"});
}

// Tries the largest size accepted, then one byte more, then a small file, all on one engine. The
// last run shows that a refused file does not block the next one.
void TestMixRun::sizeLimit()
{
    RunFixture fixture;
    const QByteArray largest = everyByte(3276799);
    fixture.write(QStringLiteral("largest"), largest);
    fixture.write(QStringLiteral("too.large"), everyByte(3276800));
    fixture.write(QStringLiteral("small"), "small file");

    fixture.ask(QStringLiteral("largest"), secret, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), QStringList{done});
    // 3,276,799 divided by 100 and cut to a whole number is 32767, the largest signed 16-bit
    // value. One byte more would give 32768, which no longer fits.
    QCOMPARE(fixture.engine.state().status, 32767);
    QCOMPARE(fixture.read(QStringLiteral("largest.MX1")), mixed(largest, secret.toLatin1()));

    // The fixture keeps adding messages from run to run, so they are cleared for titles() and
    // first() to speak of the next run alone.
    fixture.ui.messages.clear();
    fixture.ask(QStringLiteral("too.large"), secret, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), QStringList{QStringLiteral("ACCESS ERROR")});
    QCOMPARE(fixture.ui.messages.first().text, QStringLiteral("INPUT ACCESS ERROR !") + QChar(13) +
                                                   QStringLiteral("LARGER THAN 3,276,799 BYTES"));
    QVERIFY(!fixture.exists(QStringLiteral("too.large.MX1")));

    fixture.ui.messages.clear();
    fixture.ask(QStringLiteral("small"), secret, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QVERIFY(fixture.exists(QStringLiteral("small.MX1")));
}

void TestMixRun::emptyPassword()
{
    RunFixture fixture;
    fixture.write(QStringLiteral("a.txt"), "text");
    fixture.ask(QStringLiteral("a.txt"), QString(), mixMode, QStringLiteral("1"));
    // Set after ask so that verify differs from the empty password. Both password complaints could
    // now apply, and the single message expected below shows that the empty password is reported
    // first and the mismatch is not reported as well.
    fixture.request.verify = QStringLiteral("kept");
    fixture.run();

    QCOMPARE(fixture.ui.messages.size(), 1);
    QCOMPARE(fixture.ui.messages.first().text, QStringLiteral("PLEASE ENTER A PASSWORD"));
    QCOMPARE(fixture.ui.messages.first().title, QStringLiteral("NEED PASS"));
    QVERIFY(fixture.ui.passwordFocused);
    QVERIFY(!fixture.ui.passwordSelected);
    // The verify box is left as it was here, while a mismatch empties it. The password is not
    // selected either, as there is nothing in it to select.
    QVERIFY(!fixture.ui.verifyEmptied);
    QCOMPARE(fixture.engine.state().passerror, 1);
    QCOMPARE(fixture.names(), QStringList{QStringLiteral("a.txt")});
}

void TestMixRun::mismatchedPassword_data()
{
    QTest::addColumn<QString>("verify");
    QTest::newRow("different") << QStringLiteral("other");
    QTest::newRow("case differs") << secret.toLower();
    QTest::newRow("verify empty") << QString();
}

// A wrong verify text must stop the run before any file is written, empty the verify box, and
// leave the password focused and selected so that typing replaces it. The comparison is exact, so
// a difference in case alone is a mismatch.
void TestMixRun::mismatchedPassword()
{
    QFETCH(QString, verify);
    RunFixture fixture;
    fixture.write(QStringLiteral("a.txt"), "text");
    fixture.ask(QStringLiteral("a.txt"), secret, mixMode, QStringLiteral("1"));
    fixture.request.verify = verify;
    fixture.run();

    QCOMPARE(fixture.ui.messages.size(), 1);
    const Message &shown = fixture.ui.messages.first();
    QCOMPARE(shown.text, QStringLiteral("PASSWORD VERIFY FAILED"));
    QVERIFY(shown.title.isEmpty()); // the box carries the application's title
    QCOMPARE(shown.buttons, Buttons::Ok);
    QVERIFY(fixture.ui.verifyEmptied);
    QVERIFY(fixture.ui.passwordFocused);
    QVERIFY(fixture.ui.passwordSelected);
    QCOMPARE(fixture.engine.state().passerror, 1);
    QCOMPARE(fixture.names(), QStringList{QStringLiteral("a.txt")});
}

// Blanks and tabs before the number are skipped, and reading ends at the first character that
// cannot belong to it, so "7 passes" gives 7. Text that does not begin with a number gives 0 and
// not an empty result.
void TestMixRun::passCountText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("offered") << "3" << 3;
    QTest::newRow("leading blanks") << "  4" << 4;
    QTest::newRow("leading tab") << "\t5" << 5;
    QTest::newRow("trailing text") << "7 passes" << 7;
    QTest::newRow("blank inside ends the number") << "1 2" << 1;
    // A value exactly halfway goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2,
    // 3.5 lies between 3 and 4 and gives 4. Anything past the half goes up, so 2.51 gives 3.
    // Ordinary rounding away from zero would fail the first of these.
    QTest::newRow("half rounds down to even") << "2.5" << 2;
    QTest::newRow("half rounds up to even") << "3.5" << 4;
    QTest::newRow("above half") << "2.51" << 3;
    QTest::newRow("fraction only") << ".6" << 1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-2" << -2;
    QTest::newRow("plus sign") << "+6" << 6;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // This row and the next are the two ends of qint16, the type passCountFromText returns.
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("smallest") << "-32768" << -32768;
    // Broken UTF-16 after the number does not change how it is read.
    QTest::newRow("lone low surrogate after the number") << "51A" + QString(QChar(0xDC00)) << 51;
    QTest::newRow("lone high surrogate after the number") << "8" + QString(QChar(0xD800)) << 8;
    QTest::newRow("lone surrogate before the number") << QString(QChar(0xD800)) + "8" << 0;
}

void TestMixRun::passCountText()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const std::optional<qint16> parsed = passCountFromText(text);
    // Must come before the value is read, because dereferencing an empty optional is undefined.
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, count);
}

void TestMixRun::passCountBelowTwoIsOnePassWithoutQuestion_data()
{
    QTest::addColumn<QString>("passes");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-3");
    QTest::newRow("not a number") << QStringLiteral("many");
}

// The input already has a layer suffix. declinedQuestionDoesNotCarryOver gives the same name with
// the pass text "1" and is asked "ALREADY MIXED !", but here "0", "-3" and "many", which reads as
// 0, lead straight to one pass. So these texts must not simply be turned into 1 before the
// question is decided. The suffix counts on from a.MX1 to a.MX2.
void TestMixRun::passCountBelowTwoIsOnePassWithoutQuestion()
{
    QFETCH(QString, passes);
    RunFixture fixture;
    fixture.write(QStringLiteral("a.MX1"), "layer one");
    fixture.ask(QStringLiteral("a.MX1"), secret, mixMode, passes);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(fixture.names(), (QStringList{QStringLiteral("a.MX1"), QStringLiteral("a.MX2")}));
}

void TestMixRun::severalPasses_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<QStringList>("left");

    // Without Auto delete, three passes leave the original and one file for each layer. With it,
    // the original and the layers in between go, and just the last one stays.
    const QStringList all{"report.doc", "report.doc.MX1", "report.doc.MX2", "report.doc.MX3"};
    QTest::newRow("keep everything") << false << false << all;
    QTest::newRow("auto delete") << true << false << QStringList{"report.doc.MX3"};
    QTest::newRow("flush and auto delete") << true << true << QStringList{"report.doc.MX3"};
}

void TestMixRun::severalPasses()
{
    QFETCH(bool, autoDelete);
    QFETCH(bool, flush);
    QFETCH(QStringList, left);

    RunFixture fixture;
    const QByteArray original = everyByte(12345);
    fixture.write(QStringLiteral("report.doc"), original);
    fixture.ask(QStringLiteral("report.doc"), secret, mixMode, QStringLiteral("3"), autoDelete,
                flush);
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{done});
    QCOMPARE(fixture.names(), left);
    const QByteArray key = secret.toLatin1();
    // Each pass takes the previous pass's output as its input and uses the same key, so the
    // expected bytes are three nested calls of mixed.
    QCOMPARE(fixture.read(QStringLiteral("report.doc.MX3")),
             mixed(mixed(mixed(original, key), key), key));
    // The box shows the last pass's input, not the final output.
    QCOMPARE(fixture.ui.inputBox, fixture.path(QStringLiteral("report.doc.MX2")));
    // Each pass starts the bar afresh, and the run leaves it at 0.
    QCOMPARE(fixture.ui.progress.count(0.0f), 3);
    QCOMPARE(fixture.ui.progress.last(), 0.0f);
}

void TestMixRun::severalUnmixPassesRestoreTheOriginal()
{
    RunFixture fixture;
    const QByteArray original = everyByte(4321);
    fixture.write(QStringLiteral("report.doc"), original);
    // Auto delete is needed here: it removes report.doc, so the file read at the end can only have
    // come from unmixing.
    fixture.ask(QStringLiteral("report.doc"), secret, mixMode, QStringLiteral("2"), true);
    fixture.run();
    QCOMPARE(fixture.names(), QStringList{QStringLiteral("report.doc.MX2")});

    // Two unmix passes go from MX2 to MX1 and then to the plain name, dropping the suffix at the
    // last layer. Auto delete is off this time, so all three files are in the folder afterwards.
    fixture.ask(QStringLiteral("report.doc.MX2"), secret, unmixMode, QStringLiteral("2"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), (QStringList{done, done}));
    QCOMPARE(fixture.names(),
             (QStringList{QStringLiteral("report.doc"), QStringLiteral("report.doc.MX1"),
                          QStringLiteral("report.doc.MX2")}));
    QCOMPARE(fixture.read(QStringLiteral("report.doc")), original);
}

void TestMixRun::doneMessage_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole seconds") << 100.0f << 103.0f << "DONE in 3 seconds!";
    QTest::newRow("fraction") << 100.0f << 102.5f << "DONE in 2.5 seconds!";
    QTest::newRow("no time") << 50.0f << 50.0f << "DONE in 0 seconds!";
    // At 70000 neighbouring float values are 0.0078125 apart, so this is the shortest time above
    // zero the clock can show there. The message must give it in full, not rounded to 0.
    QTest::newRow("clock step") << 70000.0f << 70000.0078125f << "DONE in 0.0078125 seconds!";
    // The clock counts from midnight, so a run across it ends on a smaller reading.
    QTest::newRow("across midnight") << 86390.0f << 5.0f << "DONE in 15 seconds!";
    QTest::newRow("just across midnight") << 86399.5f << 0.25f << "DONE in 0.75 seconds!";
}

void TestMixRun::doneMessage()
{
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(QString, text);

    RunFixture fixture;
    // The run takes the first reading as its start and the second as its end. The values used are
    // exact as floats, which lets the text be compared without a tolerance.
    fixture.clock.readings = {start, end};
    fixture.write(QStringLiteral("a.txt"), "text");
    fixture.ask(QStringLiteral("a.txt"), secret, mixMode, QStringLiteral("1"));
    fixture.run();

    QCOMPARE(fixture.ui.messages.size(), 1);
    QCOMPARE(fixture.ui.messages.first().text, text);
    QCOMPARE(fixture.ui.messages.first().title, done);
    QCOMPARE(fixture.ui.messages.first().buttons, Buttons::Ok);
}

// Runs the same job on a fresh engine and on one that has already done a different job, and
// expects the same output bytes and the same progress steps. It fails if anything a run computes
// with is not reset at its start.
void TestMixRun::secondRunMatchesAFirstRun()
{
    const QByteArray second = everyByte(20000);
    RunFixture fresh;
    fresh.write(QStringLiteral("b.bin"), second);
    fresh.ask(QStringLiteral("b.bin"), QStringLiteral("xy"), mixMode, QStringLiteral("1"));
    fresh.run();

    // The first run leaves a longer key, a remainder and a larger divisor behind.
    RunFixture reused;
    reused.write(QStringLiteral("a.bin"), everyByte(33333));
    reused.write(QStringLiteral("b.bin"), second);
    reused.ask(QStringLiteral("a.bin"), QStringLiteral("a much longer key"), mixMode,
               QStringLiteral("2"));
    reused.run();
    reused.ask(QStringLiteral("b.bin"), QStringLiteral("xy"), mixMode, QStringLiteral("1"));
    reused.run();

    QCOMPARE(reused.read(QStringLiteral("b.bin.MX1")), fresh.read(QStringLiteral("b.bin.MX1")));
    // Cuts the second run's steps out of the joint list. Searching back from index -2 skips the
    // closing 0 of the second run and finds the 0 that ended the one before, and mid takes what
    // follows. Steps of 0, 40, 80, 0 would give 40, 80, 0.
    QCOMPARE(reused.ui.progressSteps().mid(reused.ui.progressSteps().lastIndexOf(0.0f, -2) + 1),
             fresh.ui.progressSteps());
}

void TestMixRun::declinedQuestionDoesNotCarryOver()
{
    RunFixture fixture;
    fixture.write(QStringLiteral("a.MX1"), "layer");
    fixture.write(QStringLiteral("plain"), "plain");
    // One answer for one question. If the second run asked as well, its title would appear in the
    // list below.
    fixture.ui.answers = {answerNo};
    fixture.ask(QStringLiteral("a.MX1"), secret, mixMode, QStringLiteral("1"), true);
    fixture.run();
    QCOMPARE(fixture.ui.titles(), QStringList{QStringLiteral("ALREADY MIXED !")});
    // Auto delete was on, yet a No leaves the input in place and writes no new layer.
    QCOMPARE(fixture.names(), (QStringList{QStringLiteral("a.MX1"), QStringLiteral("plain")}));

    fixture.ask(QStringLiteral("plain"), secret, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.ui.titles(), (QStringList{QStringLiteral("ALREADY MIXED !"), done}));
    QVERIFY(fixture.exists(QStringLiteral("plain.MX1")));
    QCOMPARE(fixture.ui.unansweredQuestions, 0);
}

void TestMixRun::stoppedRunKeepsEarlierFields()
{
    RunFixture fixture;
    fixture.write(QStringLiteral("a.txt"), "first");
    fixture.write(QStringLiteral("b.txt"), "second");
    fixture.ask(QStringLiteral("a.txt"), secret, mixMode, QStringLiteral("1"));
    fixture.run();
    // A copy and not a reference, so that the second run cannot change the values it is compared
    // with.
    const RunState before = fixture.engine.state();

    fixture.ask(QStringLiteral("b.txt"), secret, mixMode, QStringLiteral("1"));
    fixture.request.verify = QStringLiteral("typo");
    fixture.run();

    const RunState &after = fixture.engine.state();
    // The second run stops at the password check, so these fields must still describe a.txt and
    // its key, not b.txt.
    QCOMPARE(after.newname, before.newname);
    QCOMPARE(after.filename, before.filename);
    QCOMPARE(after.passarray, before.passarray);
    QVERIFY(!fixture.exists(QStringLiteral("b.txt.MX1")));
}

namespace
{

// Asks the run to stop from its stopAt-th look on, as a host whose user
// stops it does, and records what the run tells of the stop.
class StoppingHost : public ScriptedHost
{
public:
    int stopAt = 0;
    QList<RunStop> stops;

    // Counts from 1 and says yes at every look from stopAt on, not just once, so a run that
    // reported the stop again at a later look would be caught. The method is const, hence the
    // mutable counter.
    bool stopRequested() const override { return ++looks >= stopAt; }
    void runStopped(const RunStop &stop) override { stops.append(stop); }

private:
    mutable int looks = 0;
};

} // namespace

// The looks follow the course of a run. A 100-byte input is read in one piece, so look 1 comes
// before that piece, look 2 before the commit, and look 3 before the next pass or the deletion.
// With 25000 bytes look 2 still falls before a piece, which is why two rows with the same stopAt
// expect different operations.
void TestMixRun::stopIsToldOnceWithWhatWasLeft_data()
{
    QTest::addColumn<int>("size"); // of the input, a.txt
    QTest::addColumn<QString>("passes");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<int>("stopAt");       // the run's look at the host's wish to stop
    QTest::addColumn<int>("undone");       // RunStop::Undone
    QTest::addColumn<QString>("file");     // the one the undone operation was for
    QTest::addColumn<QStringList>("left"); // the folder's files once the run stopped

    const int reading = int(RunStop::Undone::Reading), writing = int(RunStop::Undone::Writing),
              deleting = int(RunStop::Undone::Deleting);
    const QStringList original{QStringLiteral("a.txt")};
    const QStringList firstLayer{QStringLiteral("a.txt"), QStringLiteral("a.txt.MX1")};

    // The pass in progress leaves nothing.
    QTest::newRow("before the first piece")
        << 25000 << "1" << false << 1 << reading << "a.txt" << original;
    QTest::newRow("before a later piece")
        << 25000 << "1" << false << 2 << reading << "a.txt" << original;
    QTest::newRow("after the last piece, before the commit")
        << 100 << "1" << false << 2 << writing << "a.txt.MX1" << original;
    // A finished pass stays, and so does the original.
    QTest::newRow("before the second pass")
        << 100 << "2" << false << 3 << reading << "a.txt.MX1" << firstLayer;
    QTest::newRow("before the deletion")
        << 100 << "1" << true << 3 << deleting << "a.txt" << firstLayer;
}

void TestMixRun::stopIsToldOnceWithWhatWasLeft()
{
    QFETCH(int, size);
    QFETCH(QString, passes);
    QFETCH(bool, autoDelete);
    QFETCH(int, stopAt);
    QFETCH(int, undone);
    QFETCH(QString, file);
    QFETCH(QStringList, left);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = everyByte(size);
    writeFixtureFile(dir.filePath(QStringLiteral("a.txt")), bytes);
    // The parts are assembled by hand so that the engine gets this host. Host, disk and clock are
    // declared before the engine and are therefore destroyed after it.
    StoppingHost host;
    host.stopAt = stopAt;
    DiskFiles disk;
    ScriptedClock clock;
    MixSteps engine(host, disk, clock);
    engine.loadDefaults();
    RunRequest request;
    request.input = dir.filePath(QStringLiteral("a.txt"));
    request.password = secret;
    request.verify = secret;
    request.passCount = passes;
    request.autoDelete = autoDelete;
    engine.cmdMix_Click(request);

    // Told once, though the host goes on asking to stop; nothing shown.
    QCOMPARE(host.stops.size(), 1);
    QCOMPARE(int(host.stops.first().undone), undone);
    QCOMPARE(host.stops.first().path, dir.filePath(file));
    QCOMPARE(host.titles(), QStringList());
    QVERIFY(host.ends.isEmpty());
    QCOMPARE(host.progress.last(), 0.0f);
    // QDir::Hidden makes a leftover hidden temporary count as a failure, and sorting by name gives
    // the order in which the rows list the files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
    // The original must be unchanged in each row, also when the stop comes just before its
    // deletion.
    QCOMPARE(readFixtureFile(dir.filePath(QStringLiteral("a.txt"))), bytes);
    // Two names mean that the first pass was finished before the stop, so its layer must be
    // complete and not merely present.
    if (left.size() > 1)
        QCOMPARE(readFixtureFile(dir.filePath(QStringLiteral("a.txt.MX1"))),
                 mixed(bytes, secret.toLatin1()));
}

// Runs the private slots in the order they are declared, with a core application and no display.
// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestMixRun)
#include "tst_mixrun.moc"
