/* Preloaded into a test program, fails the chosen call of one group of file
 * functions with a chosen error, so that the disk layer above meets a failing
 * system call exactly where a full or failing disk would fail it. */
#define _GNU_SOURCE
#include "syscallfault.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* Sorts the intercepted file functions into groups that share one count, so that a test can pick,
   say, the third write whichever function makes it. Each intercepted call on the armed folder is
   counted and logged under its group, may run a hook, and then either fails or goes on to the real
   function. GROUPS comes last and is the number of groups: it sizes counts and group_names and
   ends the loops over them. */
enum group { OPEN, READ, WRITE, FSYNC, LINK, RENAME, UNLINK, CLOSE, STAT, ACCESS, GROUPS };

/* The names callers pass for a group, in the enum's order: group_names[WRITE] has to be "write",
   since the position found here is used as the enum's value. */
static const char *const group_names[GROUPS] = {"open",   "read",   "write", "fsync", "link",
                                                "rename", "unlink", "close", "stat",  "access"};

/* Descriptors from this number on are never tracked, so calls on them pass through uncounted. */
#define TRACKED_DESCRIPTORS 4096

/* One counted call. The function and group are kept as they are, while path is a heap copy that
   the log owns, null if the copy could not be made. open_flags is -1 for a call that names a path,
   opens included, and holds the flags of the open for a call on a descriptor. */
struct logged {
    const char *function;
    enum group group;
    char *path;
    int open_flags;
};

/* Guards the state below, apart from the two thread-local variables. It is not recursive, so code
   that holds it must not call any of the functions this library replaces. */
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int armed;
/* The armed folder without trailing slashes; folder_length is its length, 0 until the first
   arming. */
static char folder[PATH_MAX];
static size_t folder_length;
/* The group whose call is to fail, or -1 for none; a real group is never negative, so -1 matches
   no call. */
static int fail_group = -1;
static int fail_occurrence;
static int fail_error;
static int counts[GROUPS];
/* Set once the chosen call has failed. It keeps a second failure from happening before the next
   arming. */
static int fired;
/* Apart from the rest of the state: neither arming nor disarming changes it, though it has an
   effect only while armed. */
static int refuse_unnamed;
/* A copy of the failed call made when it failed, so it can be told even if the log had no room for
   it. */
static struct syscallfault_call fired_call;
static int hook_group = -1;
static int hook_occurrence;
static void (*hook_function)(void *);
static void *hook_data;
static int hook_due; /* the hook's call was counted; it runs once the lock is released */
/* Set while a hook runs: its own calls pass through untouched. */
static _Thread_local int in_hook;
/* The thread's signals, held back while it holds the lock: a handler that
 * interrupted it there and made a call of its own (Qt's SIGCHLD handler
 * writes to a pipe) would wait for good for the lock its thread holds. */
static _Thread_local sigset_t signals_before;
static char *descriptor_paths[TRACKED_DESCRIPTORS]; /* non-null: opened in the folder */
/* Means something only where descriptor_paths has a path for the same descriptor. */
static int descriptor_flags[TRACKED_DESCRIPTORS];
/* Grows by doubling and is kept between armings: clear_log frees the paths and sets the length to
   0, but leaves the array and its capacity for the next run. */
static struct logged *log_entries;
static int log_length;
static int log_capacity;

/* Signals are blocked before the mutex is taken, and unlock_calls goes the other way round, so
   there is no moment at which a handler can run on a thread that holds the lock. The old mask sits
   in one variable per thread, so the pair must not be nested. */
static void lock_calls(void)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &signals_before);
    pthread_mutex_lock(&lock);
}

static void unlock_calls(void)
{
    pthread_mutex_unlock(&lock);
    pthread_sigmask(SIG_SETMASK, &signals_before, NULL);
}

/* RTLD_NEXT looks only in the libraries loaded after this one, so the lookup finds the C library's
   function and not the replacement here, which would call itself without end. */
