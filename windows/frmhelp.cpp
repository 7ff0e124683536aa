/*
 * Builds the help window's widgets once, in the constructor, and fills its read-only browser with
 * one HTML string. That string comes from helpText, which joins translated sentences through small
 * helpers that escape the text and add the tags, so translators handle plain words and no markup.
 * The sentences describe behaviour that lives elsewhere, such as frmMain's option handlers, and
 * nothing here checks them against it. Closing the window destroys it, so each opening needs a new
 * object.
 */
#include "frmhelp.h"

#include "windowlook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vantrel
{

namespace
{

// Escapes before wrapping, so an & or < in a translation shows as typed: "A & B" becomes "<h3>A
// &amp; B</h3>".
QString heading(const QString &text)
{
    return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

QString paragraph(const QString &text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

// The list numbers its items by position, so their order is the order of the steps and the texts
// carry no numbers. An empty list gives an empty ol element.
QString listOf(const QStringList &items)
{
    QString list = QStringLiteral("<ol>");
    for (const QString &item : items)
        list += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    return list + QStringLiteral("</ol>");
}

} // namespace

frmHelp::frmHelp() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmHelp"));
    // The object must come from new, as in frmMain::cmdHelp_Click. Escape frees it too, since
    // QDialog::done honours this attribute.
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open, it must not keep the program running once the main window
    // has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Replaces the flags QDialog sets for itself: an ordinary window that can be minimized but has
    // no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Vantrel Help"));
    setWindowIcon(programIcon());
    // Sentences read in the desktop's own font; the main window's face was
    // chosen to fit short captions into their designed widths.

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // No label stands beside the box to lend it a name.
    txtHelp->setAccessibleName(tr("Help"));
    // A followed link would make the browser load its target in place of the help text.
    txtHelp->setOpenLinks(false);
    // A caret that the arrow keys move, as screen readers read by it line by
    // line. Read-only, the text leaves Tab to go on to Close.
    txtHelp->setTextInteractionFlags(txtHelp->textInteractionFlags() |
                                     Qt::TextSelectableByKeyboard);
    txtHelp->setHtml(helpText());

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp::cmdClose_Click);

    auto *buttons = new QHBoxLayout;
    // The stretch takes the spare width ahead of the button, keeping Close at the row's far end.
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addLayout(buttons);

    // Narrow enough to stand beside the main window on a screen 1280 pixels wide.
    resize(440, 420);
    // Arrow and page keys scroll the text from the start.
    txtHelp->setFocus(Qt::OtherFocusReason);
}

void frmHelp::cmdClose_Click()
{
    // Deletion is deferred to the event loop, so the button whose click led here outlives its own
    // signal.
    close();
}

QString frmHelp::helpText() const
{
    QString text;
    // The version is filled in after translation, so a new one leaves the translated string valid.
    // The macro must be a string literal for QStringLiteral to accept it.
    text += heading(tr("Vantrel %1").arg(QStringLiteral(VANTREL_VERSION)));
    text += paragraph(tr("Vantrel mixes (scrambles) and unmixes one file at a time with a "
                         "password."));

    text += heading(tr("A run in three steps"));
    text += listOf({
        tr("Name the file: type its path in the input box, press Select to pick it, or drop it "
           "on the window."),
        tr("Type the password in both password boxes."),
        tr("Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX)."),
    });
    text += paragraph(tr("A progress bar follows each pass. When the run has finished, a message "
                         "gives the seconds it took."));

    text += heading(tr("Layer names"));
    text += paragraph(tr("Each pass writes an output of exactly the same size beside its input. "
                         "Mix adds a layer to the name: report.doc \u2192 report.doc.MX1 "
                         "\u2192 report.doc.MX2."));
    text += paragraph(tr("UnMix takes off the last layer only: report.doc.MX2 \u2192 "
                         "report.doc.MX1 \u2192 report.doc. The file clip.MXF.MX1 unmixes to "
                         "clip.MXF."));
    text += paragraph(tr("The layer is recorded in the file name alone, so keep the names as the "
                         "program writes them."));

    text += heading(tr("Limit"));
    // The figure is part of the translated sentence, not read from a constant: a changed limit
    // must be changed here and in each translation.
    text += paragraph(tr("The input must be a plain file of at most 3,276,799 bytes."));

    text += heading(tr("Auto delete and Flush"));
    text += paragraph(tr("Auto delete removes the input once the whole run is complete, and in a "
                         "run of several passes each layer between once the next is written. It "
                         "never removes the run's final output. When anything fails, the run stops "
                         "and deletes nothing more: the input stays where it was."));
    // Follows frmMain: chkFlush_Click checks chkDelete, and optHigh_Click sets or clears both
    // boxes by the user's answer.
    text += paragraph(tr("Flush is not implemented. Checking it also checks Auto delete, which "
                         "does the deleting. Low, Medium and High only set these two boxes: every "
                         "run uses the same mix."));

    // As worded below, the range holds 224 values: byte 250 moved by "A" (65) gives 315, which
    // wraps to 91. Line breaks, 10 and 13, lie below 32 and stay.
    text += heading(tr("What the mix protects against, and what it does not"));
    // docs/warning.md holds this wording; the help's tests hold the text to it.
    text +=
        paragraph(tr("The mix is a simple byte shift, not encryption. Every byte from 32 to 255 "
                     "is moved along by the code of the next password character, wrapping "
                     "within that range, and bytes below 32 are left as they are. It keeps out "
                     "a casual reader who opens the file."));
    text +=
        paragraph(tr("It does not stand up to a determined attacker: anyone who knows or "
                     "guesses part of the file can work out the shift and undo it without the "
                     "password, the file keeps its size and its line breaks, and a wrong "
                     "password is not detected. Several passes with the same password are only "
                     "one larger shift. Use a real encryption tool for anything that matters."));

    text += heading(tr("The console program"));
    text += paragraph(tr("vantrel-cli performs the same runs without a window, from a terminal or "
                         "a script, for example: vantrel-cli mix -n 3 report.doc. "
                         "vantrel-cli --help lists its options."));

    text += heading(tr("Keys"));
    // Neither key is handled in this class: F1 is frmMain's shortcut that clicks cmdHelp, and
    // Escape here is QDialog's own reject.
    text += paragraph(tr("F1 opens this help and Escape closes it. In the main window, Escape "
                         "acts as Exit."));

    text += heading(tr("Licence"));
    // As LICENSE names it; a legal name is not translated.
    text += paragraph(QStringLiteral(VANTREL_LICENCE));
    text += paragraph(QStringLiteral(VANTREL_COPYRIGHT));
    return text;
}

} // namespace vantrel
