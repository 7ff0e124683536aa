// vantrel-cli run as a process on real files, without a terminal: the bytes
// and names the engine writes, many files with failures among them, the
// layer questions, the password's sources, the forms of a path, usage errors
// and a signal.
#ifndef _WIN32
#include "byteprocess.h"
#endif
#include "clifixture.h"

using namespace vantrel;
using namespace vantrel::testing;

// Qt Test runs each private slot as a test and fills its table first from the slot of the same
// name ending in _data; the test then runs once per row and reads the columns with QFETCH. The
// tests build their own CliFixture, so no row sees files left by another. mixWithPasswordFile is
// kept out of the slots because Qt Test would otherwise run it as a test with no table behind it.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void sameFilesAsTheEngine_data();
    void sameFilesAsTheEngine();
    void failureInTheMiddle_data();
    void failureInTheMiddle();
    void layerQuestions_data();
    void layerQuestions();
    void passwordSources_data();
    void passwordSources();
    void passwordFileEncodings_data();
    void passwordFileEncodings();
    void unusablePassword_data();
    void unusablePassword();
    void longestPassword_data();
    void longestPassword();
    void usageErrors_data();
    void usageErrors();
    void argumentForms_data();
    void argumentForms();
    void pathForms_data();
    void pathForms();
    void helpAndVersion_data();
    void helpAndVersion();
    void germanDesktop_data();
    void germanDesktop();
    void namesNotUtf8RoundTrip_data();
    void namesNotUtf8RoundTrip();
    void namesNotUtf8InMessages_data();
    void namesNotUtf8InMessages();
    void noProgressWhenStandardErrorIsNotATerminal();
    void signalLeavesNoPartialOutput();

private:
    // Mixes a file with the row's password file, from a file or standard
    // input; an empty key: the file is refused as not text.
    void mixWithPasswordFile();
};

namespace
{

// The characters are plain ASCII, so the same bytes serve as the password file's UTF-8 text and as
// the single-byte key handed to mixed(). The usage rows that put a password on the command line
// spell out this same text, which lets verifyPasswordUnseen catch an error message that echoes it.
const QString secret = QStringLiteral("Secret pass");
const QByteArray secretBytes = secret.toLatin1();

// Where the program asks for the password and the answers, in its messages.
#ifdef Q_OS_WIN
const QString askedOn = QStringLiteral("console");
#else
const QString askedOn = QStringLiteral("terminal");
#endif

// No stream may show the password, whatever the run did.
void verifyPasswordUnseen(const CliResult &result, const QByteArray &password = secretBytes)
{
    // A failing QVERIFY2 records the failure but returns only from this helper, so the calling
    // test goes on to its next check. The password must not be empty: contains() finds an empty
    // array in any text, and the check would fail on a correct run. Callers with possibly empty
    // passwords return or skip before coming here.
    QVERIFY2(!result.out.contains(password), result.out.constData());
    QVERIFY2(!result.err.contains(password), result.err.constData());
}

// Equal arguments give equal bytes within one run, which sameFilesAsTheEngine relies on: it calls
// this once for the program's folder and once for the engine's and expects the same input in both.
QByteArray contentFor(const QString &name, qsizetype size)
{
    // Different files get different bytes, every code present in each.
    QByteArray bytes = everyByte(size);
    // The turn lies between 0 and 255 and is added to every byte modulo 256. That maps the 256
    // codes one to one onto themselves, so no code is lost. With a turn of 10, byte 250 becomes
    // 260, which the cast cuts to 4.
    const int turn = static_cast<int>(qHash(name) % 256);
    for (char &byte : bytes)
        byte = static_cast<char>(static_cast<unsigned char>(byte) + turn);
    return bytes;
}

QList<QByteArray> lines(const QByteArray &text)
{
    QList<QByteArray> found = text.split('\n');
    // Text that ends in a line feed splits into one empty piece too many: "a\n" gives "a" and "".
    // Dropping that piece makes the size the number of lines, and empty output gives an empty list
    // instead of one empty line. Empty lines further up are kept, so they still count.
    if (!found.isEmpty() && found.last().isEmpty())
        found.removeLast();
    return found;
}

QStringList withPassword(const CliFixture &fixture, QStringList arguments)
{
    // The option goes at the very end, after the file names, which the program accepts. A list
    // containing "--" must not come through here, since the option would then be taken for two
    // more file names; such rows place the word PASSWORD themselves and use passwordFileFor.
    arguments << QStringLiteral("--password-file") << fixture.passwordFile;
    return arguments;
}

// The arguments with "PASSWORD" made into --password-file and the fixture's file.
QStringList passwordFileFor(const CliFixture &fixture, QStringList arguments)
{
    // Whole elements are compared, so "--password=Secret pass" is not touched, and a list without
    // the word comes back unchanged. Otherwise the path replaces the word and the option is
    // inserted before it: {"mix", "PASSWORD", "a.txt"} becomes {"mix", "--password-file", path,
    // "a.txt"}.
    const qsizetype at = arguments.indexOf(QStringLiteral("PASSWORD"));
    if (at >= 0) {
        arguments[at] = fixture.passwordFile;
        arguments.insert(at, QStringLiteral("--password-file"));
    }
    return arguments;
}

} // namespace

void TestCli::sameFilesAsTheEngine_data()
{
    QTest::addColumn<QString>("command");
    // Kept as text because the same string goes to the program's -n and to the engine. Values such
    // as "2.5" and "0" thus reach both sides unconverted, and the test compares how each reads
    // them.
    QTest::addColumn<QString>("passes");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("inputs"); // files made before the command
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("files"); // the command's FILE arguments

    const QStringList plain{QStringLiteral("a.txt")};
    QTest::newRow("mix, byte walk") << "mix"
                                    << "1" << false << false << plain << 5000 << plain;
    QTest::newRow("mix, empty file") << "mix"
                                     << "1" << false << false << plain << 0 << plain;
    QTest::newRow("mix, pieces and a tail") << "mix"
                                            << "1" << false << false << plain << 25001 << plain;
    QTest::newRow("mix, three passes") << "mix"
                                       << "3" << false << false << plain << 25001 << plain;
    QTest::newRow("mix, three passes, auto delete")
        << "mix"
        << "3" << true << false << plain << 25001 << plain;
    QTest::newRow("mix, pass count 2.5 is two passes")
        << "mix"
        << "2.5" << false << false << plain << 300 << plain;
    QTest::newRow("mix, pass count 0 is one pass")
        << "mix"
        << "0" << false << false << plain << 300 << plain;
    // The layers in these rows are not made by mixing: the test writes ordinary bytes under a
    // layer's name. That is enough, since the program and the engine unmix the same bytes and only
    // their results are compared with each other.
    const QStringList layer{QStringLiteral("a.txt.MX1")};
    QTest::newRow("unmix a layer") << "unmix"
                                   << "1" << false << false << layer << 25001 << layer;
    const QStringList secondLayer{QStringLiteral("a.txt.MX2")};
    QTest::newRow("unmix two layers, auto delete")
        << "unmix"
        << "2" << true << false << secondLayer << 25001 << secondLayer;
    QTest::newRow("unmix a plain file, answered yes")
        << "unmix"
        << "1" << false << true << plain << 700 << plain;
    const QStringList several{QStringLiteral("a.txt"), QStringLiteral("b.doc"),
                              QStringLiteral("c")};
    QTest::newRow("several files, auto delete")
        << "mix"
        << "2" << true << false << several << 12345 << several;
    // The second run mixes the first run's output, as a second click would.
    QTest::newRow("runs after runs on one run state")
        << "mix"
        << "1" << false << true << plain << 12345
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("a.txt.MX1"),
                       QStringLiteral("a.txt.MX2")};
}

