// The program's cost against the real limit: a durable copy of the same
// files with plain system calls. Three times are held to it, each a ratio of
// two times measured in the same run: a batch of files through vantrel-cli
// run as a process, one Mix pass of the engine at the largest input a run
// takes, and the byte-at-a-time walk at the largest input it takes. The
// batch is also held to a plainer copy, the least any durable copy of a batch
// does. A fourth goal is the heap of a pass, which must not grow with the
// file.
//
// --batch_files=N sets the size of the batch (100 by default); the test suite
// runs everything once with a small batch and a short minimum time, only to
// see that it still builds, runs and writes the right bytes.
#include "benchinputs.h"
#include "heapcounter.h"

#include "engine/mixsteps.h"
#include "host/diskfiles.h"
#include "host/fileblocks.h"
#include "host/systemclock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace vantrel;
using namespace vantrel::bench;

namespace
{

constexpr qint32 largestInput = 3'276'799; // the largest file a run accepts
constexpr qint32 largestByteWalk = 10'000; // the largest file walked byte by byte
constexpr int defaultBatchFiles = 100;
constexpr double batchGoal = 1.5;      // vantrel-cli time over copy time
constexpr double plainBatchGoal = 1.3; // vantrel-cli time over plain copy time
constexpr double passGoal = 1.3;       // pass time over copy time
constexpr double byteWalkGoal = 1.5;   // pass time over copy time
const QString benchPassword = QStringLiteral("Bench key 42");

int batchFiles = defaultBatchFiles;

// What a pass tells: only a failure, of which the first is kept.
class BenchHost : public RunEvents
{
public:
    QString failure;

    void tell(const Message &shown) override
    {
        if (failure.isEmpty())
            failure = shown.title + QStringLiteral(": ") + shown.text;
    }
    bool ask(const Message &question) override
    {
        tell(question);
        return false;
    }
};

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of one benchmark run, removed with their folder at exit: single
// files at the top, the batch in a folder of its own, so that the folder a
// single pass lists and syncs stays small.
class BenchFolder
{
public:
    BenchFolder() : made(dir.isValid() && QDir(dir.path()).mkdir(QStringLiteral("batch"))) {}

    bool isValid() const { return made; }

    QString input(qint32 size)
    {
        const QString path = dir.filePath(QStringLiteral("plain-%1.bin").arg(size));
        if (!QFile::exists(path) && !writeWhole(path, randomBytes(size)))
            return {};
        return path;
    }

    QString output(const QString &kind, qint32 size) const
    {
        return dir.filePath(QStringLiteral("%1-%2.bin").arg(kind).arg(size));
    }

    // The batch's inputs, all of the largest size; each starts with its own
    // number, so no two are alike.
    QStringList batch(int count)
    {
        QStringList paths;
        QByteArray bytes;
        for (int i = 1; i <= count; ++i) {
            const QString path = dir.filePath(QStringLiteral("batch/file%1.bin").arg(i));
            if (!QFile::exists(path)) {
                if (bytes.isEmpty())
                    bytes = randomBytes(largestInput);
                const QByteArray number = QByteArray::number(i);
                std::copy(number.begin(), number.end(), bytes.begin());
                if (!writeWhole(path, bytes))
                    return {};
            }
            paths.append(path);
        }
        return paths;
    }

