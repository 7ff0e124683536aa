// The program's texts in the user's language: its own translation and Qt's
// (for the standard buttons), both chosen from the user's languages. Without
// a translation for any of them, and for English, the texts stay English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vantrel
{

// Of the translated languages (as the .qm files name them: "de", "pt_BR"),
// the one for the first of uiLanguages (QLocale's names: "de-DE", "de") that
// has one; empty when English (or C) comes first or none has one. A region
// without a translation of its own takes the language's ("de-AT" gives
// "de"); a bare "pt" takes "pt_BR", as QLocale reads it.
QString chosenLanguage(const QStringList &uiLanguages, const QStringList &translated);

// Where a program looks for the translations: the installed folder, given
// relative to the program's own folder, then translations/ beside the
// program, as in the build folder.
QStringList translationFolders(const QString &installedRelative);

// Installs into the application, which must exist, the program's translation
// for the chosen language from the first folder that has it, and Qt's own
// from there or from Qt's translations folder. Returns the language loaded,
// empty when the texts stay English.
QString installTranslations(const QStringList &folders,
                            const QStringList &uiLanguages = QLocale::system().uiLanguages());

} // namespace vantrel
