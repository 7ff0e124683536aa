#include "passwordaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace vantrel
{

namespace
{

// Set on the boxes that answer screen readers through the interface below;
// it goes with the box.
constexpr char ownInterfaceProperty[] = "vantrelOwnAccessibleInterface";

bool hasOwnInterface(const QObject *object)
{
    return object && object->property(ownInterfaceProperty).toBool();
}

// The character the box draws for each hidden one: the style's, which the
// box's style sheet may set.
QChar maskCharacter(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    return QChar(
        char16_t(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, box)));
}

// text as the box shows it. A mask per UTF-16 unit, as the box counts its
// cursor positions, so that every offset a screen reader is given or asks
// for is the box's own.
QString shown(const QLineEdit *box, const QString &text)
{
    if (box->echoMode() == QLineEdit::Normal)
        return text;
    return QString(text.size(), maskCharacter(box));
}

// A line edit's accessible interface, as Qt's own gives it, but whose text
// is the text shown. Built on the public classes only, so that it compiles
// wherever the window does.
class MaskedLineEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit MaskedLineEdit(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        QString said = kind == QAccessible::Value ? shownText() : QString();
        if (said.isEmpty())
            said = QAccessibleWidget::text(kind);
        if (said.isEmpty() && kind == QAccessible::Description)
            said = box()->placeholderText();
        return said;
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString given = text;
        int position = 0;
        if (box()->validator() &&
            box()->validator()->validate(given, position) != QValidator::Acceptable)
            return;
        box()->setText(given);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType kind) override
    {
        if (kind == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (kind == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(kind);
    }

    // The text interface, on the text shown.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return shownText().mid(startOffset, endOffset - startOffset);
    }

    // -2 stands for the cursor. Masks have no words, sentences or lines
    // within them: the whole text is one of each, and only characters have
    // neighbours. Text shown as typed takes the base's boundaries.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        offset = atCursor(offset);
        if (!hidden())
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        if (boundary != QAccessible::CharBoundary)
            return none(startOffset, endOffset);
        return piece(offset - 1, offset, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        offset = atCursor(offset);
        if (!hidden())
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        if (boundary != QAccessible::CharBoundary)
            return none(startOffset, endOffset);
        return piece(offset + 1, offset + 2, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        offset = atCursor(offset);
        if (offset == -1)
            offset = characterCount();
        if (!hidden()) {
            // Qt's own answer for the word or sentence at the end of the
            // text never returns, and a screen reader asks it of the caret
            // after each word typed: the item there is the one ending there.
            const bool withinItems =
                boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
            if (withinItems && offset > 0 && offset == characterCount())
                --offset;
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        if (offset < 0 || offset > characterCount())
            return none(startOffset, endOffset);
        if (boundary != QAccessible::CharBoundary)
            return piece(0, characterCount(), startOffset, endOffset);
        return piece(offset, offset + 1, startOffset, endOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // Measured from the cursor, whose place the box gives, along the text
    // shown.
    QRect characterRect(int offset) const override
    {
        const QString text = shownText();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = cursor.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                         metrics.horizontalAdvance(text.left(cursorPosition()));
        QRect character(left, cursor.top(), metrics.horizontalAdvance(text.at(offset)),
                        metrics.height());
        character.moveTo(box()->mapToGlobal(character.topLeft()));
        return character;
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    // Editing goes to the text itself.
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    QString shownText() const { return shown(box(), box()->text()); }
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    bool hidden() const { return box()->echoMode() != QLineEdit::Normal; }
    static QString none(int *startOffset, int *endOffset)
    {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The characters from start to end, none when that is not within the text.
    QString piece(int start, int end, int *startOffset, int *endOffset) const
    {
        if (start < 0 || start >= end || end > characterCount())
            return none(startOffset, endOffset);
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
};

QAccessibleInterface *maskedInterface(const QString &, QObject *object)
{
    auto *box = qobject_cast<QLineEdit *>(object);
    return box && hasOwnInterface(box) ? new MaskedLineEdit(box) : nullptr;
}

QAccessible::UpdateHandler handlerBefore = nullptr;

// To the handler installed before, or, where there was none, to the
// platform's bridge, which updateAccessibility calls while no handler is
// installed. A handler installed since, which called this one, is put back.
void pass(QAccessibleEvent *event)
{
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

template <typename Event> void passCopy(Event &copy, const QAccessibleTextCursorEvent &original)
{
    copy.setChild(original.child());
    copy.setCursorPosition(original.cursorPosition());
    pass(&copy);
}

// The line edit sends the typed text in its text events, whatever its echo
// mode: a masked box's go on with masks of the same lengths in its place.
void maskEvents(QAccessibleEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(event->object());
    if (!box || !hasOwnInterface(box)) {
        pass(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto &inserted = *static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent copy(box, inserted.changePosition(),
                                        shown(box, inserted.textInserted()));
        passCopy(copy, inserted);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto &removed = *static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent copy(box, removed.changePosition(),
                                        shown(box, removed.textRemoved()));
        passCopy(copy, removed);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto &updated = *static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent copy(box, updated.changePosition(),
                                        shown(box, updated.textRemoved()),
                                        shown(box, updated.textInserted()));
        passCopy(copy, updated);
        return;
    }
    case QAccessible::ValueChanged: {
        const auto &changed = *static_cast<QAccessibleValueChangeEvent *>(event);
        QAccessibleValueChangeEvent copy(box, shown(box, changed.value().toString()));
        copy.setChild(changed.child());
        pass(&copy);
        return;
    }
    default:
        pass(event);
        return;
    }
}

} // namespace

void answerScreenReaders(QLineEdit *box)
{
    static const bool installed = [] {
        QAccessible::installFactory(&maskedInterface);
        handlerBefore = QAccessible::installUpdateHandler(&maskEvents);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(ownInterfaceProperty, true);
    // An interface made for the box before it was marked, by an event it
    // raised, would go on telling the text: the next query makes the masked
    // one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<MaskedLineEdit *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace vantrel