    QString passwordFile()
    {
        const QString path = dir.filePath(QStringLiteral("password"));
        if (QFile::exists(path))
            return path;
        if (!writeWhole(path, benchPassword.toLatin1() + '\n') ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            return {};
        return path;
    }

    QString errorFile() const { return dir.filePath(QStringLiteral("vantrel-cli.err")); }

private:
    QTemporaryDir dir;
    bool made;
};

BenchFolder &folder()
{
    static BenchFolder benchFolder;
    return benchFolder;
}

// A benchmark that times a broken pass measures nothing, so each one checks
// its last output against the input once, outside the timing.
bool isMixedCopy(const QString &inputPath, const QString &outputPath)
{
    const QByteArray key = benchPassword.toLatin1();
    const QByteArray plain = readWhole(inputPath);
    const QByteArray result = readWhole(outputPath);
    if (plain.size() != result.size())
        return false;
    for (qsizetype p = 0; p < plain.size(); ++p) {
        const auto entry = static_cast<qint16>(static_cast<unsigned char>(key[p % key.size()]));
        if (result[p] != MIXCHAR(plain[p], entry))
            return false;
    }
    return true;
}

// Heap use over several passes: the largest peak and the mean allocation.
class HeapTally
{
public:
    void add(const HeapUse &use)
    {
        ++passes;
        allocatedBytes += use.allocatedBytes;
        allocations += use.allocations;
        peakLiveBytes = std::max(peakLiveBytes, use.peakLiveBytes);
    }

