// The help window, opened from the real main window as a person would: by
// the Help button, its access key or F1; closed by Escape, its Close button,
// Exit or the main window's going; never in the way of the main window.
#include "frmfixture.h"

#include "windows/frmhelp.h"
#include "windows/frmmain.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// Runs the application's event loop, as the program does, until it quits;
// a guard ends it if it never would.
bool runEventLoop(const std::function<void()> &whileRunning)
{
    // The guard's lambda clears this flag through a reference, which stays valid because guard is
    // a local that dies with this function. It remains true when anything other than the guard
    // ends exec().
    bool quitByItself = true;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        quitByItself = false;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    // A zero timer fires once exec() is running, so a quit caused by whileRunning ends this very
    // loop. Run before exec(), that quit would find no loop to end and the guard would have to
    // step in.
    QTimer::singleShot(0, whileRunning);
    QCoreApplication::exec();
    return quitByItself;
}

// Hidden help windows are left out, so the count is what a person would see and a window waiting
// to be deleted does not add to it.
int openHelpWindows()
{
    int open = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<frmHelp *>(window) && window->isVisible())
            ++open;
    return open;
}

// A line of LICENSE that starts with start, as the help must give it.
QString licenceLine(const QString &start)
{
    // Failures come back as text because callers put the result into test rows: the help cannot
    // contain such a sentence, so the row fails and names the reason.
    QFile licence(QStringLiteral(VANTREL_LICENSE_FILE));
    if (!licence.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("LICENSE not readable");
    while (!licence.atEnd()) {
        // trimmed() takes off the line ending as well as any indent, so start is compared with the
        // first visible character and the result holds no newline.
        const QString line = QString::fromUtf8(licence.readLine()).trimmed();
        if (line.startsWith(start))
            return line;
    }
    return QStringLiteral("no line of LICENSE starts with ") + start;
}

// The warning's full wording, as the file that holds it gives it between its
// markers, its emphasis set aside.
QString warningWording()
{
    QFile warning(QStringLiteral(VANTREL_WARNING_FILE));
    if (!warning.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("the warning's wording is not readable");
    const QString text = QString::fromUtf8(warning.readAll());
    const QString start = QStringLiteral("<!-- full -->");
    const qsizetype from = text.indexOf(start);
    const qsizetype to = text.indexOf(QStringLiteral("<!-- /full -->"));
    if (from < 0 || to < from)
        return QStringLiteral("the warning's file has no full wording");
    QString wording = text.mid(from + start.size(), to - from - start.size());
    return wording.remove(QStringLiteral("**")).simplified();
}

} // namespace

class TestFrmHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void closes_data();
    void closes();
    void mainWindowStaysUsable();
    void opensBesideMainWindow_data();
    void opensBesideMainWindow();
    void secondPressRaisesTheSameWindow();
    void exitClosesHelp();
    void closeBoxClosesHelp_data();
    void closeBoxClosesHelp();

    void says_data();
    void says();
    void readsLineByLine();
    void tabReachesClose();

private:
    template <typename T> T *child(const char *name) const { return control<T>(window, name); }
    // Opens the help by its button and waits until it has the focus.
    frmHelp *openHelp();

    // Several tests let the window delete itself. QPointer turns null then, which is both what
    // those tests check and what keeps cleanup() from deleting it twice.
    QPointer<frmMain> window;
};

void TestFrmHelp::init()
{
    QVERIFY(openMainWindow(window));
}

void TestFrmHelp::cleanup()
{
    // A help that one test left open must not fail the next.
    closeWindows(window);
}

// Null means either that no help exists after the click or that it did not become active in time;
// callers check the result before using it. With a help already open the same click must bring
// that one forward.
frmHelp *TestFrmHelp::openHelp()
{
    QTest::mouseClick(child<QPushButton>("cmdHelp"), Qt::LeftButton);
    frmHelp *help = window->help();
    if (help && QTest::qWaitForWindowActive(help))
        return help;
    return nullptr;
}

void TestFrmHelp::opens_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key"); // 0: the Help button clicked
    // Enum values travel as int in the columns, and opens() casts them back to Qt::Key and
    // Qt::KeyboardModifiers.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Help button") << "txtInput" << 0 << 0;
    QTest::newRow("F1 in the input box") << "txtInput" << int(Qt::Key_F1) << 0;
    QTest::newRow("F1 in a password box") << "txtPass" << int(Qt::Key_F1) << 0;
    QTest::newRow("F1 in the pass count") << "cmbMulti" << int(Qt::Key_F1) << 0;
    QTest::newRow("F1 on an option") << "optLow" << int(Qt::Key_F1) << 0;
    QTest::newRow("F1 on the action button") << "cmdMix" << int(Qt::Key_F1) << 0;
}

void TestFrmHelp::opens()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(!window->help());

    // Created before the key or click, so that a message box raised while the help opens would be
    // recorded; the test later requires that there was none.
    BoxAnswerer answerer;
    QWidget *target = window->findChild<QWidget *>(focused);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // F1 goes to the focused control and not to the window, so each row also proves that this kind
    // of control lets the key through to the help.
    if (key == 0)
        QTest::mouseClick(child<QPushButton>("cmdHelp"), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

    QPointer<frmHelp> help = window->help();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Vantrel Help"));
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(openHelpWindows(), 1);
    QVERIFY(window->isVisible());
}

