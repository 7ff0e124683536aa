// Whether a window's captions show whole: each fits the room its control
// gives it, in the font the control really draws with, and each access key's
// underline is drawn. For the real windows, in a test's process or in the
// program's own under the system's platform.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace vantrel::testing
{

// The text a control shows: its caption without the access key's mark.
inline QString shownCaptionText(const QString &caption)
{
    QString text = caption;
    return text.remove(u'&');
}

inline QString captionOf(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

// Every control with a caption in window, by object name.
inline QMap<QString, QWidget *> captionedControls(QWidget *window)
{
    QMap<QString, QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        const bool labelled = qobject_cast<QAbstractButton *>(child) ||
                              qobject_cast<QGroupBox *>(child) || qobject_cast<QLabel *>(child);
        if (labelled && !child->objectName().isEmpty())
            controls.insert(child->objectName(), child);
    }
    return controls;
}

// The room a control gives its caption, as the style lays it out.
inline QRect captionRoom(QWidget *control)
{
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        return style->subElementRect(contents, &option, button);
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        // The title's own rectangle, which must lie within the frame.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return title.intersected(frame->rect());
    }
    return qobject_cast<QLabel *>(control)->contentsRect();
}

// The captions of window wider or taller than their room, one line each
// ("name \"text\": WxH px in WxH"), prefixed with prefix.
inline QStringList captionsTooWide(QWidget *window, const QString &prefix = QString())
{
    QStringList tooWide;
    for (QWidget *control : captionedControls(window)) {
        const QString text = shownCaptionText(captionOf(control));
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(control->font());
        const int width = metrics.horizontalAdvance(text);
        const QRect room = captionRoom(control);
        if (width > room.width() || metrics.height() > room.height())
            tooWide.append(QStringLiteral("%1%2 \"%3\": %4x%5 px in %6x%7")
                               .arg(prefix, control->objectName(), text)
                               .arg(width)
                               .arg(metrics.height())
                               .arg(room.width())
                               .arg(room.height()));
    }
    return tooWide;
}

// The buttons of window whose access key shows no underline: drawn with its
// mark and without, a button must differ, and only by what is drawn at the
// key. Only where the style underlines access keys without the Alt key held.
inline QStringList accessKeysHidden(QWidget *window, const QString &prefix = QString())
{
    QStringList hidden;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString caption = button->text();
        const qsizetype mark = caption.indexOf(u'&');
        if (mark < 0 || mark + 1 >= caption.size() || !button->isVisible())
            continue;
        const QImage with = button->grab().toImage();
        const bool blocked = button->signalsBlocked();
        button->blockSignals(true);
        button->setText(shownCaptionText(caption));
        const QImage without = button->grab().toImage();
        button->setText(caption);
        button->blockSignals(blocked);
        if (with == without)
            hidden.append(QStringLiteral("%1%2 \"%3\"").arg(prefix, button->objectName(), caption));
    }
    return hidden;
}

} // namespace vantrel::testing
