/* Preloaded into a program, counts when the program exits the copies of
 * chosen texts left in its writable memory: the heap, the stacks, anonymous
 * mappings and the libraries' data. It counts in its destructor, while the
 * libraries are shut down, and when asked once more at the very end, after
 * every library's destructors, with what the vector registers hold then.
 * What the scanner works with, the texts, their index and the stack it scans
 * on included, lives in mappings of its own that it leaves out. It is linked
 * with immediate binding, as all of the project is: a lazy binding of its own
 * would write the vector registers to the stack just before it counts. */
#define _GNU_SOURCE
#include "memoryscan.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#define MAPS_SIZE (1 << 20)
#define CHUNK (1 << 20)
#define SCAN_STACK (256 << 10)
/* The bytes of a text hashed to find where a copy of it may start. */
#define KEY_MOST 8

struct text {
    const unsigned char *bytes;
    size_t length;
    size_t fragment;
    size_t keyLength; /* the fragment, up to KEY_MOST */
    /* Where each run of keyLength bytes lies in the text, by a hash of the
     * run: heads[hash] and chain[offset] hold 1 + an offset, 0 ending. Only
     * offsets with a whole fragment after them can start a copy. */
    uint32_t *heads;
    uint32_t *chain;
    int shift; /* 64 less the hash's bits */
    long copies;
};

struct scratch {
    size_t size;
    struct text *texts;
    int count;
    size_t longest;
    char *maps;
    unsigned char *chunk;
    char *line;
    size_t lineSize;
    /* The mapping of the list below, and this one. */
    uintptr_t ownStart[2];
    uintptr_t ownEnd[2];
};

/* The texts as the environment and the file give them, still masked, and
 * the stack the scan runs on: whatever the scan's frames hold of the texts
 * or of the memory read is in the scanner's own mapping too. */
struct list {
    size_t size;
    char *text;
    char *stack;
    ucontext_t caller;
    ucontext_t scanner;
    const char *reportPath;
};

/* Made for each scan, so that each takes the texts the environment names
 * then. */
static struct list *list;

#if defined(__x86_64__)
/* What the vector registers hold, written as a lazy binding of the dynamic
 * linker or a signal's frame would write them. */
static unsigned char registerDump[16384] __attribute__((aligned(64)));

__attribute__((target("xsave"), noinline)) static void dumpVectorRegisters(void)
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE))
        return;
    __cpuid_count(0xD, 0, a, b, c, d);
    if (b <= sizeof registerDump)
        _xsave(registerDump, ~0ull);
}

static void forgetVectorRegisters(void)
{
    explicit_bzero(registerDump, sizeof registerDump);
}
#else
static void dumpVectorRegisters(void) {}
static void forgetVectorRegisters(void) {}
#endif

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static size_t align(size_t size)
{
    return (size + 63) & ~(size_t)63;
}

/* The hash table's size for a text of length bytes: a power of two with
 * room to spare. */
static int tableBits(size_t length)
{
    int bits = 4;
    while (((size_t)1 << bits) < 2 * length)
        ++bits;
    return bits;
}

/* Checks the list and measures what its texts need. */
static int measure(const char *text, int *count, size_t *total, size_t *longest, size_t *tables)
{
    const char *at = text;
    *count = 0;
    *total = *longest = *tables = 0;
    while (*at) {
        char *end = NULL;
        const unsigned long fragment = strtoul(at, &end, 10);
        if (end == at || *end != ':' || fragment == 0)
            return 0;
        at = end + 1;
        size_t length = 0;
        while (*at && *at != ',') {
            if (hexDigit(at[0]) < 0 || !at[1] || hexDigit(at[1]) < 0)
                return 0;
            ++length;
            at += 2;
        }
        if (*at == ',')
            ++at;
        if (length < fragment || length > UINT32_MAX - 1)
            return 0;
        ++*count;
        *total += length;
        if (length > *longest)
            *longest = length;
        *tables += (size_t)1 << tableBits(length);
    }
    return *count > 0;
}

