// What another user of the machine can do to a run in a folder both may
// write to, and what Auto delete leaves where a file has more than one name.
// The other user acts at an exact call of the run, through the fault
// library's hook, on a real folder.
#include "diskruns.h"
#include "syscallfault/faultlibrary.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

FaultLibrary library;

const QString password = QStringLiteral("Sh4red f\u00f6lder");
constexpr int inputSize = 25000;

QByteArray layer(int n)
{
    const QByteArray key = singleByteText(password).value();
    QByteArray bytes = everyByte(inputSize);
    for (int pass = 0; pass < n; ++pass)
        bytes = mixed(bytes, key);
    return bytes;
}

// The folders of one trial: the user's own folder "own" inside a folder
// others may write to, and a folder of the other user's with a file under a
// name the run would write.
struct SharedFolder {
    RunFixture fixture;
    QString own = fixture.path(QStringLiteral("own"));
    QString moved = fixture.path(QStringLiteral("own.moved"));
    QString others = fixture.path(QStringLiteral("others"));
    const QByteArray bait = QByteArrayLiteral("the other user's file");

    SharedFolder()
    {
        QDir().mkpath(own);
        QDir().mkpath(others);
        writeFixtureFile(own + QStringLiteral("/x.doc"), everyByte(inputSize));
        writeFixtureFile(others + QStringLiteral("/x.doc.MX1"), bait);
        fixture.request.input = own + QStringLiteral("/x.doc");
        fixture.request.password = password;
        fixture.request.verify = password;
        fixture.request.passCount = QStringLiteral("3");
        fixture.request.autoDelete = true;
    }

    // The other user moves the folder away and leaves a link to theirs.
    void swap()
    {
        QVERIFY(::rename(QFile::encodeName(own).constData(),
                         QFile::encodeName(moved).constData()) == 0);
        QVERIFY(::symlink(QFile::encodeName(others).constData(),
                          QFile::encodeName(own).constData()) == 0);
    }

    static QStringList names(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

void swapHook(void *data)
{
    static_cast<SharedFolder *>(data)->swap();
}

// The stat of the folder that the disk layer makes just before the
// ordinal-th call of group on a name ending in nameEnd (its check that the
// folder is still the one named), as group and occurrence.
QPair<QString, int> checkBefore(const QString &folder, const QString &group, const QString &nameEnd,
                                int ordinal)
{
    QMap<QString, int> occurrences;
    int lastFolderStat = 0;
    int matching = 0;
    syscallfault_call call{};
    for (int entry = 0; library.logged(entry, &call); ++entry) {
        const QString called = QString::fromLatin1(call.group);
        const int occurrence = ++occurrences[called];
        const QString path = QString::fromLocal8Bit(call.path);
        if (called == u"stat" && path == folder && call.open_flags < 0)
            lastFolderStat = occurrence;
        // An unnamed output is opened as the folder's "." with O_TMPFILE.
        const bool unnamed = called == u"open" && path == folder + QStringLiteral("/.");
        const bool named = nameEnd.isEmpty() ? unnamed : path.endsWith(nameEnd) && !unnamed;
        if (called == group && named && ++matching == ordinal)
            return {QStringLiteral("stat"), lastFolderStat};
    }
    return {};
}

} // namespace

class TestOtherUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void swappedFolderGetsNoFile_data();
    void swappedFolderGetsNoFile();
    void autoDeleteSaysWhatRemains_data();
    void autoDeleteSaysWhatRemains();
};

void TestOtherUsers::initTestCase()
{
    QVERIFY2(library.load(), "the fault library is not preloaded: run this test through ctest");
}

void TestOtherUsers::swappedFolderGetsNoFile_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("nameEnd"); // empty: an unnamed output
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("layersLeft"); // the layers in place when the run stopped

    const QString writeError = QStringLiteral("WRITE ERROR !");
    const QString deleteError = QStringLiteral("DELETE ERROR !");
    QTest::newRow("before the first pass's output") << "open"
                                                    << "" << 1 << writeError << QList<int>{};
    QTest::newRow("before the first layer moves into place")
        << "link"
        << "x.doc.MX1" << 1 << writeError << QList<int>{};
    QTest::newRow("before the second pass's output") << "open"
                                                     << "" << 2 << writeError << QList<int>{1};
    // Opened by the second pass, then by its deletion.
    QTest::newRow("before the first layer's deletion")
        << "open"
        << "x.doc.MX1" << 2 << deleteError << QList<int>{1, 2};
    // Claimed, checked, read by the first pass, then opened by its deletion.
    QTest::newRow("before the original's deletion") << "open"
                                                    << "x.doc" << 4 << deleteError << QList<int>{3};
}

