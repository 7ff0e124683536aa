// vantrel_desktopentry: writes a desktop entry, or a file manager's action
// file, from its template with the translated keys desktops read beside the
// English ones: Name, GenericName, Comment and Keywords, in each language
// given. A text without a translation fails the build, so the templates and
// the translations cannot drift apart.
// Usage: vantrel_desktopentry TEMPLATE OUTPUT TRANSLATIONS_FOLDER LANGUAGE...
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr char context[] = "DesktopEntry";

// The templates' texts, for lupdate to collect.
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
    const QRegularExpression translatedKey(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    QByteArray written;
    for (const QByteArray &bytes : source.readAll().split('\n')) {
        written += bytes + '\n';
        const QRegularExpressionMatch match = translatedKey.match(QString::fromUtf8(bytes));
        if (!match.hasMatch())
            continue;
        const QString english = match.captured(2);
        for (const Language &language : std::as_const(languages)) {
            const QString translated =
                language.translator->translate(context, english.toUtf8().constData());
            if (translated.isEmpty())
                return fail(QStringLiteral("%1: no %2 translation of \"%3\"")
                                .arg(source.fileName(), language.name, english));
            // A name kept as it is needs no key of its own.
            if (translated != english)
                written += (match.captured(1) + u'[' + language.name + QStringLiteral("]=") +
                            translated + u'\n')
                               .toUtf8();
        }
    }
    written.chop(1); // the split's last piece followed the file's last line feed

    // Whole or not at all, so a failed build leaves no entry that looks made.
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(written) != written.size() ||
        !output.commit())
        return fail(output.fileName() + QStringLiteral(": ") + output.errorString());
    return 0;
}
