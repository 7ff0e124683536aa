// The main window: the input path, the password pair, the direction, the pass
// count, the level options with their Flush and Auto delete boxes, the action
// button and the progress bar. It owns the run state for its whole life.
#pragma once

#include "frmhelp.h"
#include "frmselect.h"
#include "windowhost.h"

#include "engine/mixengine.h"
#include "host/diskfiles.h"
#include "host/systemclock.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vantrel
{

class frmMain : public QWidget
{
    Q_OBJECT

public:
    // The window is unloaded, that is deleted, when it closes.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Opens on a file named when the program starts: its absolute path in
    // the input box, the direction chosen as a click on its option would
    // choose it (without one, UnMix for a layer file, else Mix), the focus on
    // the password.
    void startWith(const QString &file, std::optional<Direction> direction = std::nullopt);

    RunState &state() { return engine->state(); }
    const RunState &state() const { return engine->state(); }

    // The picker opened by Select, while it is open.
    frmSelect *picker() const { return openPicker; }
    // The help window opened by Help or F1, while it is open.
    frmHelp *help() const { return openHelp; }

    // Whether a run started by the action button is still going.
    bool running() const { return host->running(); }

    void Form_Load();
    void optMix_Click();
    void optUnMix_Click();
    void cmdMix_Click();
    void cmdInput_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void optLow_Click();
    void optMedium_Click();
    void optHigh_Click();
    void chkFlush_Click();
    void chkDelete_Click();
    void clearflush();

signals:
    // A run has ended and the window's controls are back.
    void runEnded();

protected:
    // During a run the close box stops it first.
    void closeEvent(QCloseEvent *event) override;
    // One local file dropped anywhere on the window names the input file.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    // What a run tells reaches the controls it is about.
    void connectRun();
    void focusPassword(bool selectAll);
    void applyTabOrder();
    void centreOnScreen();
    // Beside this window, to its right or else its left, where the screen
    // has room, so that both stay in view; elsewhere the system places it.
    void placeBeside(QWidget *other) const;
    void takeFileDrops();
    // Answers a drag that carries addresses, over the window or any of its
    // boxes; false for every other event, which goes its usual way.
    bool answerFileDrag(QEvent *event);

    // A change made by a handler runs the changed control's handler at once,
    // as a click would; setting the state a control already has runs nothing.
    void select(QRadioButton *option);
    void setChecked(QCheckBox *box, bool checked);
    void runHandler(QAbstractButton *button);

    // The controls that would change a run take no input while it goes.
    void lockRunControls();
    void unlockRunControls();
    void afterRun();

    QRadioButton *optMix = nullptr;
    QRadioButton *optUnMix = nullptr;
    QLabel *lblMulti = nullptr;
    QComboBox *cmbMulti = nullptr;
    QPushButton *cmdInput = nullptr;
    QLabel *lblInput = nullptr;
    QLineEdit *txtInput = nullptr;
    QLabel *lblPass = nullptr;
    QLineEdit *txtPass = nullptr;
    QLabel *lblVerify = nullptr;
    QLineEdit *txtVerify = nullptr;
    QGroupBox *fraOptions = nullptr;
    QRadioButton *optLow = nullptr;
    QRadioButton *optMedium = nullptr;
    QRadioButton *optHigh = nullptr;
    QRadioButton *optMax = nullptr;
    QCheckBox *chkDelete = nullptr;
    QCheckBox *chkFlush = nullptr;
    QPushButton *cmdMix = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdExit = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    DiskFiles disk;
    SystemClock clock;
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<MixEngine> engine;
    QPointer<frmSelect> openPicker;
    QPointer<frmHelp> openHelp;

    // What a run found locked, and what ends the window once it stops.
    QList<std::pair<QPointer<QWidget>, bool>> lockedControls;
    QPointer<QWidget> focusBeforeRun;
    bool passwordFocusedByRun = false;
    bool exitAfterRun = false;
    bool closeAfterRun = false;
};

} // namespace vantrel