    void report(benchmark::State &state) const
    {
        if (passes == 0)
            return;
        const auto perPass = [this](std::int64_t total) {
            return static_cast<double>(total) / static_cast<double>(passes);
        };
        state.counters["heap_peak"] =
            benchmark::Counter(static_cast<double>(peakLiveBytes), benchmark::Counter::kDefaults,
                               benchmark::Counter::kIs1024);
        state.counters["heap_alloc"] = benchmark::Counter(
            perPass(allocatedBytes), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
        state.counters["allocs"] = perPass(allocations);
    }

private:
    std::int64_t passes = 0;
    std::int64_t allocatedBytes = 0;
    std::int64_t allocations = 0;
    std::int64_t peakLiveBytes = 0;
};

void mixPass(benchmark::State &state)
{
    const auto size = static_cast<qint32>(state.range(0));
    const QString inputPath = folder().input(size);
    if (inputPath.isEmpty()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    BenchHost host;
    DiskFiles disk;
    SystemClock clock;
    MixSteps engine(host, disk, clock);
    engine.prepare({.password = benchPassword, .verify = benchPassword});
    RunState &run = engine.state();
    // What checkfile and the layer naming leave for a Mix pass.
    run.filename = inputPath;
    run.newname = folder().output(QStringLiteral("mixed"), size);
    run.filesize = size;
    run.status = static_cast<qint16>(std::max(size / 100, 1));
    engine.ARRAYPASS();

    // The blocks a pass reads and writes through are kept for the next pass;
    // the first pass here takes them anew, so the heap's peak holds them.
    SpareBlocks::take();
    SpareBlocks::take();
    HeapTally heap;
    startHeapWindow();
    const bool first = engine.CRYPTFILE();
    heap.add(heapUseSinceStart());
    if (!first) {
        state.SkipWithError(host.failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        startHeapWindow();
        const bool done = engine.CRYPTFILE();
        heap.add(heapUseSinceStart());
        if (!done) {
            state.SkipWithError(host.failure.toStdString().c_str());
            return;
        }
    }
    if (!isMixedCopy(inputPath, run.newname)) {
        state.SkipWithError("the output is not the mixed input");
        return;
    }
    heap.report(state);
    state.SetBytesProcessed(state.iterations() * size);
}

// The yardstick: what any program has to do to give a file's bytes a new
// name with the promise a run makes, and nothing more. The input is read
// whole; the output goes to a new file in the same folder in 128 KiB writes,
// large enough that the calls themselves cost next to nothing; its data is
// synced (fdatasync) before it is renamed over the final name, and the folder
// is synced (fsync) after the rename, so that a power cut leaves either the
// older file or the whole new one under the name. Plain system calls, not the
// program's disk layer, so that the layer's own costs show in the ratio.
//
// The plain copy is plainer still: the same reads, writes and data sync
// straight to the final name (an older file of that name is cut to nothing
// first, as cp does), and one sync of the folder after the whole batch. It
// keeps no promise over a power cut, and gives the least a batch can cost.
class DurableCopy
{
public:
    // The reason of the first failure, empty while there was none.
    std::string error;

    bool copy(const std::string &from, const std::string &to)
    {
        if (!readInput(from))
            return false;
        const std::string temporary = to + ".copying";
        const int output =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (output < 0)
            return fail("open " + temporary);
        if (!writeAndSync(output, temporary))
            return false;
        if (::rename(temporary.c_str(), to.c_str()) != 0)
            return fail("rename " + temporary);
        return syncFolderOf(to);
    }

    // The plain copy of one file; the batch's folder is synced once after all.
    bool copyInPlace(const std::string &from, const std::string &to)
    {
        if (!readInput(from))
            return false;
        const int output =
            ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (output < 0)
            return fail("open " + to);
        return writeAndSync(output, to);
    }

    bool syncFolderOf(const std::string &path)
    {
        const std::string folder = path.substr(0, path.rfind('/'));
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0)
            return fail("open " + folder);
        const bool synced = ::fsync(handle) == 0;
        if (!synced)
            fail("fsync " + folder);
        ::close(handle);
        return synced;
    }

private:
    static constexpr std::size_t chunk = 128 * 1024;

    bool fail(const std::string &what)
    {
        if (error.empty())
            error = what + ": " + std::strerror(errno);
        return false;
    }

    bool readInput(const std::string &from)
    {
        const int input = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0)
            return fail("open " + from);
        struct stat info{};
        bool read = ::fstat(input, &info) == 0;
        if (read)
            bytes.resize(static_cast<std::size_t>(info.st_size));
        for (std::size_t done = 0; read && done < bytes.size();) {
            const ssize_t now = ::read(input, bytes.data() + done, bytes.size() - done);
            if (now < 0 && errno == EINTR)
                continue;
            read = now > 0;
            if (read)
                done += static_cast<std::size_t>(now);
        }
        if (!read)
            fail("read " + from);
        ::close(input);
        return read;
    }

    // Writes the input to output in chunks, syncs its data and closes it.
    bool writeAndSync(int output, const std::string &name)
    {
        bool written = true;
        for (std::size_t done = 0; written && done < bytes.size();) {
            const std::size_t length = std::min(chunk, bytes.size() - done);
            const ssize_t now = ::write(output, bytes.data() + done, length);
            if (now < 0 && errno == EINTR)
                continue;
            written = now > 0;
            if (written)
                done += static_cast<std::size_t>(now);
        }
        if (!written || ::fdatasync(output) != 0) {
            fail("write " + name);
            ::close(output);
            return false;
        }
        if (::close(output) != 0)
            return fail("close " + name);
        return true;
    }

    std::vector<char> bytes; // kept from copy to copy, as a program copying many would
};

void durableCopy(benchmark::State &state)
{
    const auto size = static_cast<qint32>(state.range(0));
    const QString inputPath = folder().input(size);
    if (inputPath.isEmpty()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    const QString outputPath = folder().output(QStringLiteral("copied"), size);
    const std::string from = QFile::encodeName(inputPath).toStdString();
    const std::string to = QFile::encodeName(outputPath).toStdString();
    DurableCopy copier;
    for (auto _ : state) {
        if (!copier.copy(from, to)) {
            state.SkipWithError(copier.error.c_str());
            return;
        }
    }
    if (readWhole(outputPath) != readWhole(inputPath)) {
        state.SkipWithError("the copy differs from the input");
        return;
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// The processor time of a batch, in user code and in the system, which a
// disk busy for a while stretches less than the time on the clock.
struct ProcessorTime {
    double user = 0.0; // seconds
    double system = 0.0;

    void add(const struct rusage &usage)
    {
        user += seconds(usage.ru_utime);
        system += seconds(usage.ru_stime);
    }

    void subtract(const struct rusage &usage)
    {
        user -= seconds(usage.ru_utime);
        system -= seconds(usage.ru_stime);
    }

    // Shown per iteration, as the times are.
    void report(benchmark::State &state) const
    {
        state.counters["user"] = benchmark::Counter(user, benchmark::Counter::kAvgIterations);
        state.counters["sys"] = benchmark::Counter(system, benchmark::Counter::kAvgIterations);
    }

private:
    static double seconds(const struct timeval &time)
    {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    }
};

// This process's own processor time so far.
struct rusage ownUsage()
{
    struct rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// Runs vantrel-cli on the whole batch, as a user would from a shell, and adds
// its processor time to spent; false with the reason in error when it cannot
// be run or does not succeed.
bool runProgram(const std::vector<std::string> &arguments, const std::string &errorPath,
                std::string &error, ProcessorTime &spent)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot run " + arguments[0] + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    struct rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR) {
            error = std::string("wait4: ") + std::strerror(errno);
            return false;
        }
    spent.add(usage);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    const std::string said =
        readWhole(QFile::decodeName(errorPath.c_str())).trimmed().toStdString();
    error = WIFSIGNALED(status)
                ? "vantrel-cli was killed by signal " + std::to_string(WTERMSIG(status))
                : "vantrel-cli exited with " + std::to_string(WEXITSTATUS(status));
    if (!said.empty())
        error += ": " + said;
    return false;
}

void programBatch(benchmark::State &state)
{
    const QStringList inputs = folder().batch(batchFiles);
    const QString passwordFile = folder().passwordFile();
    if (inputs.isEmpty() || passwordFile.isEmpty()) {
        state.SkipWithError("cannot write the input files");
        return;
    }
    // --no: a question would stop a timed run, and no file here asks one.
    std::vector<std::string> arguments = {VANTREL_CLI,
                                          "mix",
                                          "--no",
                                          "--password-file",
                                          QFile::encodeName(passwordFile).toStdString(),
                                          "--"};
    for (const QString &input : inputs)
        arguments.push_back(QFile::encodeName(input).toStdString());
    const std::string errorPath = QFile::encodeName(folder().errorFile()).toStdString();
    std::string error;
    ProcessorTime spent;
    for (auto _ : state) {
        if (!runProgram(arguments, errorPath, error, spent)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (const QString &input : inputs)
        if (!isMixedCopy(input, input + QStringLiteral(".MX1"))) {
            state.SkipWithError("an output of vantrel-cli is not its mixed input");
            return;
        }
    spent.report(state);
    state.SetBytesProcessed(state.iterations() * inputs.size() * largestInput);
}

// The batch's inputs with the names each copy of them gets.
std::vector<std::pair<std::string, std::string>> batchCopies(const QStringList &inputs,
                                                             const QString &suffix)
{
    std::vector<std::pair<std::string, std::string>> copies;
    for (const QString &input : inputs)
        copies.emplace_back(QFile::encodeName(input).toStdString(),
                            QFile::encodeName(input + suffix).toStdString());
    return copies;
}

bool copiesAreInputs(const QStringList &inputs, const QString &suffix)
{
    return std::all_of(inputs.begin(), inputs.end(), [&suffix](const QString &input) {
        return readWhole(input + suffix) == readWhole(input);
    });
}

// The two yardsticks of the batch: the durable copy, each file written beside
// its name, synced and moved into place, and the plain copy, each written
// under its name and synced, with the folder synced once after all.
enum class BatchCopy { Durable, Plain };

void batchCopy(benchmark::State &state, BatchCopy kind)
{
    const QStringList inputs = folder().batch(batchFiles);
    if (inputs.isEmpty()) {
        state.SkipWithError("cannot write the input files");
        return;
    }
    // Both write the same names, the same bytes: the folder that vantrel-cli
    // works in holds no more files for the second yardstick.
    const QString suffix = QStringLiteral(".copy");
    const auto copies = batchCopies(inputs, suffix);
    DurableCopy copier;
    ProcessorTime spent;
    spent.subtract(ownUsage());
    for (auto _ : state) {
        for (const auto &[from, to] : copies)
            if (!(kind == BatchCopy::Durable ? copier.copy(from, to)
                                             : copier.copyInPlace(from, to))) {
                state.SkipWithError(copier.error.c_str());
                return;
            }
        if (kind == BatchCopy::Plain && !copier.syncFolderOf(copies.front().second)) {
            state.SkipWithError(copier.error.c_str());
            return;
        }
    }
    spent.add(ownUsage());
    if (!copiesAreInputs(inputs, suffix)) {
        state.SkipWithError("a copy differs from its input");
        return;
    }
    spent.report(state);
    state.SetBytesProcessed(state.iterations() * inputs.size() * largestInput);
}

// True when the benchmark stopped before its end. Google Benchmark 1.8 replaced
// the run's error_occurred flag with skipped (set by SkipWithError, the only
// skip here), so this reads whichever field the library has.
template <typename Run> bool stoppedEarly(const Run &run)
{
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}

// Prints the usual table and keeps each benchmark's result for the summary;
// with repetitions the median stands for the benchmark.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so a log or the suite's output stays plain.
    SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (stoppedEarly(run)) {
                failed = true;
                continue;
            }
            const std::string name = run.run_name.function_name + '/' + run.run_name.args;
            const bool isMedian =
                run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (isMedian || (run.run_type == Run::RT_Iteration && !medians.contains(name))) {
                results[name] = run;
                if (isMedian)
                    medians[name] = true;
            }
        }
    }

    // True when a benchmark stopped on an error, a wrong output among them.
    bool anyFailed() const { return failed; }

    void printSummary() const
    {
        std::printf(
            "\nSummary (each a ratio of two times measured in this run, against its goal)\n");
        const std::string batch =
            "batch of " + std::to_string(batchFiles) + " files of 3,276,799 bytes, vantrel-cli mix";
        const std::string programBatch = "ProgramBatch/" + std::to_string(batchFiles);
        const std::string durableBatch = "DurableBatchCopy/" + std::to_string(batchFiles);
        const std::string plainBatch = "PlainBatchCopy/" + std::to_string(batchFiles);
        printRatio(batch, programBatch, durableBatch, "durable copy", batchGoal);
        printRatio(batch, programBatch, plainBatch, "plain copy", plainBatchGoal);
        printProcessorTimes(programBatch, durableBatch, plainBatch);
        printRatio("one pass of 3,276,799 bytes", "MixPass/" + std::to_string(largestInput),
                   "DurableCopy/" + std::to_string(largestInput), "durable copy", passGoal);
        printRatio("byte walk of 10,000 bytes", "MixPass/" + std::to_string(largestByteWalk),
                   "DurableCopy/" + std::to_string(largestByteWalk), "durable copy", byteWalkGoal);
        printHeap();
    }

private:
    const Run *find(const std::string &name) const
    {
        const auto found = results.find(name);
        return found == results.end() ? nullptr : &found->second;
    }

    static double seconds(const Run &run)
    {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    static double counter(const Run &run, const std::string &name)
    {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0.0 : found->second.value;
    }

    void printRatio(const std::string &what, const std::string &programName,
                    const std::string &copyName, const std::string &copyWhat, double goal) const
    {
        const Run *program = find(programName);
        const Run *copy = find(copyName);
        if (!program || !copy) {
            std::printf("  %s against the %s: not measured in this run\n", what.c_str(),
                        copyWhat.c_str());
            return;
        }
        const double ratio = seconds(*program) / seconds(*copy);
        std::printf("  %s: %.3f ms against the %s's %.3f ms, ratio %.2f "
                    "(goal <= %.2f) %s\n",
                    what.c_str(), seconds(*program) * 1e3, copyWhat.c_str(), seconds(*copy) * 1e3,
                    ratio, goal, ratio <= goal ? "met" : "MISSED");
    }

    // The batch's processor time beside the copies', for the record: no goal.
    void printProcessorTimes(const std::string &programName, const std::string &durableName,
                             const std::string &plainName) const
    {
        const Run *program = find(programName);
        if (!program)
            return;
        const auto milliseconds = [](const Run &run, const std::string &name) {
            return counter(run, name) * 1e3;
        };
        const auto total = [&milliseconds](const Run &run) {
            return milliseconds(run, "user") + milliseconds(run, "sys");
        };
        std::printf("  processor time of the batch: user %.1f ms + system %.1f ms\n",
                    milliseconds(*program, "user"), milliseconds(*program, "sys"));
        for (const auto &[name, what] :
             {std::pair{durableName, "durable copy"}, std::pair{plainName, "plain copy"}}) {
            const Run *copy = find(name);
            if (!copy || total(*copy) <= 0.0)
                continue;
            std::printf("    against the %s's user %.1f ms + system %.1f ms: ratio %.2f\n", what,
                        milliseconds(*copy, "user"), milliseconds(*copy, "sys"),
                        total(*program) / total(*copy));
        }
    }

    void printHeap() const
    {
        if (!heapCountingAvailable()) {
            std::printf("  heap per pass: not counted in this build\n");
            return;
        }
        const Run *small = find("MixPass/" + std::to_string(largestByteWalk));
        const Run *large = find("MixPass/" + std::to_string(largestInput));
        if (!small || !large) {
            std::printf("  heap per pass: not measured in this run\n");
            return;
        }
        const double smallPeak = counter(*small, "heap_peak");
        const double largePeak = counter(*large, "heap_peak");
        std::printf("  heap per pass at 10,000 bytes: peak %.0f B, allocated %.0f B in %.0f "
                    "blocks\n",
                    smallPeak, counter(*small, "heap_alloc"), counter(*small, "allocs"));
        std::printf("  heap per pass at 3,276,799 bytes: peak %.0f B, allocated %.0f B in %.0f "
                    "blocks\n",
                    largePeak, counter(*large, "heap_alloc"), counter(*large, "allocs"));
        std::printf("  heap peak, 3,276,799 over 10,000 bytes: %.2f (goal: flat, no growth) %s\n",
                    smallPeak > 0 ? largePeak / smallPeak : 0.0,
                    largePeak <= smallPeak ? "met" : "MISSED");
    }

    std::map<std::string, Run> results;
    std::map<std::string, bool> medians;
    bool failed = false;
};

void registerBenchmarks()
{
    // What is compared runs back to back, so both meet the same disk.
    benchmark::RegisterBenchmark("ProgramBatch", programBatch)
        ->Arg(batchFiles)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("DurableBatchCopy", batchCopy, BatchCopy::Durable)
        ->Arg(batchFiles)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PlainBatchCopy", batchCopy, BatchCopy::Plain)
        ->Arg(batchFiles)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const qint32 size : {largestInput, largestByteWalk}) {
        const benchmark::TimeUnit unit =
            size > largestByteWalk ? benchmark::kMillisecond : benchmark::kMicrosecond;
        benchmark::RegisterBenchmark("MixPass", mixPass)->Arg(size)->Unit(unit)->UseRealTime();
        benchmark::RegisterBenchmark("DurableCopy", durableCopy)
            ->Arg(size)
            ->Unit(unit)
            ->UseRealTime();
    }
}

// Takes --batch_files=N out of the arguments before the library sees them;
// false when its value is not a count from 1 on.
bool takeBatchFlag(int &argc, char **argv)
{
    constexpr std::string_view flag = "--batch_files=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(flag)) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string_view value = argument.substr(flag.size());
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), batchFiles);
        if (error != std::errc() || end != value.data() + value.size() || batchFiles < 1) {
            std::fprintf(stderr, "--batch_files takes a count of files from 1 on\n");
            return false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!takeBatchFlag(argc, argv))
        return 2;
    if (!folder().isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    registerBenchmarks();
    // Repetitions of what is compared take turns by default, so that a disk
    // busy for a while slows both sides alike; a flag given later wins.
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