static void *real(const char *name)
{
    void *function = dlsym(RTLD_NEXT, name);
    if (!function) {
        fprintf(stderr, "syscallfault: no %s to pass calls on to\n", name);
        abort();
    }
    return function;
}

/* Assigned through a data pointer, the way POSIX has dlsym results taken. */
#define REAL(type, name)                                                                           \
    static type real_##name;                                                                       \
    if (!real_##name)                                                                              \
    *(void **)&real_##name = real(#name)

/* Called with the lock held. Descriptors that stay open are treated from then on as if opened
   outside the folder. */
static void forget_descriptors(void)
{
    for (int fd = 0; fd < TRACKED_DESCRIPTORS; ++fd) {
        free(descriptor_paths[fd]);
        descriptor_paths[fd] = NULL;
    }
}

/* Called with the lock held. Clearing hook_due too drops a hook that was counted but has not run
   yet. */
static void clear_hook(void)
{
    hook_group = -1;
    hook_occurrence = 0;
    hook_function = NULL;
    hook_data = NULL;
    hook_due = 0;
}

static void clear_log(void)
{
    for (int i = 0; i < log_length; ++i)
        free(log_entries[i].path);
    log_length = 0;
}

/* Starts a new run: the counts, the log, the tracked descriptors and any hook of the run before
   are dropped. A hook must therefore be set after arming. Files opened earlier are not tracked,
   even those in the folder, so only descriptors opened from now on are counted. */
__attribute__((visibility("default"))) void syscallfault_arm(const char *path, const char *group,
                                                             int occurrence, int error)
{
    lock_calls();
    forget_descriptors();
    clear_log();
    snprintf(folder, sizeof folder, "%s", path);
    folder_length = strlen(folder);
    /* "/tmp/a//" becomes "/tmp/a", since inside_folder expects the separator right after the
       folder's text. The length stays at least 1, which keeps "/" from becoming empty. */
    while (folder_length > 1 && folder[folder_length - 1] == '/')
        folder[--folder_length] = '\0';
    /* With a null or unknown group this stays -1: calls are still counted and logged, but none
       fails. */
    fail_group = -1;
    for (int g = 0; g < GROUPS; ++g)
        if (group && strcmp(group, group_names[g]) == 0)
            fail_group = g;
    /* Counted from 1, as count_call raises the count before it compares: 1 is the group's first
       call after arming, and 0 never matches. */
    fail_occurrence = occurrence;
    fail_error = error;
    memset(counts, 0, sizeof counts);
    fired = 0;
    memset(&fired_call, 0, sizeof fired_call);
    clear_hook();
    armed = 1;
    unlock_calls();
}

/* While armed, makes opens with O_TMPFILE in the folder fail as on a file system that has no
   unnamed files. It may be called before or after arming. */
__attribute__((visibility("default"))) void syscallfault_refuse_unnamed(int refuse)
{
    lock_calls();
    refuse_unnamed = refuse;
    unlock_calls();
}

/* The counts, the log and the failed call are left in place, so a test can disarm first and then
   ask for them. */
__attribute__((visibility("default"))) void syscallfault_disarm(void)
{
    lock_calls();
    armed = 0;
    forget_descriptors();
    clear_hook();
    unlock_calls();
}

/* Gives -1 for a null or unknown name, which no call's group equals. */
static int group_named(const char *name)
{
    for (int g = 0; g < GROUPS; ++g)
        if (name && strcmp(name, group_names[g]) == 0)
            return g;
    return -1;
}

/* Replaces any earlier hook. The function runs at most once, on the thread of an intercepted call,
   just before that call reaches the real function. An unknown group leaves a hook that never runs. */
__attribute__((visibility("default"))) void syscallfault_hook(const char *group, int occurrence,
                                                              void (*hook)(void *), void *data)
{
    lock_calls();
    clear_hook();
    hook_group = group_named(group);
    hook_occurrence = occurrence;
    hook_function = hook;
    hook_data = data;
    unlock_calls();
}

/* Runs the hook when the call just counted was its call; called with the
 * lock released, so the hook may make file calls of its own. */
static void run_due_hook(void)
{
    lock_calls();
    /* The function and its data are copied while the lock is held, as another thread may replace
       the hook once it is released. */
    void (*function)(void *) = hook_due ? hook_function : NULL;
    void *data = hook_data;
    /* Cleared before the hook runs, so no other call can start it a second time. */
    hook_due = 0;
    unlock_calls();
    if (!function)
        return;
    /* Lets the hook's own file calls skip the counting; otherwise they would shift the occurrences
       the test chose. Other threads are still counted meanwhile. */
    in_hook = 1;
    function(data);
    in_hook = 0;
}

/* The calls counted since the last arming, the failed one included; 0 for an unknown name. */
__attribute__((visibility("default"))) int syscallfault_count(const char *group)
{
    int count = 0;
    lock_calls();
    for (int g = 0; g < GROUPS; ++g)
        if (strcmp(group, group_names[g]) == 0)
            count = counts[g];
    unlock_calls();
    return count;
}

/* Copies the texts into the caller's fixed arrays, cutting what does not fit, so the result stays
   valid after the log is cleared. A path that could not be copied is given as empty text. */
static void describe(struct syscallfault_call *call, const struct logged *entry)
{
    snprintf(call->function, sizeof call->function, "%s", entry->function);
    snprintf(call->group, sizeof call->group, "%s", group_names[entry->group]);
    snprintf(call->path, sizeof call->path, "%s", entry->path ? entry->path : "");
    call->open_flags = entry->open_flags;
}

/* Index 0 is the oldest call since arming. Going up from there until this returns 0 visits the
   whole log; call is left untouched when the index is out of range. */
__attribute__((visibility("default"))) int syscallfault_logged(int index,
                                                               struct syscallfault_call *call)
{
    lock_calls();
    const int found = index >= 0 && index < log_length;
    if (found)
        describe(call, &log_entries[index]);
    unlock_calls();
    return found;
}

/* Tells whether the chosen call was reached at all, which a test needs to know before it trusts a
   run that met no error. call may be null. */
__attribute__((visibility("default"))) int syscallfault_fired(struct syscallfault_call *call)
{
    lock_calls();
    const int was = fired;
    if (was && call)
        *call = fired_call;
    unlock_calls();
    return was;
}

/* Called with the lock held. */
static int inside_folder(const char *path)
{
    if (!path || folder_length == 0)
        return 0;
    /* The character after the folder's text must end the path or be a slash: with "/tmp/a" armed,
       "/tmp/a" and "/tmp/a/x" are inside and "/tmp/ab" is not. Only the texts are compared, so
       links and ".." are not followed. */
    return strncmp(path, folder, folder_length) == 0 &&
           (path[folder_length] == '\0' || path[folder_length] == '/');
}

/* Called with the lock held. Whether path, taken relative to dirfd, lies in
 * the folder; the absolute path goes to resolved. */
static int path_in_folder(int dirfd, const char *path, char *resolved, size_t size)
{
    if (!path)
        return 0;
    int length;
    if (path[0] == '/') {
        length = snprintf(resolved, size, "%s", path);
    } else if (dirfd == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return 0;
        length = snprintf(resolved, size, "%s/%s", cwd, path);
    } else if (dirfd >= 0 && dirfd < TRACKED_DESCRIPTORS && descriptor_paths[dirfd]) {
        /* An empty path stands for the descriptor itself and gets no slash. Otherwise "x" on a
           descriptor of "/tmp/a" gives "/tmp/a/x". */
        length = path[0] == '\0' ? snprintf(resolved, size, "%s", descriptor_paths[dirfd])
                                 : snprintf(resolved, size, "%s/%s", descriptor_paths[dirfd], path);
    } else {
        /* A directory that is not tracked was not opened in the folder since arming, so what lies
           under it does not count. */
        return 0;
    }
    /* A path that was cut to fit is turned down, as its shortened text could name another file. */
    return length >= 0 && (size_t)length < size && inside_folder(resolved);
}

/* Called with the lock held: counts one call and tells whether it fails. */
static int count_call(enum group group, const char *function, const char *path, int open_flags)
{
    /* The capacity goes 256, 512, 1024 and so on. When memory runs out the old array stays in use
       and only this log entry is lost; the call is still counted and can still fail. */
    if (log_length == log_capacity) {
        const int capacity = log_capacity ? 2 * log_capacity : 256;
        struct logged *grown = realloc(log_entries, (size_t)capacity * sizeof *grown);
        if (grown) {
            log_entries = grown;
            log_capacity = capacity;
        }
    }
    struct logged entry = {function, group, path ? strdup(path) : NULL, open_flags};
    const int kept = log_length < log_capacity;
    if (kept)
        log_entries[log_length++] = entry;
    /* With "write" and occurrence 3, writes 1 and 2 pass, the third fails, and the fourth passes
       again because fired is set by then. */
    const int count = ++counts[group];
    /* The hook is only marked here, as the lock is held. It is chosen apart from the failure, so
       one call may both run the hook and fail. */
    if ((int)group == hook_group && count == hook_occurrence && hook_function)
        hook_due = 1;
    const int fails = (int)group == fail_group && count == fail_occurrence && !fired;
    if (fails) {
        fired = 1;
        describe(&fired_call, &entry);
    }
    /* A kept entry's path belongs to the log; one that was not kept is freed here, after describe
       has copied from it. */
    if (!kept)
        free(entry.path);
    return fails;
}

/* A call naming one or two paths; true when it is to fail. */
static int path_call_fails(enum group group, const char *function, int dirfd, const char *path,
                           int other_dirfd, const char *other_path)
{
    char resolved[PATH_MAX];
    int fails = 0;
    if (in_hook)
        return 0;
    lock_calls();
    if (armed) {
        /* The first path decides, and the other is tried only when the first lies outside the
           folder. A rename from a to b within the folder is thus one call, logged with b's path. */
        int counted = path_in_folder(dirfd, path, resolved, sizeof resolved);
        if (!counted && other_path)
            counted = path_in_folder(other_dirfd, other_path, resolved, sizeof resolved);
        if (counted)
            fails = count_call(group, function, resolved, -1);
    }
    unlock_calls();
    /* Comes before the caller reaches the real function, so the hook finds the disk as it was
       before this call. */
    run_due_hook();
    return fails;
}

/* A call on a descriptor; true when it is to fail. */
static int descriptor_call_fails(enum group group, const char *function, int fd)
{
    int fails = 0;
    if (in_hook)
        return 0;
    lock_calls();
    /* A descriptor with no path was opened elsewhere or before arming, as pipes, sockets and the
       standard streams are, and passes uncounted. */
    if (armed && fd >= 0 && fd < TRACKED_DESCRIPTORS && descriptor_paths[fd])
        fails = count_call(group, function, descriptor_paths[fd], descriptor_flags[fd]);
    unlock_calls();
    run_due_hook();
    return fails;
}

static void track_descriptor(int fd, int dirfd, const char *path, int flags)
{
    if (fd < 0 || fd >= TRACKED_DESCRIPTORS)
        return;
    char resolved[PATH_MAX];
    lock_calls();
    /* The old entry goes even when the new file is not tracked: the number may have been released
       without passing through close here, and a stale path would count calls on an unrelated file. */
    free(descriptor_paths[fd]);
    descriptor_paths[fd] = NULL;
    /* Files a hook opens are left untracked, so later calls on them are not counted either. */
    if (armed && !in_hook && path_in_folder(dirfd, path, resolved, sizeof resolved)) {
        descriptor_paths[fd] = strdup(resolved);
        descriptor_flags[fd] = flags;
    }
    unlock_calls();
}

static void untrack_descriptor(int fd)
{
    if (fd < 0 || fd >= TRACKED_DESCRIPTORS)
        return;
    lock_calls();
    free(descriptor_paths[fd]);
    descriptor_paths[fd] = NULL;
    unlock_calls();
}

/* A refused open is neither counted nor logged, as open_in asks here before it counts. */
static int unnamed_refused(int dirfd, const char *path)
{
    char resolved[PATH_MAX];
    lock_calls();
    const int refused = armed && refuse_unnamed && !in_hook &&
                        path_in_folder(dirfd, path, resolved, sizeof resolved);
    unlock_calls();
    return refused;
}

/* Called after any hook has run, so that the hook's own calls cannot overwrite the errno the
   program is to see. */
static int failed(void)
{
    errno = fail_error;
    return -1;
}

static int needs_mode(int flags)
{
    /* O_TMPFILE includes the bit of O_DIRECTORY, so all its bits are compared; testing for any of
       them would take a plain directory open for one that passes a mode. */
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

/* open */

typedef int (*openat_type)(int, const char *, int, ...);

/* Every open variant ends here and goes on through openat64, with AT_FDCWD for those that take no
   directory. The name of the function the program called is passed along for the log. */
static int open_in(const char *function, int dirfd, const char *path, int flags, mode_t mode)
{
    REAL(openat_type, openat64);
    if ((flags & O_TMPFILE) == O_TMPFILE && unnamed_refused(dirfd, path)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (path_call_fails(OPEN, function, dirfd, path, AT_FDCWD, NULL))
        return failed();
    /* Reached only when the call is not to fail: a failed open creates and truncates nothing. */
    const int fd = real_openat64(dirfd, path, flags, mode);
    if (fd >= 0)
        track_descriptor(fd, dirfd, path, flags);
    return fd;
}

/* Reads the mode only when the flags say the caller passed one, as fetching an argument that was
   not given is undefined. Otherwise the mode is 0, which the system ignores when no file is
   created. */
#define MODE_ARGUMENT(flags)                                                                       \
    mode_t mode = 0;                                                                               \
    if (needs_mode(flags)) {                                                                       \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        mode = va_arg(arguments, mode_t);                                                          \
        va_end(arguments);                                                                         \
    }

int open(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_in("open", AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_in("open64", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_in("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_in("openat64", dirfd, path, flags, mode);
}

/* The C library's checked headers call this and the three after it for opens written without a
   mode, so there is none to pass on. */
int __open_2(const char *path, int flags)
{
    return open_in("__open_2", AT_FDCWD, path, flags, 0);
}

int __open64_2(const char *path, int flags)
{
    return open_in("__open64_2", AT_FDCWD, path, flags, 0);
}

int __openat_2(int dirfd, const char *path, int flags)
{
    return open_in("__openat_2", dirfd, path, flags, 0);
}

int __openat64_2(int dirfd, const char *path, int flags)
{
    return open_in("__openat64_2", dirfd, path, flags, 0);
}

/* creat is by definition an open with these three flags, so it counts in the open group. */
int creat(const char *path, mode_t mode)
{
    return open_in("creat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char *path, mode_t mode)
{
    return open_in("creat64", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

/* read and write */

#define DESCRIPTOR_CALL(group, name, type, result_type, ...)                                       \
    REAL(type, name);                                                                              \
    if (descriptor_call_fails(group, #name, fd))                                                   \
        return (result_type)failed();                                                              \
    return real_##name(__VA_ARGS__)

/* DESCRIPTOR_CALL takes the descriptor from the parameter named fd, which each function using it
   must have. On a chosen failure the real function is not called, so no data moves and the file
   position stays. */
ssize_t read(int fd, void *buffer, size_t size)
{
    typedef ssize_t (*type)(int, void *, size_t);
    DESCRIPTOR_CALL(READ, read, type, ssize_t, fd, buffer, size);
}

ssize_t pread(int fd, void *buffer, size_t size, off_t offset)
{
    typedef ssize_t (*type)(int, void *, size_t, off_t);
    DESCRIPTOR_CALL(READ, pread, type, ssize_t, fd, buffer, size, offset);
}

ssize_t pread64(int fd, void *buffer, size_t size, off64_t offset)
{
    typedef ssize_t (*type)(int, void *, size_t, off64_t);
    DESCRIPTOR_CALL(READ, pread64, type, ssize_t, fd, buffer, size, offset);
}

ssize_t readv(int fd, const struct iovec *parts, int count)
{
    typedef ssize_t (*type)(int, const struct iovec *, int);
    DESCRIPTOR_CALL(READ, readv, type, ssize_t, fd, parts, count);
}

/* Writes to files outside the folder, such as the standard streams, pass through here too, but
   uncounted. */
ssize_t write(int fd, const void *buffer, size_t size)
{
    typedef ssize_t (*type)(int, const void *, size_t);
    DESCRIPTOR_CALL(WRITE, write, type, ssize_t, fd, buffer, size);
}

ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    typedef ssize_t (*type)(int, const void *, size_t, off_t);
    DESCRIPTOR_CALL(WRITE, pwrite, type, ssize_t, fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    typedef ssize_t (*type)(int, const void *, size_t, off64_t);
    DESCRIPTOR_CALL(WRITE, pwrite64, type, ssize_t, fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec *parts, int count)
{
    typedef ssize_t (*type)(int, const struct iovec *, int);
    DESCRIPTOR_CALL(WRITE, writev, type, ssize_t, fd, parts, count);
}

/* sync */

int fsync(int fd)
{
    typedef int (*type)(int);
    DESCRIPTOR_CALL(FSYNC, fsync, type, int, fd);
}

/* Shares the group with fsync: an fsync followed by an fdatasync are occurrences 1 and 2. */
int fdatasync(int fd)
{
    typedef int (*type)(int);
    DESCRIPTOR_CALL(FSYNC, fdatasync, type, int, fd);
}

/* close: the descriptor is released even when the close fails, as the
 * system itself does. */

int close(int fd)
{
    typedef int (*type)(int);
    REAL(type, close);
    /* Asked before untracking, as the count and the log need the descriptor's path. */
    const int fails = descriptor_call_fails(CLOSE, "close", fd);
    /* Must come before the real close: once that releases the number, another thread may open a
       file under it, and untracking afterwards would wipe the new file's entry. */
    untrack_descriptor(fd);
    const int result = real_close(fd);
    /* failed comes after the real close, so the chosen error is the errno left behind. */
    return fails ? failed() : result;
}

/* link, rename, unlink */

#define PATH_CALL(group, name, dirfd, path, other_dirfd, other_path, type, ...)                    \
    REAL(type, name);                                                                              \
    if (path_call_fails(group, #name, dirfd, path, other_dirfd, other_path))                       \
        return failed();                                                                           \
    return real_##name(__VA_ARGS__)

/* The new name is given first, so it is the path logged; the existing file's path counts only when
   the new name lies outside the folder. */
int link(const char *from, const char *to)
{
    typedef int (*type)(const char *, const char *);
    PATH_CALL(LINK, link, AT_FDCWD, to, AT_FDCWD, from, type, from, to);
}

int linkat(int fromfd, const char *from, int tofd, const char *to, int flags)
{
    typedef int (*type)(int, const char *, int, const char *, int);
    PATH_CALL(LINK, linkat, tofd, to, fromfd, from, type, fromfd, from, tofd, to, flags);
}

int rename(const char *from, const char *to)
{
    typedef int (*type)(const char *, const char *);
    PATH_CALL(RENAME, rename, AT_FDCWD, to, AT_FDCWD, from, type, from, to);
}

int renameat(int fromfd, const char *from, int tofd, const char *to)
{
    typedef int (*type)(int, const char *, int, const char *);
    PATH_CALL(RENAME, renameat, tofd, to, fromfd, from, type, fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char *from, int tofd, const char *to, unsigned int flags)
{
    typedef int (*type)(int, const char *, int, const char *, unsigned int);
    PATH_CALL(RENAME, renameat2, tofd, to, fromfd, from, type, fromfd, from, tofd, to, flags);
}

int unlink(const char *path)
{
    typedef int (*type)(const char *);
    PATH_CALL(UNLINK, unlink, AT_FDCWD, path, AT_FDCWD, NULL, type, path);
}

/* Removing a directory with AT_REMOVEDIR counts in this group as well. */
int unlinkat(int dirfd, const char *path, int flags)
{
    typedef int (*type)(int, const char *, int);
    PATH_CALL(UNLINK, unlinkat, dirfd, path, AT_FDCWD, NULL, type, dirfd, path, flags);
}

int remove(const char *path)
{
    typedef int (*type)(const char *);
    PATH_CALL(UNLINK, remove, AT_FDCWD, path, AT_FDCWD, NULL, type, path);
}

/* stat */

int stat(const char *path, struct stat *buffer)
{
    typedef int (*type)(const char *, struct stat *);
    PATH_CALL(STAT, stat, AT_FDCWD, path, AT_FDCWD, NULL, type, path, buffer);
}

int stat64(const char *path, struct stat64 *buffer)
{
    typedef int (*type)(const char *, struct stat64 *);
    PATH_CALL(STAT, stat64, AT_FDCWD, path, AT_FDCWD, NULL, type, path, buffer);
}

int lstat(const char *path, struct stat *buffer)
{
    typedef int (*type)(const char *, struct stat *);
    PATH_CALL(STAT, lstat, AT_FDCWD, path, AT_FDCWD, NULL, type, path, buffer);
}

int lstat64(const char *path, struct stat64 *buffer)
{
    typedef int (*type)(const char *, struct stat64 *);
    PATH_CALL(STAT, lstat64, AT_FDCWD, path, AT_FDCWD, NULL, type, path, buffer);
}

/* Counted through the descriptor, so it shares occurrences with the calls that name a path: a stat
   and then an fstat are 1 and 2 of the group. */
int fstat(int fd, struct stat *buffer)
{
    typedef int (*type)(int, struct stat *);
    DESCRIPTOR_CALL(STAT, fstat, type, int, fd, buffer);
}

int fstat64(int fd, struct stat64 *buffer)
{
    typedef int (*type)(int, struct stat64 *);
    DESCRIPTOR_CALL(STAT, fstat64, type, int, fd, buffer);
}

/* A path call, or a descriptor call when the path is empty and AT_EMPTY_PATH
 * is given. */
static int at_call_fails(const char *function, int dirfd, const char *path, int flags)
{
    /* Here dirfd is the file being asked about, so the call is counted as fstat would be, with the
       flags it was opened with. */
    if ((flags & AT_EMPTY_PATH) && path && path[0] == '\0')
        return descriptor_call_fails(STAT, function, dirfd);
    return path_call_fails(STAT, function, dirfd, path, AT_FDCWD, NULL);
}

int fstatat(int dirfd, const char *path, struct stat *buffer, int flags)
{
    typedef int (*type)(int, const char *, struct stat *, int);
    REAL(type, fstatat);
    if (at_call_fails("fstatat", dirfd, path, flags))
        return failed();
    return real_fstatat(dirfd, path, buffer, flags);
}

int fstatat64(int dirfd, const char *path, struct stat64 *buffer, int flags)
{
    typedef int (*type)(int, const char *, struct stat64 *, int);
    REAL(type, fstatat64);
    if (at_call_fails("fstatat64", dirfd, path, flags))
        return failed();
    return real_fstatat64(dirfd, path, buffer, flags);
}

int statx(int dirfd, const char *path, int flags, unsigned int mask, struct statx *buffer)
{
    typedef int (*type)(int, const char *, int, unsigned int, struct statx *);
    REAL(type, statx);
    if (at_call_fails("statx", dirfd, path, flags))
        return failed();
    return real_statx(dirfd, path, flags, mask, buffer);
}

/* access */

int access(const char *path, int how)
{
    typedef int (*type)(const char *, int);
    PATH_CALL(ACCESS, access, AT_FDCWD, path, AT_FDCWD, NULL, type, path, how);
}

int faccessat(int dirfd, const char *path, int how, int flags)
{
    typedef int (*type)(int, const char *, int, int);
    PATH_CALL(ACCESS, faccessat, dirfd, path, AT_FDCWD, NULL, type, dirfd, path, how, flags);
}

int euidaccess(const char *path, int how)
{
    typedef int (*type)(const char *, int);
    PATH_CALL(ACCESS, euidaccess, AT_FDCWD, path, AT_FDCWD, NULL, type, path, how);
}

int eaccess(const char *path, int how)
{
    typedef int (*type)(const char *, int);
    PATH_CALL(ACCESS, eaccess, AT_FDCWD, path, AT_FDCWD, NULL, type, path, how);
}

/* Arming from the environment, for a program preloaded with the library that
 * does not arm it itself (the console program run as a process):
 * SYSCALLFAULT_FOLDER          the folder to arm on
 * SYSCALLFAULT_SIGNAL          group:occurrence:signal, raised in the process
 *                              just before that call (9 kills it, 19 stops it)
 * SYSCALLFAULT_REFUSE_UNNAMED  1: refuse unnamed files there
 * SYSCALLFAULT_COUNTS          a file that gets "group count" lines at exit */

static int raised_signal;
/* Kept in the library because write_counts runs at exit and takes no argument. */
static char counts_file[PATH_MAX];

static void raise_signal(void *data)
{
    (void)data;
    raise(raised_signal);
}

/* Copies the counts under the lock and writes the file after releasing it. Disarming first keeps
   the report's own file calls from being counted or setting off the hook. The file gets one line
   per group, zero counts included. */
static void write_counts(void)
{
    lock_calls();
    armed = 0;
    int final_counts[GROUPS];
    memcpy(final_counts, counts, sizeof counts);
    unlock_calls();
    FILE *file = fopen(counts_file, "w");
    if (!file)
        return;
    for (int g = 0; g < GROUPS; ++g)
        fprintf(file, "%s %d\n", group_names[g], final_counts[g]);
    fclose(file);
}

__attribute__((constructor)) static void arm_from_environment(void)
{
    const char *armed_folder = getenv("SYSCALLFAULT_FOLDER");
    if (!armed_folder || !*armed_folder)
        return;
    /* Arms for counting only: with no group, no call fails. It comes before the hook is set, since
       arming clears hooks. */
    syscallfault_arm(armed_folder, NULL, 0, 0);
    const char *refuse = getenv("SYSCALLFAULT_REFUSE_UNNAMED");
    syscallfault_refuse_unnamed(refuse && strcmp(refuse, "1") == 0);
    const char *signal_call = getenv("SYSCALLFAULT_SIGNAL");
    char group[sizeof fired_call.group];
    int occurrence = 0;
    /* "write:2:9" kills the process as its second write in the folder is about to start, with the
       first one done. At most 7 letters are read for the group, enough for every name in
       group_names. Text that does not give all three parts sets no hook. */
    if (signal_call &&
        sscanf(signal_call, "%7[a-z]:%d:%d", group, &occurrence, &raised_signal) == 3) {
        /* Stops the program at once, as a mistyped group would otherwise give a run in which the
           signal never comes. */
        if (group_named(group) < 0) {
            fprintf(stderr, "syscallfault: no group %s\n", group);
            abort();
        }
        syscallfault_hook(group, occurrence, raise_signal, NULL);
    }
    const char *counts_path = getenv("SYSCALLFAULT_COUNTS");
    if (counts_path && *counts_path) {
        snprintf(counts_file, sizeof counts_file, "%s", counts_path);
        /* Runs only on a normal exit; a process killed by the chosen signal leaves no counts. */
        atexit(write_counts);
    }
}
