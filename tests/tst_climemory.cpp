// vantrel-cli leaves no copy of the password in its memory when it exits: a
// scanner preloaded into the real program counts the copies left in the
// heap, the stacks and the libraries' data, once as the libraries shut down
// and once more after all of them, the vector registers then included, for
// passwords of every length, read from each place the program takes one from.
#include "clifixture.h"
#include "memoryscan/memoryscan.h"

#include <QElapsedTimer>

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

enum class Source { File, StandardInput, Terminal };
enum class Encoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

QByteArray encoded(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    if (encoding == Encoding::Utf8WithMark)
        return "\xef\xbb\xbf" + text.toUtf8();
    const bool big = encoding == Encoding::Utf16BigEndian;
    QByteArray bytes = big ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar unit : text) {
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xff);
        bytes.append(big ? high : low).append(big ? low : high);
    }
    return bytes;
}

// Windows-1252 characters that take two bytes in UTF-8 (Latin-1's upper half,
// and a few of the page's own codes) or three (most of the page's own codes,
// the euro sign among them).
const QString multiByteCharacters =
    QStringLiteral("éüßñøÆÐþ¿«»±µ§ÿ\u00a0ƒŠšŒœŽžŸˆ˜€‚„…†‡‰‹›‘’“”•–—™");

// A password of length characters, the same at every run: ASCII only, or
// about a third of it characters that take more bytes.
QString passwordOf(int length, bool multiByte)
{
    std::minstd_rand random(static_cast<unsigned>(length) * 2 + (multiByte ? 1 : 0));
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        const unsigned pick = random();
        if (multiByte && pick % 3 == 0)
            text.append(multiByteCharacters.at((pick / 3) % multiByteCharacters.size()));
        else
            text.append(QChar(u' ' + (pick / 3) % 95)); // ' ' to '~'
    }
    return text;
}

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

// A copy is six characters in a row of one of the password's forms: a freed
// block keeps all but the allocator's first bytes of what it held. A form
// shorter than that is looked for whole, when its bytes are still too many to
// turn up in memory by chance; shorter still, it is not looked for.
constexpr int fragmentCharacters = 6;
constexpr int fewestDistinctiveBytes = 6;

struct Searched {
    const char *name;
    QByteArray bytes;
    int fragment; // bytes in a row that count as a copy
};

QList<Searched> searchedForms(const QString &password)
{
    // A character the code page lacks ends the key the check makes.
    qsizetype usable = 0;
    while (usable < password.size() && windows1252Code(password.at(usable).unicode()))
        ++usable;
    const QByteArray key = singleByteText(password.left(usable)).value();
    const QList<Searched> all{{"UTF-16LE", utf16le(password), 2 * fragmentCharacters},
                              {"UTF-8", password.toUtf8(), fragmentCharacters},
                              {"Windows-1252", key, fragmentCharacters},
                              {"16-bit Windows-1252 codes", codes16(key), 2 * fragmentCharacters}};
    QList<Searched> searched;
    for (Searched form : all) {
        form.fragment = std::min<int>(form.fragment, form.bytes.size());
        if (form.fragment >= fewestDistinctiveBytes)
            searched.append(form);
    }
    return searched;
}

// The searched texts as the scanner takes them, never in the clear.
QByteArray scannerTexts(const QList<Searched> &forms)
{
    QByteArrayList items;
    for (const Searched &form : forms) {
        QByteArray masked = form.bytes;
        for (char &byte : masked)
            byte = static_cast<char>(byte ^ MEMORYSCAN_MASK);
        items.append(QByteArray::number(form.fragment) + ':' + masked.toHex());
    }
    return items.join(',');
}

struct Ran {
    int exitCode = -1;
    QByteArray err; // with a terminal, all it showed
};