void TestCli::sameFilesAsTheEngine()
{
    QFETCH(QString, command);
    QFETCH(QString, passes);
    QFETCH(bool, autoDelete);
    QFETCH(bool, yes);
    QFETCH(QStringList, inputs);
    QFETCH(int, size);
    QFETCH(QStringList, files);

    // Both sides start from the same names and bytes. One engine object serves all the files of
    // the row, as one process does for the program, so state carried from one run into the next is
    // compared as well.
    CliFixture cli;
    RunFixture engine;
    for (const QString &name : inputs) {
        cli.write(name, contentFor(name, size));
        engine.write(name, contentFor(name, size));
    }

    QStringList arguments{command, QStringLiteral("-n"), passes};
    if (autoDelete)
        arguments << QStringLiteral("--delete");
    if (yes)
        arguments << QStringLiteral("--yes");
    const CliResult result = cli.run(withPassword(cli, arguments + files));

    for (const QString &name : files) {
        // The answers are set afresh for each file, so a yes that a run did not ask for cannot
        // pile up for the next one. Without --yes the list is empty, as those rows expect no
        // question.
        engine.ui.answers = QList<int>(yes ? 1 : 0, answerYes);
        engine.ask(name, secret, command == u"mix" ? 1 : 2, passes, autoDelete);
        engine.run();
    }

    verifyPasswordUnseen(result);
    // A failed QCOMPARE ends the test, so standard error is compared before the exit code: the
    // report then shows what the program said and not merely a wrong number.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    // The list of names covers more than the outputs: an input that should have been deleted, a
    // layer left from an earlier pass or a stray temporary file on either side makes the lists
    // differ.
    QCOMPARE(cli.names(), engine.names());
    for (const QString &name : engine.names())
        QVERIFY2(cli.read(name) == engine.read(name), qPrintable(name));

    // One line for each run: its input, the engine's output name and the message.
    const QList<QByteArray> done = lines(result.out);
    // The size must be settled first, because the loop below reads done.at(i) for each file and an
    // index past the end would abort the test program.
    QCOMPARE(done.size(), files.size());
    // The time differs from run to run, so only its shape is matched: an optional sign, digits and
    // an exponent, as in 1e-05. The anchors make the pattern cover the whole line, so extra text
    // before or after the message fails.
    static const QRegularExpression doneLine(
        QStringLiteral("^(.*) -> (.*): DONE in -?[0-9.e+-]+ seconds!$"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QRegularExpressionMatch match = doneLine.match(QString::fromUtf8(done.at(i)));
        QVERIFY2(match.hasMatch(), done.at(i).constData());
        QCOMPARE(match.captured(1), files.at(i));
        QVERIFY2(cli.names().contains(match.captured(2)), qPrintable(match.captured(2)));
    }
    // The first section drops everything up to the arrow, the second everything from the colon on:
    // "a.txt -> a.txt.MX1: DONE in 0.1 seconds!" leaves "a.txt.MX1". Only the last line is
    // compared, since after the loop the engine's state tells of its last run. Its folder is cut
    // off with fileName() because the program was given bare names.
    QCOMPARE(QString::fromUtf8(done.last()).section(QStringLiteral(" -> "), 1).section(u':', 0, 0),
             QFileInfo(engine.engine.state().newname).fileName());
}

void TestCli::failureInTheMiddle_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<QString>("title");
    // Lists what must remain under the middle file's name after the run, including folders the
    // setup made. An empty list means that nothing of that name may appear.
    QTest::addColumn<QStringList>("middleNames"); // what stays of the middle file

    QTest::newRow("missing file") << "missing" << false << "ACCESS ERROR" << QStringList();
    QTest::newRow("missing file, auto delete")
        << "missing" << true << "ACCESS ERROR" << QStringList();
    QTest::newRow("folder") << "folder" << true << "ACCESS ERROR" << QStringList{"b.txt"};
    // Auto delete is on here to show that a run whose output could not be written keeps its input:
    // b.txt must still be there, and the test also compares its bytes.
    QTest::newRow("output name taken by a folder, auto delete")
        << "output folder" << true << "WRITE ERROR !" << QStringList{"b.txt", "b.txt.MX1"};
}

