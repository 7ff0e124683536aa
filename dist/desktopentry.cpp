// vantrel_desktopentry: writes a desktop entry, a file manager's action
// file, the MIME type or the AppStream metainfo from its template with the
// translated texts beside the English ones, in each language given: in a
// desktop entry or an action the keys Name, GenericName, Comment and
// Keywords; in the MIME type its comment; in the metainfo its name, summary
// and description paragraphs (not the releases' notes, which are the
// changelog's). A text without a translation fails the build, so the
// templates and the translations cannot drift apart.
// Usage: vantrel_desktopentry TEMPLATE OUTPUT TRANSLATIONS_FOLDER LANGUAGE...
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr char context[] = "DesktopEntry";

// The templates' texts, for lupdate to collect; a paragraph as it is looked
// up, its spaces and line breaks collapsed to one space.
[[maybe_unused]] constexpr const char *templateTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Vantrel"),
    QT_TRANSLATE_NOOP("DesktopEntry", "File Scrambler"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Scramble and unscramble a file with a password, to keep casual readers out"),
    QT_TRANSLATE_NOOP("DesktopEntry", "scramble;unscramble;mix;unmix;password;file;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Mix with Vantrel"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Unmix with Vantrel"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Open %f in Vantrel, ready to mix it"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Open %f in Vantrel, ready to unmix it"),
    // The MIME type.
    QT_TRANSLATE_NOOP("DesktopEntry", "Vantrel mixed file"),
    // The metainfo.
    QT_TRANSLATE_NOOP("DesktopEntry", "Scramble a file with a password to keep casual readers out"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Vantrel mixes (scrambles) and unmixes one file at a time with a password. "
                      "You name a file, type the password twice, choose Mix or UnMix and a pass "
                      "count, and press the action button. Each pass writes an output of exactly "
                      "the same size beside its input, named by layer: report.doc becomes "
                      "report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The mix is a simple byte shift, not encryption. It keeps out a casual "
                      "reader who opens the file, but not a determined attacker: anyone who knows "
                      "or guesses part of the file can undo the shift without the password, and "
                      "a wrong password is not detected. Use a real encryption tool for anything "
                      "that matters."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "An output is moved into place only once it is complete, a failed run "
                      "leaves the original where it was, and the Auto delete option never "
                      "removes the run's final output."),
};

int fail(const QString &what)
{
    std::fprintf(stderr, "vantrel_desktopentry: %s\n", qPrintable(what));
    return 1;
}

struct Language {
    QString name;
    std::unique_ptr<QTranslator> translator;
};

// A translated text, or the failure to tell: none in some language.
struct Translated {
    QString text;
    QString failure;
};

Translated translation(const Language &language, const QString &file, const QString &english)
{
    const QString translated =
        language.translator->translate(context, english.toUtf8().constData());
    if (translated.isEmpty())
        return {
            {},
            QStringLiteral("%1: no %2 translation of \"%3\"").arg(file, language.name, english)};
    return {translated, {}};
}

// A desktop entry or an action: each translated key followed by its
// translations, as Key[language]=text.
QString translateEntry(const QString &file, const QString &text,
                       const std::vector<Language> &languages, QString &written)
{
    const QRegularExpression translatedKey(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    for (const QString &line : text.split(u'\n')) {
        written += line + u'\n';
        const QRegularExpressionMatch match = translatedKey.match(line);
        if (!match.hasMatch())
            continue;
        const QString english = match.captured(2);
        for (const Language &language : languages) {
            const Translated translated = translation(language, file, english);
            if (!translated.failure.isEmpty())
                return translated.failure;
            // A name kept as it is needs no key of its own.
            if (translated.text != english)
                written += match.captured(1) + u'[' + language.name + QStringLiteral("]=") +
                           translated.text + u'\n';
        }
    }
    written.chop(1); // the split's last piece followed the file's last line feed
    return {};
}

// The XML files' translated elements, by their path from the root: the MIME
// type's comment, and the metainfo's name, summary and description
// paragraphs (the releases' are elsewhere).
const QStringList translatedElements = {
    QStringLiteral("mime-info/mime-type/comment"),
    QStringLiteral("component/name"),
    QStringLiteral("component/summary"),
    QStringLiteral("component/description/p"),
};

// The MIME type or the metainfo: the template's text kept as it is, each
// translated element followed by one for each language, on lines of its own
// with the same indent, as <comment xml:lang="de">text</comment>.
QString translateXml(const QString &file, const QString &text,
                     const std::vector<Language> &languages, QString &written)
{
    QXmlStreamReader reader(text);
    QStringList path;
    qsizetype copied = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            path.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        path.append(reader.name().toString());
        if (!translatedElements.contains(path.join(u'/')) ||
            reader.attributes().hasAttribute(QStringLiteral("http://www.w3.org/XML/1998/namespace"),
                                             QStringLiteral("lang")))
            continue;
        const QString element = reader.name().toString();
        const qsizetype tag = text.lastIndexOf(u'<', reader.characterOffset() - 1);
        const qsizetype lineStart = text.lastIndexOf(u'\n', tag) + 1;
        QString indent = text.mid(lineStart, tag - lineStart);
        if (!indent.trimmed().isEmpty())
            indent = QStringLiteral(" ");
        // Markup inside a text would be lost, so it fails instead.
        const QString english =
            reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
        if (reader.hasError())
            break;
        path.removeLast(); // its end, read with its text
        const qsizetype end = reader.characterOffset();
        written += text.mid(copied, end - copied);
        copied = end;
        for (const Language &language : languages) {
            const Translated translated = translation(language, file, english);
            if (!translated.failure.isEmpty())
                return translated.failure;
            if (translated.text != english)
                written += u'\n' + indent + u'<' + element + QStringLiteral(" xml:lang=\"") +
                           language.name + QStringLiteral("\">") + translated.text.toHtmlEscaped() +
                           QStringLiteral("</") + element + u'>';
        }
    }
    if (reader.hasError())
        return QStringLiteral("%1:%2:%3: %4")
            .arg(file)
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reader.errorString());
    written += text.mid(copied);
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        return fail(QStringLiteral("usage: vantrel_desktopentry TEMPLATE OUTPUT "
                                   "TRANSLATIONS_FOLDER LANGUAGE..."));
    const QString folder = QString::fromLocal8Bit(argv[3]);
    std::vector<Language> languages;
    for (int i = 4; i < argc; ++i) {
        Language language{QString::fromLocal8Bit(argv[i]), std::make_unique<QTranslator>()};
        if (!language.translator->load(QStringLiteral("vantrel_") + language.name, folder))
            return fail(
                QStringLiteral("cannot read the %1 translation in %2").arg(language.name, folder));
        languages.push_back(std::move(language));
    }

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(source.fileName() + QStringLiteral(": ") + source.errorString());
    const QString text = QString::fromUtf8(source.readAll());
    QString translated;
    const QString failure = text.startsWith(QStringLiteral("<?xml"))
                                ? translateXml(source.fileName(), text, languages, translated)
                                : translateEntry(source.fileName(), text, languages, translated);
    if (!failure.isEmpty())
        return fail(failure);

    // Whole or not at all, so a failed build leaves no file that looks made.
    const QByteArray written = translated.toUtf8();
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(written) != written.size() ||
        !output.commit())
        return fail(output.fileName() + QStringLiteral(": ") + output.errorString());
    return 0;
}
