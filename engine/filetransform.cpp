#include "mixengine.h"

#include <algorithm>
#include <span>

namespace vantrel
{

namespace
{

constexpr float progressMaximum = 100.0f;

// Bytes shifted in one go: a fixed count lets the compiler turn the loop into
// vector instructions without a scalar tail.
constexpr qsizetype stretchSize = 256;

// Shifts count bytes, byte i by keys[i].
template <bool unmix>
void shiftStretch(char *__restrict bytes, const qint16 *__restrict keys, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = unmix ? UNMIXCHAR(bytes[i], keys[i]) : MIXCHAR(bytes[i], keys[i]);
}

// A short key written out again and again, so that any of its entries starts
// a full stretch of entries lying side by side.
using KeyRound = std::array<qint16, 2 * stretchSize>;

KeyRound keyRoundOf(const QList<qint16> &passarray, qint16 lgth)
{
    KeyRound round{};
    qint16 entry = 1;
    for (qint16 &key : round) {
        key = passarray.at(entry);
        entry = entry == lgth ? 1 : entry + 1;
    }
    return round;
}

// Shifts a piece whose first byte meets the key entry after lastEntry (0 before
// the first byte of a pass) and returns the entry its last byte met. A long
// key gives the entries of a stretch side by side in its own table, a short
// one in its round.
template <bool unmix>
qint16 shiftPieceBytes(std::span<char, pieceSize> piece, const QList<qint16> &passarray,
                       qint16 lgth, const KeyRound &round, qint16 lastEntry)
{
    const bool shortKey = lgth < stretchSize;
    qsizetype done = 0;
    qsizetype next = lastEntry % lgth; // counted from 0
    while (done < pieceSize) {
        const qint16 *keys = shortKey ? round.data() + next : passarray.constData() + 1 + next;
        const qsizetype ahead = shortKey ? stretchSize : lgth - next;
        const qsizetype count = std::min({ahead, stretchSize, pieceSize - done});
        if (count == stretchSize)
            shiftStretch<unmix>(piece.data() + done, keys, stretchSize);
        else
            shiftStretch<unmix>(piece.data() + done, keys, count);
        done += count;
        next = (next + count) % lgth;
    }
    return static_cast<qint16>(next == 0 ? lgth : next);
}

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
    // The walks divide by the key's length and index its table: a key that
    // does not match its length never reaches them.
    if (run.lgth < 1 || run.passarray.size() != run.lgth + 1) {
        ui.message({QStringLiteral("THE PASSWORD GIVES NO KEY") + QChar(13) +
                        QStringLiteral("THE RUN WAS STOPPED."),
                    QStringLiteral("BAD PASS !"), Buttons::Ok, MessageKind::Error});
        return false;
    }
    input = files.openRead(run.filename);
    if (!input) {
        tellReadFailure(files.errorString());
        return false;
    }
    passRead = input->identity();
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
    if (done)
        passWritten = output->identity();
    // An output closed without a commit leaves nothing under its name.
    output.reset();
    input.reset();
    return done;
}

bool MixEngine::openOutput()
{
    output = files.openWrite(run.newname, input->permissions());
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
    const KeyRound round =
        run.lgth < stretchSize ? keyRoundOf(run.passarray, run.lgth) : KeyRound{};
    for (qint32 piece = 1; piece <= run.piecenum; ++piece) {
        if (!input->read(position, run.piecebuf.data(), pieceSize)) {
            tellReadFailure(input->errorString());
            return false;
        }
        key = run.mode == 2
                  ? shiftPieceBytes<true>(run.piecebuf, run.passarray, run.lgth, round, key)
                  : shiftPieceBytes<false>(run.piecebuf, run.passarray, run.lgth, round, key);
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
