// The windows' look on Windows: the system's own faces.
#include "windowlook.h"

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
