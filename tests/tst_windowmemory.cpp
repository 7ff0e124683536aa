// The main window leaves no copy of the password in its memory once a run is
// over, beyond the password boxes' own texts, and none once the user has
// emptied the boxes. The memory scanner the console's test preloads is linked
// into this test, whose own process holds the real window, and counts the
// copies in the heap, the stacks and the libraries' data at those moments.
#include "frmfixture.h"
#include "memoryscan/memoryscan.h"

#include "engine/shiftcipher.h"
#include "windows/frmmain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <span>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// Distinctive, with characters that take two and three bytes in UTF-8 and one
// of Windows-1252's own codes (the euro sign is 0x80 there). Read-only data,
// which the scanner leaves out: the test makes no copy of it in the clear,
// typing it one character at a time and masking what the scanner looks for.
constexpr char16_t password[] = u"Zq8#Kélvo!Mux€Prat%93wé";
constexpr int passwordLength = std::size(password) - 1;

char masked(unsigned byte)
{
    return static_cast<char>((byte & 0xff) ^ MEMORYSCAN_MASK);
}

unsigned keyCode(char16_t unit)
{
    return static_cast<unsigned char>(windows1252Code(unit).value());
}

struct Searched {
    const char *name;
    QByteArray masked; // the form's bytes, masked as the scanner takes them
    int fragment;      // bytes in a row that count as a copy: six characters
};

QList<Searched> searchedForms()
{
    QList<Searched> forms{{"UTF-16LE", {}, 12},
                          {"UTF-8", {}, 6},
                          {"Windows-1252", {}, 6},
                          {"16-bit Windows-1252 codes", {}, 12}};
    for (const char16_t unit : std::span(password, passwordLength)) {
        forms[0].masked.append(masked(unit)).append(masked(unit >> 8));
        if (unit < 0x80)
            forms[1].masked.append(masked(unit));
        else if (unit < 0x800)
            forms[1].masked.append(masked(0xC0 | unit >> 6)).append(masked(0x80 | (unit & 0x3F)));
        else
            forms[1]
                .masked.append(masked(0xE0 | unit >> 12))
                .append(masked(0x80 | (unit >> 6 & 0x3F)))
                .append(masked(0x80 | (unit & 0x3F)));
        forms[2].masked.append(masked(keyCode(unit)));
        forms[3].masked.append(masked(keyCode(unit))).append(masked(0));
    }
    return forms;
}

QString scannerTexts(const QList<Searched> &forms)
{
    QStringList items;
    for (const Searched &form : forms)
        items.append(QString::number(form.fragment) + u':' +
                     QString::fromLatin1(form.masked.toHex()));
    return items.join(u',');
}

// Key by key, as a person types.
void typePassword(QLineEdit *box)
{
    for (const char16_t unit : std::span(password, passwordLength))
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(unit)),
                            Qt::NoModifier);
}

bool holdsPassword(const QLineEdit *box)
{
    const QString text = box->text(); // the box's own characters, shared
    return text.size() == passwordLength &&
           std::equal(text.cbegin(), text.cend(), password,
                      [](QChar shown, char16_t typed) { return shown.unicode() == typed; });
}

// Backspace by backspace from the end. Qt then keeps nothing of the text in
// the box: each shortening ends its characters at the new end. (A selection
// deleted at once stays behind the box's end, in memory that is Qt's alone.)
void emptyByKeys(QLineEdit *box)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    while (!box->text().isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace

class TestWindowMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noPasswordLeftAfterRun_data();
    void noPasswordLeftAfterRun();

private:
    // The copies of each form the scanner counts now.
    QList<int> copiesNow(const QString &scan);
    QString described(const QList<int> &copies) const;

    QList<Searched> forms;
    QTemporaryDir reports;
};

void TestWindowMemory::initTestCase()
{
    QVERIFY(reports.isValid());
    forms = searchedForms();
    qputenv(MEMORYSCAN_TEXTS, scannerTexts(forms).toLatin1());
}

