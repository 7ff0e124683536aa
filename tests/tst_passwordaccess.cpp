// What a screen reader learns of the password boxes of the real main window
// while a person types, edits and pastes in them: every accessibility event
// the boxes raise, as the platform's bridge would pass it on, and every query
// a screen reader makes, must carry the mask the box shows, never a typed
// character. The events are recorded where the bridge would take them, by a
// handler installed before any window is made, as the platform's is.
#include "frmfixture.h"

#include "windows/frmmain.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// An event as a screen reader gets it, with what it would ask next: the
// character at the caret after the caret moved.
struct Heard {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString box;
    int position = 0;
    QString removed;
    QString inserted;
    QString value;
};

QList<Heard> heard;

void record(QAccessibleEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(event->object());
    if (!box)
        return;
    Heard entry;
    entry.type = event->type();
    entry.box = box->objectName();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        entry.position = inserted->changePosition();
        entry.inserted = inserted->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        entry.position = removed->changePosition();
        entry.removed = removed->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        entry.position = updated->changePosition();
        entry.removed = updated->textRemoved();
        entry.inserted = updated->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved: {
        const auto *moved = static_cast<QAccessibleTextCursorEvent *>(event);
        entry.position = moved->cursorPosition();
        if (QAccessibleInterface *accessible = event->accessibleInterface();
            accessible && accessible->textInterface()) {
            int start = 0, end = 0;
            entry.inserted = accessible->textInterface()->textAtOffset(
                entry.position, QAccessible::CharBoundary, &start, &end);
        }
        break;
    }
    case QAccessible::ValueChanged:
        entry.value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
        break;
    default:
        return;
    }
    heard.append(entry);
}

QString masks(qsizetype count)
{
    return QString(count, QLatin1Char('*'));
}

bool onlyMasks(const QString &text)
{
    return text.count(QLatin1Char('*')) == text.size();
}

} // namespace

class TestPasswordAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editsHeardAsMasks_data();
    void editsHeardAsMasks();
    void otherBoxesHeardAsTyped();
    void endOfTextAnswered_data();
    void endOfTextAnswered();

private:
    QLineEdit *box(const QString &name) const
    {
        auto *found = window->findChild<QLineEdit *>(name);
        if (!found)
            qFatal("no box %s", qPrintable(name));
        return found;
    }
    // Every query a screen reader makes of the box answers masks, as many as
    // the box holds characters, and the events since the last look, applied
    // to what the screen reader knew, give the same.
    void checkHeard(QLineEdit *box, const QString &step);

    QPointer<frmMain> window;
    QString known; // the box's text as the events told it
    qsizetype seen = 0;
};

void TestPasswordAccess::initTestCase()
{
    // As a screen reader turns accessibility on; before any window.
    QAccessible::installUpdateHandler(&record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestPasswordAccess::init()
{
    heard.clear();
    known.clear();
    seen = 0;
    QVERIFY(openMainWindow(window));
}

void TestPasswordAccess::cleanup()
{
    closeWindows(window);
}

void TestPasswordAccess::checkHeard(QLineEdit *box, const QString &step)
{
    const QString where = box->objectName() + QStringLiteral(", ") + step;
    const QString typed = box->text();
    const QString shown = masks(typed.size());

    for (; seen < heard.size(); ++seen) {
        const Heard &event = heard[seen];
        if (event.box != box->objectName())
            continue;
        const QString said = event.removed + event.inserted + event.value;
        QVERIFY2(onlyMasks(said), qPrintable(where + QStringLiteral(": heard ") + said));
        switch (event.type) {
        case QAccessible::TextInserted:
            known.insert(event.position, event.inserted);
            break;
        case QAccessible::TextRemoved:
            QCOMPARE(known.mid(event.position, event.removed.size()), event.removed);
            known.remove(event.position, event.removed.size());
            break;
        case QAccessible::TextUpdated:
            known.replace(event.position, event.removed.size(), event.inserted);
            break;
        default:
            break;
        }
    }
    QVERIFY2(known == shown, qPrintable(where + QStringLiteral(": events told ") + known));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QVERIFY(accessible->state().passwordEdit);
    QCOMPARE(accessible->text(QAccessible::Value), shown);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(typed.size()));
    QCOMPARE(text->text(0, text->characterCount()), shown);
    for (int offset = 0; offset < typed.size(); ++offset) {
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("*"));
        QCOMPARE(start, offset);
        QCOMPARE(end, offset + 1);
    }
    // What the caret reading keys ask, at the caret (-2) and around it.
    for (const int offset : {-2, text->cursorPosition()}) {
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
            int start = -1, end = -1;
            for (const QString &said : {text->textAtOffset(offset, boundary, &start, &end),
                                        text->textBeforeOffset(offset, boundary, &start, &end),
                                        text->textAfterOffset(offset, boundary, &start, &end)})
                QVERIFY2(onlyMasks(said), qPrintable(where + QStringLiteral(": asked ") + said));
        }
    }
    if (box->hasSelectedText()) {
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), masks(box->selectedText().size()));
    }
}

void TestPasswordAccess::editsHeardAsMasks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Enter password") << QStringLiteral("txtPass");
    QTest::newRow("Verify password") << QStringLiteral("txtVerify");
}

