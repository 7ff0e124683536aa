#include "mixengine.h"

#include <algorithm>

namespace vantrel
{

namespace
{

constexpr float progressMaximum = 100.0f;

} // namespace

char MixEngine::characterStep(char ch, qint16 key) const
{
    return run.mode == 2 ? UNMIXCHAR(ch, key) : MIXCHAR(ch, key);
}

void MixEngine::advanceKey(qint16 &key) const
{
    // Compared before the step, so a key of length 32767 starts again at 1
    // instead of wrapping past the largest 16-bit value.
    if (key >= run.lgth)
        key = 1;
    else
        ++key;
}

void MixEngine::updateProgress(qint32 position)
{
    if (position > run.status) {
        // The last steps of some sizes pass 100; the bar stops there.
        const auto value = static_cast<float>(position / run.status);
        ui.setProgress(std::min(value, progressMaximum));
    }
}

void MixEngine::tellReadFailure(const QString &reason)
{
    tellFailure(QStringLiteral("CANNOT READ THE INPUT FILE"), run.filename, reason,
                QStringLiteral("READ ERROR !"));
}

void MixEngine::tellWriteFailure(const QString &reason)
{
    tellFailure(QStringLiteral("CANNOT WRITE THE OUTPUT FILE"), run.newname, reason,
                QStringLiteral("WRITE ERROR !"));
}

bool MixEngine::CRYPTFILE()
{
    input = files.openRead(run.filename);
    if (!input) {
        tellReadFailure(files.errorString());
        return false;
    }
    bool done;
    if (run.filesize <= pieceSize) {
        done = SMALLCRYPT();
    } else {
        run.piecenum = run.filesize / pieceSize;
        run.xsize = run.filesize - run.piecenum * pieceSize;
        run.xflag = run.xsize > 0 ? 1 : 0;
        done = MEDIUMCRYPT();
    }
    if (done && !output->commit()) {
        tellWriteFailure(output->errorString());
        done = false;
    }
    // An output closed without a commit leaves nothing under its name.
    output.reset();
    input.reset();
    return done;
}

bool MixEngine::openOutput()
{
    output = files.openWrite(run.newname);
    if (!output) {
        tellWriteFailure(files.errorString());
        return false;
    }
    return true;
}

bool MixEngine::byteStep(qint16 &key, qint32 &position)
{
    advanceKey(key);
    if (!input->read(position, &run.onebyte, 1)) {
        tellReadFailure(input->errorString());
        return false;
    }
    run.onebyte = characterStep(run.onebyte, run.passarray.at(key));
    if (!output->write(position, &run.onebyte, 1)) {
        tellWriteFailure(output->errorString());
        return false;
    }
    ++position;
    updateProgress(position);
    return true;
}

bool MixEngine::SMALLCRYPT()
{
    if (!openOutput())
        return false;
    qint16 key = 0;
    qint32 position = 1;
    while (position != run.filesize + 1) {
        if (!byteStep(key, position))
            return false;
    }
    return true;
}

bool MixEngine::MEDIUMCRYPT()
{
    if (!openOutput())
        return false;
    qint16 key = 0;
    qint32 position = 1;
    for (qint32 piece = 1; piece <= run.piecenum; ++piece) {
        if (!input->read(position, run.piecebuf.data(), pieceSize)) {
            tellReadFailure(input->errorString());
            return false;
        }
        // advanceKey and characterStep on local copies: a store to a char of
        // the piece may alias any field of run, so the compiler would reload
        // the length, the table and the mode for every byte, and a PIC build
        // does not inline the two member functions.
        const qint16 keyCount = run.lgth;
        const qint16 *const keyTable = run.passarray.constData();
        const bool unmix = run.mode == 2;
        qint16 entry = key;
        for (char &ch : run.piecebuf) {
            if (entry >= keyCount)
                entry = 1;
            else
                ++entry;
            ch = unmix ? UNMIXCHAR(ch, keyTable[entry]) : MIXCHAR(ch, keyTable[entry]);
        }
        key = entry;
        if (!output->write(position, run.piecebuf.data(), pieceSize)) {
            tellWriteFailure(output->errorString());
            return false;
        }
        position += pieceSize;
        updateProgress(position);
    }
    if (run.xflag == 1) {
        for (qint32 i = 1; i <= run.xsize; ++i) {
            if (!byteStep(key, position))
                return false;
        }
    }
    return true;
}

} // namespace vantrel
