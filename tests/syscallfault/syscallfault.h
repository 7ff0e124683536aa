/* Control of the system-call fault library. The library is preloaded into a
 * test program; the program finds these functions at run time and arms the
 * library around one run. Only calls on the armed folder are counted: calls
 * naming a path inside it (or the folder itself) and calls on descriptors
 * opened there while armed. */
#ifndef VANTREL_SYSCALLFAULT_H
#define VANTREL_SYSCALLFAULT_H

#include <limits.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The functions are counted in groups, one group per kind of call:
 * "open"   open, open64, openat, openat64, creat and their checked forms
 * "read"   read, pread, readv
 * "write"  write, pwrite, writev
 * "fsync"  fsync, fdatasync
 * "link"   link, linkat
 * "rename" rename, renameat, renameat2
 * "unlink" unlink, unlinkat, remove
 * "close"  close
 * "stat"   stat, lstat, fstat, fstatat (each also as *64) and statx
 * "access" access, faccessat, euidaccess */

struct syscallfault_call {
    char function[24];   /* the symbol called, "openat64" say */
    char group[8];       /* its group, "open" */
    char path[PATH_MAX]; /* the path named, or the path its descriptor was opened with */
    int open_flags;      /* for a descriptor call, the flags it was opened with; else -1 */
};

/* Starts counting calls on folder. The occurrence-th call of group fails with
 * error instead of reaching the system; an occurrence of 0 fails nothing. */
typedef void (*syscallfault_arm_fn)(const char *folder, const char *group, int occurrence,
                                    int error);
/* While on, an open of an unnamed file (O_TMPFILE) in the armed folder is
 * refused with EOPNOTSUPP, uncounted, as on a file system without such files. */
typedef void (*syscallfault_refuse_unnamed_fn)(int refuse);
/* Before the occurrence-th counted call of group is passed on to the system,
 * hook(data) is called once, with the library's lock released; calls the hook
 * makes are neither counted, logged nor failed. Arming and disarming clear it. */
typedef void (*syscallfault_hook_fn)(const char *group, int occurrence, void (*hook)(void *),
                                     void *data);
/* Stops counting and failing; the counts and the log stay readable. */
typedef void (*syscallfault_disarm_fn)(void);
/* Calls of group counted since the library was armed. */
typedef int (*syscallfault_count_fn)(const char *group);
/* Counted calls of every group since arming, in order; fills entry index of
 * the log and returns 1, or returns 0 past its end. */
typedef int (*syscallfault_logged_fn)(int index, struct syscallfault_call *call);
/* 1, with the call filled in, when the chosen call was failed. */
typedef int (*syscallfault_fired_fn)(struct syscallfault_call *call);

#ifdef __cplusplus
}
#endif

#endif
