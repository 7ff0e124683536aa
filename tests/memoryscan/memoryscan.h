/* What a test hands the memory scanner, preloaded into a program, through the
 * program's environment. The texts searched for are never in the clear
 * there, or the scanner would find them in the environment itself. */
#pragma once

/* The texts to look for: a comma-separated list of FRAGMENT:HEX, where HEX is
 * the text's bytes each XORed with MEMORYSCAN_MASK, and FRAGMENT the fewest
 * bytes in a row of it that count as a copy (a freed block keeps only the
 * tail of what it held, past the allocator's own pointers). */
#define MEMORYSCAN_TEXTS "MEMORYSCAN_TEXTS"
/* The file the scanner writes its counts to, when the program exits: the
 * copies found in all, then the copies of each text, in the list's order. */
#define MEMORYSCAN_REPORT "MEMORYSCAN_REPORT"
#define MEMORYSCAN_MASK 0xA5

#ifdef __cplusplus
extern "C" {
#endif
/* Counts at once, as at exit, into the file reportPath names: for a test that
 * has the scanner in its own process and counts at the moments it chooses. */
void memoryscan_count(const char *reportPath);
#ifdef __cplusplus
}
#endif