static uint64_t keyAt(const unsigned char *at, size_t length)
{
    uint64_t key = 0;
    for (size_t i = 0; i < length; ++i)
        key |= (uint64_t)at[i] << (8 * i);
    return key;
}

static size_t hashOf(const struct text *t, uint64_t key)
{
    return (size_t)((key * 0x9E3779B97F4A7C15ull) >> t->shift);
}

/* Decodes the list, which measure accepted, into the texts and indexes them. */
static void decode(struct scratch *s, const char *text, unsigned char *bytes, uint32_t *chains,
                   uint32_t *tables)
{
    const char *at = text;
    for (int i = 0; i < s->count; ++i) {
        struct text *t = &s->texts[i];
        char *end = NULL;
        t->fragment = strtoul(at, &end, 10);
        at = end + 1;
        t->bytes = bytes;
        while (*at && *at != ',') {
            *bytes++ = (unsigned char)((hexDigit(at[0]) << 4 | hexDigit(at[1])) ^ MEMORYSCAN_MASK);
            at += 2;
        }
        if (*at == ',')
            ++at;
        t->length = (size_t)(bytes - t->bytes);
        t->keyLength = t->fragment < KEY_MOST ? t->fragment : KEY_MOST;
        const int bits = tableBits(t->length);
        t->shift = 64 - bits;
        t->heads = tables;
        tables += (size_t)1 << bits;
        t->chain = chains;
        chains += t->length;
        for (size_t offset = 0; offset + t->fragment <= t->length; ++offset) {
            const size_t hash = hashOf(t, keyAt(t->bytes + offset, t->keyLength));
            t->chain[offset] = t->heads[hash];
            t->heads[hash] = (uint32_t)offset + 1;
        }
    }
}

/* Reads the file's list of texts after what the environment gave, into a
 * mapping that ends them in a 0 and holds the scan's stack. */
static struct list *openList(const char *reportPath)
{
    const char *fromEnvironment = getenv(MEMORYSCAN_TEXTS);
    const char *filePath = getenv(MEMORYSCAN_TEXTS_FILE);
    const size_t environmentLength = fromEnvironment ? strlen(fromEnvironment) : 0;
    if (environmentLength == 0 && !filePath)
        return NULL;
    int fd = -1;
    size_t fileLength = 0;
    if (filePath) {
        struct stat status;
        fd = open(filePath, O_RDONLY | O_CLOEXEC);
        if (fd < 0 || fstat(fd, &status) != 0) {
            if (fd >= 0)
                close(fd);
            return NULL;
        }
        fileLength = (size_t)status.st_size;
    }
    const size_t header = align(sizeof(struct list));
    const size_t size = header + SCAN_STACK + environmentLength + 1 + fileLength + 1;
    char *base = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        if (fd >= 0)
            close(fd);
        return NULL;
    }
    struct list *l = (struct list *)base;
    l->size = size;
    l->stack = base + header;
    l->text = l->stack + SCAN_STACK;
    l->reportPath = reportPath;
    size_t used = 0;
    if (environmentLength > 0) {
        memcpy(l->text, fromEnvironment, environmentLength);
        used = environmentLength;
    }
    if (fd >= 0) {
        if (used > 0)
            l->text[used++] = ',';
        size_t got = 0;
        ssize_t now;
        while (got < fileLength && (now = read(fd, l->text + used + got, fileLength - got)) > 0)
            got += (size_t)now;
        close(fd);
        /* A line feed or blanks may end the file. */
        while (got > 0 && (l->text[used + got - 1] == '\n' || l->text[used + got - 1] == '\r' ||
                           l->text[used + got - 1] == ' '))
            --got;
        used += got;
    }
    l->text[used] = 0;
    return l;
}

