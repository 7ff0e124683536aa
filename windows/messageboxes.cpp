#include "messageboxes.h"

#include <QMessageBox>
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

} // namespace

int showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(shownTitle(message));
    // Paths appear in some texts and must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(textLines(message));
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

} // namespace vantrel
