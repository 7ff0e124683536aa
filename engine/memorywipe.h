// Overwriting memory that held a password or a key before it is given back,
// for the engine and both programs alike.
#pragma once

#include <cstddef>

namespace vantrel
{

// Overwrites size bytes at data with zeros, in a way the compiler cannot
// drop as a store nobody reads.
void wipeMemory(void *data, std::size_t size);

} // namespace vantrel