void TestFrmHelp::closes_data()
{
    QTest::addColumn<QString>("focused"); // in the help window
    QTest::addColumn<bool>("byEscape");   // else the Close button
    QTest::newRow("Escape in the text") << "txtHelp" << true;
    QTest::newRow("Escape on Close") << "cmdClose" << true;
    QTest::newRow("Close button") << "txtHelp" << false;
}

void TestFrmHelp::closes()
{
    QFETCH(QString, focused);
    QFETCH(bool, byEscape);
    // close() alone would leave a hidden object behind. Held in a QPointer, the help counts as
    // closed here when the object itself is destroyed.
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    QWidget *target = help->findChild<QWidget *>(focused);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    if (byEscape)
        QTest::keyClick(target, Qt::Key_Escape);
    else
        QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    QTRY_VERIFY(!help);
    // Escape in the help is not Exit for the main window.
    QTest::qWait(0);
    // The zero wait before this handles events already queued, so a main window that closes late
    // in answer to the same Escape is caught here.
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Help opens it afresh.
    QVERIFY(openHelp());
}

// The help blocks nothing: with it open, the main window takes clicks and
// keys, which reach it through the window system, where a modal window would
// swallow them.
void TestFrmHelp::mainWindowStaysUsable()
{
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    QVERIFY(!QApplication::activeModalWidget());

    // As a desktop activates the window a click lands on.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *input = child<QLineEdit>("txtInput");
    QTest::mouseClick(input, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), input);
    // Keys are sent to the QWindow, and Qt picks the receiving widget itself. Sent straight to the
    // line edit, they would arrive even if another window blocked this one.
    for (const char key : QByteArray("report.doc"))
        QTest::keyClick(window->windowHandle(), key);
    QCOMPARE(input->text(), QStringLiteral("report.doc"));
    QTest::mouseClick(child<QPushButton>("cmdInput"), Qt::LeftButton);
    QVERIFY(window->picker());
    QVERIFY(help && help->isVisible());
    // This class's cleanup() removes the main window and helps but no picker, so the test deletes
    // the one it opened.
    delete window->picker();
}

void TestFrmHelp::opensBesideMainWindow_data()
{
    QTest::addColumn<bool>("mainAtLeftEdge"); // else at the right edge
    QTest::newRow("main window at the left edge: help to its right") << true;
    QTest::newRow("main window at the right edge: help to its left") << false;
}

// Where the screen has room, the help leaves the main window in view.
void TestFrmHelp::opensBesideMainWindow()
{
    QFETCH(bool, mainAtLeftEdge);
    const QRect room = window->screen()->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    // QRect::right() is the last column inside, hence the + 1: with columns 0 to 1919 and a frame
    // 320 wide, x is 1600 and the frame ends exactly at 1919.
    const QPoint edge(mainAtLeftEdge ? room.left() : room.right() + 1 - outer.width(), room.top());
    window->move(edge);
    QTRY_COMPARE(window->frameGeometry().topLeft(), edge);

    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    // Retried because a window manager may place and frame the help some time after it becomes
    // active. Both halves matter: a help pushed off the screen would also avoid the main window.
    QTRY_VERIFY2(!help->frameGeometry().intersects(window->frameGeometry()) &&
                     room.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("main window at %1,%2 %3x%4, help at %5,%6 %7x%8")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())));
    // Not overlapping could also mean above or below, so the side is compared too: true demands a
    // help further right, false one that is not.
    QCOMPARE(help->frameGeometry().left() > window->frameGeometry().left(), mainAtLeftEdge);
}

void TestFrmHelp::secondPressRaisesTheSameWindow()
{
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    // The main window is made active first, as otherwise the help would already be in front and
    // the second press would have nothing to show.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTest::mouseClick(child<QPushButton>("cmdHelp"), Qt::LeftButton);
    QCOMPARE(window->help(), help.data());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(window->help(), help.data());
    QCOMPARE(openHelpWindows(), 1);
}

void TestFrmHelp::exitClosesHelp()
{
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    // The click happens inside the running loop, since Exit has to end the program by itself;
    // ended is false if the ten-second guard had to do it.
    const bool ended = runEventLoop([&] { child<QPushButton>("cmdExit")->click(); });
    QVERIFY(ended);
    // Right after the loop the help may be hidden but not yet deleted, and both states are
    // accepted. The two retried checks below then process events until both objects are gone.
    QVERIFY(!help || !help->isVisible());
    QTRY_VERIFY(!window);
    QTRY_VERIFY(!help);
}

void TestFrmHelp::closeBoxClosesHelp_data()
{
    QTest::addColumn<bool>("pickerOpen");
    QTest::newRow("help alone: the program ends") << false;
    QTest::newRow("picker open: the program runs on") << true;
}

