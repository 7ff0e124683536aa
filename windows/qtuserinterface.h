// The engine's user-interface services over the real main window: its
// controls found by object name, Qt message boxes and the progress bar.
#pragma once

#include "host/hostservices.h"

#include <QHash>
#include <QPointer>

class QWidget;
class QProgressBar;

namespace vantrel
{

// Shows a modal box for a message and returns its answer code. The picker
// window uses it too, so every box of the program looks the same.
int showMessage(QWidget *parent, const Message &message);

class QtUserInterface : public UserInterface
{
public:
    // window holds every control of Control under its object name and a
    // progress bar named ProgressBar1; it must outlive this object.
    explicit QtUserInterface(QWidget &window);

    int message(const Message &message) override;

    QString text(Control control) const override;
    void setText(Control control, const QString &text) override;
    int checkState(Control control) const override;

    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setFocus(Control control) override;
    void setSelection(Control control, int start, int length) override;

    void setProgress(float value) override;

private:
    QWidget *control(Control control) const;

    QWidget &window;
    QHash<Control, QPointer<QWidget>> controls;
    QPointer<QProgressBar> progressBar;
};

} // namespace vantrel
