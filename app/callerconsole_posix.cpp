#include "callerconsole.h"

#include "host/filenames.h"

#include <cstdio>

namespace vantrel
{

void printForCaller(const QString &text, CallerStream stream)
{
    // An argument the message quotes comes out with its own bytes.
    std::fputs(fileNameBytes(text).constData(), stream == CallerStream::Output ? stdout : stderr);
}

} // namespace vantrel
