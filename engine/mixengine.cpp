#include "mixengine.h"

#include "mixsteps.h"

namespace vantrel
{

MixEngine::MixEngine(RunEvents &events, ByteFiles &files, Clock &clock)
    : steps(std::make_unique<MixSteps>(events, files, clock))
{
}

MixEngine::~MixEngine() = default;

void MixEngine::loadDefaults()
{
    steps->loadDefaults();
}

void MixEngine::cmdMix_Click(const RunRequest &request)
{
    steps->cmdMix_Click(request);
}

RunState &MixEngine::state()
{
    return steps->state();
}

const RunState &MixEngine::state() const
{
    return steps->state();
}

void MixEngine::forgetKey()
{
    steps->forgetKey();
}

} // namespace vantrel
