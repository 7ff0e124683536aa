#include "windowlook.h"

// The icon lives in the gui library, which is static: its resource must be
// pulled in by name. Outside any namespace, as the macro wants.
static void loadWindowResources()
{
    Q_INIT_RESOURCE(vantrel);
}

namespace vantrel
{

QFont programFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the geometry is in pixels too, whatever the dpi.
    font.setPixelSize(9);
    return font;
}

QIcon programIcon()
{
    loadWindowResources();
    return QIcon(QStringLiteral(":/vantrel/vantrel.xpm"));
}

} // namespace vantrel
