// Counts the heap blocks the whole process takes, so a benchmark can tell
// what one pass allocates and how much of it is alive at once.
#pragma once

#include <cstdint>

namespace vantrel::bench
{

struct HeapUse {
    std::int64_t allocatedBytes = 0; // sum of every block taken
    std::int64_t allocations = 0;
    std::int64_t peakLiveBytes = 0; // highest live total above the starting level
};

// False when this build cannot see the allocator; the counts stay zero then.
bool heapCountingAvailable();

// Starts a measurement window; heapUseSinceStart tells what happened in it.
void startHeapWindow();
HeapUse heapUseSinceStart();

} // namespace vantrel::bench
