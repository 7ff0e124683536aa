// The byte shift and the key table.
#include "enginefixture.h"

#include <QStringEncoder>

using namespace vantrel;
using namespace vantrel::testing;

// Pins the arithmetic that turns a character and a key value into another character, and the table
// that supplies those key values. MIXCHAR and UNMIXCHAR are first tried one byte at a time,
// against fixed rows and then over whole ranges of codes and keys. The key table is checked both
// through the engine's state and through passKey, and its code page against Qt's converter.
// ByteShift is judged last, with MIXCHAR and UNMIXCHAR as its reference, so a fault in those two
// shows in the earlier tests first.
class TestShiftCipher : public QObject
{
    Q_OBJECT

private slots:
    void mixcharCases_data();
    void mixcharCases();
    void everyKeyAndByteRoundTrips();
    void keysUpTo224AreOneRotation();
    void twoMixPassesAddTheKeys();
    void keyTableHoldsCodePageCodes_data();
    void keyTableHoldsCodePageCodes();
    void unusablePasswordGivesTheEmptyKey_data();
    void unusablePasswordGivesTheEmptyKey();
    void codePageIsTheSystemConverters();
    void byteShiftIsTheCharacterSteps_data();
    void byteShiftIsTheCharacterSteps();
};

void TestShiftCipher::mixcharCases_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mixedCode");

    QTest::newRow("control byte untouched") << 9 << 100 << 9;
    QTest::newRow("NUL untouched") << 0 << 255 << 0;
    QTest::newRow("31 untouched") << 31 << 1 << 31;
    QTest::newRow("32 shifts") << 32 << 1 << 33;
    QTest::newRow("no wrap") << 65 << 97 << 162;
    QTest::newRow("wrap at 255") << 255 << 1 << 32;
    QTest::newRow("single wrap") << 200 << 100 << 76;
    QTest::newRow("key 224 is identity") << 150 << 224 << 150;
    QTest::newRow("key 0 is identity") << 150 << 0 << 150;
    QTest::newRow("key above 224, one wrap") << 40 << 230 << 46;
    // 255 + 255 is 510; one subtraction of 224 leaves 286, still above 255, and a second gives 62.
    QTest::newRow("key above 224, second wrap") << 255 << 255 << 62;
    // The edge of the second wrap: 480 - 224 is 256, one past the last code, so 224 comes off
    // again and 32 is left.
    QTest::newRow("key above 224, sum 480") << 225 << 255 << 32;
}

void TestShiftCipher::mixcharCases()
{
    QFETCH(int, code);
    QFETCH(int, key);
    QFETCH(int, mixedCode);
    const char mixedChar = MIXCHAR(static_cast<char>(code), static_cast<qint16>(key));
    // Where char is signed, 162 is held as -94, so the result goes through unsigned char before it
    // is compared with a code.
    QCOMPARE(static_cast<unsigned char>(mixedChar), mixedCode);
    QCOMPARE(static_cast<unsigned char>(UNMIXCHAR(mixedChar, static_cast<qint16>(key))), code);
}

void TestShiftCipher::everyKeyAndByteRoundTrips()
{
    for (int key = 0; key <= 255; ++key) {
        // Marks each code that some byte is mixed to. With all 256 marked, the key only rearranges
        // the codes and no two bytes share a result.
        QList<bool> hit(256, false);
        for (int code = 0; code <= 255; ++code) {
            const auto ch = static_cast<char>(code);
            const auto k = static_cast<qint16>(key);
            const int mixedCode = static_cast<unsigned char>(MIXCHAR(ch, k));
            const int unmixedCode = static_cast<unsigned char>(UNMIXCHAR(ch, k));
            if (code < 32) {
                QCOMPARE(mixedCode, code);
                QCOMPARE(unmixedCode, code);
            } else {
                // Shifted codes stay at 32 or above. One that fell lower would be left alone by
                // the reverse step and could not be restored.
                QVERIFY2(mixedCode >= 32 && unmixedCode >= 32,
                         qPrintable(QStringLiteral("key %1 code %2").arg(key).arg(code)));
            }
            // The two steps undo each other in either order, so text unmixed first comes back by
            // mixing.
            QCOMPARE(static_cast<unsigned char>(UNMIXCHAR(static_cast<char>(mixedCode), k)), code);
            QCOMPARE(static_cast<unsigned char>(MIXCHAR(static_cast<char>(unmixedCode), k)), code);
            hit[mixedCode] = true;
        }
        QVERIFY2(!hit.contains(false), qPrintable(QStringLiteral("key %1 not onto").arg(key)));
    }
}

