// Runs a program on arguments given as bytes, and reads and lists file names
// as bytes. QProcess hands its arguments over as UTF-8 and QDir and QFile
// name files in UTF-8, so none of them can carry a name that is not.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace vantrel::testing
{

struct ByteRun {
    bool exited = false; // ended by itself, in time
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs program in folder, in a session of its own (so without a controlling
// terminal), standard input empty, the environment's variables named in
// unset left out and those in set added.
inline ByteRun runWithByteArguments(const QByteArray &program, const QList<QByteArray> &arguments,
                                    const QByteArray &folder, const QList<QByteArray> &unset = {},
                                    const QList<QByteArray> &set = {}, int timeoutMs = 60000)
{
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a copy of a threaded process.
    QList<QByteArray> argumentStore{program};
    argumentStore += arguments;
    QList<char *> argv;
    for (QByteArray &argument : argumentStore)
        argv.append(argument.data());
    argv.append(nullptr);
    QList<QByteArray> environmentStore;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        const QByteArray name = variable.left(variable.indexOf('='));
        if (!unset.contains(name) &&
            std::none_of(set.begin(), set.end(),
                         [&](const QByteArray &added) { return added.startsWith(name + '='); }))
            environmentStore.append(variable);
    }
    environmentStore += set;
    QList<char *> envp;
    for (QByteArray &variable : environmentStore)
        envp.append(variable.data());
    envp.append(nullptr);

    ByteRun run;
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 ||
            ::dup2(outPipe[1], STDOUT_FILENO) < 0 || ::dup2(errPipe[1], STDERR_FILENO) < 0 ||
            ::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::execve(program.constData(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (child < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }

    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    QByteArray *into[2] = {&run.out, &run.err};
    int open = 2;
    bool late = false;
    while (open > 0) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const long spent =
            (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (spent >= timeoutMs) {
            late = true;
            break;
        }
        if (::poll(streams, 2, static_cast<int>(timeoutMs - spent)) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                ::close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd &stream : streams)
        if (stream.fd >= 0)
            ::close(stream.fd);
    if (late)
        ::kill(-child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = !late && WIFEXITED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The names in folder, "." and ".." left out, sorted by their bytes.
inline QList<QByteArray> byteNames(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *listing = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes the files of a folder as it goes, under their exact names, which
// QTemporaryDir's removal cannot reach; and the folder itself when asked.
class ByteNamedFiles
{
public:
    explicit ByteNamedFiles(QByteArray folder, bool andFolder = false)
        : folder(std::move(folder)), andFolder(andFolder)
    {
    }
    ~ByteNamedFiles()
    {
        for (const QByteArray &name : byteNames(folder))
            ::unlink((folder + '/' + name).constData());
        if (andFolder)
            ::rmdir(folder.constData());
    }
    ByteNamedFiles(const ByteNamedFiles &) = delete;
    ByteNamedFiles &operator=(const ByteNamedFiles &) = delete;

private:
    QByteArray folder;
    bool andFolder;
};

// Writes a file under its exact bytes, or the test stops.
inline void writeByteNamed(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t wrote =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        done += std::max<ssize_t>(wrote, 0);
    }
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written)
        qFatal("cannot write the fixture file %s", path.toHex().constData());
}

// A file's bytes read under its exact name; nothing when it cannot be read.
inline QByteArray readByteNamed(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return bytes;
}

} // namespace vantrel::testing