void TestCli::failureInTheMiddle()
{
    QFETCH(QString, setup);
    QFETCH(bool, autoDelete);
    QFETCH(QString, title);
    QFETCH(QStringList, middleNames);

    CliFixture cli;
    const QByteArray first = contentFor(QStringLiteral("a.txt"), 25001);
    const QByteArray last = contentFor(QStringLiteral("c.txt"), 5000);
    const QByteArray middle = contentFor(QStringLiteral("b.txt"), 5000);
    cli.write(QStringLiteral("a.txt"), first);
    cli.write(QStringLiteral("c.txt"), last);
    // "missing" has no branch: b.txt is simply not made, and the program meets a name that does
    // not exist.
    if (setup == u"folder") {
        QVERIFY(QDir(cli.dir.path()).mkdir(QStringLiteral("b.txt")));
    } else if (setup == u"output folder") {
        cli.write(QStringLiteral("b.txt"), middle);
        // A folder under the output's name cannot be replaced by a file, so the middle run can
        // read its input but fails when it comes to its output.
        QVERIFY(QDir(cli.dir.path()).mkdir(QStringLiteral("b.txt.MX1")));
    }

    QStringList arguments{QStringLiteral("mix")};
    if (autoDelete)
        arguments << QStringLiteral("--delete");
    arguments << QStringLiteral("a.txt") << QStringLiteral("b.txt") << QStringLiteral("c.txt");
    const CliResult result = cli.run(withPassword(cli, arguments));

    verifyPasswordUnseen(result);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    // One failed run is enough for exit code 1, even though the runs before and after it finish.
    // The code stays apart from 2, which the usage rows expect when no run starts at all.
    QCOMPARE(result.exitCode, 1);
    // Only the file's name and the title are fixed; the text that follows the title is left
    // unchecked.
    QVERIFY2(result.err.startsWith(QStringLiteral("b.txt: %1\n").arg(title).toUtf8()),
             result.err.constData());

    // The expected names are built from the row and then sorted to match the order of names(). For
    // the output folder row with auto delete that gives a.txt.MX1, b.txt, b.txt.MX1, c.txt.MX1:
    // the two good inputs are gone, the failed one is not.
    QStringList expected = middleNames;
    for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("c.txt")}) {
        expected << name + QStringLiteral(".MX1");
        if (!autoDelete)
            expected << name;
    }
    expected.sort();
    QCOMPARE(cli.names(), expected);
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(first, secretBytes));
    QCOMPARE(cli.read(QStringLiteral("c.txt.MX1")), mixed(last, secretBytes));
    if (setup == u"output folder")
        QCOMPARE(cli.read(QStringLiteral("b.txt")), middle);

    const QList<QByteArray> done = lines(result.out);
    // Two lines, for the first and the last file: the failed run reports on standard error and
    // must not leave a line here as well. The order shows that the files were taken as given.
    QCOMPARE(done.size(), 2);
    QVERIFY(done.at(0).startsWith("a.txt -> a.txt.MX1: DONE in "));
    QVERIFY(done.at(1).startsWith("c.txt -> c.txt.MX1: DONE in "));
}

void TestCli::layerQuestions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");    // empty when the file is skipped
    QTest::addColumn<QString>("errorText"); // all of standard error

    // The question ends without a line feed, because the program writes the answer and its reason
    // after it on the same line. The expected text is therefore this string joined to noFlag or
    // noTerminal.
    const QString mixedAgain =
        QStringLiteral("a.txt.MX1: ALREADY MIXED !\nReMIX could destroy ! Continue ?");
    const QString unmixedPlain =
        QStringLiteral("a.txt: FILE NOT MIXED !\nUnMIX could destroy ! Continue ?");
    const QString noFlag = QStringLiteral(" No (answered by --no)\n");
    // The system's word for where it asks: Windows has a console.
    const QString noTerminal =
        QStringLiteral(" No: there is no %1 to ask on; in a script, answer with --yes or --no\n")
            .arg(askedOn);

    QTest::newRow("already mixed, --yes")
        << "mix"
        << "a.txt.MX1" << QStringList{"--yes"} << "a.txt.MX2" << QString();
    QTest::newRow("already mixed, --no")
        << "mix"
        << "a.txt.MX1" << QStringList{"--no"} << QString() << mixedAgain + noFlag;
    QTest::newRow("already mixed, no terminal")
        << "mix"
        << "a.txt.MX1" << QStringList() << QString() << mixedAgain + noTerminal;
    QTest::newRow("not mixed, --yes")
        << "unmix"
        << "a.txt" << QStringList{"--yes"} << "a.txt.MX1" << QString();
    QTest::newRow("not mixed, --no")
        << "unmix"
        << "a.txt" << QStringList{"--no"} << QString() << unmixedPlain + noFlag;
    QTest::newRow("not mixed, no terminal")
        << "unmix"
        << "a.txt" << QStringList() << QString() << unmixedPlain + noTerminal;
    // With -n 2 a file that is already a layer is mixed without a question, so --no has nothing to
    // refuse. The numbers go on from the input's own: MX1 and two passes give MX2 and then MX3.
    QTest::newRow("two passes ask nothing")
        << "mix"
        << "a.txt.MX1" << QStringList{"-n", "2", "--no"} << "a.txt.MX3" << QString();
}

void TestCli::layerQuestions()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(QString, errorText);

    CliFixture cli;
    const QByteArray bytes = contentFor(input, 3000);
    cli.write(input, bytes);
    const CliResult result = cli.run(withPassword(cli, QStringList{command} + options << input));

    verifyPasswordUnseen(result);
    QCOMPARE(QString::fromUtf8(result.err), errorText);
    // A skipped file counts as a run that did not finish, so refusing the question gives 1,
    // whether --no or the lack of a terminal refused it.
    QCOMPARE(result.exitCode, output.isEmpty() ? 1 : 0);
    QStringList expected{input};
    if (!output.isEmpty())
        expected << output;
    // Only the two-pass row has the option value "2". Without --delete the first pass's layer
    // stays beside the final one, so it has to be among the expected names.
    if (options.contains(QStringLiteral("2")))
        expected << QStringLiteral("a.txt.MX2");
    expected.sort();
    QCOMPARE(cli.names(), expected);
    QCOMPARE(cli.read(input), bytes);
    QCOMPARE(result.out.isEmpty(), output.isEmpty());
}

void TestCli::passwordSources_data()
{
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<QByteArray>("contents");
    // Holds the bytes the key must consist of after decoding, so that mixed() can work out the
    // expected file without the program's help. For the euro sign the file has the three bytes E2
    // 82 AC and the key the single byte 80.
    QTest::addColumn<QByteArray>("key"); // the password's Windows-1252 bytes

    struct Source {
        const char *name;
        QByteArray contents;
        QByteArray key;
    };
    // Only a line feed, or a carriage return directly before one, ends the password. A carriage
    // return with nothing after it belongs to the password, and so does Ctrl+Z, which a text-mode
    // read on Windows would take for the end of the file.
    const QList<Source> sources{
        {"line feed", "Secret pass\n", "Secret pass"},
        {"carriage return and line feed", "Secret pass\r\n", "Secret pass"},
        {"no line ending", "Secret pass", "Secret pass"},
        {"first line only", "first\nsecond\n", "first"},
        {"carriage return at the very end stays", "pass\r", "pass\r"},
        {"a Ctrl+Z byte inside the line stays", "pass\x1aword\n", "pass\x1aword"},
        {"UTF-8 read as Western characters", "p\xc3\xa4ss w\xc3\xb6rd \xe2\x82\xac\n",
         "p\xe4ss w\xf6rd \x80"},
    };
    // Each case becomes two rows, one read from a file and one from standard input, to hold both
    // ways of reading to the same result. addRow is used because it formats the row's name, which
    // newRow does not.
    for (bool standardInput : {false, true}) {
        for (const Source &source : sources)
            QTest::addRow("%s, %s", standardInput ? "standard input" : "file", source.name)
                << standardInput << source.contents << source.key;
    }
}

