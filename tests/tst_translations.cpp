// The translations in the windows: in every language, each caption fits its
// control at the window's fixed size, and no translation gives two controls
// one access key where English does not. Also which translation a user's
// languages choose.
#include "host/translations.h"
#include "windows/frmhelp.h"
#include "windows/frmmain.h"
#include "windows/frmselect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

using namespace vantrel;

namespace
{

// The text a control shows: its caption without the access key's mark.
QString shownText(const QString &caption)
{
    QString text = caption;
    return text.remove(u'&');
}

// The room a control gives its caption, as the style lays it out.
QRect captionRoom(QWidget *control)
{
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        return style->subElementRect(contents, &option, button);
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        // The title's own rectangle, which must lie within the frame.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return title.intersected(frame->rect());
    }
    return qobject_cast<QLabel *>(control)->contentsRect();
}

// Every control with a caption in window, by object name.
QMap<QString, QWidget *> captioned(QWidget *window)
{
    QMap<QString, QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        const bool labelled = qobject_cast<QAbstractButton *>(child) ||
                              qobject_cast<QGroupBox *>(child) || qobject_cast<QLabel *>(child);
        if (labelled && !child->objectName().isEmpty())
            controls.insert(child->objectName(), child);
    }
    return controls;
}

QString caption(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    return qobject_cast<QLabel *>(control)->text();
}

// The access key of a caption, lower case; empty without one.
QString accessKey(const QString &caption)
{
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
    QSet<QString> pairs;
    for (const QMap<QString, QString> &captions : states) {
        QMap<QString, QStringList> byKey;
        for (auto each = captions.cbegin(); each != captions.cend(); ++each)
            if (const QString key = accessKey(each.value()); !key.isEmpty())
                byKey[key].append(each.key());
        for (QStringList names : std::as_const(byKey)) {
            names.sort();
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
    const QMap<QString, QWidget *> controls = captioned(window);
    for (auto each = controls.cbegin(); each != controls.cend(); ++each)
        texts.insert(each.key() + suffix, caption(each.value()));
    return texts;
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
    void placeholdersKept_data();
    void placeholdersKept();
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
};

void tst_translations::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    for (const QString &language : QStringLiteral(VANTREL_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void tst_translations::load(const QString &language)
{
    cleanup();
    if (language == u"en")
        return;
    QCOMPARE(installTranslations({QStringLiteral(VANTREL_TRANSLATIONS_DIR)}, {language}), language);
}

void tst_translations::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

tst_translations::Windows tst_translations::open()
{
    Windows windows;
    windows.main = std::make_unique<frmMain>();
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
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English") << QStringList{"en-US", "en"} << QString();
    QTest::newRow("C locale") << QStringList{"C"} << QString();
    QTest::newRow("German") << QStringList{"de-DE", "de"} << QStringLiteral("de");
    QTest::newRow("German of Austria takes German") << QStringList{"de-AT"} << QStringLiteral("de");
    QTest::newRow("underscore names") << QStringList{"fr_CA"} << QStringLiteral("fr");
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << QStringLiteral("pt_BR");
    QTest::newRow("bare Portuguese takes Brazil's") << QStringList{"pt"} << QStringLiteral("pt_BR");
    QTest::newRow("Portugal's Portuguese has none") << QStringList{"pt-PT"} << QString();
    QTest::newRow("untranslated first, then Italian")
        << QStringList{"ja-JP", "it-IT"} << QStringLiteral("it");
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
    QCOMPARE(vantrel::chosenLanguage(uiLanguages, translated), chosen);
}

void tst_translations::captionsFitTheirControls_data()
{
    languages();
}

void tst_translations::captionsFitTheirControls()
{
    QFETCH(QString, language);
    load(language);
    Windows windows = open();
    QStringList tooWide;
    auto measure = [&](QWidget *window) {
        const QMap<QString, QWidget *> controls = captioned(window);
        for (QWidget *control : controls) {
            const QString text = shownText(caption(control));
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics(control->font());
            const int width = metrics.horizontalAdvance(text);
            const QRect room = captionRoom(control);
            if (width > room.width() || metrics.height() > room.height())
                tooWide.append(QStringLiteral("%1 \"%2\": %3x%4 px in %5x%6")
                                   .arg(control->objectName(), text)
                                   .arg(width)
                                   .arg(metrics.height())
                                   .arg(room.width())
                                   .arg(room.height()));
        }
    };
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
    const auto english = states();
    load(language);
    const auto translated = states();

    for (qsizetype window = 0; window < english.size(); ++window) {
        // Every caption keeps its access key, or loses none it had.
        for (qsizetype state = 0; state < english[window].size(); ++state) {
            const QMap<QString, QString> &before = english[window][state];
            for (auto each = before.cbegin(); each != before.cend(); ++each)
                QVERIFY2(accessKey(each.value()).isEmpty() ==
                             accessKey(translated[window][state].value(each.key())).isEmpty(),
                         qPrintable(each.key() + QStringLiteral(": \"") + each.value() +
                                    QStringLiteral("\" becomes \"") +
                                    translated[window][state].value(each.key()) + u'"'));
        }
        const QSet<QString> added = clashes(translated[window]) - clashes(english[window]);
        QVERIFY2(added.isEmpty(),
                 qPrintable(QStringLiteral("controls sharing an access key: ") +
                            QStringList(added.cbegin(), added.cend()).join(QStringLiteral(", "))));
    }
}

void tst_translations::placeholdersKept_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(VANTREL_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void tst_translations::placeholdersKept()
{
    // A translation that drops a %1 drops the file name or the reason it
    // stands for; one that adds a %2 shows it raw.
    QFETCH(QString, language);
    QFile ts(QStringLiteral(VANTREL_TS_DIR "/vantrel_") + language + QStringLiteral(".ts"));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found.append(match.captured());
        found.sort();
        return found;
    };
    QXmlStreamReader xml(&ts);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A text with a count holds one form for each plural, each kept whole.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++messages;
            QVERIFY2(!translation.isEmpty(), qPrintable(source));
            QVERIFY2(placeholders(translation) == placeholders(source),
                     qPrintable(source + QStringLiteral(" -> ") + translation));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
