// The named procedures of a Mix or UnMix run, one by one, for the tests, the
// benchmark and the fuzzers, which step through them; a host sees only the
// run (mixengine.h). They take their arguments from the run state and the
// run's request and leave their results in the run state; they tell the host
// what happens, and reach files and the clock, only through the host services.
#pragma once

#include "runstate.h"
#include "shiftcipher.h"

#include "../host/hostservices.h"

#include <optional>

namespace vantrel
{

// The pass count in a pass-count text: the number at its start, blanks
// skipped, halves rounded to the even neighbour; 0 when the text holds no
// number, nothing when the number does not fit 16 bits.
std::optional<qint16> passCountFromText(const QString &text);

// Seconds as the completion message writes them.
QString secondsText(float seconds);

// The boxes a failed file operation shows: what failed, on which file, why,
// and that the run stopped.
Message failureMessage(const QString &what, const QString &path, const QString &reason,
                       const QString &title);
Message readFailure(const QString &path, const QString &reason);
Message writeFailure(const QString &path, const QString &reason);
Message deleteFailure(const QString &path, const QString &reason);

class MixSteps
{
public:
    MixSteps(RunEvents &events, ByteFiles &files, Clock &clock);

    RunState &state() { return run; }
    const RunState &state() const { return run; }

    // What the main window's load handler leaves: one pass, Mix.
    void loadDefaults();

    // The whole run the action button starts, on what the host asks for: the
    // procedures below, in a run's order.
    void cmdMix_Click(const RunRequest &request);
    // Takes a request as a run starts, for a caller that goes through the
    // procedures one by one; cmdMix_Click does it itself.
    void prepare(const RunRequest &request);

    // Input and password checks. selecttext selects the password, the only
    // box a check sends the user back to.
    void checkfile();
    void checkpass();
    void selecttext();

    // Key. forgetKey clears what ARRAYPASS left in the run state, for a host
    // that keeps no run's key once the run is over.
    void ARRAYPASS();
    void forgetKey();

    // One pass from filename to newname. Each returns false, after telling
    // the user, when a file operation failed; the output is then discarded.
    bool CRYPTFILE();
    bool SMALLCRYPT();
    bool MEDIUMCRYPT();

    // Layer naming.
    void getpath();
    void getnme();
    void chkmixed();
    void UPNME();
    void DOWNNME();

    // Passes 2 and later; false when one of them failed.
    bool multimix();
    void flushfile(const QString &path);

private:
    void mixRun();
    // Whether the host asked the run to stop before undone on path; the
    // first time, tells the host so.
    bool stoppedBefore(RunStop::Undone undone, const QString &path);
    Pass pass(int number) const;
    bool openOutput();
    // Reads count bytes (a piece at most) at position, shifts them, the
    // first meeting key entry next (counted from 0), and writes them at the
    // same position of the output; next moves on past them.
    bool shiftAt(qint32 position, qint32 count, qsizetype &next);
    void updateProgress(qint32 position);
    bool deleteRead(const QString &path, const FileIdentity &read);
    void tellRemains();
    void tellReadFailure(const QString &reason);
    void tellWriteFailure(const QString &reason);

    RunEvents &events;
    ByteFiles &files;
    Clock &clock;
    RunState run;

    // The request of the run in progress; it holds the password, so it is
    // dropped when the run ends.
    RunRequest asked;
    // The input path as the window's input box holds it: the request's, then
    // each pass's output in turn.
    QString inputText;

    // What the run read and wrote, so that a deletion removes only a file
    // the run read, unchanged, and only while its output is still in place.
    FileIdentity originalRead; // the original, as the input check found it
    FileIdentity passRead;     // the current pass's input
    FileIdentity passWritten;  // the current pass's output

    // What the next pass must find at its input when a run drives it: the
    // file the input check found, unchanged, then the layer the pass before
    // wrote. A caller that steps through the procedures checks nothing.
    enum class ExpectedInput { Anything, Checked, Written };
    ExpectedInput expectedInput = ExpectedInput::Anything;

    // Whether the run has told its host it stopped.
    bool stopTold = false;

    // What the deletions left elsewhere, told once the run is done.
    QList<Message> remainsNotices;

    // Open only while CRYPTFILE runs.
    std::unique_ptr<InputFile> input;   // handle 1
    std::unique_ptr<OutputFile> output; // handle 2
    std::optional<ByteShift> byteShift; // the key as the shift takes it
};

} // namespace vantrel