// Left open, the help neither outlives the main window nor keeps the
// program running; the picker does both.
void TestFrmHelp::closeBoxClosesHelp()
{
    QFETCH(bool, pickerOpen);
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    // With no picker the main window's closing must end the program, so it runs in the event loop.
    // With a picker the program goes on, and plain retries are enough to see the windows go.
    if (!pickerOpen) {
        const bool ended = runEventLoop([&] { window->close(); });
        QVERIFY(ended);
        QTRY_VERIFY(!window);
        QTRY_VERIFY(!help);
        return;
    }
    // openHelp() left the help active, so the main window takes the activation back before its
    // button is clicked.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(child<QPushButton>("cmdInput"), Qt::LeftButton);
    QPointer<frmSelect> picker = window->picker();
    QVERIFY(picker);
    window->close();
    QTRY_VERIFY(!window);
    QTRY_VERIFY(!help);
    QVERIFY(picker && picker->isVisible());
    delete picker;
}

void TestFrmHelp::says_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("first step") << QStringLiteral("Name the file");
    QTest::newRow("second step") << QStringLiteral("Type the password in both password boxes.");
    QTest::newRow("third step") << QStringLiteral("Choose Mix or UnMix and a pass count");
    QTest::newRow("layer names") << QStringLiteral("report.doc \u2192 report.doc.MX1 \u2192 "
                                                   "report.doc.MX2");
    QTest::newRow("UnMix takes one layer") << QStringLiteral("UnMix takes off the last layer only");
    QTest::newRow("size limit") << QStringLiteral("at most 3,276,799 bytes");
    QTest::newRow("Auto delete") << QStringLiteral("Auto delete removes the input");
    QTest::newRow("Flush") << QStringLiteral("Flush is not implemented.");
    QTest::newRow("what it keeps out")
        << QStringLiteral("It keeps out a casual reader who opens the file.");
    QTest::newRow("what it does not")
        << QStringLiteral("It does not stand up to a determined attacker");
    QTest::newRow("wrong password") << QStringLiteral("a wrong password is not detected");
    QTest::newRow("the warning, word for word") << warningWording();
    QTest::newRow("console program") << QStringLiteral("vantrel-cli performs the same runs");
    QTest::newRow("version") << QStringLiteral("Vantrel " VANTREL_VERSION);
    QTest::newRow("licence") << licenceLine(QStringLiteral("MIT"));
    QTest::newRow("copyright") << licenceLine(QStringLiteral("Copyright"));
}

void TestFrmHelp::says()
{
    QFETCH(QString, text);
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("txtHelp"));
    QVERIFY(browser);
    QVERIFY(browser->isReadOnly());
    // Line breaks and runs of spaces become single spaces, so a phrase is found wherever the text
    // breaks. The row's text is not treated the same way and must itself use single spaces.
    const QString shown = browser->toPlainText().simplified();
    QVERIFY2(shown.contains(text), qPrintable(text));
}

// A screen reader reads the help where the caret is: each Down moves the
// caret to the next line as the window breaks the text, and the accessible
// text gives that line there. Typing changes nothing.
void TestFrmHelp::readsLineByLine()
{
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("txtHelp"));
    QVERIFY(browser);
    QTRY_COMPARE(QApplication::focusWidget(), browser);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 0);

    // Where each line starts, as the layout broke them.
    QList<int> starts;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            starts.append(block.position() + block.layout()->lineAt(i).textStart());
    QVERIFY2(starts.size() > 30, qPrintable(QString::number(starts.size())));

    for (qsizetype line = 0; line < starts.size(); ++line) {
        const QString where = QStringLiteral("line %1").arg(line + 1);
        QCOMPARE(text->cursorPosition(), starts[line]);
        int start = -1, end = -1;
        const QString said =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, starts[line]);
        if (line + 1 < starts.size())
            QVERIFY2(end == starts[line + 1] || end + 1 == starts[line + 1], qPrintable(where));
        QCOMPARE(said, text->text(start, end));
        QVERIFY2(!said.trimmed().isEmpty(), qPrintable(where));
        QTest::keyClick(browser, Qt::Key_Down);
    }
    // Up goes back a line at a time.
    QTest::keyClick(browser, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text->cursorPosition(), 0);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Up);
    QCOMPARE(text->cursorPosition(), starts[1]);

    const QString before = browser->toPlainText();
    QTest::keyClicks(browser, QStringLiteral("x"));
    QTest::keyClick(browser, Qt::Key_Delete);
    QTest::keyClick(browser, Qt::Key_Backspace);
    QCOMPARE(browser->toPlainText(), before);
    QVERIFY(accessible->state().readOnly);
}

// From the text, Tab and Shift+Tab reach Close and come back; the keys that
// move the caret do not keep the focus in the text.
void TestFrmHelp::tabReachesClose()
{
    QPointer<frmHelp> help = openHelp();
    QVERIFY(help);
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("txtHelp"));
    auto *close = help->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    QVERIFY(browser && close);
    QTRY_COMPARE(QApplication::focusWidget(), browser);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), browser);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), browser);
}

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
