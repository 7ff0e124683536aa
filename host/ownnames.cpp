/*
 * Builds names for the program's own files in a user's folders and later tells them from anybody
 * else's. A name is a fixed prefix, ten letters, two check letters hashed from those ten under the
 * user's key, and a kind. The ten come either from a random generator or from a keyed hash of
 * folder and slot, and both ways end in the same check, so isLeftByARun can verify a name with no
 * list of names kept. The key is loaded on first use and shared by making and checking.
 */
#include "ownnames.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <array>
#include <cstring>

namespace vantrel
{

namespace
{

// Prefix, letter count and alphabet are the format of names already on disks: after a change to
// one of them, isLeftByARun no longer knows the names earlier runs left.
const QByteArray ownPrefix = QByteArrayLiteral(".vantrel-");
constexpr int randomLetters = 10;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// 36: the literal's closing null is not a letter.
constexpr int letterCount = sizeof letters - 1;
constexpr qsizetype keyLength = 16;
// Fresh names of the kept kind tried before giving up on a folder.
constexpr int keptNameTries = 100;

using Key = std::array<quint64, 2>;

// bits must lie between 1 and 63, since a shift by 64 is undefined.
quint64 rotate(quint64 value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

// SipHash-2-4: a keyed hash that tells nothing of its key from the names it
// checks, and costs little enough to check every name of a large folder.
quint64 sipHash(const Key &key, QByteArrayView bytes)
{
    quint64 v0 = key[0] ^ 0x736f6d6570736575ull;
    quint64 v1 = key[1] ^ 0x646f72616e646f6dull;
    quint64 v2 = key[0] ^ 0x6c7967656e657261ull;
    quint64 v3 = key[1] ^ 0x7465646279746573ull;
    const auto round = [&] {
        v0 += v1;
        v1 = rotate(v1, 13) ^ v0;
        v0 = rotate(v0, 32);
        v2 += v3;
        v3 = rotate(v3, 16) ^ v2;
        v0 += v3;
        v3 = rotate(v3, 21) ^ v0;
        v2 += v1;
        v1 = rotate(v1, 17) ^ v2;
        v2 = rotate(v2, 32);
    };
    const auto absorb = [&](quint64 word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    };
    const qsizetype whole = bytes.size() / 8 * 8;
    for (qsizetype at = 0; at < whole; at += 8) {
        quint64 word = 0;
        for (int i = 7; i >= 0; --i)
            word = (word << 8) | static_cast<unsigned char>(bytes[at + i]);
        absorb(word);
    }
    // The last word carries the length's low byte on top and the 0 to 7 bytes left over below it.
    // Ten bytes give one whole word, then a word with 10 in the top byte and the last two bytes at
    // bits 0 and 8.
    quint64 last = static_cast<quint64>(bytes.size()) << 56;
    for (qsizetype at = bytes.size() - 1; at >= whole; --at)
        last |= static_cast<quint64>(static_cast<unsigned char>(bytes[at])) << (8 * (at - whole));
    absorb(last);
    v2 ^= 0xff;
    for (int i = 0; i < 4; ++i)
        round();
    return v0 ^ v1 ^ v2 ^ v3;
}

// bytes must hold at least 16 bytes, as the copy checks nothing.
Key keyOf(const QByteArray &bytes)
{
    Key key{};
    std::memcpy(key.data(), bytes.constData(), sizeof key);
    return key;
}

QByteArray randomKey()
{
    QByteArray bytes(keyLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), keyLength / 4);
    return bytes;
}

// The user's secret: read from the configuration folder, or made there on
// first use, created readable by its owner alone so that it is never open to
// others, even for a moment. Made anew in memory when neither works.
Key loadUserKey()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/vantrel");
    const QString path = folder + QStringLiteral("/names.key");
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        // One byte more than a key is asked for, so a longer file shows itself by its 17 bytes and
        // is not cut down to a seeming key.
        const QByteArray bytes = existing.read(keyLength + 1);
        if (bytes.size() == keyLength)
            return keyOf(bytes);
        return keyOf(randomKey()); // not the program's: left as it is
    }
    const QByteArray fresh = randomKey();
    QFile made(path);
    if (QDir().mkpath(folder) &&
        made.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        made.write(fresh) == keyLength && made.flush()) {
        made.close();
        return keyOf(fresh);
    }
    made.remove();
    // Another run may have made it first.
    QFile raced(path);
    if (raced.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = raced.read(keyLength + 1);
        if (bytes.size() == keyLength)
            return keyOf(bytes);
    }
    return keyOf(fresh);
}

// Loaded once per process and then fixed, so a key held only in memory still recognises the names
// this process made.
const Key &userKey()
{
    static const Key key = loadUserKey();
    return key;
}

QByteArray checkLetters(QByteArrayView random)
{
    // The remainder, below 1296, is written as two digits in base 36: 75 gives 2 and 3, the
    // letters "cd".
    const quint64 hash = sipHash(userKey(), random) % (letterCount * letterCount);
    return QByteArray(1, letters[hash / letterCount]) + letters[hash % letterCount];
}

} // namespace

QByteArray ownName(const QByteArray &kind)
{
    QByteArray random;
    for (int i = 0; i < randomLetters; ++i)
        random += letters[QRandomGenerator::global()->bounded(letterCount)];
    return ownPrefix + random + checkLetters(random) + kind;
}

// The same folder, slot and kind give the same name for as long as the key stays, so a later run
// can arrive at it again.
QByteArray slotName(const QByteArray &kind, quint64 device, quint64 folder, int slot)
{
    QByteArray seed;
    for (const quint64 part : {device, folder, static_cast<quint64>(slot)})
        seed.append(reinterpret_cast<const char *>(&part), sizeof part);
    seed.append(kind);
    quint64 hash = sipHash(userKey(), seed);
    QByteArray random;
    // Takes base 36 digits from the low end; ten of them need less than 2^52, so a 64-bit hash
    // suffices.
    for (int i = 0; i < randomLetters; ++i, hash /= letterCount)
        random += letters[hash % letterCount];
    return ownPrefix + random + checkLetters(random) + kind;
}

int ownNameTries(const QByteArray &kind)
{
    return kind == keptKind ? keptNameTries : ownNameSlots;
}

// For keptKind attempt plays no part, each call drawing new letters; for other kinds it is the
// slot.
QByteArray ownNameTry(const QByteArray &kind, quint64 device, quint64 folder, int attempt)
{
    return kind == keptKind ? ownName(kind) : slotName(kind, device, folder, attempt);
}

QString ownNamePattern()
{
    return QString::fromLatin1(ownPrefix) + u'*';
}

bool isLeftByARun(QStringView name)
{
    // toLatin1 cannot hold every character, so text beyond ASCII is refused before the conversion
    // could alter it.
    for (const QChar letter : name)
        if (letter.unicode() > 0x7F)
            return false;
    return isLeftByARun(name.toLatin1());
}

bool isLeftByARun(QByteArrayView name)
{
    // 9 + 10 + 2 = 21 bytes before the kind. The exact size, tested first, keeps the slices below
    // within the name.
    const qsizetype stem = ownPrefix.size() + randomLetters + 2;
    if (name.size() != stem + temporaryKind.size() || !name.startsWith(ownPrefix) ||
        !(name.endsWith(temporaryKind) || name.endsWith(removalKind)))
        return false;
    const QByteArrayView random = name.sliced(ownPrefix.size(), randomLetters);
    for (const char byte : random)
        if (!QByteArrayView(letters, letterCount).contains(byte))
            return false;
    return name.sliced(ownPrefix.size() + randomLetters, 2) == checkLetters(random);
}

} // namespace vantrel
