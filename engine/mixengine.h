// The procedures of a Mix or UnMix run. They take their arguments from the run
// state and leave their results there, and reach controls, messages, progress,
// files and the clock only through the host services.
#pragma once

#include "runstate.h"

#include "../host/hostservices.h"

#include <optional>

namespace vantrel
{

// Codes 32 to 255 form the ring the shift turns; codes below it never change.
inline constexpr int ringStart = 32;
inline constexpr int ringSize = 224;

// All bits set when the condition holds, none otherwise: a choice without a branch.
inline constexpr int maskIf(bool condition)
{
    return -static_cast<int>(condition);
}

// The byte shift of one character, for key entries 0 to 255. Defined here so
// the walks can inline it, and without branches: on mixed data a wrap is as
// likely as not, and a mispredicted branch per byte costs more than the shift.
// Codes below the ring take a shift of 0 and no turn, which leaves them as they are.
inline char MIXCHAR(char ch, qint16 key)
{
    const int code = static_cast<unsigned char>(ch);
    int shifted = code + (key & maskIf(code >= ringStart));
    shifted -= ringSize & maskIf(shifted > 255);
    // A key entry above 224 can need a second turn; up to 224 one is enough.
    shifted -= ringSize & maskIf(shifted > 255);
    return static_cast<char>(shifted);
}

inline char UNMIXCHAR(char ch, qint16 key)
{
    const int code = static_cast<unsigned char>(ch);
    const int inRing = maskIf(code >= ringStart);
    int shifted = code - (key & inRing);
    shifted += ringSize & inRing & maskIf(shifted < ringStart);
    // Undoes the second turn MIXCHAR takes for key entries above 224.
    shifted += ringSize & inRing & maskIf(shifted < ringStart);
    return static_cast<char>(shifted);
}

// The pass count in a pass-count text: the number at its start, blanks
// skipped, halves rounded to the even neighbour; 0 when the text holds no
// number, nothing when the number does not fit 16 bits.
std::optional<qint16> passCountFromText(const QString &text);

// Text in the single-byte code page (Windows-1252); nothing when a character
// has no code there.
std::optional<QByteArray> singleByteText(const QString &text);

// Seconds as the completion message writes them.
QString secondsText(float seconds);

class MixEngine
{
public:
    MixEngine(UserInterface &ui, ByteFiles &files, Clock &clock);

    RunState &state() { return run; }
    const RunState &state() const { return run; }

    // The whole run the action button starts.
    void cmdMix_Click();

    // Input and password checks.
    void checkfile();
    void checkpass();
    void selecttext(Control texttoselect);

    // Key.
    void ARRAYPASS();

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
    bool openOutput();
    bool byteStep(qint16 &key, qint32 &position);
    qint16 shiftPiece(qint16 lastEntry);
    char characterStep(char ch, qint16 key) const;
    void advanceKey(qint16 &key) const;
    void updateProgress(qint32 position);
    bool deleteFile(const QString &path);
    void tellReadFailure(const QString &reason);
    void tellWriteFailure(const QString &reason);
    void tellFailure(const QString &what, const QString &path, const QString &reason,
                     const QString &title);

    UserInterface &ui;
    ByteFiles &files;
    Clock &clock;
    RunState run;

    // Open only while CRYPTFILE runs.
    std::unique_ptr<InputFile> input;   // handle 1
    std::unique_ptr<OutputFile> output; // handle 2
};

} // namespace vantrel
