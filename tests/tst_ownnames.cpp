// The program's own names in a user's folder as both systems make and read
// them: a stick carries what a run killed on one system left to the other,
// so the same key must give the same names, letter for letter, in the Linux
// suite and in the Windows one. The key is fixed in the configuration folder
// of Qt's test mode, where the program reads the user's secret.
#include "host/ownnames.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace vantrel;

class TestOwnNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void slotNamesAgree_data();
    void slotNamesAgree();
    void leftByARun_data();
    void leftByARun();
    void freshNamesAreChecked_data();
    void freshNamesAreChecked();

private:
    QString keyFile;
};

namespace
{

// The user's secret for every name below: sixteen bytes, 0 to 15.
QByteArray fixedKey()
{
    QByteArray key;
    for (char byte = 0; byte < 16; ++byte)
        key.append(byte);
    return key;
}

} // namespace

void TestOwnNames::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/vantrel");
    QVERIFY(QDir().mkpath(folder));
    keyFile = folder + QStringLiteral("/names.key");
    QFile::remove(keyFile);
    QFile key(keyFile);
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write(fixedKey()) == 16);
}

void TestOwnNames::cleanupTestCase()
{
    QFile::remove(keyFile);
}

void TestOwnNames::slotNamesAgree_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<quint64>("device");
    QTest::addColumn<quint64>("folder");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("expected");

    // A POSIX folder's identity (a device number, an inode) and a Windows one
    // (a volume's serial number, a file index) are numbers alike.
    QTest::newRow("output being written, first slot")
        << temporaryKind << quint64(2049) << quint64(131074) << 0
        << QByteArray(".vantrel-8zbtvj3ek25f.tmp");
    QTest::newRow("output being written, last slot")
        << temporaryKind << quint64(2049) << quint64(131074) << ownNameSlots - 1
        << QByteArray(".vantrel-kox12b015wzf.tmp");
    QTest::newRow("file being removed, first slot")
        << removalKind << quint64(2049) << quint64(131074) << 0
        << QByteArray(".vantrel-6d02mh3gj8qe.del");
    QTest::newRow("another folder of the device")
        << temporaryKind << quint64(2049) << quint64(131075) << 0
        << QByteArray(".vantrel-ys31xteoz51i.tmp");
    QTest::newRow("a Windows volume's folder")
        << temporaryKind << quint64(0x1A2B3C4D) << quint64(0x0005000000001234) << 0
        << QByteArray(".vantrel-o9u6d9gww9gm.tmp");
}

void TestOwnNames::slotNamesAgree()
{
    QFETCH(QByteArray, kind);
    QFETCH(quint64, device);
    QFETCH(quint64, folder);
    QFETCH(int, slot);
    QFETCH(QByteArray, expected);
    QCOMPARE(slotName(kind, device, folder, slot), expected);
}

void TestOwnNames::leftByARun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("left");

    // What either system's run names its temporaries, and its removals.
    QTest::newRow("output being written") << QStringLiteral(".vantrel-8zbtvj3ek25f.tmp") << true;
    QTest::newRow("file being removed") << QStringLiteral(".vantrel-6d02mh3gj8qe.del") << true;

    // What no run removes.
    QTest::newRow("file kept after a stopped removal")
        << QStringLiteral(".vantrel-8zbtvj3ek25f.kept") << false;
    QTest::newRow("wrong check letters") << QStringLiteral(".vantrel-8zbtvj3ek25a.tmp") << false;
    QTest::newRow("capital letter") << QStringLiteral(".vantrel-8Zbtvj3ek25f.tmp") << false;
    QTest::newRow("letter outside ASCII")
        << QStringLiteral(".vantrel-8zbtvj3\u00e9k25f.tmp") << false;
    QTest::newRow("one letter short") << QStringLiteral(".vantrel-zbtvj3ek25f.tmp") << false;
    QTest::newRow("another kind") << QStringLiteral(".vantrel-8zbtvj3ek25f.bak") << false;
    QTest::newRow("no leading dot") << QStringLiteral("vantrel-8zbtvj3ek25f.tmp") << false;
}

void TestOwnNames::leftByARun()
{
    QFETCH(QString, name);
    QFETCH(bool, left);
    QCOMPARE(isLeftByARun(name), left);
    // The bytes a POSIX folder lists, where the name is ASCII.
    bool ascii = true;
    for (const QChar letter : name)
        ascii = ascii && letter.unicode() <= 0x7F;
    if (ascii)
        QCOMPARE(isLeftByARun(name.toLatin1()), left);
    QVERIFY(QDir::match(ownNamePattern(), name) || !left);
}

void TestOwnNames::freshNamesAreChecked_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("left");
    QTest::newRow("output being written") << temporaryKind << true;
    QTest::newRow("file being removed") << removalKind << true;
    QTest::newRow("file kept") << keptKind << false;
}

// A fresh name carries the check letters of its random part, so it is told
// from a user's file as a slot's name is; a kept file's is never removed.
void TestOwnNames::freshNamesAreChecked()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, left);
    for (int i = 0; i < 50; ++i) {
        const QByteArray name = ownName(kind);
        QVERIFY2(name.startsWith(".vantrel-") && name.endsWith(kind), name.constData());
        QCOMPARE(isLeftByARun(name), left);
    }
}

QTEST_GUILESS_MAIN(TestOwnNames)
#include "tst_ownnames.moc"
