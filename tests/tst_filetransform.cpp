// One pass over real files: the two walks, the progress they report and the
// key cycle across piece boundaries.
#include "enginefixture.h"

using namespace vantrel;
using namespace vantrel::testing;

// Runs whole files through the engine behind a RunFixture and compares the output files with what
// mixed() computes for the same bytes and key. Most sizes sit on or around multiples of 10000,
// where the byte-by-byte walk gives way to whole pieces plus a remainder. Each test builds its own
// fixture, so engine state carries over only between runs made inside one test.
class TestFileTransform : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void keyCycleRunsOnAcrossThePieceBoundary();
    void keyLengthsAcrossPieces_data();
    void keyLengthsAcrossPieces();
    void wholePiecesAfterARunThatLeftARemainder();
    void unmixRestoresEveryWalk_data();
    void unmixRestoresEveryWalk();
};

namespace
{

// Both ends are included, and from above to gives an empty list.
QList<float> steps(int from, int to)
{
    QList<float> values;
    for (int value = from; value <= to; ++value)
        values.append(static_cast<float>(value));
    return values;
}

// Three characters do not divide 10000 evenly, so the key is partway through its cycle when a
// piece ends.
const QString password = QStringLiteral("k3y");

} // namespace

void TestFileTransform::walks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<QList<float>>("progress"); // as the bar shows it, ending at the reset

    QTest::newRow("empty") << 0 << 0 << 0 << QList<float>{0};
    QTest::newRow("one byte") << 1 << 0 << 0 << QList<float>{2, 0};
    // Here the bar gets positions, not percentages, each one ahead of the byte's number: 50 bytes
    // end at 51.
    QTest::newRow("50 bytes count positions") << 50 << 0 << 0 << steps(2, 51) + QList<float>{0};
    // 10000 bytes still go through the byte walk; one byte more makes a piece and a remainder.
    QTest::newRow("10000 bytes one at a time")
        << 10000 << 0 << 0 << steps(1, 100) + QList<float>{0};
    QTest::newRow("10001 bytes, one piece and a byte") << 10001 << 1 << 1 << QList<float>{100, 0};
    QTest::newRow("20000 bytes, two pieces") << 20000 << 2 << 0 << QList<float>{50, 100, 0};
    // 10000 of 25000 bytes is 40 percent and 20000 is 80; the last 5000 climb from there in single
    // steps.
    QTest::newRow("25000 bytes") << 25000 << 2 << 5000
                                 << QList<float>{40} + steps(80, 100) + QList<float>{0};
}

void TestFileTransform::walks()
{
    QFETCH(int, size);
    QFETCH(int, pieces);
    QFETCH(int, remainder);
    QFETCH(QList<float>, progress);

    RunFixture fixture;
    const QByteArray input = everyByte(size);
    fixture.write(QStringLiteral("in.bin"), input);
    fixture.ask(QStringLiteral("in.bin"), password, mixMode, QStringLiteral("1"));
    fixture.run();

    QCOMPARE(fixture.ui.titles(), QStringList{QStringLiteral("DONE !")});
    QCOMPARE(fixture.read(QStringLiteral("in.bin.MX1")), mixed(input, password.toLatin1()));
    QCOMPARE(fixture.ui.progressSteps(), progress);
    // Up to pieceSize the piece fields are not compared, so those rows' zeros go unchecked.
    if (size > pieceSize) {
        const RunState &run = fixture.engine.state();
        QCOMPARE(run.piecenum, pieces);
        QCOMPARE(run.xsize, remainder);
        QCOMPARE(run.xflag, remainder > 0 ? 1 : 0);
    }
}

void TestFileTransform::keyCycleRunsOnAcrossThePieceBoundary()
{
    // Bytes of one value make each key entry's shift visible on its own.
    RunFixture fixture;
    const QByteArray input(25000, 'A');
    fixture.write(QStringLiteral("in.bin"), input);
    fixture.ask(QStringLiteral("in.bin"), QStringLiteral("abc"), mixMode, QStringLiteral("1"));
    fixture.run();

    // The offsets below count from 0. 9999 % 3 is 0, so the first piece's last byte meets 'a' and
    // the next piece must go on with 'b'; a key restarted there would give a2 a2 a3.
    const QByteArray output = fixture.read(QStringLiteral("in.bin.MX1"));
    QCOMPARE(output.size(), input.size());
    // 'A' (65) shifted by 'a' (97), 'b' (98) and 'c' (99).
    QCOMPARE(output.mid(9999, 3), QByteArray("\xa2\xa3\xa4", 3));
    // Byte 20000 meets entry 2, since 19999 is not a multiple of 3.
    QCOMPARE(output.mid(19999, 4), QByteArray("\xa3\xa4\xa2\xa3", 4));
}

