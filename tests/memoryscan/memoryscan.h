/* What a test hands the memory scanner, preloaded into a program, through the
 * program's environment. The texts searched for are never in the clear
 * there, or the scanner would find them in the environment itself. */
#pragma once

/* The texts to look for: a comma-separated list of FRAGMENT:HEX, where HEX is
 * the text's bytes each XORed with MEMORYSCAN_MASK, and FRAGMENT the fewest
 * bytes in a row of it that count as a copy (a freed block keeps only the
 * tail of what it held, past the allocator's own pointers). */
#define MEMORYSCAN_TEXTS "MEMORYSCAN_TEXTS"
/* A file that holds such a list too, for texts too long for the environment
 * (the system takes at most 128 KiB for one variable); its texts follow
 * those of MEMORYSCAN_TEXTS, when both are given. */
#define MEMORYSCAN_TEXTS_FILE "MEMORYSCAN_TEXTS_FILE"
/* The file the scanner writes its counts to, in its destructor as the
 * program exits: the copies found in all, then the copies of each text, in
 * the list's order. */
#define MEMORYSCAN_REPORT "MEMORYSCAN_REPORT"
/* The file the counts of a last scan go to, made once every library's
 * destructors have run and only the standard streams' flushing is left;
 * written as MEMORYSCAN_REPORT is. */
#define MEMORYSCAN_FINAL_REPORT "MEMORYSCAN_FINAL_REPORT"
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