/* Everything a scan needs but the list: the texts decoded and indexed. */
static struct scratch *prepare(const struct list *l)
{
    int count = 0;
    size_t total = 0, longest = 0, tables = 0;
    if (!measure(l->text, &count, &total, &longest, &tables))
        return NULL;
    const size_t lineSize = 24 * ((size_t)count + 1) + 2;
    const size_t header = align(sizeof(struct scratch));
    const size_t textsSize = align(sizeof(struct text) * (size_t)count);
    const size_t bytesSize = align(total);
    const size_t chainsSize = align(sizeof(uint32_t) * total);
    const size_t tablesSize = align(sizeof(uint32_t) * tables);
    const size_t chunkSize = align(CHUNK + longest);
    const size_t size = header + textsSize + bytesSize + chainsSize + tablesSize + MAPS_SIZE +
                        chunkSize + align(lineSize);
    char *base = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return NULL;
    struct scratch *s = (struct scratch *)base;
    s->size = size;
    s->count = count;
    s->longest = longest;
    size_t at = header;
    s->texts = (struct text *)(base + at);
    at += textsSize;
    unsigned char *bytes = (unsigned char *)(base + at);
    at += bytesSize;
    uint32_t *chains = (uint32_t *)(base + at);
    at += chainsSize;
    uint32_t *heads = (uint32_t *)(base + at);
    at += tablesSize;
    s->maps = base + at;
    at += MAPS_SIZE;
    s->chunk = (unsigned char *)(base + at);
    at += chunkSize;
    s->line = base + at;
    s->lineSize = lineSize;
    s->ownStart[0] = (uintptr_t)l;
    s->ownEnd[0] = (uintptr_t)l + l->size;
    s->ownStart[1] = (uintptr_t)base;
    s->ownEnd[1] = (uintptr_t)base + size;
    decode(s, l->text, bytes, chains, heads);
    return s;
}

/* Scans memory[0, starts) for copies, looking as far as length for their
 * ends; returns where the scan stopped, past the last copy found. */
static size_t scanChunk(struct scratch *s, const unsigned char *memory, size_t starts,
                        size_t length)
{
    size_t p = 0;
    while (p < starts) {
        size_t best = 0;
        struct text *found = NULL;
        for (int i = 0; i < s->count; ++i) {
            struct text *t = &s->texts[i];
            if (length - p < t->fragment)
                continue;
            const uint64_t key = keyAt(memory + p, t->keyLength);
            for (uint32_t k = t->heads[hashOf(t, key)]; k != 0; k = t->chain[k - 1]) {
                const size_t from = k - 1;
                size_t most = t->length - from;
                if (most > length - p)
                    most = length - p;
                size_t n = 0;
                while (n < most && memory[p + n] == t->bytes[from + n])
                    ++n;
                if (n >= t->fragment && n > best) {
                    best = n;
                    found = t;
                }
            }
        }
        if (found) {
            ++found->copies;
            p += best;
        } else {
            ++p;
        }
    }
    return p;
}

static void scanRange(struct scratch *s, int memory, uintptr_t start, uintptr_t end)
{
    uintptr_t at = start;
    while (at < end) {
        const size_t room = CHUNK + s->longest;
        size_t length = end - at;
        if (length > room)
            length = room;
        const ssize_t got = pread(memory, s->chunk, length, (off_t)at);
        if (got <= 0) {
            at = (at | 4095) + 1; /* an unreadable page: go on after it */
            continue;
        }
        const size_t have = (size_t)got;
        const size_t starts = have == end - at || have < length ? have : CHUNK;
        at += scanChunk(s, s->chunk, starts, have);
    }
}

/* Scans [start, end) less the scanner's own mappings, which the kernel may
 * have merged with a neighbour. */
static void scanOutside(struct scratch *s, int memory, uintptr_t start, uintptr_t end, int own)
{
    if (start >= end)
        return;
    if (own == 2) {
        scanRange(s, memory, start, end);
        return;
    }
    const uintptr_t ownStart = s->ownStart[own], ownEnd = s->ownEnd[own];
    if (end <= ownStart || start >= ownEnd) {
        scanOutside(s, memory, start, end, own + 1);
        return;
    }
    scanOutside(s, memory, start, ownStart, own + 1);
    scanOutside(s, memory, ownEnd, end, own + 1);
}