// Runs the program with a pseudo-terminal as its controlling terminal and
// standard streams, and types the password at both prompts.
Ran runOnTerminal(const QString &folder, const QStringList &arguments,
                  const QProcessEnvironment &environment, const QByteArray &typed)
{
    QByteArrayList words{QFile::encodeName(cliProgram)};
    for (const QString &argument : arguments)
        words.append(QFile::encodeName(argument));
    QByteArrayList variables;
    for (const QString &variable : environment.toStringList())
        variables.append(variable.toLocal8Bit());
    // Made before the fork: the child only calls what is safe after one.
    std::vector<char *> argv, envp;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);

    Ran ran;
    int master = -1;
    int terminal = -1;
    if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0)
        return ran;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::ioctl(terminal, TIOCSCTTY, 0);
        for (int stream : {0, 1, 2})
            ::dup2(terminal, stream);
        ::close(master);
        ::close(terminal);
        if (::chdir(where.constData()) != 0)
            ::_exit(127);
        ::execve(argv.front(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(terminal);
    // Typed only once the prompt shows: the program flushes what was typed
    // before it turns the echo off.
    QByteArrayList prompts{"Enter password: ", "Verify password: "};
    qsizetype seen = 0;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    bool ended = false;
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0)
                ran.err.append(buffer, got);
            else if (ended || (got < 0 && errno != EINTR && errno != EAGAIN))
                break; // EIO: the program and all it started have let go of the terminal
        } else if (ended) {
            break;
        }
        if (!prompts.isEmpty()) {
            const qsizetype found = ran.err.indexOf(prompts.first(), seen);
            if (found >= 0) {
                seen = found + prompts.first().size();
                prompts.removeFirst();
                [[maybe_unused]] const ssize_t written =
                    ::write(master, typed.constData(), typed.size());
            }
        }
        if (!ended && ::waitpid(child, &status, WNOHANG) == child)
            ended = true;
        if (timer.elapsed() > 60000)
            break;
    }
    // The terminal let go of before the end: the program has ended, or will.
    while (!ended && timer.elapsed() < 60000) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            ::usleep(10000);
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(master);
    ran.exitCode = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

Ran runAsProcess(const QString &folder, const QStringList &arguments,
                 const QProcessEnvironment &environment, const QByteArray *input)
{
    QProcess process;
    process.setProgram(cliProgram);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    withoutTerminal(process);
    process.start();
    Ran ran;
    if (!process.waitForStarted())
        return ran;
    if (input)
        process.write(*input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return ran;
    ran.err = process.readAllStandardError();
    ran.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return ran;
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Encoding)

class TestCliMemory : public QObject
{
    Q_OBJECT

private slots:
    void noPasswordLeftAtExit_data();
    void noPasswordLeftAtExit();
};

void TestCliMemory::noPasswordLeftAtExit_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QByteArray>("refusal"); // the message of a refused password, or none
    QTest::addColumn<Encoding>("encoding");  // the password line's

    // One character is any byte of memory, and is looked for in none of its
    // forms: those rows run the same reading, conversions and clearing as
    // the longer ones, whose copies are counted.
    const int lengths[] = {1, 23, 69, 138, 460, 4096, 32767};
    const struct {
        Source source;
        const char *name;
        const char *passes;
        int longest; // a terminal's line holds at most 4095 bytes
    } sources[] = {{Source::File, "password file", "1", 32767},
                   {Source::StandardInput, "standard input, two passes", "2", 32767},
                   {Source::Terminal, "terminal", "1", 460}};
    for (const auto &from : sources)
        for (const bool multiByte : {false, true})
            for (const int length : lengths)
                if (length <= from.longest)
                    QTest::addRow("%s, %d %s characters", from.name, length,
                                  multiByte ? "multi-byte" : "ASCII")
                        << from.source << passwordOf(length, multiByte) << from.passes
                        << QByteArray() << Encoding::Utf8;
    // A line the program turns into UTF-8 as it reads it, or moves down
    // over its mark.
    for (const auto &[encoding, name] :
         {std::pair{Encoding::Utf8WithMark, "UTF-8 with its mark"},
          std::pair{Encoding::Utf16LittleEndian, "UTF-16 little-endian"},
          std::pair{Encoding::Utf16BigEndian, "UTF-16 big-endian"}})
        for (const int length : {460, 32767})
            QTest::addRow("password file in %s, %d multi-byte characters", name, length)
                << Source::File << passwordOf(length, true) << QStringLiteral("1") << QByteArray()
                << encoding;

    // The check refuses them, and the run never makes a key of its own: the
    // check's own copies are all there is.
    for (const auto &from : {sources[0], sources[1]}) {
        QTest::addRow("%s, refused as too long: 100,000 ASCII characters", from.name)
            << from.source << passwordOf(100000, false) << from.passes
            << QByteArray("THE PASSWORD IS TOO LONG") << Encoding::Utf8;
        QTest::addRow("%s, refused as too long: 100 KB of multi-byte characters", from.name)
            << from.source << passwordOf(68000, true) << from.passes
            << QByteArray("THE PASSWORD IS TOO LONG") << Encoding::Utf8;
        QTest::addRow("%s, refused for a character the code page lacks, at its end", from.name)
            << from.source << passwordOf(4096, true) + QChar(0x0151) << from.passes
            << QByteArray("THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED") << Encoding::Utf8;
    }
}

