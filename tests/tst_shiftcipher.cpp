// The byte shift and the key table.
#include "enginefixture.h"

using namespace vantrel;
using namespace vantrel::testing;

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
    QTest::newRow("key above 224, second wrap") << 255 << 255 << 62;
    QTest::newRow("key above 224, sum 480") << 225 << 255 << 32;
}

void TestShiftCipher::mixcharCases()
{
    QFETCH(int, code);
    QFETCH(int, key);
    QFETCH(int, mixedCode);
    const char mixedChar = MIXCHAR(static_cast<char>(code), static_cast<qint16>(key));
    QCOMPARE(static_cast<unsigned char>(mixedChar), mixedCode);
    QCOMPARE(static_cast<unsigned char>(UNMIXCHAR(mixedChar, static_cast<qint16>(key))), code);
}

void TestShiftCipher::everyKeyAndByteRoundTrips()
{
    for (int key = 0; key <= 255; ++key) {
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
                QVERIFY2(mixedCode >= 32 && unmixedCode >= 32,
                         qPrintable(QStringLiteral("key %1 code %2").arg(key).arg(code)));
            }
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
    for (int key = 0; key <= 224; key += 7) {
        for (int code = 32; code <= 255; ++code) {
            const auto k = static_cast<qint16>(key);
            const int twice =
                static_cast<unsigned char>(MIXCHAR(MIXCHAR(static_cast<char>(code), k), k));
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
    QTest::newRow("euro sign is 128") << QStringLiteral("\u20ac") << QList<qint16>{128};
    QTest::newRow("one character") << QStringLiteral("x") << QList<qint16>{120};
}

void TestShiftCipher::keyTableHoldsCodePageCodes()
{
    QFETCH(QString, password);
    QFETCH(QList<qint16>, codes);
    RunFixture fixture;
    fixture.ui.texts[Control::txtPass] = password;
    fixture.engine.ARRAYPASS();
    const RunState &run = fixture.engine.state();
    QCOMPARE(run.lgth, codes.size());
    QCOMPARE(run.passarray.mid(1), codes);
}

QTEST_GUILESS_MAIN(TestShiftCipher)
#include "tst_shiftcipher.moc"
