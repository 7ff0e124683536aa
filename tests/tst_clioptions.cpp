// vantrel-cli's command line read in the test's own process: what each form
// of each option sets, and the usage error of each mistake, without a
// program started for every row (the suite tst_cli runs the real program).
#include "cli/options.h"

#include <QTest>

using namespace vantrel;
using namespace vantrel::cli;

// Each test hands an argument list, without the program's own name, straight to parseArguments and
// compares the ParsedArguments that comes back: its options, its error text, or both. The tests
// come in pairs: Qt Test first calls the function ending in _data to fill a table, then runs its
// partner once for each row, which fetches the columns by name. An empty error means the line was
// accepted. One pair covers accepted lines, one covers refused lines, and one covers help and
// version, which end the reading early. The rows share no state, so their order does not matter.
class TestCliOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two functions by name alone, so renaming one without the other leaves the
    // test without its rows.
    void settingsTaken_data();
    void settingsTaken();
    void mistakesRefused_data();
    void mistakesRefused();
    void helpAndVersionStopReading_data();
    void helpAndVersionStopReading();
};

void TestCliOptions::settingsTaken_data()
{
    // The column names and types must match the QFETCH calls in settingsTaken(), and each row must
    // stream its values in the order the columns are added.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Direction>("direction");
    // Text, not a number: "2.5" and " 4 passes" must come through parsing unchanged.
    QTest::addColumn<QString>("passCount");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<int>("answer"); // -1 ask, 0 No, 1 Yes
    // A null string in a row stands for the option not being given.
    QTest::addColumn<QString>("passwordFile");
    QTest::addColumn<QStringList>("files");

    const int ask = -1, no = 0, yes = 1;
    QTest::newRow("nothing but the command and a file")
        << QStringList{"mix", "a"} << Direction::Mix << "1" << false << ask << QString()
        << QStringList{"a"};
    QTest::newRow("unmix keeps its direction")
        << QStringList{"unmix", "a.MX1"} << Direction::UnMix << "1" << false << ask << QString()
        << QStringList{"a.MX1"};
    QTest::newRow("pass count after -n") << QStringList{"mix", "-n", "3", "a"} << Direction::Mix
                                         << "3" << false << ask << QString() << QStringList{"a"};
    QTest::newRow("pass count joined to -n")
        << QStringList{"mix", "-n2.5", "a"} << Direction::Mix << "2.5" << false << ask << QString()
        << QStringList{"a"};
    QTest::newRow("pass count after --passes=")
        << QStringList{"mix", "--passes=9", "a"} << Direction::Mix << "9" << false << ask
        << QString() << QStringList{"a"};
    QTest::newRow("pass count kept as text, as the box keeps it")
        << QStringList{"mix", "--passes", " 4 passes", "a"} << Direction::Mix << " 4 passes"
        << false << ask << QString() << QStringList{"a"};
    // An option may follow the files: "--delete" is still read as an option here, and files holds
    // only "a" and "b", in the order given.
    QTest::newRow("delete after the files")
        << QStringList{"mix", "a", "b", "--delete"} << Direction::Mix << "1" << true << ask
        << QString() << QStringList{"a", "b"};
    QTest::newRow("yes answers the questions")
        << QStringList{"mix", "--yes", "a"} << Direction::Mix << "1" << false << yes << QString()
        << QStringList{"a"};
    QTest::newRow("no answers the questions")
        << QStringList{"unmix", "--no", "a"} << Direction::UnMix << "1" << false << no << QString()
        << QStringList{"a"};
    // The "-" is taken as the option's value, so it does not show up among the files.
    QTest::newRow("password file after its option")
        << QStringList{"mix", "--password-file", "-", "a"} << Direction::Mix << "1" << false << ask
        << "-" << QStringList{"a"};
    QTest::newRow("password file joined by =")
        << QStringList{"mix", "--password-file=key.txt", "a"} << Direction::Mix << "1" << false
        << ask << "key.txt" << QStringList{"a"};
    QTest::newRow("a lone dash is a file") << QStringList{"mix", "-", "a"} << Direction::Mix << "1"
                                           << false << ask << QString() << QStringList{"-", "a"};
    // After "--" each argument is a file name, so autoDelete stays false and the pass count stays
    // "1". The "--" itself is not kept in files.
    QTest::newRow("names like options after --")
        << QStringList{"mix", "--", "--delete", "-n"} << Direction::Mix << "1" << false << ask
        << QString() << QStringList{"--delete", "-n"};
}

void TestCliOptions::settingsTaken()
{
    QFETCH(QStringList, arguments);
    QFETCH(Direction, direction);
    QFETCH(QString, passCount);
    QFETCH(bool, autoDelete);
    QFETCH(int, answer);
    QFETCH(QString, passwordFile);
    QFETCH(QStringList, files);

    const ParsedArguments parsed = parseArguments(arguments);
    // Checked first, because a failed QCOMPARE leaves the function: a row wrongly refused then
    // shows the parser's message instead of a mismatch in some setting.
    QCOMPARE(parsed.error, QString());
    const Options &options = parsed.options;
    QCOMPARE(options.action, Options::Action::Run);
    QCOMPARE(options.run.direction, direction);
    QCOMPARE(options.run.passCount, passCount);
    QCOMPARE(options.run.autoDelete, autoDelete);
    // The column's int maps onto an optional bool: -1 expects no value, 0 expects a value of
    // false, 1 a value of true.
    QCOMPARE(options.answer.has_value(), answer != -1);
    // A row that expects no answer has nothing to dereference, so the value is compared only when
    // there is one.
    if (options.answer)
        QCOMPARE(*options.answer, answer == 1);
    // Turns an option not given into the null string that the rows use for it.
    QCOMPARE(options.passwordFile.value_or(QString()), passwordFile);
    QCOMPARE(options.files, files);
}

