#include "frmmain.h"

#include "frmselect.h"
#include "messageboxes.h"
#include "passwordaccess.h"
#include "windowlook.h"

#include "host/filenames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

namespace vantrel
{

namespace
{

constexpr int clientWidthTwips = 4650;
constexpr int clientHeightTwips = 2925;
// The outer width the window takes when it loads; the frame the window
// manager draws around the client takes the difference.
constexpr int outerWidthTwips = 4755;
constexpr int frameWidthTwips = outerWidthTwips - clientWidthTwips;

// The level options keep their designed spacing, 4 pixels lower in their
// frame than designed. Fusion, Qt's own style and the one most Linux
// desktops give the windows, draws a frame's title above its border rather
// than across it, so the border runs where the first option was designed to
// start. Lowered by that much, the options clear it at every scale, and the
// last still clears the bottom border; a style that draws the title across
// the border, as Windows' does, holds them too.
constexpr int levelOptionsDropTwips = 60;

QString highToolTip()
{
    return frmMain::tr("Will perform Super encryption, with flush of original file.");
}

template <typename Widget> Widget *place(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The one local file a drag carries; empty when it carries several, a
// folder, or a URL of another kind.
QString singleLocalFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = localFilePath(urls.first());
    return path.isEmpty() || isFolderPath(path) ? QString() : path;
}

// Tab enters a group of options at its checked option, and the arrow keys
// move within it: only that one takes Tab, or every one while none is
// checked. Qt moves the stop only to an option that takes the focus, not to
// one a handler selects.
void tabStopOnChecked(const QButtonGroup *group)
{
    const bool noneChecked = !group->checkedButton();
    for (QAbstractButton *option : group->buttons()) {
        const int policy = option->focusPolicy();
        option->setFocusPolicy(Qt::FocusPolicy(
            noneChecked || option->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace

frmMain::frmMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed single border: a minimize button and a close box, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Vantrel 042200"));
    setFont(programFont());
    setFixedSize(pixels(clientWidthTwips), pixels(clientHeightTwips));

    buildControls();
    fitCaptions(*this, {{cmdMix, tr("&UnMIX")}});
    // After the controls, which gives the icon's pictures the time to be read.
    setWindowIcon(programIcon());
    host = std::make_unique<WindowHost>(
        [this](const Message &message) { return showMessage(this, message); });
    engine = std::make_unique<MixEngine>(*host, disk, clock);
    connectRun();
    connectHandlers();
    applyTabOrder();
    takeFileDrops();

    Form_Load();
    centreOnScreen();
    txtInput->setFocus(Qt::OtherFocusReason);
}

frmMain::~frmMain()
{
    // The help belongs to this window, unlike the picker, which may run on
    // (and keeps the program running) after this window has gone. Exit
    // closes it too, as every window closes when the program quits.
    if (openHelp)
        openHelp->close();
    // The run's thread works on the engine: it goes first.
    host.reset();
}

void frmMain::buildControls()
{
    optMix = place(new QRadioButton(tr("M&Ix file"), this), QStringLiteral("optMix"),
                   twipsRect(240, 240, 975, 195));
    optMix->setChecked(true);
    optUnMix = place(new QRadioButton(tr("&UnMix file"), this), QStringLiteral("optUnMix"),
                     twipsRect(1440, 240, 1095, 195));
    lblMulti = place(new QLabel(tr("Multi Mix/UnMix:"), this), QStringLiteral("lblMulti"),
                     twipsRect(2640, 240, 1215, 255));
    cmbMulti =
        place(new QComboBox(this), QStringLiteral("cmbMulti"), twipsRect(3960, 240, 615, 315));
    cmbMulti->setEditable(true);
    // Typing a count must not grow the list.
    cmbMulti->setInsertPolicy(QComboBox::NoInsert);
    for (int count = 9; count >= 1; --count)
        cmbMulti->addItem(QString::number(count));
    cmbMulti->setMaxVisibleItems(9);
    cmbMulti->setCurrentIndex(cmbMulti->findText(QStringLiteral("1")));
    lblMulti->setBuddy(cmbMulti);

    cmdInput = place(new QPushButton(tr("&Select"), this), QStringLiteral("cmdInput"),
                     twipsRect(120, 600, 615, 255));
    cmdInput->setToolTip(tr("Browse for file(s) to mix"));
    lblInput = place(new QLabel(tr("file(s) to MIX"), this), QStringLiteral("lblInput"),
                     twipsRect(960, 600, 975, 255));
    txtInput =
        place(new QLineEdit(this), QStringLiteral("txtInput"), twipsRect(2040, 600, 2535, 285));
    lblInput->setBuddy(txtInput);

    // Qt masks with a dot by default; the window shows one star per character.
    const QString starMask = QStringLiteral("QLineEdit { lineedit-password-character: 42; }");
    lblPass = place(new QLabel(tr("Enter password:"), this), QStringLiteral("lblPass"),
                    twipsRect(120, 1080, 1215, 255));
    txtPass =
        place(new QLineEdit(this), QStringLiteral("txtPass"), twipsRect(1440, 1080, 1455, 285));
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setStyleSheet(starMask);
    lblPass->setBuddy(txtPass);
    lblVerify = place(new QLabel(tr("Verify password:"), this), QStringLiteral("lblVerify"),
                      twipsRect(120, 1440, 1215, 255));
    txtVerify =
        place(new QLineEdit(this), QStringLiteral("txtVerify"), twipsRect(1440, 1440, 1455, 285));
    txtVerify->setEchoMode(QLineEdit::Password);
    txtVerify->setStyleSheet(starMask);
    lblVerify->setBuddy(txtVerify);

    for (QLineEdit *box : {cmbMulti->lineEdit(), txtInput, txtPass, txtVerify})
        answerScreenReaders(box);

    fraOptions = place(new QGroupBox(tr("MIX Options:"), this), QStringLiteral("fraOptions"),
                       twipsRect(3000, 960, 1575, 1605));
    optLow = place(new QRadioButton(tr("Lo&W"), fraOptions), QStringLiteral("optLow"),
                   twipsRect(120, 240 + levelOptionsDropTwips, 735, 255));
    optLow->setToolTip(tr("Will perform standard encryption"));
    optMedium = place(new QRadioButton(tr("&Medium"), fraOptions), QStringLiteral("optMedium"),
                      twipsRect(120, 560 + levelOptionsDropTwips, 855, 255));
    optMedium->setToolTip(tr("Will perform Super encryption"));
    optHigh = place(new QRadioButton(tr("&High"), fraOptions), QStringLiteral("optHigh"),
                    twipsRect(120, 920 + levelOptionsDropTwips, 735, 255));
    optHigh->setToolTip(highToolTip());
    optMax = place(new QRadioButton(tr("For upgrade"), fraOptions), QStringLiteral("optMax"),
                   twipsRect(120, 1260 + levelOptionsDropTwips, 1215, 255));
    optMax->setToolTip(highToolTip());
    optMax->setEnabled(false);

    chkDelete = place(new QCheckBox(tr("&Auto delete"), this), QStringLiteral("chkDelete"),
                      twipsRect(120, 1830, 1215, 255));
    chkDelete->setToolTip(tr("Tells Vantrel to delete original file after flush"));
    chkFlush = place(new QCheckBox(tr("F&Lush"), this), QStringLiteral("chkFlush"),
                     twipsRect(1680, 1830, 735, 255));
    chkFlush->setToolTip(tr("Tells Vantrel to 'flush' original file after MIX"));

    cmdMix = place(new QPushButton(tr("&MIX"), this), QStringLiteral("cmdMix"),
                   twipsRect(120, 2190, 735, 375));
    cmdHelp = place(new QPushButton(tr("&Help"), this), QStringLiteral("cmdHelp"),
                    twipsRect(1080, 2190, 735, 375));
    cmdExit = place(new QPushButton(tr("E&Xit"), this), QStringLiteral("cmdExit"),
                    twipsRect(2040, 2190, 735, 375));

    // Screen readers name each box after the label beside it; a combo box
    // does not take its buddy's text as its name, so name them all.
    for (const auto &[label, box] : {std::pair<QLabel *, QWidget *>{lblMulti, cmbMulti},
                                     {lblInput, txtInput},
                                     {lblPass, txtPass},
                                     {lblVerify, txtVerify}})
        box->setAccessibleName(label->text());

    ProgressBar1 = place(new QProgressBar(this), QStringLiteral("ProgressBar1"),
                         twipsRect(120, 2640, 4455, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Progress"));
}

void frmMain::connectHandlers()
{
    // toggled reaches a handler only for a change of state; the handlers'
    // own changes are made with signals blocked and call the handler
    // themselves (select, setChecked). Of an option pair only the option
    // that became selected runs its handler.
    for (QRadioButton *option : {optMix, optUnMix, optLow, optMedium, optHigh}) {
        connect(option, &QRadioButton::toggled, this, [this, option](bool selected) {
            if (selected)
                runHandler(option);
        });
    }
    for (QCheckBox *box : {chkFlush, chkDelete})
        connect(box, &QCheckBox::toggled, this, [this, box] { runHandler(box); });

    connect(cmdMix, &QPushButton::clicked, this, &frmMain::cmdMix_Click);
    connect(cmdInput, &QPushButton::clicked, this, &frmMain::cmdInput_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    // optMax has no action.

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdExit, &QPushButton::click);
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, cmdHelp, &QPushButton::click);
}

void frmMain::connectRun()
{
    // The run tells from its thread; each effect is queued to this one.
    connect(host.get(), &WindowHost::barMoved, ProgressBar1, &QProgressBar::setValue);
    connect(host.get(), &WindowHost::nextInput, txtInput, &QLineEdit::setText);
    connect(host.get(), &WindowHost::passwordWanted, this, &frmMain::focusPassword);
    connect(host.get(), &WindowHost::verifyEmptied, txtVerify, &QLineEdit::clear);
    connect(host.get(), &WindowHost::finished, this, &frmMain::afterRun);
}

void frmMain::focusPassword(bool selectAll)
{
    passwordFocusedByRun = true;
    // The run's controls are locked while it goes; the password is the box
    // the user has to come back to.
    txtPass->setVisible(true);
    txtPass->setEnabled(true);
    txtPass->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        txtPass->setSelection(0, static_cast<int>(txtPass->text().size()));
}

void frmMain::applyTabOrder()
{
    // Options left to themselves make one group of every option with the
    // same parent and every option below it: the focus on Mix took Tab from
    // the level options, and the arrow keys crossed from one set to the
    // other. A group of their own keeps each set apart.
    for (const QList<QRadioButton *> &set :
         {QList<QRadioButton *>{optMix, optUnMix},
          QList<QRadioButton *>{optLow, optMedium, optHigh, optMax}}) {
        auto *group = new QButtonGroup(this);
        for (QRadioButton *option : set) {
            group->addButton(option);
            // An option that had the focus without being checked keeps the
            // stop Qt gave it only while it has the focus.
            option->installEventFilter(this);
        }
        connect(group, &QButtonGroup::buttonToggled, this, [group] { tabStopOnChecked(group); });
        tabStopOnChecked(group);
    }
    // Labels, the frame, the progress bar and the disabled option take no
    // focus and so have no place in the chain.
    const QList<QWidget *> order{txtInput, cmdInput,  txtPass,  txtVerify, optLow,  optMedium,
                                 optHigh,  chkDelete, chkFlush, cmdMix,    cmdHelp, cmdExit,
                                 optMax,   optMix,    optUnMix, cmbMulti};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void frmMain::startWith(const QString &file, std::optional<Direction> direction)
{
    const QString path = absoluteFilePath(file);
    txtInput->setText(path);
    if (!direction)
        direction = isLayerFileName(path) ? Direction::UnMix : Direction::Mix;
    select(*direction == Direction::UnMix ? optUnMix : optMix);
    txtPass->setFocus(Qt::OtherFocusReason);
}

void frmMain::takeFileDrops()
{
    setAcceptDrops(true);
    // A drag over a text box goes to the box itself, which would take a
    // file's URL as text; the window answers file drags there too.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
}

bool frmMain::answerFileDrag(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drag = static_cast<QDropEvent *>(event);
    if (!drag->mimeData()->hasUrls())
        return false;
    const QString file = singleLocalFile(drag->mimeData());
    if (file.isEmpty()) {
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    if (type == QEvent::Drop)
        txtInput->setText(file);
    return true;
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!answerFileDrag(event))
        event->ignore();
}

void frmMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!answerFileDrag(event))
        event->ignore();
}

void frmMain::dropEvent(QDropEvent *event)
{
    if (!answerFileDrag(event))
        event->ignore();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<QLineEdit *>(watched) && answerFileDrag(event))
        return true;
    if (auto *option = qobject_cast<QRadioButton *>(watched);
        option && option->group() && event->type() == QEvent::FocusOut)
        tabStopOnChecked(option->group());
    return QWidget::eventFilter(watched, event);
}

void frmMain::runHandler(QAbstractButton *button)
{
    // optMax has no handler.
    const std::pair<QAbstractButton *, void (frmMain::*)()> handlers[] = {
        {optMix, &frmMain::optMix_Click},       {optUnMix, &frmMain::optUnMix_Click},
        {optLow, &frmMain::optLow_Click},       {optMedium, &frmMain::optMedium_Click},
        {optHigh, &frmMain::optHigh_Click},     {chkFlush, &frmMain::chkFlush_Click},
        {chkDelete, &frmMain::chkDelete_Click},
    };
    for (const auto &[control, handler] : handlers)
        if (control == button)
            (this->*handler)();
}

void frmMain::select(QRadioButton *option)
{
    if (option->isChecked())
        return;
    {
        // The option that loses the selection emits toggled(false), which
        // runs nothing.
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    runHandler(option);
}

void frmMain::setChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    runHandler(box);
}

void frmMain::Form_Load()
{
    select(optMedium);
    engine->loadDefaults();
    setFixedWidth(pixels(outerWidthTwips - frameWidthTwips));
}

void frmMain::optMix_Click()
{
    state().mode = modeOf(Direction::Mix);
    cmdMix->setText(tr("&MIX"));
    cmdMix->setEnabled(true);
}

void frmMain::optUnMix_Click()
{
    state().mode = modeOf(Direction::UnMix);
    cmdMix->setText(tr("&UnMIX"));
    cmdMix->setEnabled(true);
}

void frmMain::cmdMix_Click()
{
    if (host->running())
        return;
    const RunRequest request{
        .input = txtInput->text(),
        .password = txtPass->text(),
        .verify = txtVerify->text(),
        .passCount = cmbMulti->currentText(),
        .autoDelete = chkDelete->isChecked(),
        .flush = chkFlush->isChecked(),
        .direction = optUnMix->isChecked() ? Direction::UnMix : Direction::Mix,
    };
    lockRunControls();
    host->start(*engine, request);
}

void frmMain::lockRunControls()
{
    focusBeforeRun = focusWidget();
    passwordFocusedByRun = false;
    lockedControls.clear();
    for (QWidget *control :
         std::initializer_list<QWidget *>{optMix, optUnMix, cmbMulti, cmdInput, txtInput, txtPass,
                                          txtVerify, fraOptions, chkDelete, chkFlush, cmdMix}) {
        lockedControls.append({control, control->isEnabled()});
        control->setEnabled(false);
    }
}

void frmMain::unlockRunControls()
{
    for (const auto &[control, enabled] : lockedControls)
        if (control)
            control->setEnabled(enabled);
    lockedControls.clear();
    // Where the user was, unless the run sent them to the password.
    if (focusBeforeRun && !passwordFocusedByRun)
        focusBeforeRun->setFocus(Qt::OtherFocusReason);
}

void frmMain::afterRun()
{
    unlockRunControls();
    emit runEnded();
    if (exitAfterRun)
        cmdExit_Click();
    else if (closeAfterRun)
        close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (host->running()) {
        closeAfterRun = true;
        host->stop();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void frmMain::cmdInput_Click()
{
    if (openPicker) {
        openPicker->raise();
        openPicker->activateWindow();
        return;
    }
    openPicker = new frmSelect(txtInput);
    // Asks to be centred on this window, though it has no owner.
    QRect placed = openPicker->geometry();
    placed.moveCenter(geometry().center());
    openPicker->move(placed.topLeft());
    openPicker->show();
    // Its focus is on OK when it opens, which needs the window active.
    openPicker->activateWindow();
}

void frmMain::cmdHelp_Click()
{
    if (!openHelp) {
        openHelp = new frmHelp;
        placeBeside(openHelp);
        openHelp->show();
    }
    openHelp->raise();
    openHelp->activateWindow();
}

void frmMain::placeBeside(QWidget *other) const
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    const QRect room = shown->availableGeometry();
    const QRect mine = frameGeometry();
    // The other window's frame is not known before it is shown: this one's
    // is the best guess.
    const QRect inner = geometry();
    const QMargins frame(inner.left() - mine.left(), inner.top() - mine.top(),
                         mine.right() - inner.right(), mine.bottom() - inner.bottom());
    QRect outer = QRect(QPoint(), other->size()).marginsAdded(frame);
    if (outer.height() > room.height())
        return;
    const int top = qBound(room.top(), mine.top(), room.bottom() + 1 - outer.height());
    for (const int left : {mine.right() + 1, mine.left() - outer.width()}) {
        outer.moveTopLeft({left, top});
        if (room.contains(outer)) {
            other->move(outer.topLeft());
            return;
        }
    }
}

void frmMain::cmdExit_Click()
{
    if (host->running()) {
        exitAfterRun = true;
        host->stop();
        return;
    }
    if (openPicker)
        openPicker->close();
    close();
    QCoreApplication::quit();
}

void frmMain::optLow_Click()
{
    clearflush();
}

void frmMain::optMedium_Click()
{
    clearflush();
    if (chkFlush->isChecked())
        select(optHigh);
}

void frmMain::optHigh_Click()
{
    state().highcheck = 1;
    state().verflush = static_cast<qint16>(
        showMessage(this, {tr("This option will flush & delete the original file.") + QChar(13) +
                               tr("Are you sure you want to do this ?"),
                           tr("VERIFY"), Buttons::YesNo, MessageKind::Question}));
    if (state().verflush == answerYes) {
        setChecked(chkFlush, true);
        setChecked(chkDelete, true);
    } else {
        setChecked(chkFlush, false);
        setChecked(chkDelete, false);
        state().highcheck = 0;
        select(optMedium);
    }
}

void frmMain::chkFlush_Click()
{
    if (chkFlush->isChecked()) {
        showMessage(this, {tr("FLUSH option not yet implemented. Auto-delete option works"),
                           tr("NOT YET ACTIVE"), Buttons::Ok, MessageKind::Information});
        if (optMedium->isChecked())
            select(optHigh);
        setChecked(chkDelete, true);
    } else if (optHigh->isChecked()) {
        select(optMedium);
    }
}

void frmMain::chkDelete_Click()
{
    if (chkDelete->isChecked())
        return;
    if (chkFlush->isChecked())
        setChecked(chkFlush, false);
    if (optHigh->isChecked())
        select(optMedium);
}

void frmMain::clearflush()
{
    if (state().highcheck == 1) {
        setChecked(chkDelete, false);
        setChecked(chkFlush, false);
    }
}

} // namespace vantrel