// Each step is checked by the text it leaves, so that a step that did not
// edit cannot pass for one that was heard right.
void TestPasswordAccess::editsHeardAsMasks()
{
    QFETCH(QString, name);
    QLineEdit *edited = box(name);
    edited->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edited);
    const qsizetype before = heard.size();

    QTest::keyClicks(edited, QStringLiteral("hunter2"));
    QCOMPARE(edited->text(), QStringLiteral("hunter2"));
    checkHeard(edited, QStringLiteral("typed"));
    // One mask for each key, at its place.
    QList<Heard> typedEvents;
    for (qsizetype i = before; i < heard.size(); ++i)
        if (heard[i].type == QAccessible::TextInserted && heard[i].box == name)
            typedEvents.append(heard[i]);
    QCOMPARE(typedEvents.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(typedEvents[i].position, i);
        QCOMPARE(typedEvents[i].inserted, QStringLiteral("*"));
    }

    QTest::keyClick(edited, Qt::Key_Home);
    QTest::keyClick(edited, Qt::Key_Right);
    QTest::keyClick(edited, Qt::Key_Right);
    checkHeard(edited, QStringLiteral("caret moved"));
    QTest::keyClicks(edited, QStringLiteral("X"));
    QCOMPARE(edited->text(), QStringLiteral("huXnter2"));
    checkHeard(edited, QStringLiteral("inserted in the middle"));

    QTest::keyClick(edited, Qt::Key_Backspace);
    QCOMPARE(edited->text(), QStringLiteral("hunter2"));
    checkHeard(edited, QStringLiteral("backspace"));
    QTest::keyClick(edited, Qt::Key_Delete);
    QCOMPARE(edited->text(), QStringLiteral("huter2"));
    checkHeard(edited, QStringLiteral("delete"));

    QTest::keyClick(edited, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edited, Qt::Key_Right, Qt::ShiftModifier);
    checkHeard(edited, QStringLiteral("selected"));
    QTest::keyClicks(edited, QStringLiteral("Q"));
    QCOMPARE(edited->text(), QStringLiteral("huQr2"));
    checkHeard(edited, QStringLiteral("selection replaced"));

    QGuiApplication::clipboard()->setText(QStringLiteral("pa55ed"));
    QTest::keyClick(edited, Qt::Key_End);
    QTest::keyClick(edited, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edited->text(), QStringLiteral("huQr2pa55ed"));
    checkHeard(edited, QStringLiteral("pasted"));

    QTest::keyClick(edited, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edited, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edited->text(), QStringLiteral("pa55ed"));
    checkHeard(edited, QStringLiteral("all replaced by a paste"));

    // As the program sets a box: a new text over an old one, then none.
    edited->setText(QStringLiteral("s3cret"));
    checkHeard(edited, QStringLiteral("set over the old text"));
    edited->clear();
    checkHeard(edited, QStringLiteral("cleared"));
    edited->setText(QStringLiteral("again"));
    checkHeard(edited, QStringLiteral("set in an empty box"));

    // The caret's moves were heard, each with a mask at the caret.
    bool caretHeard = false;
    for (qsizetype i = before; i < heard.size(); ++i)
        if (heard[i].type == QAccessible::TextCaretMoved && heard[i].box == name &&
            !heard[i].inserted.isEmpty())
            caretHeard = true;
    QVERIFY(caretHeard);
}

// The masks are the password boxes' alone: the file box tells what it holds.
void TestPasswordAccess::otherBoxesHeardAsTyped()
{
    QLineEdit *input = box(QStringLiteral("txtInput"));
    input->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), input);
    QTest::keyClicks(input, QStringLiteral("report.doc"));
    QString told;
    for (const Heard &event : heard)
        if (event.type == QAccessible::TextInserted && event.box == input->objectName())
            told += event.inserted;
    QCOMPARE(told, QStringLiteral("report.doc"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
    QVERIFY(accessible && accessible->textInterface());
    QCOMPARE(accessible->textInterface()->text(0, 10), QStringLiteral("report.doc"));
}

// A screen reader asks for the word at the caret after each word typed, the
// caret then at the text's end: the window answers, rather than hanging.
void TestPasswordAccess::endOfTextAnswered_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("answerStart");

    QTest::newRow("file box, last word")
        << "txtInput"
        << "report.doc" << int(QAccessible::WordBoundary) << "doc" << 7;
    QTest::newRow("file box, last sentence")
        << "txtInput"
        << "my report.doc" << int(QAccessible::SentenceBoundary) << "my report.doc" << 0;
    QTest::newRow("pass-count box, its number")
        << ""
        << "7" << int(QAccessible::WordBoundary) << "7" << 0;
    QTest::newRow("password box, masks")
        << "txtPass"
        << "hunter2" << int(QAccessible::WordBoundary) << "*******" << 0;
}

void TestPasswordAccess::endOfTextAnswered()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(int, boundary);
    QFETCH(QString, answer);
    QFETCH(int, answerStart);

    QLineEdit *edited =
        boxName.isEmpty() ? window->findChild<QComboBox *>("cmbMulti")->lineEdit() : box(boxName);
    edited->selectAll();
    QTest::keyClicks(edited, typed);
    QCOMPARE(edited->cursorPosition(), int(typed.size()));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edited);
    QVERIFY(accessible && accessible->textInterface());
    for (int offset : {-2, int(typed.size())}) {
        int start = -1;
        int end = -1;
        const QString said = accessible->textInterface()->textAtOffset(
            offset, QAccessible::TextBoundaryType(boundary), &start, &end);
        QCOMPARE(said, answer);
        QCOMPARE(start, answerStart);
        QCOMPARE(end, int(typed.size()));
    }
}

QTEST_MAIN(TestPasswordAccess)
#include "tst_passwordaccess.moc"
