#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantrel
{

namespace
{

const QString programPrefix = QStringLiteral("vantrel_");
const QString qtPrefix = QStringLiteral("qtbase_");
const QString suffix = QStringLiteral(".qm");

// The languages with a translation of the program's in folder.
QStringList translatedIn(const QString &folder)
{
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({programPrefix + u'*' + suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(
            file.mid(programPrefix.size(), file.size() - programPrefix.size() - suffix.size()));
    return languages;
}

// A translator owned by the application, so that it lives as long as the
// texts it translates.
bool install(const QString &file, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // The exact file: QTranslator would otherwise try shorter names.
        const QString path = QDir(folder).filePath(file + suffix);
        if (!QFileInfo::exists(path))
            continue;
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(path) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

} // namespace

QString chosenLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    for (QString name : uiLanguages) {
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0);
        // The texts are written in English; the C locale is English too.
        if (language == u"en" || language == u"C" || language == u"POSIX")
            return {};
        const QLocale locale(name);
        QStringList candidates{name};
        if (locale.language() != QLocale::C)
            candidates.append(locale.name());
        candidates.append(language);
        for (const QString &candidate : std::as_const(candidates))
            if (translated.contains(candidate))
                return candidate;
    }
    return {};
}

QStringList translationFolders(const QString &installedRelative)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programFolder.filePath(installedRelative)),
            programFolder.filePath(QStringLiteral("translations"))};
}

QString installTranslations(const QStringList &folders, const QStringList &uiLanguages)
{
    QStringList translated;
    for (const QString &folder : folders)
        translated += translatedIn(folder);
    const QString language = chosenLanguage(uiLanguages, translated);
    if (language.isEmpty() || !install(programPrefix + language, folders))
        return {};
    // Qt's own texts: beside the program's where a package brings them along
    // (Windows), else where Qt keeps them.
    install(qtPrefix + language,
            folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return language;
}

} // namespace vantrel
