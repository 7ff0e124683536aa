// The translations in the windows: in every language, each caption fits its
// control at the window's fixed size, and no translation gives two controls
// one access key where English does not. Also which translation a user's
// languages choose.
#include "captionfit.h"

#include "app/commandline.h"
#include "cli/options.h"
#include "host/translations.h"
#include "windows/frmhelp.h"
#include "windows/frmmain.h"
#include "windows/frmselect.h"
#include "windows/messageboxes.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace
{

// The access key of a caption, lower case; empty without one.
QString accessKey(const QString &caption)
{
    // A doubled mark stands for a plain ampersand, so the search steps over both characters. In "A
    // && &B" the pair at 2 is skipped, the search goes on from 4, and the mark at 5 gives "b". A
    // mark at the very end has no letter after it and ends the loop.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return caption.at(at + 1).toLower();
    }
    return {};
}

// The pairs of controls that share an access key, as "first+second".
QSet<QString> clashes(const QList<QMap<QString, QString>> &states)
{
    // Keys are compared within one state at a time, as captions from two states are not on screen
    // together. The set then keeps a pair once even if it clashes in several states.
    QSet<QString> pairs;
    for (const QMap<QString, QString> &captions : states) {
        QMap<QString, QStringList> byKey;
        for (auto each = captions.cbegin(); each != captions.cend(); ++each)
            if (const QString key = accessKey(each.value()); !key.isEmpty())
                byKey[key].append(each.key());
        for (QStringList names : std::as_const(byKey)) {
            // One fixed order gives a pair one spelling. Otherwise "a+b" in English would not
            // cancel "b+a" in a translation when the two sets are subtracted.
            names.sort();
            // Three controls on one key give three pairs: a+b, a+c and b+c. A third control
            // joining an English clash therefore shows up as new pairs.
            for (qsizetype i = 0; i < names.size(); ++i)
                for (qsizetype j = i + 1; j < names.size(); ++j)
                    pairs.insert(names[i] + u'+' + names[j]);
        }
    }
    return pairs;
}

QMap<QString, QString> captionsOf(QWidget *window, const QString &suffix = QString())
{
    QMap<QString, QString> texts;
    const QMap<QString, QWidget *> controls = captionedControls(window);
    for (auto each = controls.cbegin(); each != controls.cend(); ++each)
        texts.insert(each.key() + suffix, captionOf(each.value()));
    return texts;
}

// The messages of a .ts file, each with its translation, every plural form
// of it joined.
struct TranslatedMessage {
    QString context;
    QString source;
    QString translation;
};

