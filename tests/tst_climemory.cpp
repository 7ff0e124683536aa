// vantrel-cli leaves no copy of the password in its memory when the command
// ends: a scanner preloaded into the real program counts, as it exits, the
// copies left in the heap, the stacks and the libraries' data.
#include "clifixture.h"
#include "memoryscan/memoryscan.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// Distinctive, with characters that take two and three bytes in UTF-8 and
// one of Windows-1252's own codes (the euro sign is 0x80 there).
const QString password = QStringLiteral("Zq8#Kélvo!Mux€Prat%93wé");

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// The key's codes as the engine's table holds them, 16 bits each.
QByteArray codes16(const QByteArray &key)
{
    QByteArray bytes;
    for (const char c : key) {
        bytes.append(c);
        bytes.append('\0');
    }
    return bytes;
}

struct Searched {
    const char *name;
    QByteArray bytes;
    int fragment; // bytes in a row that count as a copy: six characters
};

QList<Searched> searchedForms()
{
    const QByteArray key = singleByteText(password).value();
    return {{"UTF-16LE", utf16le(password), 12},
            {"UTF-8", password.toUtf8(), 6},
            {"Windows-1252", key, 6},
            {"16-bit Windows-1252 codes", codes16(key), 12}};
}

// The searched texts as the scanner takes them, never in the clear.
QString scannerTexts(const QList<Searched> &forms)
{
    QStringList items;
    for (const Searched &form : forms) {
        QByteArray masked = form.bytes;
        for (char &byte : masked)
            byte = static_cast<char>(byte ^ MEMORYSCAN_MASK);
        items.append(QString::number(form.fragment) + u':' + QString::fromLatin1(masked.toHex()));
    }
    return items.join(u',');
}

} // namespace

class TestCliMemory : public QObject
{
    Q_OBJECT

private slots:
    void noPasswordLeftAtExit_data();
    void noPasswordLeftAtExit();
};

void TestCliMemory::noPasswordLeftAtExit_data()
{
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<QString>("passes");
    QTest::addColumn<int>("repeats"); // the password written out this many times

    QTest::newRow("password file, three runs") << false << "1" << 1;
    QTest::newRow("standard input, three runs of two passes") << true << "2" << 1;
    // The check refuses it, and the run never makes a key of its own.
    QTest::newRow("refused as too long") << false << "1" << 32768 / int(password.size()) + 1;
}

void TestCliMemory::noPasswordLeftAtExit()
{
    QFETCH(bool, standardInput);
    QFETCH(QString, passes);
    QFETCH(int, repeats);

    const QByteArray line = password.repeated(repeats).toUtf8() + '\n';
    CliFixture cli(line);
    const QStringList files{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                            QStringLiteral("c.txt")};
    for (const QString &name : files)
        cli.write(name, everyByte(30000));
    const QList<Searched> forms = searchedForms();
    const QString reportPath = cli.path(QStringLiteral("scan"));

    QProcess process;
    process.setProgram(cliProgram);
    process.setArguments(QStringList{QStringLiteral("mix"), QStringLiteral("-n"), passes,
                                     QStringLiteral("--password-file"),
                                     standardInput ? QStringLiteral("-") : cli.passwordFile} +
                         files);
    process.setWorkingDirectory(cli.dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MEMORYSCAN_LIBRARY));
    environment.insert(QStringLiteral(MEMORYSCAN_TEXTS), scannerTexts(forms));
    environment.insert(QStringLiteral(MEMORYSCAN_REPORT), reportPath);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { ::setsid(); });
    process.start();
    QVERIFY(process.waitForStarted());
    if (standardInput)
        process.write(line);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    if (repeats > 1) {
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(err.count("THE PASSWORD IS TOO LONG"), files.size());
    } else {
        QCOMPARE(err, QByteArray());
        QCOMPARE(process.exitCode(), 0);
        const QByteArray key = singleByteText(password).value();
        QByteArray expected = everyByte(30000);
        for (int pass = 0; pass < passes.toInt(); ++pass)
            expected = mixed(expected, key);
        for (const QString &name : files)
            QCOMPARE(cli.read(name + QStringLiteral(".MX") + passes), expected);
    }

    const QList<QByteArray> counts = readFixtureFile(reportPath).trimmed().split(' ');
    QVERIFY2(counts.size() == forms.size() + 1, "the scanner wrote no counts");
    QString found;
    for (qsizetype i = 0; i < forms.size(); ++i)
        found +=
            QStringLiteral(" %1 in %2;")
                .arg(QString::fromLatin1(counts.at(i + 1)), QString::fromLatin1(forms.at(i).name));
    QVERIFY2(counts.first() == "0", qPrintable(QStringLiteral("copies left:") + found));
}

QTEST_GUILESS_MAIN(TestCliMemory)
#include "tst_climemory.moc"
