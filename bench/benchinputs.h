// The inputs the benchmarks time: the same bytes for every run, and on disk
// before any timing.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

#include <unistd.h>

namespace vantrel
{

// Bytes of every value in a fixed random order, the same for every size.
inline QByteArray randomBytes(qint32 size)
{
    std::mt19937 random(20240613u);
    std::uniform_int_distribution<int> byteValue(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(byteValue(random));
    return bytes;
}

// On ext4 a sync commits the journal, which writes out every file's pending
// data: the first program timed would otherwise pay for writing out the
// inputs as well.
inline bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           ::fsync(file.handle()) == 0;
}

} // namespace vantrel
