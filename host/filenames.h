// File names as the system stores them (bytes) and as the program's text
// holds them. A name need not be valid UTF-8 (a Latin-1 name from an old
// archive, a stick written elsewhere), and such a name must still reach the
// disk with its exact bytes. Every byte that is not part of valid UTF-8
// becomes one character from U+DC80 to U+DCFF, a lone low surrogate that no
// valid UTF-8 decodes to, so the way back gives the same bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

class QUrl;

namespace vantrel
{

QString fileNameText(QByteArrayView bytes);
QByteArray fileNameBytes(QStringView text);

// The program's arguments, its own name first, as such text: on Windows as
// the system keeps them, in UTF-16, whatever the ANSI code page.
QStringList programArguments(int argc, char *argv[]);

// The working folder as such text (QDir::currentPath() replaces the bytes of
// a folder name that is not UTF-8, and a file in it would be lost).
QString workingFolderText();
// Whether a path in such text names a folder.
bool isFolderPath(QStringView path);

// A file named on the command line, as the system would open it from the
// working folder: absolute, in the system's own form.
QString absoluteFilePath(const QString &path);
// The path of the local file a URL names (a dropped file), in the system's
// own form; another host's file as the system names a shared one, or empty
// where the system has no such names (POSIX).
QString localFilePath(const QUrl &url);

} // namespace vantrel
