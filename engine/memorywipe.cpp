#include "memorywipe.h"

namespace vantrel
{

void wipeMemory(void *data, std::size_t size)
{
    // Through a volatile pointer each store is one the compiler must make,
    // on every system and compiler, with no system call to choose.
    volatile auto *bytes = static_cast<volatile unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

} // namespace vantrel