void TestCliOptions::mistakesRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Even an empty list must give an error of its own, with no first argument to look at.
    QTest::newRow("no command") << QStringList{} << "no command given: use mix or unmix";
    QTest::newRow("unknown command")
        << QStringList{"encrypt", "a"} << "unknown command 'encrypt': use mix or unmix";
    QTest::newRow("option before the command")
        << QStringList{"--fast", "mix", "a"}
        << "unknown option '--fast' before the command (mix or unmix)";
    QTest::newRow("no file") << QStringList{"mix", "--delete"} << "no FILE given";
    // The file "a" is already given, so the error can come only from the option that ends the line
    // without its value.
    QTest::newRow("value missing after -n")
        << QStringList{"mix", "a", "-n"} << "option '-n' needs a value";
    QTest::newRow("value missing after --password-file")
        << QStringList{"mix", "a", "--password-file"} << "option '--password-file' needs a value";
    QTest::newRow("yes and no together")
        << QStringList{"mix", "--yes", "--no", "a"} << "--yes and --no cannot be given together";
    // Shared by the long and the short form below. The expected text is fixed, so the "pw" typed
    // in either row must not appear in it.
    const QString neverOnTheLine = "the password is never taken from the command line "
                                   "(others can see it there): use --password-file";
    QTest::newRow("password given as --password=")
        << QStringList{"mix", "--password=pw", "a"} << neverOnTheLine;
    QTest::newRow("password given as -p") << QStringList{"mix", "-ppw", "a"} << neverOnTheLine;
    // The value could be a password typed in the wrong place: never repeated.
    QTest::newRow("unknown long option's value shown")
        << QStringList{"mix", "--key=Secret pass", "a"} << "unknown option '--key'";
    QTest::newRow("unknown short option's value shown")
        << QStringList{"mix", "-kSecret", "a"} << "unknown option '-k'";

    // An option is matched by its whole name: neither a shortened nor a
    // longer one is taken for it (--dry-run must not delete the input).
    for (const char *wrong : {"--dry-run", "--deleted", "--del", "--d", "--yess", "--n", "--helpme",
                              "--passesx", "--pass", "--password-files"})
        QTest::addRow("no option named %s", wrong)
            << QStringList{"mix", wrong, "a"} << QStringLiteral("unknown option '%1'").arg(wrong);
    // The error names only the part before the "=", so "3" is left out.
    QTest::newRow("a shortened option with a value")
        << QStringList{"mix", "--pass=3", "a"} << "unknown option '--pass'";
    // The command too is matched whole: "mixed" begins with "mix" but is not taken for it.
    QTest::newRow("a longer command")
        << QStringList{"mixed", "a"} << "unknown command 'mixed': use mix or unmix";
    QTest::newRow("a longer option before the command")
        << QStringList{"--versions"}
        << "unknown option '--versions' before the command (mix or unmix)";
    // A value joined to a flag is refused, not dropped: --delete=no would
    // otherwise delete.
    const struct {
        // The argument as typed, with its "=".
        const char *argument;
        // The name the error must show, without the "=" and what follows it.
        const char *flag;
    } valuesOnFlags[] = {{"--delete=no", "--delete"},
                         {"--delete=", "--delete"},
                         {"--yes=no", "--yes"},
                         {"--no=yes", "--no"},
                         {"--help=all", "--help"}};
    // "--delete=" is among these: an "=" with nothing after it still counts as a value given.
    for (const auto &each : valuesOnFlags)
        QTest::addRow("flag given a value: %s", each.argument)
            << QStringList{"mix", each.argument, "a"}
            << QStringLiteral("option '%1' takes no value").arg(each.flag);
    // There is no command in this list, yet the error is about the flag's value and not about the
    // missing command.
    QTest::newRow("--help given a value before the command")
        << QStringList{"--help=all"} << "option '--help' takes no value";
    QTest::newRow("--version given a value before the command")
        << QStringList{"--version=2"} << "option '--version' takes no value";
}

void TestCliOptions::mistakesRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // The whole text is compared, so a change of wording in the parser's messages needs the same
    // change in the rows. The options of a refused line are not looked at.
    QCOMPARE(parseArguments(arguments).error, error);
}

void TestCliOptions::helpAndVersionStopReading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Options::Action>("action");

    // Neither a command nor a file is given, which would be an error without the help option.
    QTest::newRow("help for a command") << QStringList{"--help"} << Options::Action::Help;
    QTest::newRow("short help") << QStringList{"-h"} << Options::Action::Help;
    QTest::newRow("version") << QStringList{"--version"} << Options::Action::Version;
    // Whatever follows help is not read: no error for a missing file.
    QTest::newRow("help among the options")
        << QStringList{"mix", "--help", "--fast"} << Options::Action::Help;
}

void TestCliOptions::helpAndVersionStopReading()
{
    QFETCH(QStringList, arguments);
    QFETCH(Options::Action, action);
    const ParsedArguments parsed = parseArguments(arguments);
    QCOMPARE(parsed.options.action, action);
    // In the last row this also shows that "--fast" after "--help" raises no unknown option error.
    QCOMPARE(parsed.error, QString());
}

// Supplies main() with a QCoreApplication, so the test needs no display. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
