// File names' bytes as text and back: valid UTF-8 reads as Qt reads it, and
// every other byte comes back exactly, whatever surrounds it.
#include "host/filenames.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vantrel;

// The tests share two conversions, fileNameText from bytes to text and fileNameBytes back again.
// The table test compares with expected text written out by hand, while the random tests take Qt's
// decoder as the reference for valid UTF-8 and use fixed seeds, so a failure can be repeated.
class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips_data();
    void roundTrips();
    void everyByteOutsideAscii();
    void randomBytesRoundTrip();
    void randomValidUtf8ReadsAsQtReadsIt();
};

namespace
{

// The character a byte that is not part of valid UTF-8 becomes.
QString stray(unsigned char byte)
{
    // Bytes 0x80 to 0xFF land on U+DC80 to U+DCFF, so 0xE9 becomes U+DCE9. These are low
    // surrogates, which valid UTF-8 cannot encode, so one without a high surrogate before it can
    // stand for a raw byte without clashing with a real character.
    return QString(QChar(char16_t(0xDC00 + byte)));
}

QString strays(QByteArrayView bytes)
{
    QString text;
    for (char byte : bytes)
        text += stray(static_cast<unsigned char>(byte));
    return text;
}

QString point(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

} // namespace

void TestFileNames::roundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("report 1.txt") << QStringLiteral("report 1.txt");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("two-byte UTF-8") << QByteArray("caf\xc3\xa9.txt") << QStringLiteral("café.txt");
    QTest::newRow("three-byte UTF-8") << QByteArray("\xe2\x82\xac 5") << QStringLiteral("€ 5");
    QTest::newRow("four-byte UTF-8, a surrogate pair")
        << QByteArray("a\xf0\x9f\x98\x80") << QStringLiteral("a") + point(0x1F600);
    // U+10080's low surrogate is U+DC80, the character of a stray 0x80.
    QTest::newRow("pair whose low half looks like a stray byte")
        << QByteArray("\xf0\x90\x82\x80") << point(0x10080);
    // The text is D800 DC80 DC80. Going back, the first DC80 belongs to the pair and the second is
    // a byte, so a low surrogate can be judged only by looking at what precedes it.
    QTest::newRow("pair then a stray byte")
        << QByteArray("\xf0\x90\x82\x80\x80") << point(0x10080) + stray(0x80);
    QTest::newRow("smallest and largest of each length")
        << QByteArray("\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf")
        << point(0x80) + point(0x7FF) + point(0x800) + point(0xFFFF) + point(0x10000) +
               point(0x10FFFF);
    QTest::newRow("around the surrogates")
        << QByteArray("\xed\x9f\xbf\xee\x80\x80") << point(0xD7FF) + point(0xE000);
    QTest::newRow("replacement character read, not made")
        << QByteArray("\xef\xbf\xbd") << point(0xFFFD);

    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.txt")
                                  << QStringLiteral("caf") + stray(0xE9) + QStringLiteral(".txt");
    // 0xE9 announces a three-byte sequence, but 0xC3 is no continuation byte. Just 0xE9 becomes a
    // stray, and reading resumes at 0xC3 rather than after it.
    QTest::newRow("Latin-1 byte before valid UTF-8")
        << QByteArray("\xe9\xc3\xa9") << stray(0xE9) + QStringLiteral("é");
    // The letter after the escape must not be a hex digit, since a hex escape takes in every hex
    // digit that follows it.
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << "a" + stray(0x80) + "z";
    QTest::newRow("continuation bytes after a whole sequence")
        << QByteArray("\xc3\xa9\xa9\xa9") << QStringLiteral("é") + strays("\xa9\xa9");
    QTest::newRow("truncated sequence at the end")
        << QByteArray("a\xe2\x82") << "a" + strays("\xe2\x82");
    QTest::newRow("truncated four-byte sequence at the end")
        << QByteArray("\xf0\x9f\x98") << strays("\xf0\x9f\x98");
    QTest::newRow("lead byte before ASCII") << QByteArray("\xc3(") << stray(0xC3) + "(";
    QTest::newRow("lead byte before a lead byte")
        << QByteArray("\xe2\xc3\xa9") << stray(0xE2) + QStringLiteral("é");
    QTest::newRow("invalid sequence in the middle")
        << QByteArray("ab\xff\xfe\xe2\x28\xa1.doc")
        << "ab" + strays("\xff\xfe\xe2") + "(" + stray(0xA1) + ".doc";

