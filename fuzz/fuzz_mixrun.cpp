// Whole runs on real files in a temporary folder: a Mix of a small file (the
// byte walk) or of one above 10,000 bytes (the piece walk) with a password
// from the input, any UTF-16 at all, short or written out again into a long
// key, one to three passes, Auto delete and Flush on or off; then an UnMix of
// its last layer with the same password and options. A run reports DONE
// exactly when the password can be a key, each layer holds the shift of the
// one before, the folder holds just the files the options leave, and the
// UnMix gives back the original bytes.
#include "fuzzinput.h"

#include "tests/enginefixture.h"

using namespace vantrel;
using namespace vantrel::fuzzing;
using vantrel::testing::RunFixture;

namespace
{

QStringList namesIn(const RunFixture &fixture, const QString &folder)
{
    return QDir(fixture.path(folder))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The boxes a run starts with besides the input and the password.
struct Options {
    int passes = 1;
    bool autoDelete = false;
    bool flush = false; // deletes the layers between the first input and the last output
};

// What a folder holds after a finished run from a plain name to its top layer,
// or back: the run's input, every layer between and its output; Auto delete
// leaves only the output, Flush only the input and the output.
QStringList namesAfter(const Options &options, bool towardsLayers)
{
    const QString plain = QStringLiteral("x.doc");
    const QString top = plain + QStringLiteral(".MX") + QString::number(options.passes);
    if (options.autoDelete)
        return {towardsLayers ? top : plain};
    if (options.flush)
        return {plain, top};
    QStringList names{plain};
    for (int layer = 1; layer <= options.passes; ++layer)
        names.append(plain + QStringLiteral(".MX") + QString::number(layer));
    return names;
}

// Runs with the boxes filled in and returns the titles of the boxes shown.
QStringList runWith(RunFixture &fixture, const QString &input, const QString &password, int mode,
                    const Options &options)
{
    fixture.ui.messages.clear();
    fixture.ask(input, password, mode, QString::number(options.passes), options.autoDelete,
                options.flush);
    fixture.run();
    FUZZ_CHECK(fixture.ui.unansweredQuestions == 0);
    return fixture.ui.titles();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t shape = input.byte();
    const bool aboveOnePiece = shape & 1;
    const Options options{1 + (shape >> 1) % 3, (shape & 8) != 0, (shape & 32) != 0};
    const int passes = options.passes;
    const quint16 sizeChoice = input.word();
    const qsizetype fileSize =
        aboveOnePiece ? pieceSize + 1 + sizeChoice % 25000 : sizeChoice % (pieceSize + 1);
    QString password = input.utf16(input.byte() % 33);
    // The piece walk takes a key of 256 characters or more another way.
    const bool longKey = shape & 16;
    while (longKey && !password.isEmpty() && password.size() < 300)
        password += password;
    const QByteArray pattern = input.rest();

    QByteArray original(fileSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < fileSize; ++i)
        original[i] = pattern.isEmpty() ? static_cast<char>(i % 256) : pattern[i % pattern.size()];

    RunFixture fixture;
    FUZZ_CHECK(QDir(fixture.dir.path()).mkdir(QStringLiteral("mixed")));
    FUZZ_CHECK(QDir(fixture.dir.path()).mkdir(QStringLiteral("unmixed")));
    fixture.write(QStringLiteral("mixed/x.doc"), original);

    const QStringList mixTitles =
        runWith(fixture, QStringLiteral("mixed/x.doc"), password, mixMode, options);
    const std::optional<QByteArray> key = singleByteText(password);
    const bool usable = !password.isEmpty() && key;
    if (!usable) {
        FUZZ_CHECK_EQUAL(mixTitles, QStringList{password.isEmpty() ? QStringLiteral("NEED PASS")
                                                                   : QStringLiteral("BAD PASS !")});
        FUZZ_CHECK_EQUAL(namesIn(fixture, QStringLiteral("mixed")), QStringList{"x.doc"});
        FUZZ_CHECK(fixture.read(QStringLiteral("mixed/x.doc")) == original);
        return 0;
    }
    FUZZ_CHECK_EQUAL(mixTitles, QStringList{"DONE !"});
    FUZZ_CHECK_EQUAL(namesIn(fixture, QStringLiteral("mixed")), namesAfter(options, true));
    if (!options.autoDelete)
        FUZZ_CHECK(fixture.read(QStringLiteral("mixed/x.doc")) == original);
    QByteArray layer = original;
    for (int pass = 1; pass <= passes; ++pass) {
        layer = vantrel::testing::mixed(layer, *key);
        const QString layerName = QStringLiteral("mixed/x.doc.MX") + QString::number(pass);
        if (pass == passes || !(options.autoDelete || options.flush))
            FUZZ_CHECK(fixture.read(layerName) == layer);
    }

    // The last layer alone in a folder of its own, so the UnMix cannot meet
    // the original there.
    const QString topLayer = QStringLiteral("x.doc.MX") + QString::number(passes);
    FUZZ_CHECK(QFile::rename(fixture.path(QStringLiteral("mixed/") + topLayer),
                             fixture.path(QStringLiteral("unmixed/") + topLayer)));
    const QStringList unmixTitles =
        runWith(fixture, QStringLiteral("unmixed/") + topLayer, password, unmixMode, options);
    FUZZ_CHECK_EQUAL(unmixTitles, QStringList{"DONE !"});
    FUZZ_CHECK_EQUAL(namesIn(fixture, QStringLiteral("unmixed")), namesAfter(options, false));
    FUZZ_CHECK(fixture.read(QStringLiteral("unmixed/x.doc")) == original);
    return 0;
}
