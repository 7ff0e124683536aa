#include "memorywipe.h"
#include "mixengine.h"
#include "mixsteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel
{

namespace
{

constexpr float secondsPerDay = 86400.0f;
// Keeps the progress divisor, a hundredth of the size, within 16 bits: 3,276,799 / 100 gives 32767
// and passes, while 3,276,800 gives 32768 and is refused.
constexpr qint64 largestStatus = std::numeric_limits<qint16>::max();

const QChar carriageReturn = QChar(13);

// Two spellings of one file, such as "a.MX1" and "./a.MX1", name the same path.
bool samePath(const QString &one, const QString &other)
{
    // Compares the paths as text only: links are not followed, and neither file has to exist.
    return QDir::cleanPath(QFileInfo(one).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(other).absoluteFilePath());
}

} // namespace

// The number ends at the first character that cannot continue it, and exponents are not read:
// "12abc" gives 12, "1e3" gives 1, "2.5" gives 2 and "3.5" gives 4.
std::optional<qint16> passCountFromText(const QString &text)
{
    // Read by hand rather than by a regular expression, which refuses the
    // whole text when anything after the number is not valid UTF-16.
    const auto isDigit = [&](qsizetype at) {
        return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9';
    };
    qsizetype at = 0;
    while (at < text.size() && (text.at(at) == u' ' || text.at(at) == u'\t'))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    bool anyDigit = false;
    for (; isDigit(at); ++at)
        anyDigit = true;
    if (at < text.size() && text.at(at) == u'.')
        for (++at; isDigit(at); ++at)
            anyDigit = true;
    // A sign or a point alone is no number, but ".5" and "5." are.
    if (!anyDigit)
        return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(QStringView(text).sliced(start, at - start).toDouble());
    // Tested after rounding, so "32767.4" fits and "32767.5" does not. The range must be known
    // before the cast, which is undefined for a double that qint16 cannot hold.
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

QString secondsText(float seconds)
{
    // Seven significant digits are about what a float holds; more would show noise from the
    // widening to double.
    return QString::number(static_cast<double>(seconds), 'g', 7);
}

Message failureMessage(const QString &what, const QString &path, const QString &reason,
                       const QString &title)
{
    QString text = what + carriageReturn + path + carriageReturn;
    text += reason.isEmpty() ? QCoreApplication::translate("MixRun", "UNKNOWN ERROR")
                             : reason.toUpper();
    text += carriageReturn + QCoreApplication::translate("MixRun", "THE RUN WAS STOPPED.");
    return {text, title, Buttons::Ok, MessageKind::Error};
}

Message deleteFailure(const QString &path, const QString &reason)
{
    return failureMessage(QCoreApplication::translate("MixRun", "CANNOT DELETE THE FILE"), path,
                          reason, QCoreApplication::translate("MixRun", "DELETE ERROR !"));
}

Message stopMessage(const RunStop &stop, const QString &reason)
{
    switch (stop.undone) {
    case RunStop::Undone::Reading:
        return readFailure(stop.path, reason);
    case RunStop::Undone::Writing:
        return writeFailure(stop.path, reason);
    case RunStop::Undone::Deleting:
        return deleteFailure(stop.path, reason);
    }
    return failureMessage({}, stop.path, reason, {});
}

MixSteps::MixSteps(RunEvents &events, ByteFiles &files, Clock &clock)
    : events(events), files(files), clock(clock)
{
}

void MixSteps::loadDefaults()
{
    const RunRequest loaded;
    run.multi = passCountFromText(loaded.passCount).value_or(1);
    run.mode = modeOf(loaded.direction);
}

void MixSteps::prepare(const RunRequest &request)
{
    asked = request;
    inputText = request.input;
    stopTold = false;
    run.mode = modeOf(request.direction);
}

void MixSteps::cmdMix_Click(const RunRequest &request)
{
    prepare(request);
    mixRun();
    asked = RunRequest();
}

Pass MixSteps::pass(int number) const
{
    return {number, std::max<int>(run.multi, 1), run.filename, run.newname};
}

void MixSteps::mixRun()
{
    const std::optional<qint16> passCount = passCountFromText(asked.passCount);
    if (!passCount) {
        events.tell({QCoreApplication::translate("MixRun", "PASS COUNT OUT OF RANGE") +
                         carriageReturn +
                         QCoreApplication::translate("MixRun", "ENTER A NUMBER FROM 1 TO 32767"),
                     QCoreApplication::translate("MixRun", "BAD COUNT !"), Buttons::Ok,
                     MessageKind::Error});
        return;
    }
    run.multi = *passCount;
    const QString originalPath = asked.input;
    // The input check begins the run on the disk; it ends however the run does.
    struct RunOnDisk {
        MixSteps &steps;
        ~RunOnDisk()
        {
            steps.files.endRun();
            steps.expectedInput = ExpectedInput::Anything;
            steps.remainsNotices.clear();
        }
    } runOnDisk{*this};
    const float startTime = clock.secondsSinceMidnight();

    checkfile();
    if (run.fileerror == 1)
        return;
    checkpass();
    if (run.passerror == 1)
        return;
    ARRAYPASS();
    getpath();
    getnme();
    if (run.cancel == 1)
        return;

    events.passStarted(pass(1));
    expectedInput = ExpectedInput::Checked;
    bool passesDone = CRYPTFILE();
    if (passesDone)
        events.passFinished(pass(1));
    if (passesDone && run.multi > 1)
        passesDone = multimix();
    if (!passesDone) {
        events.progressed(0);
        return;
    }

    float elapsed = clock.secondsSinceMidnight() - startTime;
    if (elapsed < 0)
        elapsed += secondsPerDay; // the clock went past midnight

    if (asked.flush)
        flushfile(originalPath);
    // When the layers come round to the original name, that file is the output.
    if (asked.autoDelete && !samePath(originalPath, run.newname) &&
        !deleteRead(originalPath, originalRead)) {
        events.progressed(0);
        return;
    }

    events.runFinished(
        {run.newname,
         elapsed,
         {QCoreApplication::translate("MixRun", "DONE in %1 seconds!").arg(secondsText(elapsed)),
          QCoreApplication::translate("MixRun", "DONE !"), Buttons::Ok, MessageKind::Information}});
    events.progressed(0);
    tellRemains();
}

void MixSteps::tellRemains()
{
    for (const Message &notice : std::as_const(remainsNotices))
        events.tell(notice);
}

void MixSteps::checkfile()
{
    std::unique_ptr<InputFile> file;
    if (files.beginRun(inputText))
        file = files.openRead(inputText);
    QString reason;
    if (!file) {
        reason = files.errorString();
        if (reason.isEmpty())
            reason = QCoreApplication::translate("MixRun", "UNKNOWN ERROR");
    } else if (file->size() / 100 > largestStatus) {
        reason = QCoreApplication::translate("MixRun", "LARGER THAN 3,276,799 BYTES");
    }
    if (!reason.isEmpty()) {
        run.fileerror = 1;
        events.tell({QCoreApplication::translate("MixRun", "INPUT ACCESS ERROR !") +
                         carriageReturn + reason.toUpper(),
                     QCoreApplication::translate("MixRun", "ACCESS ERROR"), Buttons::Ok,
                     MessageKind::Error});
        return;
    }
    run.filesize = static_cast<qint32>(file->size());
    originalRead = file->identity();
    run.status = static_cast<qint16>(run.filesize / 100);
    if (run.status == 0)
        run.status = 1;
    run.fileerror = 0;
}

void MixSteps::checkpass()
{
    const QString &typed = asked.password;
    if (typed.isEmpty()) {
        events.tell({QCoreApplication::translate("MixRun", "PLEASE ENTER A PASSWORD"),
                     QCoreApplication::translate("MixRun", "NEED PASS"), Buttons::Ok,
                     MessageKind::Error});
        events.passwordMissing();
        run.passerror = 1;
        return;
    }
    if (typed != asked.verify) {
        events.tell({QCoreApplication::translate("MixRun", "PASSWORD VERIFY FAILED"), QString(),
                     Buttons::Ok, MessageKind::Error});
        events.verifyRefused();
        selecttext();
        run.passerror = 1;
        return;
    }
    // The key holds one code of the single-byte code page per character,
    // and its length must fit lgth.
    std::optional<QByteArray> key = singleByteText(typed);
    QString problem;
    if (!key)
        problem =
            QCoreApplication::translate("MixRun",
                                        "THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED") +
            carriageReturn +
            QCoreApplication::translate("MixRun", "USE ONLY WESTERN (WINDOWS-1252) CHARACTERS");
    else if (key->size() > std::numeric_limits<qint16>::max())
        problem = QCoreApplication::translate("MixRun", "THE PASSWORD IS TOO LONG") +
                  carriageReturn +
                  QCoreApplication::translate("MixRun", "USE 32767 CHARACTERS AT MOST");
    // Only looked at: the run makes its key again, and this copy is not left behind.
    if (key)
        wipeMemory(key->data(), static_cast<std::size_t>(key->size()));
    if (!problem.isEmpty()) {
        events.tell({problem, QCoreApplication::translate("MixRun", "BAD PASS !"), Buttons::Ok,
                     MessageKind::Error});
        selecttext();
        run.passerror = 1;
        return;
    }
    run.passerror = 0;
}

void MixSteps::selecttext()
{
    events.passwordToRetype();
}

void MixSteps::ARRAYPASS()
{
    // checkpass has made sure the password gives a key. Moved, so no copy of
    // it is left behind.
    PassKey key = passKey(asked.password);
    run.password = std::move(key.password);
    run.lgth = key.lgth;
    run.passarray = std::move(key.passarray);
}

void MixSteps::forgetKey()
{
    if (!run.password.isEmpty())
        wipeMemory(run.password.data(), static_cast<std::size_t>(run.password.size()));
    run.password.clear();
    run.passarray.fill(0);
    run.passarray.clear();
    run.lgth = 0;
}

bool MixSteps::multimix()
{
    // int, not the 16-bit count itself, so a count of 32767 cannot overflow it.
    for (int number = 2; number <= run.multi; ++number) {
        // The next pass reads the last one's output.
        if (stoppedBefore(RunStop::Undone::Reading, run.newname))
            return false;
        events.progressed(0);
        inputText = run.newname;
        getpath();
        getnme();
        events.passStarted(pass(number));
        expectedInput = ExpectedInput::Written;
        if (!CRYPTFILE())
            return false;
        if (asked.flush) {
            flushfile(run.filename);
            if (!deleteRead(run.filename, passRead))
                return false;
        } else if (asked.autoDelete) {
            if (!deleteRead(run.filename, passRead))
                return false;
        }
        events.passFinished(pass(number));
    }
    return true;
}

void MixSteps::flushfile(const QString &path)
{
    // Flushing is not built; the box only leads to the deletions.
    Q_UNUSED(path);
}

bool MixSteps::stoppedBefore(RunStop::Undone undone, const QString &path)
{
    if (!events.stopRequested())
        return false;
    if (!stopTold) {
        stopTold = true;
        events.runStopped({undone, path});
    }
    return true;
}

bool MixSteps::deleteRead(const QString &path, const FileIdentity &read)
{
    if (stoppedBefore(RunStop::Undone::Deleting, path))
        return false;
    Remains remains;
    if (files.remove(path, read, run.newname, passWritten, remains)) {
        QString left;
        if (!remains.linkTarget.isEmpty())
            left = QCoreApplication::translate("MixRun",
                                               "THE LINK WAS REMOVED; ITS TARGET REMAINS: %1")
                       .arg(remains.linkTarget);
        else if (remains.otherNames > 0)
            left = QCoreApplication::translate(
                "MixRun", "THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM", nullptr,
                remains.otherNames);
        if (!left.isEmpty())
            remainsNotices.append({path + carriageReturn + left,
                                   QCoreApplication::translate("MixRun", "BYTES REMAIN !"),
                                   Buttons::Ok, MessageKind::Information});
        return true;
    }
    events.tell(deleteFailure(path, files.errorString()));
    return false;
}

} // namespace vantrel
