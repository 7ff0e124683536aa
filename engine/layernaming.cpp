#include "mixengine.h"
#include "mixsteps.h"

#include <QCoreApplication>

namespace vantrel
{

namespace
{

const QString layerMark = QStringLiteral(".MX");

// The fourth character of ext as a decimal digit; 0 when it is none.
int layerDigit(const RunState &run)
{
    if (run.xlgth < 4)
        return 0;
    const QChar digit = run.extchars.at(4).at(0);
    return digit >= u'0' && digit <= u'9' ? digit.digitValue() : 0;
}

bool isLayerName(const RunState &run)
{
    return run.default_ == layerMark && layerDigit(run) != 0;
}

} // namespace

bool isLayerFileName(const QString &name)
{
    const QString end = name.right(layerMark.size() + 1);
    return end.size() == layerMark.size() + 1 && end.startsWith(layerMark) && end.back() >= u'1' &&
           end.back() <= u'9';
}

void MixSteps::getpath()
{
    run.filename = inputText;
    const qsizetype cut = run.filename.lastIndexOf(files.separator());
    run.pth = run.filename.left(cut + 1);
    run.flame = run.filename.mid(cut + 1);
}

void MixSteps::getnme()
{
    run.mixext = QList<QString>(10);
    for (int n = 1; n <= 9; ++n)
        run.mixext[n] = layerMark + QString::number(n);
    run.cancel = 0;

    const qsizetype dot = run.flame.lastIndexOf(u'.');
    if (dot >= 0) {
        run.ext = run.flame.mid(dot);
        run.fle = run.flame.left(dot);
        run.xlgth = static_cast<qint16>(run.ext.size());
        chkmixed();
    } else {
        run.fle = run.flame;
        run.ext.clear();
        run.xlgth = 0;
    }
    if (run.cancel == 1)
        return;

    run.extchars = QList<QString>(run.xlgth + 1);
    for (qint16 i = 1; i <= run.xlgth; ++i)
        run.extchars[i] = run.ext.at(i - 1);
    run.default_ = run.ext.left(3);

    if (run.mode == mixMode)
        UPNME();
    else
        DOWNNME();
}

void MixSteps::chkmixed()
{
    // ext holds one dot, its first character: it ends in a layer's mark
    // only when it is one of mixext's.
    const bool mixed = isLayerFileName(run.ext);
    std::optional<bool> answer;
    if (mixed && run.mode == mixMode && run.multi == 1) {
        answer = events.ask(
            {QCoreApplication::translate("LayerNaming", "ReMIX could destroy ! Continue ?"),
             QCoreApplication::translate("LayerNaming", "ALREADY MIXED !"), Buttons::YesNo,
             MessageKind::LayerQuestion});
    } else if (!mixed && run.mode == unmixMode && run.multi == 1) {
        answer = events.ask(
            {QCoreApplication::translate("LayerNaming", "UnMIX could destroy ! Continue ?"),
             QCoreApplication::translate("LayerNaming", "FILE NOT MIXED !"), Buttons::YesNo,
             MessageKind::LayerQuestion});
    }
    if (answer)
        run.cancel = *answer ? 0 : 1;
}

void MixSteps::UPNME()
{
    if (isLayerName(run)) {
        int n = layerDigit(run) + 1;
        if (n > 9)
            n = 1;
        run.newname = run.pth + run.fle + run.mixext.at(n);
    } else {
        run.newname = run.pth + run.flame + layerMark + u'1';
    }
}

void MixSteps::DOWNNME()
{
    // Mix only adds or changes the last extension, so only the last ".MX" is
    // its mark: an earlier one (clip.MXF.MX1) belongs to the original name,
    // and cutting there would write over an unrelated file. A name without
    // any mark is kept whole, so it gains ".MX1" below instead of being
    // reduced to nothing.
    const qsizetype mark = run.flame.lastIndexOf(layerMark);
    if (mark >= 0)
        run.flame.truncate(mark);

    if (isLayerName(run)) {
        const int n = layerDigit(run) - 1;
        if (n < 1)
            run.newname = run.pth + run.flame;
        else
            run.newname = run.pth + run.flame + run.mixext.at(n);
    } else {
        run.newname = run.pth + run.flame + layerMark + u'1';
    }
}

} // namespace vantrel