void TestCli::passwordSources()
{
    // QFETCH looks a column up by name in the row now running, so the shared body works for both
    // password tables as long as they keep the columns standardInput, contents and key with these
    // types.
    mixWithPasswordFile();
}

namespace
{

// The text in UTF-16 with its byte-order mark, as Notepad saves "Unicode".
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    // The loop walks 16-bit units, not whole characters, so half of a surrogate pair is written as
    // it stands; the rows with broken pairs need that. The euro sign, U+20AC, becomes 20 AC in
    // big-endian order and AC 20 in little-endian order.
    for (const QChar unit : text) {
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xff);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

} // namespace

void TestCli::passwordFileEncodings_data()
{
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("key"); // the password's Windows-1252 bytes; none: not text

    struct Encoding {
        const char *name;
        QByteArray contents;
        QByteArray key;
    };
    const QString password = QStringLiteral("S\u00e9cret \u20ac pass");
    // The literal is split after \xe9 because a hexadecimal escape takes all the hex digits that
    // follow: joined to "cret", the c would become part of the number.
    const QByteArray key("S\xe9"
                         "cret \x80 pass");
    // An empty key marks contents that must be refused, so a row that should be accepted always
    // needs a key. The row with a zero byte gives its length, 6, because a QByteArray made from a
    // plain literal would stop at the zero.
    const QList<Encoding> encodings{
        // Read as the editor saved them, each to the same password.
        {"UTF-8 without a byte-order mark", password.toUtf8() + "\r\n", key},
        {"UTF-8 with its byte-order mark", "\xef\xbb\xbf" + password.toUtf8() + "\r\n", key},
        {"UTF-16 little-endian with its mark", utf16(password + "\r\nsecond\r\n", false), key},
        {"UTF-16 big-endian with its mark", utf16(password + "\n", true), key},
        {"UTF-16 without a line ending", utf16(password, false), key},
        // Neither UTF-8 nor UTF-16 with its mark.
        {"Windows-1252, Notepad's ANSI",
         "S\xe9"
         "cret \x80 pass\r\n",
         QByteArray()},
        {"UTF-16 without its mark", utf16(password, false).mid(2), QByteArray()},
        {"UTF-16 with an odd byte at the end", utf16(password, false) + 'x', QByteArray()},
        {"UTF-16 with half of a surrogate pair",
         utf16(QStringLiteral("ab") + QChar(0xd800) + QStringLiteral("c"), false), QByteArray()},
        {"UTF-16 with the second half of a pair alone", utf16(QString(QChar(0xdc00)) + "ab", true),
         QByteArray()},
        {"a byte of UTF-16's mark alone",
         "\xff"
         "pass\n",
         QByteArray()},
        {"UTF-8 cut inside a character", "pass\xe2\x82\n", QByteArray()},
        {"UTF-8 in an overlong form", "pass\xc0\xaf\n", QByteArray()},
        {"UTF-8 of a surrogate", "pass\xed\xa0\x80\n", QByteArray()},
        {"UTF-8 with a zero byte", QByteArray("pa\0ss\n", 6), QByteArray()},
        {"UTF-16 with a zero character", utf16(QStringLiteral("pa") + QChar(0) + "ss", false),
         QByteArray()},
    };
    for (bool standardInput : {false, true}) {
        for (const Encoding &encoding : encodings)
            QTest::addRow("%s, %s", standardInput ? "standard input" : "file", encoding.name)
                << standardInput << encoding.contents << encoding.key;
    }
}

void TestCli::passwordFileEncodings()
{
    mixWithPasswordFile();
}

// Reads the running row, mixes one file with the given password contents and compares the layer
// with mixed() under the expected key. An empty key takes the other way out: the password is
// refused before any run, so the message bears the program's name and not a file's, the exit code
// is 2 and no output appears.
void TestCli::mixWithPasswordFile()
{
    QFETCH(bool, standardInput);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, key);

    CliFixture cli(contents);
    const QByteArray bytes = contentFor(QStringLiteral("a.txt"), 25001);
    cli.write(QStringLiteral("a.txt"), bytes);
    // As the value of --password-file, "-" means standard input; as a FILE argument it is an
    // ordinary name, which argumentForms checks. The contents are piped in only for the standard
    // input rows, so a file row cannot pass by reading the wrong source.
    const QString source = standardInput ? QStringLiteral("-") : cli.passwordFile;
    const CliResult result = cli.run(
        {QStringLiteral("mix"), QStringLiteral("--password-file"), source, QStringLiteral("a.txt")},
        standardInput ? contents : QByteArray());

    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    if (key.isEmpty()) {
        QCOMPARE(QString::fromUtf8(result.err),
                 QStringLiteral("vantrel-cli: THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT\n"));
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
        return;
    }
    // The key, and not the contents, is looked for, which is safe from the empty case because
    // those rows have returned above.
    verifyPasswordUnseen(result, key);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(bytes, key));
}

void TestCli::germanDesktop_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("--help")
        << QByteArray("Secret pass\n") << QStringList{"--help"} << 0
        << QStringList{"Aufruf: vantrel-cli mix", "Optionen:", "Exit-Status:",
                       "Die Schichtfragen (\"SCHON GEMISCHT !\", \"DATEI NICHT GEMISCHT !\")"}
        << QString();
    QTest::newRow("usage error")
        << QByteArray("Secret pass\n") << QStringList{"mix"} << 2 << QStringList{}
        << "vantrel-cli: keine DATEI angegeben (siehe vantrel-cli --help)\n";
    QTest::newRow("a check's message")
        << QByteArray("\n") << QStringList{"mix", "a.txt"} << 1 << QStringList{}
        << "a.txt: PASSWORT FEHLT\nBITTE EIN PASSWORT EINGEBEN\n";
    // The completion message ends the run as finished in German too.
    QTest::newRow("a finished run")
        << QByteArray("Secret pass\n") << QStringList{"mix", "a.txt"} << 0
        << QStringList{"a.txt -> a.txt.MX1: FERTIG in "} << QString();
}

