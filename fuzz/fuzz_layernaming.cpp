// The layer naming on any path, lone surrogates included, through the engine
// and a scripted user who answers its questions. No output name is its input,
// every output stays in the input's folder, the questions come exactly where
// the request does not fit the name, and Mix and UnMix undo each other on
// layer names.
#include "fuzzinput.h"

#include "tests/enginefixture.h"

using namespace vantrel;
using namespace vantrel::fuzzing;
using vantrel::testing::ScriptedClock;
using vantrel::testing::ScriptedHost;

namespace
{

const QString layerMark = QStringLiteral(".MX");

struct Naming {
    ScriptedHost ui;
    ScriptedClock clock;
    DiskFiles disk;
    MixSteps engine{ui, disk, clock};

    // One pass's naming, as a run does it.
    void name(const QString &path, int mode, qint16 passes, int answer)
    {
        ui.messages.clear();
        ui.answers = {answer};
        engine.prepare({.input = path, .direction = vantrel::testing::directionOf(mode)});
        RunState &run = engine.state();
        run.multi = passes;
        engine.getpath();
        engine.getnme();

        FUZZ_CHECK(run.filename == path);
        FUZZ_CHECK(run.pth + run.flame == path || mode == unmixMode);
        const QString question =
            questionFor(path.mid(path.lastIndexOf(disk.separator()) + 1), mode, passes);
        FUZZ_CHECK_EQUAL(ui.titles(), question.isEmpty() ? QStringList() : QStringList{question});
        FUZZ_CHECK(run.cancel == (!question.isEmpty() && answer == answerNo ? 1 : 0));
        if (run.cancel == 1)
            return;
        FUZZ_CHECK(run.newname != path);
        FUZZ_CHECK(run.newname.startsWith(run.pth));
        FUZZ_CHECK(!run.newname.mid(run.pth.size()).contains(disk.separator()));
    }

    // The title of the question a naming must ask, empty for none: only with
    // a pass count of 1, for a Mix of a name whose last extension is a layer
    // extension or an UnMix of a name with any other extension.
    static QString questionFor(const QString &fileName, int mode, qint16 passes)
    {
        const qsizetype dot = fileName.lastIndexOf(u'.');
        if (passes != 1 || dot < 0)
            return {};
        const QString ext = fileName.mid(dot);
        const bool mixed = ext.size() == 4 && ext.startsWith(layerMark) && ext.back() >= u'1' &&
                           ext.back() <= u'9';
        if (mode == mixMode)
            return mixed ? QStringLiteral("ALREADY MIXED !") : QString();
        return mixed ? QString() : QStringLiteral("FILE NOT MIXED !");
    }
};

// The layer digit when the name's last extension is a layer extension
// ("report.doc.MX3" and "clip.MXF.MX3" give 3); 0 for a name that is not a
// layer name, whatever marks it holds before its last extension; -1 for a
// layer name whose extension Mix replaces with a shorter one ("data.MX12").
int layerOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || fileName.mid(dot, 3) != layerMark || fileName.size() < dot + 4)
        return 0;
    const QChar digit = fileName.at(dot + 3);
    if (digit < u'1' || digit > u'9')
        return 0;
    return fileName.size() == dot + 4 ? digit.digitValue() : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int firstMode = input.byte() % 2 == 0 ? mixMode : unmixMode;
    const auto anyPasses = static_cast<qint16>(input.word());
    const int answer = input.byte() % 2 == 0 ? answerYes : answerNo;
    const int passes = 1 + input.byte() % 9;
    const QString path = input.restAsUtf16();

    Naming naming;
    // Any pass count and answer: the checks of one naming.
    naming.name(path, firstMode, anyPasses, answer);

    // A run of passes one way and as many back gives the first name again
    // wherever the layers stay within 0 (the plain name) and 9, and an UnMix
    // down to the plain name leaves one that Mix does not take for a layer.
    const RunState &run = naming.engine.state();
    const QString fileName = run.filename.mid(run.pth.size());
    const int layer = layerOf(fileName);
    const int lastLayer = firstMode == mixMode ? layer + passes : layer - passes;
    const bool plainStaysPlain =
        firstMode == mixMode || lastLayer > 0 || layerOf(fileName.left(fileName.size() - 4)) == 0;
    const bool undoable = layer >= 0 && lastLayer >= 0 && lastLayer <= 9 && plainStaysPlain;
    QString name = path;
    for (int pass = 1; pass <= passes; ++pass) {
        naming.name(name, firstMode, static_cast<qint16>(passes), answerYes);
        name = naming.engine.state().newname;
    }
    for (int pass = 1; pass <= passes; ++pass) {
        naming.name(name, mixMode + unmixMode - firstMode, static_cast<qint16>(passes), answerYes);
        name = naming.engine.state().newname;
    }
    if (undoable)
        FUZZ_CHECK(name == path);
    return 0;
}