static void report(const struct scratch *s, const char *path)
{
    long total = 0;
    for (int i = 0; i < s->count; ++i)
        total += s->texts[i].copies;
    int used = snprintf(s->line, s->lineSize, "%ld", total);
    for (int i = 0; i < s->count; ++i)
        used += snprintf(s->line + used, s->lineSize - (size_t)used, " %ld", s->texts[i].copies);
    used += snprintf(s->line + used, s->lineSize - (size_t)used, "\n");
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t written = write(fd, s->line, (size_t)used);
    (void)written;
    close(fd);
}

/* False, having counted nothing, when the memory cannot be read. */
static int scanAll(struct scratch *s)
{
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    size_t mapsLength = 0;
    if (maps >= 0) {
        ssize_t got;
        while (mapsLength < MAPS_SIZE - 1 &&
               (got = read(maps, s->maps + mapsLength, MAPS_SIZE - 1 - mapsLength)) > 0)
            mapsLength += (size_t)got;
        close(maps);
    }
    s->maps[mapsLength] = 0;
    if (memory < 0 || mapsLength == 0) {
        if (memory >= 0)
            close(memory);
        return 0;
    }
    for (char *line = s->maps; *line;) {
        char *next = strchr(line, '\n');
        if (next)
            *next++ = 0;
        else
            next = line + strlen(line);
        unsigned long start = 0, end = 0;
        char permissions[5] = {0};
        if (sscanf(line, "%lx-%lx %4s", &start, &end, permissions) == 3 && permissions[0] == 'r' &&
            permissions[1] == 'w')
            scanOutside(s, memory, start, end, 0);
        line = next;
    }
    close(memory);
    return 1;
}

/* Runs on the scanner's own stack. */
static void scanOnOwnStack(void)
{
    struct scratch *s = prepare(list);
    if (!s)
        return;
    /* No count at all, rather than a count of nothing. */
    if (scanAll(s))
        report(s, list->reportPath);
    const size_t size = s->size;
    explicit_bzero(s, size);
    munmap(s, size);
}

static void scanInto(const char *reportPath)
{
    const int savedErrno = errno;
    list = openList(reportPath);
    if (list) {
        if (getcontext(&list->scanner) == 0) {
            list->scanner.uc_stack.ss_sp = list->stack;
            list->scanner.uc_stack.ss_size = SCAN_STACK;
            list->scanner.uc_link = &list->caller;
            makecontext(&list->scanner, scanOnOwnStack, 0);
            swapcontext(&list->caller, &list->scanner);
        }
        const size_t size = list->size;
        explicit_bzero(list, size);
        munmap(list, size);
        list = NULL;
    }
    errno = savedErrno;
}

/* The last scan also counts what the vector registers hold by then: the
 * dump comes first, before any call can change them. */
static void scanAtEnd(void)
{
    dumpVectorRegisters();
    const char *reportPath = getenv(MEMORYSCAN_FINAL_REPORT);
    if (reportPath)
        scanInto(reportPath);
    forgetVectorRegisters();
}

/* The C++ ABI's registration, which atexit makes with the registering
 * library's handle, so that its functions run when that library is shut
 * down; with none, they wait for exit itself. */
int __cxa_atexit(void (*function)(void *), void *argument, void *library);

static void scanAtEndOfExit(void *unused)
{
    (void)unused;
    scanAtEnd();
}

/* The preloaded library starts before the program's own start code hands
 * the dynamic linker's shutdown (which runs every library's destructors) to
 * exit, and exit runs what it was handed last registered first: so this runs
 * after them all, when only the standard streams' flushing is left. */
__attribute__((constructor)) static void registerScanAtEnd(void)
{
    if (getenv(MEMORYSCAN_FINAL_REPORT))
        __cxa_atexit(scanAtEndOfExit, NULL, NULL);
}

__attribute__((destructor)) static void scanAtExit(void)
{
    const char *reportPath = getenv(MEMORYSCAN_REPORT);
    if (reportPath)
        scanInto(reportPath);
}

void memoryscan_count(const char *reportPath)
{
    scanInto(reportPath);
}
