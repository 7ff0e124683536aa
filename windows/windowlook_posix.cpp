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

bool iconReadableOnThread()
{
    return true;
}

} // namespace vantrel