void TestOtherUsers::swappedFolderGetsNoFile()
{
    QFETCH(QString, group);
    QFETCH(QString, nameEnd);
    QFETCH(int, ordinal);
    QFETCH(QString, title);
    QFETCH(QList<int>, layersLeft);

    SharedFolder counting;
    library.arm(QFile::encodeName(counting.fixture.dir.path()).constData(), nullptr, 0, 0);
    counting.fixture.run();
    library.disarm();
    QCOMPARE(counting.fixture.ui.titles(), QStringList{doneTitle});
    const auto [checkGroup, occurrence] = checkBefore(counting.own, group, nameEnd, ordinal);
    QVERIFY2(occurrence > 0, "the run makes no check of its folder before that call");

    SharedFolder trial;
    library.arm(QFile::encodeName(trial.fixture.dir.path()).constData(), nullptr, 0, 0);
    library.hook(checkGroup.toLatin1().constData(), occurrence, swapHook, &trial);
    trial.fixture.run();
    library.disarm();

    const QList<Message> &shown = trial.fixture.ui.messages;
    QVERIFY(!shown.isEmpty());
    QCOMPARE(trial.fixture.ui.titles().contains(doneTitle), false);
    QCOMPARE(shown.last().title, title);
    QVERIFY2(shown.last().text.contains(QStringLiteral("THE FOLDER CHANGED DURING THE RUN")),
             qPrintable(shown.last().text));
    // The other user's folder got nothing, and its file is as it was.
    QCOMPARE(SharedFolder::names(trial.others), QStringList{QStringLiteral("x.doc.MX1")});
    QCOMPARE(readFixtureFile(trial.others + QStringLiteral("/x.doc.MX1")), trial.bait);
    // The user's folder, under its new name, keeps the original and the
    // layers in place when the run stopped, and nothing else: nothing of
    // the run was deleted after the swap, and no temporary is left.
    QStringList expected{QStringLiteral("x.doc")};
    for (int n : layersLeft)
        expected.append(QStringLiteral("x.doc.MX%1").arg(n));
    QCOMPARE(SharedFolder::names(trial.moved), expected);
    QCOMPARE(readFixtureFile(trial.moved + QStringLiteral("/x.doc")), everyByte(inputSize));
    for (int n : layersLeft)
        QCOMPARE(readFixtureFile(trial.moved + QStringLiteral("/x.doc.MX%1").arg(n)), layer(n));
}

void TestOtherUsers::autoDeleteSaysWhatRemains_data()
{
    QTest::addColumn<QString>("shape"); // how the input has more than one name
    QTest::addColumn<QString>("notice");

    QTest::newRow("a second hard link")
        << "hard link"
        << "THE FILE HAS 1 OTHER NAMES; ITS BYTES REMAIN UNDER THEM";
    QTest::newRow("two more hard links")
        << "two hard links"
        << "THE FILE HAS 2 OTHER NAMES; ITS BYTES REMAIN UNDER THEM";
    QTest::newRow("a symbolic link") << "symbolic link"
                                     << "THE LINK WAS REMOVED; ITS TARGET REMAINS: %1";
    QTest::newRow("one name alone") << "single"
                                    << "";
}

void TestOtherUsers::autoDeleteSaysWhatRemains()
{
    QFETCH(QString, shape);
    QFETCH(QString, notice);

    RunFixture fixture;
    const QString elsewhere = fixture.path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const QString target = elsewhere + QStringLiteral("/kept.doc");
    const QString input = fixture.path(QStringLiteral("x.doc"));
    const QByteArray plain = everyByte(inputSize);
    if (shape == u"symbolic link") {
        writeFixtureFile(target, plain);
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(input).constData()) == 0);
        notice = notice.arg(target);
    } else {
        writeFixtureFile(input, plain);
        if (shape != u"single")
            QVERIFY(::link(QFile::encodeName(input).constData(),
                           QFile::encodeName(target).constData()) == 0);
        if (shape == u"two hard links")
            QVERIFY(
                ::link(QFile::encodeName(input).constData(),
                       QFile::encodeName(elsewhere + QStringLiteral("/other.doc")).constData()) ==
                0);
    }
    fixture.ask(QStringLiteral("x.doc"), password, mixMode, QStringLiteral("1"), true);
    fixture.run();

    QStringList titles{doneTitle};
    if (!notice.isEmpty())
        titles.append(QStringLiteral("BYTES REMAIN !"));
    QCOMPARE(fixture.ui.titles(), titles);
    if (!notice.isEmpty())
        QCOMPARE(fixture.ui.messages.last().text, input + QChar(13) + notice);
    // The name given is gone; the bytes stay where the notice says.
    QVERIFY(!QFileInfo(input).exists() && !QFileInfo(input).isSymLink());
    QCOMPARE(fixture.read(QStringLiteral("x.doc.MX1")), layer(1));
    if (shape != u"single")
        QCOMPARE(readFixtureFile(target), plain);
}

QTEST_GUILESS_MAIN(TestOtherUsers)
#include "tst_otherusers.moc"