    // Decoded loosely, 0xC0 0xAF gives 0x2F, a slash. As strays, the two bytes neither turn into a
    // path separator nor come back as the single byte 0x2F.
    QTest::newRow("overlong slash, two bytes") << QByteArray("\xc0\xaf") << strays("\xc0\xaf");
    QTest::newRow("overlong slash, three bytes")
        << QByteArray("\xe0\x80\xaf") << strays("\xe0\x80\xaf");
    QTest::newRow("overlong slash, four bytes")
        << QByteArray("\xf0\x80\x80\xaf") << strays("\xf0\x80\x80\xaf");
    QTest::newRow("overlong, largest two-byte point in three")
        << QByteArray("\xe0\x9f\xbf") << strays("\xe0\x9f\xbf");
    QTest::newRow("overlong, largest three-byte point in four")
        << QByteArray("\xf0\x8f\xbf\xbf") << strays("\xf0\x8f\xbf\xbf");
    QTest::newRow("encoded high surrogate") << QByteArray("\xed\xa0\x80") << strays("\xed\xa0\x80");
    // Read as a character, it would come back as the single byte 0xE9.
    QTest::newRow("encoded stray-byte character")
        << QByteArray("\xed\xb3\xa9") << strays("\xed\xb3\xa9");
    // The halves are D83D and DE00, which together would make U+1F600. Valid UTF-8 writes that as
    // the four bytes f0 9f 98 80, so joining them would lose the original six.
    QTest::newRow("encoded surrogate pair")
        << QByteArray("\xed\xa0\xbd\xed\xb8\x80") << strays("\xed\xa0\xbd\xed\xb8\x80");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << strays("\xf4\x90\x80\x80");
    QTest::newRow("F5 lead") << QByteArray("\xf5\x80\x80\x80") << strays("\xf5\x80\x80\x80");
    QTest::newRow("five- and six-byte forms")
        << QByteArray("\xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80")
        << strays("\xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80");
    QTest::newRow("FE and FF") << QByteArray("\xfe\xff") << strays("\xfe\xff");
}

void TestFileNames::roundTrips()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const QString read = fileNameText(bytes);
    QCOMPARE(read, text);
    QCOMPARE(fileNameBytes(read), bytes);
}

void TestFileNames::everyByteOutsideAscii()
{
    // Each alone between ASCII letters, where none is valid UTF-8.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QByteArray bytes = "x" + QByteArray(1, static_cast<char>(byte)) + "y";
        const QString text = fileNameText(bytes);
        QCOMPARE(text, "x" + stray(static_cast<unsigned char>(byte)) + "y");
        QCOMPARE(fileNameBytes(text), bytes);
    }
    // All in a row: no lead byte meets a continuation byte after it.
    QByteArray row;
    // The counter has to be wider than a byte: an unsigned char is never above 0xFF, so the loop
    // would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        row.append(static_cast<char>(byte));
    const QString text = fileNameText(row);
    QCOMPARE(text, strays(row));
    QCOMPARE(fileNameBytes(text), row);
}

void TestFileNames::randomBytesRoundTrip()
{
    // Bytes drawn mostly from those UTF-8 uses, so valid sequences, broken
    // ones and stray bytes all come up and sit next to each other.
    static const QByteArray alphabet("a/.\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xc3\xdf\xe0\xe2\xed"
                                     "\xee\xef\xf0\xf1\xf4\xf5\xfe\xff\xb3\xa9\xbd");
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20000; ++round) {
        // The upper bound is exclusive, giving 1 to 23 bytes. One byte in four, on average, is
        // drawn from 1 to 255 and the others from the alphabet; zero is in neither.
        QByteArray bytes(random.bounded(1, 24), '\0');
        for (char &byte : bytes)
            byte = random.bounded(4) == 0 ? static_cast<char>(random.bounded(1, 256))
                                          : alphabet.at(random.bounded(alphabet.size()));
        const QString text = fileNameText(bytes);
        QVERIFY2(fileNameBytes(text) == bytes, bytes.toHex(' ').constData());
        // Valid UTF-8 (Qt writes back exactly what it read) reads as Qt reads it.
        const QString qtText = QString::fromUtf8(bytes);
        // fromUtf8 puts U+FFFD in place of invalid bytes, so a lone 0xE9 comes back as ef bf bd,
        // differs from the input and skips the comparison.
        if (qtText.toUtf8() == bytes)
            QVERIFY2(text == qtText, bytes.toHex(' ').constData());
    }
}

void TestFileNames::randomValidUtf8ReadsAsQtReadsIt()
{
    // Code points of every encoded length, surrogates left out.
    static const char32_t ranges[][2] = {
        {0x01, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF}};
    QRandomGenerator random(7);
    for (int round = 0; round < 5000; ++round) {
        std::u32string points(static_cast<std::size_t>(random.bounded(1, 12)), U'\0');
        for (char32_t &code : points) {
            // Picking a range first keeps short encodings common. A uniform draw over all code
            // points would give four-byte ones more than nine times in ten.
            const auto &range = ranges[random.bounded(5)];
            // The added 1 makes the range's end reachable, since bounded leaves out its limit: for
            // the first range it draws 0 to 0x7E, giving 0x01 to 0x7F.
            code = range[0] + random.bounded(range[1] - range[0] + 1);
        }
        const QByteArray bytes =
            QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size())).toUtf8();
        const QString text = fileNameText(bytes);
        QVERIFY2(text == QString::fromUtf8(bytes), bytes.toHex(' ').constData());
        QVERIFY2(fileNameBytes(text) == bytes, bytes.toHex(' ').constData());
    }
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
