// Qt's containers take their blocks with malloc rather than operator new, so
// replacing operator new alone would miss QByteArray and QString buffers.
// On glibc the benchmark therefore puts its own malloc family in front of
// the C library's; every block is counted at its usable size, which is what
// free gives back.
#include "heapcounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

extern "C" {
// The replacements below get their blocks through these entry points; calling malloc from inside
// the replaced malloc would recurse without end.
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);
}
#endif

namespace vantrel::bench
{

namespace
{

// Runs from process start and is not reset by a window, since blocks taken earlier may be freed
// inside one. The constant initialisers put all five counters in place before any dynamic
// initialiser can allocate.
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> allocatedBytes{0};
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> peakLiveBytes{0};
std::atomic<std::int64_t> windowStartLiveBytes{0};

void countTaken(std::int64_t bytes)
{
    allocatedBytes.fetch_add(bytes, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    // fetch_add returns the total before the addition, so bytes is added again to get the level
    // including this block.
    const std::int64_t live = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t peak = peakLiveBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak with the current value, so the loop ends once this thread
    // stores its level or another has recorded one at least as high.
    while (live > peak &&
           !peakLiveBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
        ;
}

void countReturned(std::int64_t bytes)
{
    liveBytes.fetch_sub(bytes, std::memory_order_relaxed);
}

} // namespace

#if defined(__GLIBC__)

namespace
{

// Null counts as zero, which lets free and realloc pass a null block through without a special
// case.
std::int64_t usableSize(void *block)
{
    return block ? static_cast<std::int64_t>(malloc_usable_size(block)) : 0;
}

void *counted(void *block)
{
    if (block)
        countTaken(usableSize(block));
    return block;
}

} // namespace

bool heapCountingAvailable()
{
    return true;
}

#else

bool heapCountingAvailable()
{
    return false;
}

#endif

void startHeapWindow()
{
    const std::int64_t live = liveBytes.load(std::memory_order_relaxed);
    // Peak and starting level begin equal. From 1000 live bytes, taking 300, freeing 200 and
    // taking 50 reports 350 allocated, 2 allocations and a peak of 300.
    windowStartLiveBytes.store(live, std::memory_order_relaxed);
    peakLiveBytes.store(live, std::memory_order_relaxed);
    allocatedBytes.store(0, std::memory_order_relaxed);
    allocations.store(0, std::memory_order_relaxed);
}

HeapUse heapUseSinceStart()
{
    HeapUse use;
    use.allocatedBytes = allocatedBytes.load(std::memory_order_relaxed);
    use.allocations = allocations.load(std::memory_order_relaxed);
    use.peakLiveBytes = peakLiveBytes.load(std::memory_order_relaxed) -
                        windowStartLiveBytes.load(std::memory_order_relaxed);
    return use;
}

} // namespace vantrel::bench

#if defined(__GLIBC__)

using vantrel::bench::counted;
using vantrel::bench::countReturned;
using vantrel::bench::usableSize;

extern "C" {

void *malloc(std::size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *block, std::size_t size) noexcept
{
    // Must be read before the call, which may release the old block.
    const std::int64_t before = usableSize(block);
    void *moved = __libc_realloc(block, size);
    // A failed realloc leaves the old block in place; a zero size frees it.
    if (moved || size == 0) {
        // A resize counts as a full return and a new allocation: going from 100 to 160 usable
        // bytes adds 160 to allocatedBytes but 60 to liveBytes. Returning first keeps the peak
        // from including both sizes.
        countReturned(before);
        counted(moved);
    }
    return moved;
}

void *reallocarray(void *block, std::size_t count, std::size_t size) noexcept
{
    std::size_t total = 0;
    // On overflow the old block stays untouched and still counted.
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size) noexcept
{
    // A power of two shares no bit with its predecessor; 24 & 23 gives 16, so 24 is refused.
    if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void *block = counted(__libc_memalign(alignment, size));
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void *valloc(std::size_t size) noexcept
{
    return counted(__libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size));
}

void free(void *block) noexcept
{
    // The size has to be read while the block is still allocated.
    countReturned(usableSize(block));
    __libc_free(block);
}

} // extern "C"

#endif
