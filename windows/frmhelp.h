// The help window: how a run goes, the layer names, the size limit, the
// delete options, what the mix protects against and what it does not, the
// console program, the version and the licence. It blocks nothing.
#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace vantrel
{

class frmHelp : public QDialog
{
    Q_OBJECT

public:
    // Without an owner, so that it may go behind the main window; the main
    // window closes it when it goes.
    frmHelp();

    void cmdClose_Click();

private:
    QString helpText() const;

    QTextBrowser *txtHelp = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace vantrel