void TestCli::germanDesktop()
{
    QFETCH(QByteArray, password);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, err);

    CliFixture cli(password);
    // A German desktop's locale, which the program reads whether or not the
    // system has it generated.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        cli.environmentChanges.insert(QString::fromLatin1(name), QString());
    // LANGUAGE, LC_ALL and LC_MESSAGES come before LANG when the language of messages is chosen,
    // so a value from the session running the tests would hide this one. That is why the loop
    // above deals with them first.
    cli.environmentChanges.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    cli.write(QStringLiteral("a.txt"), QByteArray("text"));
    // The usage row consists of "mix" alone, and with the password file added the missing FILE is
    // the one thing left to complain about. The --help row runs without a password source.
    if (arguments.first() == u"mix")
        arguments = withPassword(cli, arguments);
    const CliResult result = cli.run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(result.err), err);
    for (const QString &part : out)
        QVERIFY2(result.out.contains(part.toUtf8()), result.out.constData());
    // An empty list stands for no output at all. The loop above would check nothing in that case,
    // so it needs a comparison of its own.
    if (out.isEmpty())
        QCOMPARE(result.out, QByteArray());
}

void TestCli::unusablePassword_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message"); // title, then text

    QTest::newRow("empty line") << QByteArray("\n") << "NEED PASS\nPLEASE ENTER A PASSWORD\n";
    const QString cannotBeUsed = QStringLiteral("BAD PASS !\nTHE PASSWORD HOLDS A CHARACTER THAT "
                                                "CANNOT BE USED\nUSE ONLY WESTERN "
                                                "(WINDOWS-1252) CHARACTERS\n");
    QTest::newRow("character outside Windows-1252")
        << QByteArray("pass \xe5\xaf\x86\xe7\xa0\x81\n") << cannotBeUsed;
    QTest::newRow("too long") << QByteArray(32768, 'p')
                              << "BAD PASS !\nTHE PASSWORD IS TOO LONG\nUSE 32767 CHARACTERS AT "
                                 "MOST\n";
    // The line holds 4 * 32768 + 10 = 131082 bytes before its line feed. However much of it is
    // read, the user must get the same message as for a password one character over the limit.
    QTest::newRow("longer than the line the program reads")
        << QByteArray(4 * 32768 + 10, 'p') + '\n'
        << "BAD PASS !\nTHE PASSWORD IS TOO LONG\nUSE 32767 CHARACTERS AT MOST\n";
}

