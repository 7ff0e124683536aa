#include "windowlook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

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

// The system's style, but a push button lower than its caption's line (the
// Select button, 17 pixels high) keeps the line whole: the style's margins
// give way, not the caption, which the label is clipped to, nor the access
// key's underline below it.
class CaptionLineStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        const QRect room = QProxyStyle::subElementRect(element, option, widget);
        return element == SE_PushButtonContents ? lineHigh(room, option->rect, *option) : room;
    }

    // The common style lays the label out with its own contents rectangle,
    // not this style's: the label's is made as high as its line here.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonLabel && widget) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton label = *button;
                label.rect = lineHigh(button->rect, widget->rect(), *button);
                QProxyStyle::drawControl(element, &label, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // room, as high as a line of the option's font where edge has the room.
    static QRect lineHigh(QRect room, const QRect &edge, const QStyleOption &option)
    {
        const int line = option.fontMetrics.height();
        if (room.height() >= line)
            return room;
        room.setTop(room.center().y() - (line - 1) / 2);
        room.setHeight(line);
        return room & QRect(room.left(), edge.top(), room.width(), edge.height());
    }
};

QStyle *captionLineStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionLineStyle(QApplication::style()->name());
        style->setParent(qApp); // goes with the application
    }
    return style;
}

// The room a control gives its caption, as its style lays it out.
QRect captionRoom(QWidget *control, const QString &caption)
{
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = caption;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        return style->subElementRect(contents, &option, button);
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        // The title's own rectangle, within the frame.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = caption;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
            .intersected(frame->rect());
    }
    return control->contentsRect();
}

QString captionOf(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

enum class Fit { Whole, Width };

bool captionsFit(QWidget &window, const QList<std::pair<QWidget *, QString>> &laterCaptions,
                 Fit fit)
{
    QList<std::pair<QWidget *, QString>> captions = laterCaptions;
    for (QWidget *control : window.findChildren<QWidget *>())
        captions.append({control, captionOf(control)});
    for (const auto &[control, caption] : std::as_const(captions)) {
        QString shown = caption;
        shown.remove(u'&');
        if (shown.isEmpty())
            continue;
        const QFontMetrics metrics(control->font());
        const QRect room = captionRoom(control, caption);
        if (metrics.horizontalAdvance(shown) > room.width() ||
            (fit == Fit::Whole && metrics.height() > room.height()))
            return false;
    }
    return true;
}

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

void fitCaptions(QWidget &window, const QList<std::pair<QWidget *, QString>> &laterCaptions)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        button->setStyle(captionLineStyle());
    if (designedFacePresent())
        return;
    // Captions whose lines are no higher than the designed face's first,
    // which the smallest controls were sized for; then captions only as
    // wide. Each candidate at the designed size before any at a smaller one.
    const QStringList present = QFontDatabase::families();
    const int designed = captionFont().pixelSize();
    QList<QFont> faces;
    for (int size = designed; size >= designed - 2; --size) {
        for (const QString &family : standInFaces()) {
            if (!present.contains(family))
                continue;
            QFont face(family);
            face.setStyleHint(QFont::SansSerif);
            face.setPixelSize(size);
            faces.append(face);
        }
    }
    for (const Fit fit : {Fit::Whole, Fit::Width}) {
        for (const QFont &face : std::as_const(faces)) {
            window.setFont(face);
            if (captionsFit(window, laterCaptions, fit))
                return;
        }
    }
    // None fits: the nearest to the designed face.
    window.setFont(faces.isEmpty() ? programFont() : faces.first());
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