void TestShiftCipher::keysUpTo224AreOneRotation()
{
    // The single comparison and subtraction of the layer files users already have.
    for (int key = 0; key <= 224; ++key) {
        for (int code = 32; code <= 255; ++code) {
            int expected = code + key;
            // One subtraction is enough here: the largest sum is 255 + 224 = 479, which gives 255.
            // Key 225 could reach 480 and leave 256, outside a byte, which is why the loop ends at
            // 224.
            if (expected > 255)
                expected -= 224;
            QCOMPARE(static_cast<unsigned char>(
                         MIXCHAR(static_cast<char>(code), static_cast<qint16>(key))),
                     expected);
        }
    }
}

void TestShiftCipher::twoMixPassesAddTheKeys()
{
    // Steps of 7 land on both ends, since 224 is 32 times 7, and also on 112, where two passes add
    // up to a full turn and give the code back.
    for (int key = 0; key <= 224; key += 7) {
        for (int code = 32; code <= 255; ++code) {
            const auto k = static_cast<qint16>(key);
            const int twice =
                static_cast<unsigned char>(MIXCHAR(MIXCHAR(static_cast<char>(code), k), k));
            // For code 200 and key 210 the passes give 186 and then 172; the formula gives 32 +
            // (168 + 420) % 224, also 172.
            QCOMPARE(twice, 32 + (code - 32 + 2 * key) % 224);
        }
    }
}

void TestShiftCipher::keyTableHoldsCodePageCodes_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<qint16>>("codes");

    QTest::newRow("ascii") << QStringLiteral("aB1") << QList<qint16>{97, 66, 49};
    QTest::newRow("latin letters") << QStringLiteral("\u00e9\u00ff") << QList<qint16>{233, 255};
    // The table holds the code page's number, not the Unicode one: U+20AC is 8364 in UTF-16 but
    // 128 here.
    QTest::newRow("euro sign is 128") << QStringLiteral("\u20ac") << QList<qint16>{128};
    QTest::newRow("one character") << QStringLiteral("x") << QList<qint16>{120};
    QTest::newRow("letters of the upper half")
        << QStringLiteral("\u0160\u0178\u017e") << QList<qint16>{138, 159, 158};
    QTest::newRow("code the page leaves free") << QStringLiteral("\u0081") << QList<qint16>{129};
}

void TestShiftCipher::keyTableHoldsCodePageCodes()
{
    QFETCH(QString, password);
    QFETCH(QList<qint16>, codes);
    RunFixture fixture;
    fixture.request.password = password;
    fixture.prepare();
    fixture.engine.ARRAYPASS();
    const RunState &run = fixture.engine.state();
    QCOMPARE(run.lgth, codes.size());
    // The codes start at index 1; entry 0 belongs to no character, so it is skipped and lgth does
    // not count it.
    QCOMPARE(run.passarray.mid(1), codes);
}

void TestShiftCipher::unusablePasswordGivesTheEmptyKey_data()
{
    QTest::addColumn<QString>("password");

    QTest::newRow("character the code page lacks") << QStringLiteral("ab\u4e00");
    QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xd800);
    // One past what lgth holds: the length would wrap to a negative table size.
    QTest::newRow("longer than a 16-bit length") << QString(32768, u'a');
}

void TestShiftCipher::unusablePasswordGivesTheEmptyKey()
{
    QFETCH(QString, password);
    const PassKey key = passKey(password);
    // One bad character voids the whole password: the usable "ab" before it is not kept as a
    // shorter key. The table then has its entry 0 alone.
    QVERIFY(key.password.isEmpty());
    QCOMPARE(key.lgth, 0);
    QCOMPARE(key.passarray, QList<qint16>{0});
}

