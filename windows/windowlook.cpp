#include "windowlook.h"

#include <QImage>
#include <QList>
#include <QPixmap>

#include <future>
#include <system_error>

#ifdef VANTREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// The icons live in static libraries: their resources must be pulled in by
// name. Outside any namespace, as the macro wants.
static void loadWindowResources()
{
    Q_INIT_RESOURCE(vantrel);
    Q_INIT_RESOURCE(vantrelicons);
}

namespace vantrel
{

namespace
{

// The designed sixteen-colour picture wherever 32 px or less is shown; the
// larger sizes, drawn from the same picture, for screens that scale.
constexpr int largerIconSizes[] = {48, 64, 128, 256};

struct IconPictures {
    QImage designed;
    QList<QImage> larger;
};

IconPictures readIconPictures()
{
    IconPictures pictures{QImage(QStringLiteral(":/vantrel/vantrel.xpm")), {}};
    for (const int size : largerIconSizes)
        pictures.larger.append(QImage(QStringLiteral(":/vantrel/icons/%1.png").arg(size)));
    return pictures;
}

// Set by the start functions; without them each is read where it is needed.
std::shared_future<void> fontSetup;
std::shared_future<IconPictures> iconPictures;

} // namespace

void startReadingFonts()
{
#ifdef VANTREL_FONTCONFIG
    // Reading the system's font configuration takes longer than anything
    // else before the first paint; Qt finds it done when it first needs it.
    try {
        fontSetup = std::async(std::launch::async, [] { FcInit(); }).share();
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads it when it needs it.
    }
#endif
}

void startReadingIcon()
{
    loadWindowResources();
    if (!iconReadableOnThread())
        return;
    try {
        iconPictures = std::async(std::launch::async, readIconPictures).share();
    } catch (const std::system_error &) {
        // programIcon() reads them itself.
    }
}

QFont programFont()
{
    if (fontSetup.valid())
        fontSetup.wait();
    return captionFont();
}

QIcon programIcon()
{
    loadWindowResources();
    const IconPictures pictures = iconPictures.valid() ? iconPictures.get() : readIconPictures();
    // Every size a window manager may show, since X takes them all at once
    // when the window is mapped.
    QIcon icon(QPixmap::fromImage(pictures.designed));
    for (const QImage &picture : pictures.larger)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace vantrel
