#include "windowlook.h"

// The icons live in static libraries: their resources must be pulled in by
// name. Outside any namespace, as the macro wants.
static void loadWindowResources()
{
    Q_INIT_RESOURCE(vantrel);
    Q_INIT_RESOURCE(vantrelicons);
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
    // The designed sixteen-colour picture wherever 32 px or less is shown;
    // the larger sizes, drawn from the same picture, for screens that scale.
    QIcon icon(QStringLiteral(":/vantrel/vantrel.xpm"));
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/vantrel/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace vantrel