void TestFileTransform::keyLengthsAcrossPieces_data()
{
    // Short keys are shifted from a written-out round, long ones from the table.
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<qint16>("mode");
    // The lengths straddle 256 and 10000; with 12345 a piece ends before the key has gone round
    // once.
    for (int length : {1, 2, 7, 255, 256, 257, 9999, 10000, 10001, 12345}) {
        QTest::addRow("mix, key of %d", length) << length << mixMode;
        QTest::addRow("unmix, key of %d", length) << length << unmixMode;
    }
}

void TestFileTransform::keyLengthsAcrossPieces()
{
    QFETCH(int, keyLength);
    QFETCH(qint16, mode);
    QByteArray key(keyLength, Qt::Uninitialized);
    for (int i = 0; i < keyLength; ++i)
        key[i] = static_cast<char>(33 + (i * 37) % 222); // codes 33 to 254
    // Latin-1 turns each byte into one character of the same code, so the password matches the key
    // bytes given to mixed(). This local hides the file-level password.
    const QString password = QString::fromLatin1(key);

    RunFixture fixture;
    const QByteArray input = everyByte(34567);
    // Unmix needs the .MX1 name and drops it for its output. Its input is plain test bytes, so it
    // is checked without a mix run before it.
    const QString name = mode == mixMode ? QStringLiteral("in") : QStringLiteral("in.MX1");
    fixture.write(name, input);
    fixture.ask(name, password, mode, QStringLiteral("1"));
    fixture.run();

    const QString output = mode == mixMode ? QStringLiteral("in.MX1") : QStringLiteral("in");
    QCOMPARE(fixture.read(output), mixed(input, key, mode == unmixMode));
}

// Both runs share one engine. 25000 bytes leave xflag at 1, and 20000, exactly two pieces, must
// bring it back to 0.
void TestFileTransform::wholePiecesAfterARunThatLeftARemainder()
{
    RunFixture fixture;
    fixture.write(QStringLiteral("first.bin"), everyByte(25000));
    fixture.ask(QStringLiteral("first.bin"), password, mixMode, QStringLiteral("1"));
    fixture.run();
    QCOMPARE(fixture.engine.state().xflag, 1);

    const QByteArray second = everyByte(20000);
    fixture.write(QStringLiteral("second.bin"), second);
    fixture.ask(QStringLiteral("second.bin"), password, mixMode, QStringLiteral("1"));
    fixture.run();

    QCOMPARE(fixture.engine.state().xflag, 0);
    QCOMPARE(fixture.read(QStringLiteral("second.bin.MX1")), mixed(second, password.toLatin1()));
}

void TestFileTransform::unmixRestoresEveryWalk_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("small") << 777;
    QTest::newRow("exactly one piece") << 10000;
    QTest::newRow("pieces and remainder") << 31234;
}

void TestFileTransform::unmixRestoresEveryWalk()
{
    QFETCH(int, size);
    RunFixture fixture;
    const QByteArray input = everyByte(size);
    fixture.write(QStringLiteral("plain"), input);
    fixture.ask(QStringLiteral("plain"), password, mixMode, QStringLiteral("1"));
    fixture.run();
    // Moves the original away, so the file read at the end can only be the one unmix wrote.
    QFile::rename(fixture.path(QStringLiteral("plain")), fixture.path(QStringLiteral("kept")));

    fixture.ask(QStringLiteral("plain.MX1"), password, unmixMode, QStringLiteral("1"));
    fixture.run();

    // The titles of both runs add up in one list, one entry for each.
    QCOMPARE(fixture.ui.titles(),
             (QStringList{QStringLiteral("DONE !"), QStringLiteral("DONE !")}));
    QCOMPARE(fixture.read(QStringLiteral("plain")), input);
}

QTEST_GUILESS_MAIN(TestFileTransform)
#include "tst_filetransform.moc"
