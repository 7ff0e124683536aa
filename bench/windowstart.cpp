// Window start: from exec to the first paint of the program's main window,
// against a bare Qt Widgets window of the same size built the same way, in
// the same run and under the same X server; to show what Qt's fonts cost
// any window with text, against that bare window with one label; and against
// that window holding a plain form of the main window's kinds of controls,
// placed by hand in Qt's own font and style, which is what the program's
// start is held to. All are probes that run their program's own start with startprobe.cpp linked
// in; the time runs from just before each is spawned to the moment its first
// paint has been flushed. Also the resident memory of each once it has been
// idle for a while.
//
// Usage: vantrel_windowstart [--runs N] [--idle-ms M]
// Without DISPLAY it starts its own Xvfb; it exits with 77 when it cannot.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

constexpr double goal = 1.3;
// Against the plain form: what the program's own start adds to any window
// with its controls.
constexpr double formGoal = 1.1;
constexpr int skipStatus = 77;
// The descriptor each probe writes its times to.
constexpr int probeFd = 3;

long long monotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Child {
    pid_t pid = -1;
    int readFd = -1;
};

// Spawns program with the write end of a fresh pipe as descriptor 3 and
// standard output (and, if quiet, standard error) sent to /dev/null.
std::optional<Child> spawn(const std::vector<std::string> &arguments,
                           const std::vector<std::string> &environment, bool quiet,
                           long long *spawnedAt)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], probeFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);

    Child child;
    if (spawnedAt)
        *spawnedAt = monotonicNanoseconds();
    const int error =
        ::posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        errno = error;
        return std::nullopt;
    }
    child.readFd = fds[0];
    return child;
}