QList<TranslatedMessage> messagesOf(const QString &language, QString *error)
{
    QFile ts(QStringLiteral(VANTREL_TS_DIR "/vantrel_") + language + QStringLiteral(".ts"));
    if (!ts.open(QIODevice::ReadOnly)) {
        *error = ts.fileName() + QStringLiteral(": ") + ts.errorString();
        return {};
    }
    QList<TranslatedMessage> messages;
    QString context;
    QString source;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            messages.append(
                {context, source, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    if (xml.hasError())
        *error = ts.fileName() + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The words a language names the two actions with, in the window, the file
// managers' menus, the help, --help and the messages alike: a stem that
// every form of the verb holds, in lower case. The UnMix stem may hold the
// Mix one.
struct ActionWords {
    const char *language;
    const char *mix;
    const char *unmix;
};
constexpr ActionWords actionWords[] = {
    {"de", "misch", "entwirr"},  {"fr", "mix", "démix"},         {"es", "mezcl", "restaur"},
    {"it", "mischi", "smischi"}, {"pt_BR", "mistur", "restaur"},
};

// The commands and options the user types, which stay English in every
// language, name no action in a text. \b at a letter such as é too.
const QRegularExpression typedWords(
    QStringLiteral(R"(--(?:un)?mix\b|\bvantrel-cli\s+(?:un)?mix\b|\bmix \p{L}+ unmix\b)"),
    QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression namesUnMix(QStringLiteral(R"(\bun-?mix)"),
                                    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression namesMix(QStringLiteral(R"(\b(?:re)?mix)"),
                                  QRegularExpression::CaseInsensitiveOption);

// The English words themselves, left in a translation.
const QRegularExpression englishWord(QStringLiteral(R"(\b(?:re|un)?mix(?:ed|es)?\b)"),
                                     QRegularExpression::UseUnicodePropertiesOption);

// Upper-case words of three letters or more: the placeholders of a help.
QStringList capitalWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(R"(\b\p{Lu}{3,}\b)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        words.append(match.captured());
    words.removeDuplicates();
    return words;
}

// A help's usage lines, up to the first empty line, and what follows them.
std::pair<QString, QString> usageAndRest(const QString &help)
{
    const qsizetype end = help.indexOf(QStringLiteral("\n\n"));
    return {help.left(end), help.mid(end)};
}

// The placeholders the rest of a help names as such: after an option, in
// brackets, or at the head of a line of the arguments' list.
QStringList placeholdersNamed(const QString &text)
{
    static const QRegularExpression named(
        QStringLiteral(R"((?:-[a-z-]+ |\[)(\p{Lu}{3,})\b|^  (\p{Lu}{3,})  )"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (const QRegularExpressionMatch &match : named.globalMatch(text))
        words.append(match.captured(1) + match.captured(2));
    words.removeDuplicates();
    return words;
}

// The help of each program, in the language loaded.
QString helpOf(const QString &program)
{
    if (program == u"vantrel")
        return readCommandLine({QStringLiteral("vantrel"), QStringLiteral("--help")}).text;
    return cli::helpText();
}

// Every message box the program shows, with the texts and buttons it shows
// them with, in the language loaded. Paths and reasons are short ones: the
// box is no wider than these make it.
QList<std::pair<QString, Message>> shownMessages()
{
    const auto t = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    const QChar cr(13);
    const QString path = QStringLiteral("/tmp/a.doc");
    const QString reason = t("DiskFiles", "No file named").toUpper();
    const auto failure = [&](const char *context, const char *what, const char *title) {
        return Message{t(context, what) + cr + path + cr + reason + cr +
                           t("MixRun", "THE RUN WAS STOPPED."),
                       t(context, title), Buttons::Ok, MessageKind::Error};
    };
    return {
        {QStringLiteral("pass count refused"),
         {t("MixRun", "PASS COUNT OUT OF RANGE") + cr +
              t("MixRun", "ENTER A NUMBER FROM 1 TO 32767"),
          t("MixRun", "BAD COUNT !"), Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("run done"),
         {t("MixRun", "DONE in %1 seconds!").arg(QStringLiteral("0.1")), t("MixRun", "DONE !"),
          Buttons::Ok, MessageKind::Information}},
        {QStringLiteral("input refused"),
         {t("MixRun", "INPUT ACCESS ERROR !") + cr + reason, t("MixRun", "ACCESS ERROR"),
          Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("password missing"),
         {t("MixRun", "PLEASE ENTER A PASSWORD"), t("MixRun", "NEED PASS"), Buttons::Ok,
          MessageKind::Error}},
        {QStringLiteral("passwords differ"),
         {t("MixRun", "PASSWORD VERIFY FAILED"), QString(), Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("password character refused"),
         {t("MixRun", "THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED") + cr +
              t("MixRun", "USE ONLY WESTERN (WINDOWS-1252) CHARACTERS"),
          t("MixRun", "BAD PASS !"), Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("password too long"),
         {t("MixRun", "THE PASSWORD IS TOO LONG") + cr +
              t("MixRun", "USE 32767 CHARACTERS AT MOST"),
          t("MixRun", "BAD PASS !"), Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("password gives no key"),
         {t("FileTransform", "THE PASSWORD GIVES NO KEY") + cr +
              t("FileTransform", "THE RUN WAS STOPPED."),
          t("FileTransform", "BAD PASS !"), Buttons::Ok, MessageKind::Error}},
        {QStringLiteral("mix asked of a mixed file"),
         {t("LayerNaming", "ReMIX could destroy ! Continue ?"), t("LayerNaming", "ALREADY MIXED !"),
          Buttons::YesNo, MessageKind::LayerQuestion}},
        {QStringLiteral("unmix asked of an unmixed file"),
         {t("LayerNaming", "UnMIX could destroy ! Continue ?"),
          t("LayerNaming", "FILE NOT MIXED !"), Buttons::YesNo, MessageKind::LayerQuestion}},
        {QStringLiteral("read failed"),
         failure("FileTransform", "CANNOT READ THE INPUT FILE", "READ ERROR !")},
        {QStringLiteral("write failed"),
         failure("FileTransform", "CANNOT WRITE THE OUTPUT FILE", "WRITE ERROR !")},
        {QStringLiteral("delete failed"),
         failure("MixRun", "CANNOT DELETE THE FILE", "DELETE ERROR !")},
        {QStringLiteral("link removed"),
         {path + cr + t("MixRun", "THE LINK WAS REMOVED; ITS TARGET REMAINS: %1").arg(path),
          t("MixRun", "BYTES REMAIN !"), Buttons::Ok, MessageKind::Information}},
        {QStringLiteral("other names remain"),
         {path + cr +
              QCoreApplication::translate(
                  "MixRun", "THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM", nullptr, 1),
          t("MixRun", "BYTES REMAIN !"), Buttons::Ok, MessageKind::Information}},
        {QStringLiteral("high level asked"),
         {t("vantrel::frmMain", "This option will flush & delete the original file.") + cr +
              t("vantrel::frmMain", "Are you sure you want to do this ?"),
          t("vantrel::frmMain", "VERIFY"), Buttons::YesNo, MessageKind::Question}},
        {QStringLiteral("flush not built"),
         {t("vantrel::frmMain", "FLUSH option not yet implemented. Auto-delete option works"),
          t("vantrel::frmMain", "NOT YET ACTIVE"), Buttons::Ok, MessageKind::Information}},
        {QStringLiteral("drive refused"),
         {t("vantrel::frmSelect", "CANNOT ACCESS %1").arg(QStringLiteral("A:")),
          t("vantrel::frmSelect", "OOPS !"), Buttons::Ok, MessageKind::Error}},
    };
}

// The room a window system's title bar leaves a window's title: Windows
// puts the window's icon left of it and a close button 46 pixels wide right
// of it; GNOME and KDE centre it between their buttons. A caption button's
// width on each side covers both.
int titleRoom(const QWidget *window)
{
    constexpr int captionButton = 46;
    return window->width() - 2 * captionButton;
}

} // namespace

class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void accessKeysClashNoMoreThanInEnglish_data();
    void accessKeysClashNoMoreThanInEnglish();
    void messageTitlesFitTheirBoxes_data();
    void messageTitlesFitTheirBoxes();
    void placeholdersKept_data();
    void placeholdersKept();
    void actionWordsAgree_data();
    void actionWordsAgree();
    void helpPlaceholdersAsInUsage_data();
    void helpPlaceholdersAsInUsage();
    void cleanup();

private:
    void load(const QString &language);
    // The windows as the program shows them, in the language loaded.
    struct Windows {
        std::unique_ptr<frmMain> main;
        std::unique_ptr<QLineEdit> target;
        std::unique_ptr<frmSelect> picker;
        std::unique_ptr<frmHelp> help;
    };
    Windows open();
    void languages();
    void translatedLanguages();
};

// Called from the _data slots. English gets a row too, as its captions must fit like the others.
void tst_translations::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    for (const QString &language : QStringLiteral(VANTREL_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void tst_translations::translatedLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(VANTREL_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void tst_translations::load(const QString &language)
{
    // Clears the previous language first; for English, whose texts are in the source, that is all
    // there is to do.
    cleanup();
    if (language == u"en")
        return;
    // The function returns the language it installed, so a missing or unreadable translation fails
    // here instead of passing as English text.
    QCOMPARE(installTranslations({QStringLiteral(VANTREL_TRANSLATIONS_DIR)}, {language}), language);
}

void tst_translations::cleanup()
{
    // Finds translators by their parent, the application. The list is a copy, so deleting its
    // members while walking it does no harm.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

tst_translations::Windows tst_translations::open()
{
    Windows windows;
    windows.main = std::make_unique<frmMain>();
    // The unique_ptr owns the window. With this attribute left on, closing the window would delete
    // it a second time.
    windows.main->setAttribute(Qt::WA_DeleteOnClose, false);
    windows.target = std::make_unique<QLineEdit>();
    windows.picker = std::make_unique<frmSelect>(windows.target.get());
    windows.picker->setAttribute(Qt::WA_DeleteOnClose, false);
    windows.help = std::make_unique<frmHelp>();
    windows.help->setAttribute(Qt::WA_DeleteOnClose, false);
    for (QWidget *window :
         {static_cast<QWidget *>(windows.main.get()), static_cast<QWidget *>(windows.picker.get()),
          static_cast<QWidget *>(windows.help.get())}) {
        window->show();
        // Laid out and styled as shown.
        window->ensurePolished();
    }
    return windows;
}

void tst_translations::chosenLanguage_data()
{
    // An empty result means no translation is installed and the English texts stay.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English") << QStringList{"en-US", "en"} << QString();
    QTest::newRow("C locale") << QStringList{"C"} << QString();
    QTest::newRow("German") << QStringList{"de-DE", "de"} << QStringLiteral("de");
    QTest::newRow("German of Austria takes German") << QStringList{"de-AT"} << QStringLiteral("de");
    QTest::newRow("underscore names") << QStringList{"fr_CA"} << QStringLiteral("fr");
    // The two names differ in their separator: the system's list has "pt-BR", the translation is
    // called "pt_BR".
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << QStringLiteral("pt_BR");
    QTest::newRow("bare Portuguese takes Brazil's") << QStringList{"pt"} << QStringLiteral("pt_BR");
    // A region that differs from the translation's own does not fall back to it, whereas the bare
    // language above does.
    QTest::newRow("Portugal's Portuguese has none") << QStringList{"pt-PT"} << QString();
    QTest::newRow("untranslated first, then Italian")
        << QStringList{"ja-JP", "it-IT"} << QStringLiteral("it");
    // English ends the search even though no translation exists for it; the German after it is not
    // considered.
    QTest::newRow("English before German stays English")
        << QStringList{"en-GB", "de-DE"} << QString();
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << QStringLiteral("es");
    QTest::newRow("nothing") << QStringList{} << QString();
}

void tst_translations::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList translated = QStringLiteral(VANTREL_LANGUAGES).split(u',');
    // The namespace is needed: inside this slot the bare name would find the slot itself.
    QCOMPARE(vantrel::chosenLanguage(uiLanguages, translated), chosen);
}

void tst_translations::captionsFitTheirControls_data()
{
    languages();
}

void tst_translations::captionsFitTheirControls()
{
#ifdef Q_OS_WIN
    // Offscreen, Windows' Qt takes its faces from a folder of Wine's, not
    // those the window gets and fits its captions to: tst_windowcaptions
    // measures the real window in every language.
    QSKIP("measured in the real window");
#endif
    QFETCH(QString, language);
    load(language);
    Windows windows = open();
    QStringList tooWide;
    auto measure = [&](QWidget *window) { tooWide += captionsTooWide(window); };
    measure(windows.main.get());
    // The action button's caption in the other direction too.
    windows.main->optUnMix_Click();
    measure(windows.main.get());
    measure(windows.picker.get());
    measure(windows.help.get());
    // Each caption once, though the main window was measured twice.
    tooWide.removeDuplicates();
    if (!tooWide.isEmpty())
        QFAIL(qPrintable(QStringLiteral("captions wider than their controls:\n") +
                         tooWide.join(u'\n')));
}

void tst_translations::accessKeysClashNoMoreThanInEnglish_data()
{
    languages();
}

void tst_translations::accessKeysClashNoMoreThanInEnglish()
{
    QFETCH(QString, language);
    // Takes the captions of whatever language is loaded at the call. The outer index is the window
    // (0 main, 1 picker, 2 help), the next one its state; the main window has two states, the
    // others one.
    const auto states = [this] {
        // The main window in both directions: the action button changes caption.
        Windows windows = open();
        QList<QMap<QString, QString>> shown{captionsOf(windows.main.get())};
        windows.main->optUnMix_Click();
        shown.append(captionsOf(windows.main.get()));
        return QList<QList<QMap<QString, QString>>>{
            shown, {captionsOf(windows.picker.get())}, {captionsOf(windows.help.get())}};
    };
    load(QStringLiteral("en"));
    // English is the yardstick and is gathered first. The windows behind it are already destroyed
    // when load() changes the language.
    const auto english = states();
    load(language);
    const auto translated = states();

    for (qsizetype window = 0; window < english.size(); ++window) {
        // Every caption keeps its access key, or loses none it had.
        for (qsizetype state = 0; state < english[window].size(); ++state) {
            const QMap<QString, QString> &before = english[window][state];
            // Compares whether there is a key, not which letter: "&Mix" may become "Mi&schen" but
            // not "Mischen". A control missing from the translated window yields an empty caption
            // and fails if English had a key.
            for (auto each = before.cbegin(); each != before.cend(); ++each)
                QVERIFY2(accessKey(each.value()).isEmpty() ==
                             accessKey(translated[window][state].value(each.key())).isEmpty(),
                         qPrintable(each.key() + QStringLiteral(": \"") + each.value() +
                                    QStringLiteral("\" becomes \"") +
                                    translated[window][state].value(each.key()) + u'"'));
        }
        // A clash that English has as well is accepted; what remains after the subtraction came
        // with the translation.
        const QSet<QString> added = clashes(translated[window]) - clashes(english[window]);
        QVERIFY2(added.isEmpty(),
                 qPrintable(QStringLiteral("controls sharing an access key: ") +
                            QStringList(added.cbegin(), added.cend()).join(QStringLiteral(", "))));
    }
}

void tst_translations::messageTitlesFitTheirBoxes_data()
{
    languages();
}

void tst_translations::messageTitlesFitTheirBoxes()
{
    // A box is as wide as its text and buttons make it. Qt widens it for a
    // longer title by a margin that a window system's bold title and its
    // buttons use up, and the window system then cuts the title short.
    QFETCH(QString, language);
    load(language);
    Windows windows = open();
    // Window managers draw titles bold, most in the font Qt reserves room in.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    QStringList cut;
    for (const auto &[name, message] : shownMessages()) {
        bool measured = false;
        QTimer::singleShot(0, windows.main.get(), [&, name = name] {
            QWidget *shown = QApplication::activeModalWidget();
            auto *box = qobject_cast<QMessageBox *>(shown);
            if (!box) {
                // Not the box the program shows a message in: not left waiting.
                if (shown)
                    shown->close();
                return;
            }
            measured = true;
            const int width = metrics.horizontalAdvance(box->windowTitle());
            const int room = titleRoom(box);
            if (width > room)
                cut.append(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                               .arg(name, box->windowTitle())
                               .arg(width)
                               .arg(room));
            box->done(0);
        });
        showMessage(windows.main.get(), message);
        QVERIFY2(measured, qPrintable(name));
    }
    if (!cut.isEmpty())
        QFAIL(qPrintable(QStringLiteral("titles wider than their boxes' title bars:\n") +
                         cut.join(u'\n')));
}

void tst_translations::placeholdersKept_data()
{
    translatedLanguages();
}

void tst_translations::placeholdersKept()
{
    // A translation that drops a %1 drops the file name or the reason it
    // stands for; one that adds a %2 shows it raw.
    QFETCH(QString, language);
    QString error;
    const QList<TranslatedMessage> messages = messagesOf(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found.append(match.captured());
        found.sort();
        return found;
    };
    for (const TranslatedMessage &message : messages) {
        // A text with a count holds one form for each plural, each kept whole.
        QVERIFY2(!message.translation.isEmpty(), qPrintable(message.source));
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(message.source + QStringLiteral(" -> ") + message.translation));
    }
    QVERIFY(!messages.isEmpty());
}

void tst_translations::actionWordsAgree_data()
{
    translatedLanguages();
}

void tst_translations::actionWordsAgree()
{
    // One verb for each action in every place a language names it: a user who
    // chose "Unmix with Vantrel" in the file manager finds that word on the
    // window's option, in the help and in the questions.
    QFETCH(QString, language);
    const auto words =
        std::find_if(std::begin(actionWords), std::end(actionWords),
                     [&](const ActionWords &each) { return language == each.language; });
    QVERIFY2(words != std::end(actionWords),
             qPrintable(language + QStringLiteral(" has no words chosen for Mix and UnMix")));
    const QString mix = QString::fromUtf8(words->mix);
    const QString unmix = QString::fromUtf8(words->unmix);
    QString error;
    const QList<TranslatedMessage> messages = messagesOf(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The pass count's label has room for what it counts, the passes, and
    // none for the two verbs of the options beside it.
    const QStringList leftOutForRoom{QStringLiteral("Multi Mix/UnMix:")};
    QStringList astray;
    int naming = 0;
    for (const TranslatedMessage &message : messages) {
        QString source = message.source;
        source.remove(typedWords);
        const bool unmixNamed = source.contains(namesUnMix);
        const bool mixNamed = source.contains(namesMix);
        if (!unmixNamed && !mixNamed)
            continue;
        ++naming;
        QString translation = message.translation;
        // Without the access keys' marks, which split a word.
        translation = translation.remove(typedWords).remove(u'&').toLower();
        QStringList lacking;
        if (translation.contains(englishWord))
            lacking.append(QStringLiteral("its own word for an English one"));
        const bool mayLeaveOut = leftOutForRoom.contains(message.source);
        if (unmixNamed && !mayLeaveOut && !translation.contains(unmix))
            lacking.append(unmix);
        if (mixNamed && !mayLeaveOut && !QString(translation).remove(unmix).contains(mix))
            lacking.append(mix);
        if (!lacking.isEmpty())
            astray.append(QStringLiteral("%1: \"%2\" -> \"%3\" lacks %4")
                              .arg(message.context, message.source, message.translation,
                                   lacking.join(QStringLiteral(" and "))));
    }
    QVERIFY(naming > 0);
    if (!astray.isEmpty())
        QFAIL(qPrintable(QStringLiteral("the action named with another word:\n") +
                         astray.join(u'\n')));
}

void tst_translations::helpPlaceholdersAsInUsage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    for (const char *program : {"vantrel", "vantrel-cli"}) {
        QTest::addRow("%s in English", program)
            << QString::fromLatin1(program) << QStringLiteral("en");
        for (const QString &language : QStringLiteral(VANTREL_LANGUAGES).split(u','))
            QTest::addRow("%s in %s", program, qPrintable(language))
                << QString::fromLatin1(program) << language;
    }
}

void tst_translations::helpPlaceholdersAsInUsage()
{
    // The words that stand for a value in --help are the usage line's: the
    // list of options and arguments names each one as the usage line does,
    // and no English placeholder stays where the usage line has its own.
    QFETCH(QString, program);
    QFETCH(QString, language);
    load(QStringLiteral("en"));
    const QStringList english = capitalWords(usageAndRest(helpOf(program)).first);
    load(language);
    const auto [usage, rest] = usageAndRest(helpOf(program));
    const QStringList used = capitalWords(usage);
    QVERIFY2(!used.isEmpty(), qPrintable(usage));
    QStringList named = placeholdersNamed(rest);
    for (const QString &word : capitalWords(rest))
        if (english.contains(word))
            named.append(word);
    QStringList astray;
    for (const QString &word : std::as_const(named))
        if (!used.contains(word))
            astray.append(word);
    astray.removeDuplicates();
    QVERIFY2(astray.isEmpty(), qPrintable(astray.join(QStringLiteral(", ")) +
                                          QStringLiteral(" not in the usage lines:\n") + usage));
}

// The windows are widgets, so the main function this macro makes has to create a QApplication
// before the tests run.
QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
