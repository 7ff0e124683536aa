// Helpers for tests on the real windows: an answerer for the modal message
// boxes and a way to click check boxes and options where a person would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vantrel::testing
{

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers every message box that comes up while it lives, so that no test
// can hang on one: an OK box with OK, a Yes/No box with the next scripted
// answer, or with No (and counted) when the script has run out.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers = {})
        : script(std::move(answers))
    {
        connect(&poll, &QTimer::timeout, this, &BoxAnswerer::answer);
        poll.start(5);
    }

    QList<ShownBox> shown;
    int unscripted = 0;

    QStringList titles() const
    {
        QStringList all;
        for (const ShownBox &box : shown)
            all.append(box.title);
        return all;
    }
    bool scriptUsed() const { return script.isEmpty(); }

    // Runs while a box is open, before it is answered.
    std::function<void()> whileShown;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ShownBox seen{box->windowTitle(), box->text(), box->icon(), {}, QMessageBox::NoButton};
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        shown.append(seen);
        if (whileShown)
            whileShown();

        QMessageBox::StandardButton reply = QMessageBox::Ok;
        if (!box->button(QMessageBox::Ok)) {
            if (script.isEmpty()) {
                ++unscripted;
                reply = QMessageBox::No;
            } else {
                reply = script.takeFirst();
            }
        }
        box->button(reply)->click();
    }

    QList<QMessageBox::StandardButton> script;
    QTimer poll;
};

// Clicks a check box or an option on its indicator, where it always takes
// the click, however wide its caption is.
inline void clickIndicator(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool isOption = qobject_cast<QRadioButton *>(button) != nullptr;
    const QRect indicator = button->style()->subElementRect(
        isOption ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

} // namespace vantrel::testing
