/* Preloaded into a program, counts when the program exits the copies of
 * chosen texts left in its writable memory: the heap, the stacks, anonymous
 * mappings and the libraries' data. What the scanner works with, the texts
 * included, lives in a mapping of its own that it leaves out. */
#define _GNU_SOURCE
#include "memoryscan.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#define MAX_TEXTS 8
#define MAX_TEXT 4096
#define MAPS_SIZE (1 << 20)
#define CHUNK (1 << 20)

struct text {
    unsigned char bytes[MAX_TEXT];
    size_t length;
    size_t fragment;
    /* The text's offsets sorted by their byte, so that a byte in memory
     * leads straight to the places a copy could start in the text. */
    uint16_t offsets[MAX_TEXT];
    uint16_t byByte[257];
    long copies;
};

struct scratch {
    struct text texts[MAX_TEXTS];
    int count;
    char maps[MAPS_SIZE];
    unsigned char chunk[CHUNK + MAX_TEXT];
};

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

static int parseTexts(struct scratch *s, const char *list)
{
    const char *at = list;
    while (*at) {
        if (s->count == MAX_TEXTS)
            return 0;
        struct text *t = &s->texts[s->count++];
        char *end = NULL;
        t->fragment = strtoul(at, &end, 10);
        if (end == at || *end != ':' || t->fragment == 0)
            return 0;
        at = end + 1;
        while (*at && *at != ',') {
            const int high = hexDigit(at[0]);
            const int low = at[1] ? hexDigit(at[1]) : -1;
            if (high < 0 || low < 0 || t->length == MAX_TEXT)
                return 0;
            t->bytes[t->length++] = (unsigned char)((high << 4 | low) ^ MEMORYSCAN_MASK);
            at += 2;
        }
        if (*at == ',')
            ++at;
        if (t->length < t->fragment)
            return 0;
        size_t counts[256] = {0};
        for (size_t i = 0; i < t->length; ++i)
            ++counts[t->bytes[i]];
        t->byByte[0] = 0;
        for (int b = 0; b < 256; ++b)
            t->byByte[b + 1] = (uint16_t)(t->byByte[b] + counts[b]);
        size_t next[256];
        for (int b = 0; b < 256; ++b)
            next[b] = t->byByte[b];
        for (size_t i = 0; i < t->length; ++i)
            t->offsets[next[t->bytes[i]]++] = (uint16_t)i;
    }
    return s->count > 0;
}

/* Scans memory[0, starts) for copies, looking as far as length for their
 * ends; returns where the scan stopped, past the last copy found. */
static size_t scanChunk(struct scratch *s, const unsigned char *memory, size_t starts,
                        size_t length)
{
    size_t p = 0;
    while (p < starts) {
        const unsigned char byte = memory[p];
        size_t best = 0;
        struct text *found = NULL;
        for (int i = 0; i < s->count; ++i) {
            struct text *t = &s->texts[i];
            for (size_t k = t->byByte[byte]; k < t->byByte[byte + 1]; ++k) {
                const size_t from = t->offsets[k];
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
        size_t length = end - at;
        if (length > sizeof s->chunk)
            length = sizeof s->chunk;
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

static void report(const char *path, const struct scratch *s)
{
    char line[32 * (MAX_TEXTS + 1)];
    long total = 0;
    for (int i = 0; i < s->count; ++i)
        total += s->texts[i].copies;
    int used = snprintf(line, sizeof line, "%ld", total);
    for (int i = 0; i < s->count; ++i)
        used += snprintf(line + used, sizeof line - (size_t)used, " %ld", s->texts[i].copies);
    used += snprintf(line + used, sizeof line - (size_t)used, "\n");
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t written = write(fd, line, (size_t)used);
    (void)written;
    close(fd);
}

static void scanNow(const char *list, const char *reportPath)
{
    if (!list || !reportPath)
        return;
    const int savedErrno = errno;
    struct scratch *s =
        mmap(NULL, sizeof *s, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (s == MAP_FAILED)
        return;
    const uintptr_t ownStart = (uintptr_t)s;
    const uintptr_t ownEnd = ownStart + sizeof *s;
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
    if (memory < 0 || mapsLength == 0 || !parseTexts(s, list)) {
        /* No count at all, rather than a count of nothing. */
        if (memory >= 0)
            close(memory);
        munmap(s, sizeof *s);
        errno = savedErrno;
        return;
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
            permissions[1] == 'w') {
            /* The kernel may have merged the scanner's mapping with a neighbour. */
            if (start < ownStart)
                scanRange(s, memory, start, end < ownStart ? end : ownStart);
            if (end > ownEnd)
                scanRange(s, memory, start > ownEnd ? start : ownEnd, end);
        }
        line = next;
    }
    close(memory);
    report(reportPath, s);
    explicit_bzero(s, sizeof *s);
    munmap(s, sizeof *s);
    errno = savedErrno;
}

__attribute__((destructor)) static void scanAtExit(void)
{
    scanNow(getenv(MEMORYSCAN_TEXTS), getenv(MEMORYSCAN_REPORT));
}

void memoryscan_count(const char *reportPath)
{
    scanNow(getenv(MEMORYSCAN_TEXTS), reportPath);
}
