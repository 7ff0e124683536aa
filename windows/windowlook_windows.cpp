// The windows' look on Windows: the system's own faces.
#include "windowlook.h"

#include <QFontDatabase>
#include <QStringList>

namespace vantrel
{

QFont captionFont()
{
    // The captions were sized for MS Sans Serif at 8 points on a 96 dpi
    // screen: 11 pixels. Every Windows since 2000 has its outline twin,
    // drawn to the same measures, which scales with the screen where the old
    // bitmap face cannot; the old face's name comes second, for a system
    // that has an outline face of that name only (as Wine has). Tahoma, the
    // newer dialog face, is too wide for the captions.
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the geometry is in pixels too, and Qt scales both
    // alike for a screen set to more than 96 dpi.
    font.setPixelSize(11);
    return font;
}

bool designedFacePresent()
{
    // An outline face only: Qt gives the old bitmap face at its own sizes,
    // and where neither is there it falls back to a face of its choosing
    // (under Wine without Windows' fonts, a serif one), wider than the
    // captions were sized for.
    for (const QString &family : captionFont().families())
        if (QFontDatabase::isSmoothlyScalable(family))
            return true;
    return false;
}

QStringList standInFaces()
{
    // Faces drawn to Helvetica's measures first, the nearest to MS Sans
    // Serif's, each under the name one system or another gives it; then the
    // narrow ones, for the captions that do not fit those.
    return {QStringLiteral("Arial"),
            QStringLiteral("Liberation Sans"),
            QStringLiteral("Nimbus Sans"),
            QStringLiteral("Arial Narrow"),
            QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("Nimbus Sans Narrow"),
            QStringLiteral("DejaVu Sans Condensed")};
}

bool iconReadableOnThread()
{
    // The first picture read loads Qt's image plugins, whose file names Qt
    // matches with its pattern matcher. The matcher keeps a stack for each
    // thread, and freeing it as a thread of the program's ends crashes the
    // program under MinGW's runtime. The icon is read on the calling thread
    // instead, in the few milliseconds it takes.
    return false;
}

} // namespace vantrel
