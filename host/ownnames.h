// The program's own hidden names in a user's folder, the same on every
// system, since a stick goes from one to the other: ".vantrel-", ten random
// letters or digits, two more that check them, and a kind. Short, so any name
// the folder can hold can also be an output's, and checked, so a user's file
// that merely looks alike is never taken for one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace vantrel
{

// The kinds of file such a name holds.
inline const QByteArray temporaryKind = QByteArrayLiteral(".tmp"); // an output being written
inline const QByteArray removalKind = QByteArrayLiteral(".del");   // a file being removed
// A file whose removal was stopped after another file took its name: no run
// ever removes it, on any system, and the message that stopped the run names
// it. Only a layer that moves a file aside to remove it makes one (POSIX);
// one that deletes through the handle it checked (Windows) has nothing to
// put back, but leaves such a file where it finds one, all the same.
inline const QByteArray keptKind = QByteArrayLiteral(".kept");

// A fresh name of the kind given.
QByteArray ownName(const QByteArray &kind);

// The names a run of this user takes in one folder for a file being written
// or removed, one per slot, tried in turn, on every system. Keyed with the
// user's secret and the folder's identity (its device and number, as the
// system gives them), so no other user can tell them before they appear, and
// few, so that a run finds what killed runs left by looking at each name
// rather than listing a folder that others may have filled with names.
inline constexpr int ownNameSlots = 32;
QByteArray slotName(const QByteArray &kind, quint64 device, quint64 folder, int slot);

// The names a run tries in turn for a file of the kind given in a folder,
// before it gives up on the folder: its slots for a file being written or
// removed, and fresh names for a file kept, which go where no run looks.
int ownNameTries(const QByteArray &kind);
QByteArray ownNameTry(const QByteArray &kind, quint64 device, quint64 folder, int attempt);

// The pattern of a folder listing that holds every such name, for a system
// that finds what killed runs left by listing (Windows, where a stick's
// folder has another identity than on the system that wrote it).
QString ownNamePattern();

// Whether name is one a run of this user made for a file being written or
// removed, which a run killed in the middle leaves behind. The check letters
// are keyed with a secret of the user's own (kept, readable by the user
// alone, in the user's configuration folder, made on first use), so another
// user cannot plant names that the cleanup would take for such files and
// examine; without the secret, a run's names are checked by this process's
// own key and outlive it until removed by hand.
bool isLeftByARun(QByteArrayView name);
// The same for a name as text (UTF-16, as Windows lists them): the
// program's names are ASCII, so a name with any other letter is none of them.
bool isLeftByARun(QStringView name);

} // namespace vantrel