void TestCli::unusablePassword()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    CliFixture cli(contents);
    cli.write(QStringLiteral("a.txt"), QByteArray("first"));
    cli.write(QStringLiteral("b.txt"), QByteArray("second"));
    const CliResult result = cli.run(withPassword(
        cli, {QStringLiteral("mix"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}));

    // The row with an empty line has nothing to look for and is passed over. For the very long
    // passwords only the first 64 bytes are searched, so a message that quotes just the beginning
    // of one is caught too.
    const QByteArray typed = contents.trimmed();
    if (!typed.isEmpty())
        verifyPasswordUnseen(result, typed.left(64));
    // These passwords are readable text, so the refusal comes from the check inside each run and
    // gives 1; a password file that is not text gives 2 before any run begins.
    QCOMPARE(result.exitCode, 1);
    // Each file is its own run and meets the check again.
    QCOMPARE(QString::fromUtf8(result.err),
             QStringLiteral("a.txt: ") + message + QStringLiteral("b.txt: ") + message);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(cli.names(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

void TestCli::longestPassword_data()
{
    QTest::addColumn<int>("characters");

    QTest::newRow("32767 characters, the most") << 32767;
    QTest::newRow("32768 characters, one too many") << 32768;
}

void TestCli::longestPassword()
{
    QFETCH(int, characters);

    // Windows-1252 characters of three bytes each in UTF-8, the most one takes
    // there, so the line read is as long as an accepted password's can be.
    const QString threeBytes = QStringLiteral("€‚„…†‡‰‹‘’“”•–—™›");
    // Each of the 17 characters is one 16-bit unit, so at() returns whole characters and the loop
    // adds exactly one character per turn, starting over after the seventeenth.
    QString password;
    for (int i = 0; i < characters; ++i)
        password += threeBytes.at(i % threeBytes.size());
    // Guards the test's own input: 32767 characters must make 98301 bytes and 32768 must make
    // 98304. If the characters above were read in a wrong source encoding, the sum would not hold
    // and the limits below would be tested with other lengths.
    QCOMPARE(password.toUtf8().size(), 3 * characters);
    CliFixture cli(password.toUtf8() + '\n');
    // Longer than two keys, so a key cut short would mix other bytes.
    const QByteArray bytes = contentFor(QStringLiteral("a.txt"), 70000);
    cli.write(QStringLiteral("a.txt"), bytes);
    const CliResult result =
        cli.run(withPassword(cli, {QStringLiteral("mix"), QStringLiteral("a.txt")}));

    if (characters > 32767) {
        QCOMPARE(QString::fromUtf8(result.err),
                 QStringLiteral("a.txt: BAD PASS !\nTHE PASSWORD IS TOO LONG\nUSE 32767 "
                                "CHARACTERS AT MOST\n"));
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
        return;
    }
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The expected key is the password's single-byte form, 32767 bytes for 98301 bytes of UTF-8.
    // The 70000 bytes of the file exceed twice that, 65534, so the whole key is used and repeated.
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX1")), mixed(bytes, singleByteText(password).value()));
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PASSWORD" stands for the password file
    QTest::addColumn<QString>("error");

#ifdef Q_OS_WIN
    // Windows opens no folder as a file.
    const QString folderPasswordFile =
        QStringLiteral("cannot open the password file .: Is a directory");
#else
    // Elsewhere a folder can be opened for reading and it is the first read that fails, so the
    // program gets further and reports a different error than on Windows.
    const QString folderPasswordFile = QStringLiteral("cannot read the password");
#endif

    QTest::newRow("no arguments") << QStringList() << "no command given";
    QTest::newRow("unknown command") << QStringList{"mixx", "a.txt"} << "unknown command 'mixx'";
    QTest::newRow("unknown option")
        << QStringList{"mix", "--fast", "PASSWORD", "a.txt"} << "unknown option '--fast'";
    QTest::newRow("unknown option before the command")
        << QStringList{"--fast", "mix", "a.txt"} << "unknown option '--fast'";
    QTest::newRow("no FILE") << QStringList{"unmix", "PASSWORD"} << "no FILE given";
    QTest::newRow("--yes and --no") << QStringList{"mix", "--yes", "--no", "PASSWORD", "a.txt"}
                                    << "--yes and --no cannot be given together";
    QTest::newRow("no password source")
        << QStringList{"mix", "a.txt"}
        << QStringLiteral("no %1 to ask the password on: give --password-file FILE").arg(askedOn);
    QTest::newRow("-n without its value")
        << QStringList{"mix", "PASSWORD", "a.txt", "-n"} << "option '-n' needs a value";
    QTest::newRow("--password-file without its value")
        << QStringList{"mix", "a.txt", "--password-file"} << "option '--password-file' needs";
    QTest::newRow("password file missing")
        << QStringList{"mix", "--password-file", "nowhere", "a.txt"}
        << "cannot open the password file nowhere";
    QTest::newRow("password file is a folder")
        << QStringList{"mix", "--password-file", ".", "a.txt"} << folderPasswordFile;
    // The rows that carry "Secret pass" in an option check two things: the option is refused, and
    // the message names at most the option and never its value, since the test searches both
    // streams for that text.
    QTest::newRow("password as an option") << QStringList{"mix", "--password=Secret pass", "a.txt"}
                                           << "never taken from the command line";
    QTest::newRow("password as a short option")
        << QStringList{"mix", "-pSecret pass", "a.txt"} << "never taken from the command line";
    QTest::newRow("unknown option with a value")
        << QStringList{"mix", "--key=Secret pass", "PASSWORD", "a.txt"} << "unknown option '--key'";
    QTest::newRow("unknown short option with a value")
        << QStringList{"mix", "-kSecret pass", "PASSWORD", "a.txt"} << "unknown option '-k'";
    // Each would delete the input were it taken for --delete.
    QTest::newRow("another option beginning with --d")
        << QStringList{"mix", "--dry-run", "PASSWORD", "a.txt"} << "unknown option '--dry-run'";
    QTest::newRow("--delete with more to its name")
        << QStringList{"mix", "--deleted", "PASSWORD", "a.txt"} << "unknown option '--deleted'";
    QTest::newRow("--delete given a value")
        << QStringList{"mix", "--delete=no", "PASSWORD", "a.txt"}
        << "option '--delete' takes no value";
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    CliFixture cli;
    const QByteArray bytes = contentFor(QStringLiteral("a.txt"), 3000);
    cli.write(QStringLiteral("a.txt"), bytes);
    const CliResult result = cli.run(passwordFileFor(cli, arguments));

    verifyPasswordUnseen(result);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("vantrel-cli: "), result.err.constData());
    QVERIFY2(result.err.contains(error.toUtf8()), result.err.constData());
    // Exactly one line: the error, with no usage text after it.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.endsWith('\n'));
    // Checked in every row, because a usage error must stop the program before it touches a file.
    // For the rows resembling --delete this is the point: a.txt has to survive with its bytes, and
    // no layer may appear beside it.
    QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(cli.read(QStringLiteral("a.txt")), bytes);
}

void TestCli::argumentForms_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PASSWORD" stands for --password-file FILE
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    QTest::newRow("-n with its value joined")
        << QStringList{"mix", "-n3", "PASSWORD", "a.txt"} << "a.txt"
        << "a.txt.MX3";
    QTest::newRow("--passes") << QStringList{"mix", "--passes", "2", "PASSWORD", "a.txt"} << "a.txt"
                              << "a.txt.MX2";
    QTest::newRow("--passes=") << QStringList{"mix", "--passes=2", "PASSWORD", "a.txt"} << "a.txt"
                               << "a.txt.MX2";
    // The bare name "password" is the fixture's own password file, found because the program runs
    // in the fixture's folder. The row spells it out since the joined form cannot be made from the
    // word PASSWORD.
    QTest::newRow("--password-file=")
        << QStringList{"mix", "--password-file=password", "a.txt"} << "a.txt"
        << "a.txt.MX1";
    QTest::newRow("options after the file")
        << QStringList{"unmix", "a.txt.MX2", "-n", "2", "PASSWORD"} << "a.txt.MX2"
        << "a.txt";
    // After "--" the rest are file names, so the password option has to stand before it. The
    // input's name is that of a real option, and the test's last check proves that it was not
    // obeyed.
    QTest::newRow("a name like an option after --")
        << QStringList{"mix", "PASSWORD", "--", "--delete"} << "--delete"
        << "--delete.MX1";
    QTest::newRow("- is a file name") << QStringList{"mix", "PASSWORD", "-"} << "-"
                                      << "-.MX1";
}

void TestCli::argumentForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, output);

    CliFixture cli;
    const QByteArray bytes = contentFor(input, 3000);
    cli.write(input, bytes);
    const CliResult result = cli.run(passwordFileFor(cli, arguments));

    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The output is looked for among the names and the whole list is not compared, because rows
    // with several passes also leave the layers in between: -n3 makes MX1 and MX2 on the way to
    // MX3.
    QVERIFY2(cli.names().contains(output), qPrintable(cli.names().join(u' ')));
    // Nothing was deleted: --delete after -- is a file's name, not the option.
    QCOMPARE(cli.read(input), bytes);
}

void TestCli::pathForms_data()
{
    // How the file and the password file are named: %1 stands for the
    // fixture's folder as Qt writes it, %2 as the system does, %3 for its
    // drive; NAME for the file's name.
    QTest::addColumn<QString>("folder"); // made in the fixture's folder
    QTest::addColumn<QString>("argument");

    QTest::newRow("folder and name") << "in"
                                     << "in/NAME";
    QTest::newRow("absolute path") << "in"
                                   << "%1/in/NAME";
    QTest::newRow("names outside every 8-bit code page") << "Ωμέγα 日本"
                                                         << "Ωμέγα 日本/NAME";
#ifdef Q_OS_WIN
    QTest::newRow("backslashes") << "in"
                                 << "in\\NAME";
    QTest::newRow("drive letter and backslashes") << "in"
                                                  << "%2\\in\\NAME";
    // A drive letter without a separator after it means the current folder of that drive, which is
    // the fixture's folder here. For a root on C: the argument becomes "C:in\\" and the name.
    QTest::newRow("drive letter, then a folder of the current one") << "in"
                                                                    << "%3in\\NAME";
    QTest::newRow("both separators, names outside every 8-bit code page") << "Ωμέγα 日本"
                                                                          << "%2/Ωμέγα 日本\\NAME";
#endif
}

