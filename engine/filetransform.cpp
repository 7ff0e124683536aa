#include "mixsteps.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantrel
{

namespace
{

constexpr float progressMaximum = 100.0f;

} // namespace

Message readFailure(const QString &path, const QString &reason)
{
    return failureMessage(
        QCoreApplication::translate("FileTransform", "CANNOT READ THE INPUT FILE"), path, reason,
        QCoreApplication::translate("FileTransform", "READ ERROR !"));
}

Message writeFailure(const QString &path, const QString &reason)
{
    return failureMessage(
        QCoreApplication::translate("FileTransform", "CANNOT WRITE THE OUTPUT FILE"), path, reason,
        QCoreApplication::translate("FileTransform", "WRITE ERROR !"));
}

void MixSteps::updateProgress(qint32 position)
{
    if (position > run.status) {
        // The last steps of some sizes pass 100; the bar stops there.
        const auto value = static_cast<float>(position / run.status);
        events.progressed(std::min(value, progressMaximum));
    }
}

void MixSteps::tellReadFailure(const QString &reason)
{
    events.tell(readFailure(run.filename, reason));
}

void MixSteps::tellWriteFailure(const QString &reason)
{
    events.tell(writeFailure(run.newname, reason));
}

bool MixSteps::CRYPTFILE()
{
    // The walks divide by the key's length and index its table: a key that
    // does not match its length never reaches them.
    if (run.lgth < 1 || run.passarray.size() != run.lgth + 1) {
        events.tell({QCoreApplication::translate("FileTransform", "THE PASSWORD GIVES NO KEY") +
                         QChar(13) +
                         QCoreApplication::translate("FileTransform", "THE RUN WAS STOPPED."),
                     QCoreApplication::translate("FileTransform", "BAD PASS !"), Buttons::Ok,
                     MessageKind::Error});
        return false;
    }
    input = files.openRead(run.filename);
    if (!input) {
        tellReadFailure(files.errorString());
        return false;
    }
    passRead = input->identity();
    // A pass reads only the file the input check found, as it found it, or
    // the layer the pass before it wrote.
    if (expectedInput == ExpectedInput::Checked && passRead != originalRead) {
        tellReadFailure(changedWhileReadReason());
        input.reset();
        return false;
    }
    if (expectedInput == ExpectedInput::Written && !sameFile(passRead, passWritten)) {
        tellReadFailure(nameTakenReason());
        input.reset();
        return false;
    }
    byteShift.emplace(run.passarray, run.lgth, run.mode == unmixMode);
    bool done;
    if (run.filesize <= pieceSize) {
        done = SMALLCRYPT();
    } else {
        run.piecenum = run.filesize / pieceSize;
        run.xsize = run.filesize - run.piecenum * pieceSize;
        run.xflag = run.xsize > 0 ? 1 : 0;
        done = MEDIUMCRYPT();
    }
    // A run stopped after its last piece keeps nothing of the pass either.
    if (done && stoppedBefore(RunStop::Undone::Writing, run.newname))
        done = false;
    // Bytes read from a file another program was writing belong to neither
    // of its versions.
    if (done && !input->unchanged()) {
        const QString reason = input->errorString();
        tellReadFailure(reason.isEmpty() ? changedWhileReadReason() : reason);
        done = false;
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
    byteShift.reset();
    return done;
}

bool MixSteps::openOutput()
{
    output = files.openWrite(run.newname, input->permissions());
    if (!output) {
        tellWriteFailure(files.errorString());
        return false;
    }
    return true;
}

bool MixSteps::shiftAt(qint32 position, qint32 count, qsizetype &next)
{
    if (stoppedBefore(RunStop::Undone::Reading, run.filename))
        return false;
    if (count == 0)
        return true;
    if (!input->read(position, run.piecebuf.data(), count)) {
        tellReadFailure(input->errorString());
        return false;
    }
    next = byteShift->shift(run.piecebuf.data(), count, next);
    if (!output->write(position, run.piecebuf.data(), count)) {
        tellWriteFailure(output->errorString());
        return false;
    }
    return true;
}

// The bytes of a small input go through the piece walk's shift in one go;
// the bar still moves after every byte, as a walk byte by byte moves it.
bool MixSteps::SMALLCRYPT()
{
    if (!openOutput())
        return false;
    qsizetype next = 0;
    if (!shiftAt(1, run.filesize, next))
        return false;
    for (qint32 position = 2; position <= run.filesize + 1; ++position)
        updateProgress(position);
    return true;
}

bool MixSteps::MEDIUMCRYPT()
{
    if (!openOutput())
        return false;
    qsizetype next = 0; // the key entry the next byte meets, counted from 0
    qint32 position = 1;
    for (qint32 piece = 1; piece <= run.piecenum; ++piece) {
        if (!shiftAt(position, pieceSize, next))
            return false;
        position += pieceSize;
        updateProgress(position);
    }
    if (run.xflag == 1) {
        if (!shiftAt(position, run.xsize, next))
            return false;
        for (qint32 i = 1; i <= run.xsize; ++i)
            updateProgress(++position);
    }
    return true;
}

} // namespace vantrel
