#include "qtuserinterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace vantrel
{

namespace
{

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::LayerQuestion:
        return QMessageBox::NoIcon;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Messages break their lines with a carriage return; a Qt label breaks at a
// line feed only.
QString boxText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

int showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.title.isEmpty() ? applicationTitle : message.title);
    // Paths appear in some texts and must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(message.text));
    box.setIcon(iconOf(message.kind));

    if (message.buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return answerYes;
    }
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? answerYes : answerNo;
}

QtUserInterface::QtUserInterface(QWidget &window) : window(window)
{
    for (Control each : {Control::txtInput, Control::txtPass, Control::txtVerify, Control::cmbMulti,
                         Control::chkFlush, Control::chkDelete}) {
        QWidget *found = window.findChild<QWidget *>(controlName(each));
        Q_ASSERT_X(found, "QtUserInterface", "the window lacks a control");
        controls.insert(each, found);
    }
    progressBar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    Q_ASSERT_X(progressBar, "QtUserInterface", "the window lacks its progress bar");
}

QWidget *QtUserInterface::control(Control which) const
{
    return controls.value(which).data();
}

int QtUserInterface::message(const Message &message)
{
    return showMessage(&window, message);
}

QString QtUserInterface::text(Control which) const
{
    QWidget *widget = control(which);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return {};
}

void QtUserInterface::setText(Control which, const QString &text)
{
    QWidget *widget = control(which);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setEditText(text);
}

int QtUserInterface::checkState(Control which) const
{
    auto *box = qobject_cast<QCheckBox *>(control(which));
    return box && box->isChecked() ? 1 : 0;
}

void QtUserInterface::setVisible(Control which, bool visible)
{
    if (QWidget *widget = control(which))
        widget->setVisible(visible);
}

void QtUserInterface::setEnabled(Control which, bool enabled)
{
    if (QWidget *widget = control(which))
        widget->setEnabled(enabled);
}

void QtUserInterface::setFocus(Control which)
{
    if (QWidget *widget = control(which))
        widget->setFocus(Qt::OtherFocusReason);
}

void QtUserInterface::setSelection(Control which, int start, int length)
{
    if (auto *box = qobject_cast<QLineEdit *>(control(which)))
        box->setSelection(start, length);
}

void QtUserInterface::setProgress(float value)
{
    if (!progressBar)
        return;
    // The engine keeps the value within the bar's range.
    const int shown = static_cast<int>(value);
    // Called for every byte of a small file: only a change costs anything.
    // The run holds the event loop, so the bar must paint at once: it does so
    // by itself whenever a change moves what it shows.
    if (shown != progressBar->value())
        progressBar->setValue(shown);
}

} // namespace vantrel
