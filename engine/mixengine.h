// The engine as a host sees it: the run the action button starts, the
// defaults the main window loads with, the run state its boxes show, and the
// key forgotten once a run is over. The procedures a run is made of stay the
// engine's own (mixsteps.h).
#pragma once

#include "runstate.h"

#include "../host/hostservices.h"

#include <memory>

namespace vantrel
{

class MixSteps;

// Whether a file's name is a layer's: it ends in ".MX" and a digit from 1 to
// 9, in that case, as Mix names its outputs. A run asks before mixing such a
// file again, and before unmixing any other file with an extension.
bool isLayerFileName(const QString &name);

// The box that a failure of the operation a stopped run left undone shows,
// with reason as its cause: for a host that tells a stop as a failure.
Message stopMessage(const RunStop &stop, const QString &reason);

class MixEngine
{
public:
    MixEngine(RunEvents &events, ByteFiles &files, Clock &clock);
    ~MixEngine();

    // What the main window's load handler leaves: one pass, Mix.
    void loadDefaults();

    // The whole run the action button starts, on what the host asks for.
    void cmdMix_Click(const RunRequest &request);

    RunState &state();
    const RunState &state() const;

    // Clears what the run left of the key in the run state, for a host that
    // keeps no run's key once the run is over.
    void forgetKey();

private:
    std::unique_ptr<MixSteps> steps;
};

} // namespace vantrel