// One line from fd, or nothing if the writer ends or the time runs out.
std::optional<std::string> readLine(int fd, int timeoutMs)
{
    std::string line;
    const long long deadline = monotonicNanoseconds() + timeoutMs * 1000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1000000;
        pollfd ready{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        char c;
        const ssize_t got = ::read(fd, &c, 1);
        if (got <= 0)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
}

// Ends the child and describes how it ended, if before it was told to.
std::string end(const Child &child)
{
    int status = 0;
    std::string ended;
    if (::waitpid(child.pid, &status, WNOHANG) == child.pid)
        ended = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                    : "exited with status " + std::to_string(WEXITSTATUS(status));
    else if (::kill(child.pid, SIGTERM) == 0)
        ::waitpid(child.pid, &status, 0);
    ::close(child.readFd);
    return ended;
}

double residentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

struct Start {
    double exposedMs = 0; // the window mapped and exposed
    double paintedMs = 0; // its first paint flushed
    double residentMb = 0;
    int width = 0;
    int height = 0;
};

std::optional<Start> startOnce(const std::vector<std::string> &arguments,
                               const std::vector<std::string> &environment, int idleMs)
{
    long long spawnedAt = 0;
    const std::optional<Child> child = spawn(arguments, environment, false, &spawnedAt);
    if (!child) {
        std::fprintf(stderr, "cannot start %s: %s\n", arguments[0].c_str(), std::strerror(errno));
        return std::nullopt;
    }
    const std::optional<std::string> line = readLine(child->readFd, 20000);
    long long exposed = 0;
    long long painted = 0;
    Start start;
    if (!line || std::sscanf(line->c_str(), "%lld %lld %d %d", &exposed, &painted, &start.width,
                             &start.height) != 4) {
        const std::string ended = end(*child);
        std::fprintf(stderr, "%s did not paint a window%s%s\n", arguments[0].c_str(),
                     ended.empty() ? "" : ": ", ended.c_str());
        return std::nullopt;
    }
    start.exposedMs = (exposed - spawnedAt) / 1e6;
    start.paintedMs = (painted - spawnedAt) / 1e6;
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    start.residentMb = residentMegabytes(child->pid);
    end(*child);
    return start;
}

// Starts Xvfb on a free display and returns it with its number.
std::optional<Child> startXvfb(std::string *display)
{
    const std::optional<Child> server =
        spawn({"Xvfb", "-displayfd", std::to_string(probeFd), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset"},
              {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")},
              true, nullptr);
    if (!server)
        return std::nullopt;
    const std::optional<std::string> number = readLine(server->readFd, 10000);
    if (!number || number->empty()) {
        end(*server);
        errno = ETIMEDOUT;
        return std::nullopt;
    }
    *display = ":" + *number;
    return server;
}

// The caller's environment for the probes, on the given X display.
std::vector<std::string> probeEnvironment(const std::string &display)
{
    std::vector<std::string> environment;
    for (char **variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "VANTREL_STARTPROBE_FD")
            environment.push_back(entry);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    environment.push_back("VANTREL_STARTPROBE_FD=" + std::to_string(probeFd));
    return environment;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> exposed, painted, resident;

    void add(const Start &start)
    {
        exposed.push_back(start.exposedMs);
        painted.push_back(start.paintedMs);
        resident.push_back(start.residentMb);
    }
};

void printRow(const char *name, const Series &series)
{
    std::printf(
        "  %-30s %8.1f ms %8.1f ms %6.1f-%-6.1f %7.1f MB\n", name, median(series.exposed),
        median(series.painted), *std::min_element(series.painted.begin(), series.painted.end()),
        *std::max_element(series.painted.begin(), series.painted.end()), median(series.resident));
}

int usage()
{
    std::fputs("usage: vantrel_windowstart [--runs N] [--idle-ms M]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 30;
    int idleMs = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--runs" || option == "--idle-ms") && i + 1 < argc)
            (option == "--runs" ? runs : idleMs) = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (runs < 1 || idleMs < 0)
        return usage();
    ::signal(SIGPIPE, SIG_IGN);

    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::optional<Child> server;
    if (display.empty()) {
        server = startXvfb(&display);
        if (!server) {
            std::printf("SKIP: no DISPLAY and no Xvfb could be started (%s); install xvfb or "
                        "run under xvfb-run\n",
                        std::strerror(errno));
            return skipStatus;
        }
    }
    std::vector<std::string> environment = probeEnvironment(display);
    // As in a desktop session; without it Qt warns at every start.
    char runtime[] = "/tmp/vantrel-windowstart-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && ::mkdtemp(runtime);
    if (ownRuntime)
        environment.push_back(std::string("XDG_RUNTIME_DIR=") + runtime);

    // One start of each first, not counted: it fills the file cache and
    // gives the main window's size for the bare one.
    const std::vector<std::string> program{VANTREL_PROGRAM_PROBE};
    int status = EXIT_SUCCESS;
    const std::optional<Start> first = startOnce(program, environment, 0);
    std::vector<std::string> bare{VANTREL_BARE_PROBE};
    if (first) {
        bare.push_back(std::to_string(first->width));
        bare.push_back(std::to_string(first->height));
    }
    std::vector<std::string> labelled = bare;
    labelled.push_back("label");
    std::vector<std::string> form = bare;
    form.push_back("form");
    const std::vector<std::string> *probes[] = {&program, &bare, &labelled, &form};
    constexpr int probeCount = std::size(probes);
    Series series[probeCount];
    Series &programSeries = series[0], &bareSeries = series[1], &labelledSeries = series[2],
           &formSeries = series[3];
    if (!first || !startOnce(form, environment, 0))
        status = EXIT_FAILURE;
    // In turns that rotate, so that a slow spell on the machine falls on all.
    for (int run = 0; run < runs && status == EXIT_SUCCESS; ++run) {
        for (int turn = 0; turn < probeCount && status == EXIT_SUCCESS; ++turn) {
            const int probe = (run + turn) % probeCount;
            const std::optional<Start> start = startOnce(*probes[probe], environment, idleMs);
            if (!start)
                status = EXIT_FAILURE;
            else
                series[probe].add(*start);
        }
    }
    if (server)
        end(*server);
    if (ownRuntime)
        ::rmdir(runtime);
    if (status != EXIT_SUCCESS)
        return status;

    std::printf("Window start on X display %s%s, %d runs each, medians after %d ms idle\n",
                display.c_str(), server ? " (own Xvfb)" : "", runs, idleMs);
    std::printf("  %-30s %11s %11s %13s %10s\n", "", "exposed", "painted", "painted range",
                "idle RSS");
    const std::string programName = "vantrel main window (" + std::to_string(first->width) + "x" +
                                    std::to_string(first->height) + ")";
    printRow(programName.c_str(), programSeries);
    printRow("bare QWidget window", bareSeries);
    printRow("bare window with one label", labelledSeries);
    printRow("bare window with a plain form", formSeries);
    const double ratio = median(programSeries.painted) / median(bareSeries.painted);
    std::printf("  first paint: %.2f times the bare window (goal: at most %.1f): %s\n", ratio, goal,
                ratio <= goal ? "met" : "NOT met");
    std::printf("  first paint: %.2f times the bare window with one label\n",
                median(programSeries.painted) / median(labelledSeries.painted));
    const double formRatio = median(programSeries.painted) / median(formSeries.painted);
    std::printf("  first paint: %.2f times the bare window with a plain form (goal: at most "
                "%.1f): %s\n",
                formRatio, formGoal, formRatio <= formGoal ? "met" : "NOT met");
    std::printf("  to exposed:  %.2f times; idle memory: %.2f times\n",
                median(programSeries.exposed) / median(bareSeries.exposed),
                median(programSeries.resident) / median(bareSeries.resident));
    return EXIT_SUCCESS;
}
