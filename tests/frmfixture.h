// Helpers for tests on the real windows: the main window opened and closed
// as every window suite does, an answerer for the modal message boxes and a
// way to click check boxes and options where a person would.
#pragma once

#include "windows/frmhelp.h"
#include "windows/frmmain.h"
#include "windows/frmselect.h"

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

// Opens a main window as the program does and waits until it is painted
// and, when active, has the keyboard, so that keys go where a person's would.
// False when it never gets there.
[[nodiscard]] inline bool openMainWindow(QPointer<frmMain> &window, bool active = true)
{
    window = new frmMain;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (!active)
        return true;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Deletes the main window and every picker and help left open, by it or by
// a test, so that no window one test left can fail the next.
inline void closeWindows(QPointer<frmMain> &window)
{
    if (window) {
        delete window->picker();
        delete window->help();
    }
    delete window;
    // Guarded: deleting one window deletes the boxes it owns, which are
    // top-level widgets of the list too.
    QList<QPointer<QWidget>> left;
    for (QWidget *widget : QApplication::topLevelWidgets())
        left.append(widget);
    for (const QPointer<QWidget> &widget : std::as_const(left))
        if (qobject_cast<frmHelp *>(widget) || qobject_cast<frmSelect *>(widget))
            delete widget.data();
}

// The window's control of that object name; the test ends when it has none.
template <typename T> T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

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
