#include "windowlook.h"

#include <QStringList>

namespace vantrel
{

QFont captionFont()
{
    // The captions were sized for MS Sans Serif at 8 points on a 96 dpi
    // screen: 11 pixels. Every Windows since 2000 has its outline twin,
    // which scales with the screen where the old bitmap face cannot; Tahoma,
    // which took its place in the system's dialogs, where neither is.
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("Tahoma")});
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the geometry is in pixels too, and Qt scales both
    // alike for a screen set to more than 96 dpi.
    font.setPixelSize(11);
    return font;
}

} // namespace vantrel