void TestCli::pathForms()
{
    QFETCH(QString, folder);
    QFETCH(QString, argument);

    CliFixture cli;
    QVERIFY(QDir(cli.dir.path()).mkdir(folder));
    const QString root = cli.dir.path();
    // Works on a copy of the row's argument, so it can be used for both the input and the password
    // file. With the root /tmp/x, "%1/in/NAME" and "a.doc" give "/tmp/x/in/a.doc". NAME is
    // replaced last, so that a marker inside a file's name would be left alone.
    const auto named = [&](const QString &name) {
        return QString(argument)
            .replace(QStringLiteral("%1"), root)
            .replace(QStringLiteral("%2"), QDir::toNativeSeparators(root))
            .replace(QStringLiteral("%3"), root.left(2))
            .replace(QStringLiteral("NAME"), name);
    };
    // The letter ł has no place in Windows-1252, so a name passed through that code page on its
    // way would be damaged. The password file's name has it too.
    const QString name = QStringLiteral("ł report.doc");
    const QByteArray bytes = contentFor(name, 25001);
    cli.write(folder + u'/' + name, bytes);
    cli.write(folder + QStringLiteral("/pässwort ł"), secretBytes + '\n');
    const QString input = named(name);
    const CliResult result = cli.run({QStringLiteral("mix"), QStringLiteral("--password-file"),
                                      named(QStringLiteral("pässwort ł")), input});

    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The files named as they were given, and nothing but line feeds.
    const QRegularExpression done(QRegularExpression::escape(input + QStringLiteral(" -> ") +
                                                             input + QStringLiteral(".MX1")) +
                                  QStringLiteral(": DONE in [0-9.e+-]+ seconds!\n"));
    QVERIFY2(done.match(QString::fromUtf8(result.out)).hasMatch(), result.out.constData());
    QVERIFY2(!result.out.contains('\r'), result.out.toHex(' ').constData());
    // The files are read back by their place in the fixture's folder and not by the argument,
    // which proves that the given form led to the right folder and that the output was put beside
    // its input.
    QCOMPARE(cli.read(folder + u'/' + name + QStringLiteral(".MX1")), mixed(bytes, secretBytes));
    QCOMPARE(cli.read(folder + u'/' + name), bytes);
}

void TestCli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");

    const QStringList help{
        "Usage: vantrel-cli mix",  "vantrel-cli unmix",  "--password-file FILE", "Exit status:",
        "  0  every run finished", "  1  a run stopped", "  2  usage error"};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    // Help wins over the command: the row names a file and no password source, yet must end with
    // 0, and the list of names at the end of the test shows that nothing was mixed.
    QTest::newRow("--help after the command") << QStringList{"mix", "a.txt", "--help"} << help;
    // The literals are joined around the version macro at compile time. The line feed at the end
    // pins the version's last character, so a longer version would not match.
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringList{"vantrel-cli " VANTREL_VERSION "\n"};
}

void TestCli::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);

    CliFixture cli;
    cli.write(QStringLiteral("a.txt"), QByteArray("text"));
    const CliResult result = cli.run(arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    for (const QString &part : shown)
        QVERIFY2(result.out.contains(part.toUtf8()), qPrintable(part));
    QCOMPARE(cli.names(), QStringList{QStringLiteral("a.txt")});
}

void TestCli::namesNotUtf8RoundTrip_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("Latin-1 name") << QByteArray("caf\xe9.txt");
    QByteArray high;
    // The counter is an int because an unsigned char could never exceed 0xFF and the loop would
    // not end. It yields 128 bytes, none of them ASCII.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high.append(static_cast<char>(byte));
    QTest::newRow("every byte from 0x80 to 0xFF") << high + ".bin";
    QTest::newRow("invalid sequence between valid UTF-8")
        << QByteArray("r\xc3\xa9sum\xc3\xa9 \xe2\x28\xa1\xf0\x9f\x98 \xe2\x82\xac.doc");
}

void TestCli::namesNotUtf8RoundTrip()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps names in UTF-16: none is bytes that are not UTF-8");
#else
    QFETCH(QByteArray, name);

    CliFixture cli;
    const QByteArray folder = QFile::encodeName(cli.dir.path()) + '/';
    // Declared after cli and therefore destroyed before it, while the fixture's folder is still
    // there.
    const ByteNamedFiles cleanup(folder);
    const QByteArray password = QFile::encodeName(cli.passwordFile);
    // Latin-1 turns each byte into one character, so any name can be passed here without loss. The
    // string only selects the contents and is not used as a file name.
    const QByteArray bytes = contentFor(QString::fromLatin1(name), 25001);
    writeByteNamed(folder + name, bytes);
    const QList<QByteArray> unsetDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

    const QByteArray layer = name + ".MX1";
    // The arguments go over as bytes: a QString, which QProcess takes, cannot carry bytes that are
    // not UTF-8 through unchanged, and the program would be given another name.
    const ByteRun mix = runWithByteArguments(cliProgram.toUtf8(),
                                             {"mix", "--delete", "--password-file", password, name},
                                             folder, unsetDisplay);
    QVERIFY2(mix.exited && mix.exitCode == 0, mix.err.constData());
    QCOMPARE(mix.err, QByteArray());
    // The line names both files with their own bytes.
    QVERIFY2(mix.out.startsWith(name + " -> " + layer + ": DONE in ") && mix.out.endsWith("!\n"),
             mix.out.toHex(' ').constData());
    // With --delete the input is gone and its layer remains. byteNames also lists the password
    // file, which cli.names() leaves out. The order depends on the row, as "caf" sorts before
    // "password" and "r" after it, so the list is sorted and not written in order.
    QList<QByteArray> expected{layer, "password"};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(byteNames(folder), expected);
    QCOMPARE(readByteNamed(folder + layer), mixed(bytes, secretBytes));

    const ByteRun unmix = runWithByteArguments(
        cliProgram.toUtf8(), {"unmix", "--delete", "--password-file", password, layer}, folder,
        unsetDisplay);
    QVERIFY2(unmix.exited && unmix.exitCode == 0, unmix.err.constData());
    QCOMPARE(unmix.err, QByteArray());
    QVERIFY2(unmix.out.startsWith(layer + " -> " + name + ": DONE in "),
             unmix.out.toHex(' ').constData());
    expected = {name, "password"};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(byteNames(folder), expected);
    // Mixing and unmixing must lead back to the first name and the first bytes, so a byte lost
    // from the name in either direction shows up here or in the list above.
    QCOMPARE(readByteNamed(folder + name), bytes);
#endif
}