void TestCliMemory::noPasswordLeftAtExit()
{
    QFETCH(Source, source);
    QFETCH(QString, password);
    QFETCH(QString, passes);
    QFETCH(QByteArray, refusal);
    QFETCH(Encoding, encoding);

    const QByteArray line = encoded(password + u'\n', encoding);
    CliFixture cli(line);
    const QStringList files{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                            QStringLiteral("c.txt")};
    for (const QString &name : files)
        cli.write(name, everyByte(30000));
    const QList<Searched> forms = searchedForms(password);
    if (password.size() >= fragmentCharacters)
        QCOMPARE(forms.size(), 4);
    // In a file: the environment takes at most 128 KiB for one variable.
    const QString textsPath = cli.write(QStringLiteral("scan-texts"), scannerTexts(forms));
    const QString atShutdown = cli.path(QStringLiteral("scan"));
    const QString atEnd = cli.path(QStringLiteral("final-scan"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MEMORYSCAN_LIBRARY));
    environment.remove(QStringLiteral(MEMORYSCAN_TEXTS));
    environment.insert(QStringLiteral(MEMORYSCAN_TEXTS_FILE), textsPath);
    environment.insert(QStringLiteral(MEMORYSCAN_REPORT), atShutdown);
    environment.insert(QStringLiteral(MEMORYSCAN_FINAL_REPORT), atEnd);
    QStringList arguments{QStringLiteral("mix"), QStringLiteral("-n"), passes};
    if (source != Source::Terminal)
        arguments += {QStringLiteral("--password-file"),
                      source == Source::StandardInput ? QStringLiteral("-") : cli.passwordFile};
    arguments += files;

    const Ran ran = source == Source::Terminal
                        ? runOnTerminal(cli.dir.path(), arguments, environment, line)
                        : runAsProcess(cli.dir.path(), arguments, environment,
                                       source == Source::StandardInput ? &line : nullptr);
    if (!refusal.isEmpty()) {
        QCOMPARE(ran.exitCode, 1);
        QCOMPARE(ran.err.count(refusal), files.size());
    } else {
        if (source != Source::Terminal)
            QCOMPARE(ran.err, QByteArray());
        QVERIFY2(ran.exitCode == 0, ran.err.constData());
        const QByteArray key = singleByteText(password).value();
        QByteArray expected = everyByte(30000);
        for (int pass = 0; pass < passes.toInt(); ++pass)
            expected = mixed(expected, key);
        for (const QString &name : files)
            QCOMPARE(cli.read(name + QStringLiteral(".MX") + passes), expected);
    }
    if (forms.isEmpty())
        return;

    for (const QString &reportPath : {atShutdown, atEnd}) {
        const QList<QByteArray> counts = readFixtureFile(reportPath).trimmed().split(' ');
        QVERIFY2(counts.size() == forms.size() + 1, "the scanner wrote no counts");
        QString found;
        for (qsizetype i = 0; i < forms.size(); ++i)
            found += QStringLiteral(" %1 in %2;")
                         .arg(QString::fromLatin1(counts.at(i + 1)),
                              QString::fromLatin1(forms.at(i).name));
        QVERIFY2(counts.first() == "0",
                 qPrintable((reportPath == atEnd ? QStringLiteral("copies left at the very end:")
                                                 : QStringLiteral("copies left at exit:")) +
                            found));
    }
}

QTEST_GUILESS_MAIN(TestCliMemory)
#include "tst_climemory.moc"
