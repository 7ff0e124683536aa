// The windows' look elsewhere than on Windows.
#include "windowlook.h"

namespace vantrel
{

QFont captionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the geometry is in pixels too, whatever the dpi.
    font.setPixelSize(9);
    return font;
}

bool designedFacePresent()
{
    // The captions were measured in this face, which fontconfig gives or
    // stands its nearest face in for: there is nothing to choose here.
    return true;
}

QStringList standInFaces()
{
    return {};
}

bool iconReadableOnThread()
{
    return true;
}

} // namespace vantrel