QList<int> TestWindowMemory::copiesNow(const QString &scan)
{
    const QString report = reports.filePath(scan);
    QFile::remove(report);
    memoryscan_count(QFile::encodeName(report).constData());
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<int> copies;
    const QList<QByteArray> counts = file.readAll().trimmed().split(' ');
    for (qsizetype i = 1; i < counts.size(); ++i)
        copies.append(counts.at(i).toInt());
    return copies;
}

QString TestWindowMemory::described(const QList<int> &copies) const
{
    QStringList parts;
    for (qsizetype i = 0; i < copies.size() && i < forms.size(); ++i)
        parts.append(QStringLiteral("%1 in %2").arg(copies.at(i)).arg(forms.at(i).name));
    return parts.join(QStringLiteral("; "));
}

void TestWindowMemory::noPasswordLeftAfterRun_data()
{
    QTest::addColumn<QString>("passes");
    QTest::addColumn<bool>("outputBlocked"); // a folder holds the output's name
    QTest::addColumn<QString>("title");      // of the box that ends the run

    QTest::newRow("one pass") << "1" << false << "DONE !";
    QTest::newRow("three passes") << "3" << false << "DONE !";
    // The run has made its key when the output fails.
    QTest::newRow("output cannot be written") << "1" << true << "WRITE ERROR !";
}

void TestWindowMemory::noPasswordLeftAfterRun()
{
    QFETCH(QString, passes);
    QFETCH(bool, outputBlocked);
    QFETCH(QString, title);

    const QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString input = files.filePath(QStringLiteral("plan.txt"));
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(30000, 'p')), 30000);
    }
    if (outputBlocked)
        QVERIFY(QDir(files.path()).mkdir(QStringLiteral("plan.txt.MX1")));

    QPointer<frmMain> window;
    const auto closeWindow = qScopeGuard([&] { closeWindows(window); });
    QVERIFY(openMainWindow(window, false));
    auto *pass = window->findChild<QLineEdit *>(QStringLiteral("txtPass"));
    auto *verify = window->findChild<QLineEdit *>(QStringLiteral("txtVerify"));
    window->findChild<QLineEdit *>(QStringLiteral("txtInput"))->setText(input);
    window->findChild<QComboBox *>(QStringLiteral("cmbMulti"))->setCurrentText(passes);
    typePassword(pass);
    typePassword(verify);
    QVERIFY(holdsPassword(pass) && holdsPassword(verify));
    const QList<int> typed = copiesNow(QStringLiteral("typed"));
    QCOMPARE(typed.size(), forms.size());

    {
        BoxAnswerer answerer;
        QSignalSpy ended(window.data(), &frmMain::runEnded);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdMix")),
                          Qt::LeftButton);
        QVERIFY(ended.wait(60000));
        QCOMPARE(answerer.titles(), QStringList{title});
    }
    QCOMPARE(QFileInfo(input + QStringLiteral(".MX") + passes).isFile(), !outputBlocked);
    // The boxes keep the password for another run, one copy each of their
    // own characters, and nothing else does. While they were typed the count
    // may show more: pieces the toolkit left in memory it freed as the texts
    // grew (Qt 6.8 does), which later allocations write over.
    QVERIFY2(typed.at(0) >= 2, qPrintable(QStringLiteral("typed: ") + described(typed)));
    QVERIFY(holdsPassword(pass) && holdsPassword(verify));
    QList<int> boxesOnly(forms.size(), 0);
    boxesOnly[0] = 2; // UTF-16LE, as QString holds them
    const QList<int> afterRun = copiesNow(QStringLiteral("after run"));
    QVERIFY2(afterRun == boxesOnly, qPrintable(QStringLiteral("typed: %1; after the run: %2")
                                                   .arg(described(typed), described(afterRun))));

    emptyByKeys(pass);
    emptyByKeys(verify);
    const QList<int> emptied = copiesNow(QStringLiteral("emptied"));
    QVERIFY2(emptied == QList<int>(forms.size(), 0),
             qPrintable(QStringLiteral("left once the boxes are empty: ") + described(emptied)));
}

QTEST_MAIN(TestWindowMemory)
#include "tst_windowmemory.moc"