void TestShiftCipher::codePageIsTheSystemConverters()
{
    // The key must not change with the platform: the program's own table
    // gives, for every UTF-16 unit, what the system's converter gives.
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        QSKIP("This Qt has no Windows-1252 converter to compare with");
    int codes = 0;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        // A new converter for each unit, because an encoder carries its state, such as half of a
        // surrogate pair or an earlier error, into the next call.
        QStringEncoder converter("windows-1252");
        const QByteArray converted = converter.encode(text);
        // The size is checked as well, since a lone high surrogate can be held back for its other
        // half without counting as an error yet.
        const bool convertible = !converter.hasError() && converted.size() == 1;
        const std::optional<QByteArray> code = singleByteText(text);
        QVERIFY2(code.has_value() == convertible, qPrintable(QString::number(unit, 16)));
        if (code) {
            QCOMPARE(*code, converted);
            ++codes;
        }
    }
    // Guards against agreement on too little: two tables that refused every unit would pass the
    // loop, but leave this count at 0.
    QCOMPARE(codes, 256);
}

void TestShiftCipher::byteShiftIsTheCharacterSteps_data()
{
    QTest::addColumn<bool>("unmix");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("firstEntry"); // the key entry the first byte meets, from 0
    QTest::addColumn<int>("count");

    // Keys shorter and longer than the stretch the shift works in, runs
    // that start inside the key and end inside a stretch.
    const struct {
        const char *name;
        int keyLength, firstEntry, count;
    } rows[] = {
        {"one-entry key", 1, 0, 5000},
        {"three-entry key from its last entry", 3, 2, 10000},
        {"key of 255 entries", 255, 17, 4099},
        {"key of a stretch's length", 256, 255, 1000},
        // Each of the 256 entries (every value once) meets every code.
        {"every code with every key value", 256, 0, 256 * 256},
        {"key one longer than a stretch", 257, 0, 10000},
        {"key of 1000 entries from its middle", 1000, 499, 3333},
        {"longest key, one byte", 32767, 32766, 1},
    };
    for (bool unmix : {false, true})
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::fromLatin1(row.name) +
                                     (unmix ? QStringLiteral(", unmix") : QString())))
                << unmix << row.keyLength << row.firstEntry << row.count;
}

// The vector shift of the piece walk gives, byte for byte, what the
// character steps give, for every code and every key value.
void TestShiftCipher::byteShiftIsTheCharacterSteps()
{
    QFETCH(bool, unmix);
    QFETCH(int, keyLength);
    QFETCH(int, firstEntry);
    QFETCH(int, count);
    QList<qint16> passarray(keyLength + 1, 0);
    // 97 is odd, so any 256 entries in a row hold 256 different values: 110, 207, then 304 wrapped
    // to 48. Shorter keys hold only part of them.
    for (int i = 1; i <= keyLength; ++i)
        passarray[i] = static_cast<qint16>((i * 97 + 13) % 256); // every value 0 to 255
    QByteArray bytes(count, Qt::Uninitialized);
    // The p / keyLength term moves the codes on by one at each turn of the key. With 256 entries,
    // p * 31 alone repeats every 256 bytes, and each entry would meet the same code every time.
    for (int p = 0; p < count; ++p)
        bytes[p] = static_cast<char>((p / keyLength + p * 31 + 7) % 256);

    // Copied before the shift, which overwrites bytes in place.
    QByteArray expected = bytes;
    int entry = firstEntry;
    for (char &byte : expected) {
        // entry counts from 0 while the table's codes start at 1, hence the + 1.
        const qint16 key = passarray.at(entry + 1);
        byte = unmix ? UNMIXCHAR(byte, key) : MIXCHAR(byte, key);
        entry = (entry + 1) % keyLength;
    }
    const ByteShift shift(passarray, static_cast<qint16>(keyLength), unmix);
    // The shift returns the entry the next byte would meet, so a following piece can carry on from
    // there. With 3 entries, a start at 2 and 10000 bytes, that is 10002 % 3 = 0.
    QCOMPARE(shift.shift(bytes.data(), count, firstEntry), qsizetype(entry));
    QCOMPARE(bytes, expected);
}

QTEST_GUILESS_MAIN(TestShiftCipher)
#include "tst_shiftcipher.moc"