void TestCli::namesNotUtf8InMessages_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // "PASSWORD" stands for --password-file FILE
    // Only the beginning is given where the system's own words for the error follow. An empty
    // value means that standard error must be empty.
    QTest::addColumn<QByteArray>("errorStart");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("missing input") << QList<QByteArray>{"mix", "PASSWORD", "gone\xe9.txt"}
                                   << QByteArray("gone\xe9.txt: ") << 1;
    QTest::newRow("layer question")
        << QList<QByteArray>{"mix", "--no", "PASSWORD", "caf\xe9.txt.MX1"}
        << QByteArray("caf\xe9.txt.MX1: ALREADY MIXED !\nReMIX could destroy ! Continue ? No "
                      "(answered by --no)\n")
        << 1;
    QTest::newRow("missing password file")
        << QList<QByteArray>{"mix", "--password-file", "nowhere\xe9", "a.txt"}
        << QByteArray("vantrel-cli: cannot open the password file nowhere\xe9: ") << 2;
    QTest::newRow("unknown option") << QList<QByteArray>{"mix", "--\xe9t\xe9", "PASSWORD", "a.txt"}
                                    << QByteArray("vantrel-cli: unknown option '--\xe9t\xe9'") << 2;
    QTest::newRow("password file so named")
        << QList<QByteArray>{"mix", "--password-file", "pass\xe9", "a.txt"} << QByteArray() << 0;
}

void TestCli::namesNotUtf8InMessages()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps names in UTF-16: none is bytes that are not UTF-8");
#else
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, errorStart);
    QFETCH(int, exitCode);

    CliFixture cli;
    const QByteArray folder = QFile::encodeName(cli.dir.path()) + '/';
    const ByteNamedFiles cleanup(folder);
    cli.write(QStringLiteral("a.txt"), QByteArray("text"));
    writeByteNamed(folder + "caf\xe9.txt.MX1", QByteArray("layer"));
    writeByteNamed(folder + "pass\xe9", secretBytes + '\n');
    // The same replacement as in passwordFileFor, done on bytes, since these arguments could not
    // pass through a QStringList unchanged.
    const qsizetype at = arguments.indexOf("PASSWORD");
    if (at >= 0) {
        arguments[at] = QFile::encodeName(cli.passwordFile);
        arguments.insert(at, "--password-file");
    }
    const ByteRun result = runWithByteArguments(cliProgram.toUtf8(), arguments, folder,
                                                {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});

    QVERIFY(result.exited);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.startsWith(errorStart), result.err.toHex(' ').constData());
    // startsWith() is true for an empty beginning whatever the text, so the row that should
    // succeed needs this second comparison.
    if (errorStart.isEmpty())
        QCOMPARE(result.err, QByteArray());
    // EF BF BD is U+FFFD in UTF-8, the character a decoder puts in place of bytes it cannot read.
    // Finding it would mean that a name went through a lossy conversion before it was printed.
    QVERIFY2(!result.err.contains("\xef\xbf\xbd") && !result.out.contains("\xef\xbf\xbd"),
             result.err.constData());
#endif
}

void TestCli::noProgressWhenStandardErrorIsNotATerminal()
{
    CliFixture cli;
    const QByteArray bytes = contentFor(QStringLiteral("a.txt"), 3276799);
    cli.write(QStringLiteral("a.txt"), bytes);
    const CliResult result =
        cli.run(withPassword(cli, {QStringLiteral("mix"), QStringLiteral("-n"), QStringLiteral("2"),
                                   QStringLiteral("a.txt")}));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // One line for the run, not one for each of its two passes.
    QCOMPARE(lines(result.out).size(), 1);
    // Two passes equal two single mixes in a row, so the expected bytes come from feeding the
    // first result of mixed() into it again with the same password.
    QCOMPARE(cli.read(QStringLiteral("a.txt.MX2")), mixed(mixed(bytes, secretBytes), secretBytes));
}

void TestCli::signalLeavesNoPartialOutput()
{
#ifdef Q_OS_WIN
    // QSKIP returns from the test, so the code below is still compiled on Windows but not run
    // there.
    QSKIP("A Windows console program takes no signal from another: tst_cliconsole sends "
          "Ctrl+Break on a console instead");
#endif
    CliFixture cli;
    const QByteArray bytes = contentFor(QStringLiteral("a.txt"), 3276799);
    cli.write(QStringLiteral("a.txt"), bytes);
    // A second file shows that the signal ends the whole list and not just the run at work; its
    // layer must not exist at the end.
    cli.write(QStringLiteral("b.txt"), QByteArray("never reached"));

    // Started by hand and not through cli.run(), which comes back with a finished result: this
    // process has to be signalled while it works.
    QProcess process;
    process.setProgram(cliProgram);
    // With 32767 passes the work cannot be over before the signal comes. There is no --delete, so
    // the finished layers stay on disk and the wait below can see MX3.
    process.setArguments(
        withPassword(cli, {QStringLiteral("mix"), QStringLiteral("-n"), QStringLiteral("32767"),
                           QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    process.setWorkingDirectory(cli.dir.path());
    withoutTerminal(process);
    process.start();
    QVERIFY(process.waitForStarted());
    // Well into the passes, so the signal meets a run at work.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cli.path(QStringLiteral("a.txt.MX3"))), 60000);
    // Sends SIGTERM on Unix, which the program can catch, so it has the chance to tidy up and
    // write its message before it ends.
    process.terminate();
    QVERIFY(process.waitForFinished(60000));

    // QProcess reports CrashExit for a process killed by a signal. The program must therefore die
    // of the signal after its tidying; leaving with an exit code of its own would give NormalExit
    // and fail here.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // Only complete layers: no temporary file, nothing cut short.
    for (const QString &name : cli.names()) {
        if (name == u"b.txt")
            continue;
        // Names from a.txt to a.txt.MX9 pass, and anything else counts as a leftover. MX10 would
        // fail as well, so the signal has to arrive before the tenth layer is complete.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^a\\.txt(\\.MX[1-9])?$")).match(name).hasMatch(),
            qPrintable(name));
        // A layer has as many bytes as its input, so a shorter file under a layer's name would be
        // one cut off in the middle of writing.
        QCOMPARE(QFileInfo(cli.path(name)).size(), bytes.size());
    }
    QCOMPARE(cli.read(QStringLiteral("a.txt")), bytes);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("INTERRUPTED\nTHE RUN WAS STOPPED."), err.constData());
    // The completion line belongs to a finished run, so a run that was stopped must leave standard
    // output empty.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(cli.path(QStringLiteral("b.txt.MX1"))));
}

// The guiless form creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
