// One Mix pass against a plain copy of the same file through the same disk
// files, at the largest input a run takes (piece by piece) and at the largest
// input the byte-at-a-time walk takes, with the heap each of them uses.
// After the table it prints the ratios the pass is held to.
#include "heapcounter.h"

#include "engine/mixengine.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>

using namespace vantrel;
using namespace vantrel::bench;

namespace
{

constexpr qint32 largestInput = 3'276'799;    // the largest file a run accepts
constexpr qint32 largestByteWalk = pieceSize; // the largest file walked byte by byte
constexpr double piecePassTarget = 1.25;      // pass time over copy time
constexpr double byteWalkTarget = 2.0;        // pass time over copy time
const QString benchPassword = QStringLiteral("Bench key 42");

// The user-interface side of a pass: the password box, and the first
// message, which during a pass can only be a failure.
class BenchUi : public UserInterface
{
public:
    QString password = benchPassword;
    QString failure;

    int message(const Message &shown) override
    {
        if (failure.isEmpty())
            failure = shown.title + QStringLiteral(": ") + shown.text;
        return shown.buttons == Buttons::Ok ? 1 : answerNo;
    }
    QString text(Control control) const override
    {
        return control == Control::txtPass || control == Control::txtVerify ? password : QString();
    }
    void setText(Control, const QString &) override {}
    int checkState(Control) const override { return 0; }
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setFocus(Control) override {}
    void setSelection(Control, int, int) override {}
    void setProgress(float) override {}
};

// The files of one benchmark run, removed with their folder at exit.
class BenchFolder
{
public:
    bool isValid() const { return dir.isValid(); }

    // Bytes of every value in a fixed random order, made once per size.
    QString input(qint32 size)
    {
        const QString path = dir.filePath(QStringLiteral("plain-%1.bin").arg(size));
        if (QFile::exists(path))
            return path;
        std::mt19937 random(static_cast<std::mt19937::result_type>(size));
        std::uniform_int_distribution<int> byteValue(0, 255);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = static_cast<char>(byteValue(random));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    QString output(const QString &kind, qint32 size) const
    {
        return dir.filePath(QStringLiteral("%1-%2.bin").arg(kind).arg(size));
    }

private:
    QTemporaryDir dir;
};

BenchFolder &folder()
{
    static BenchFolder benchFolder;
    return benchFolder;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A benchmark that times a broken pass measures nothing, so each one checks
// its last output against the input once, outside the timing.
bool isMixedCopy(const QString &inputPath, const QString &outputPath, const QByteArray &key)
{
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
    BenchUi ui;
    DiskFiles disk;
    SystemClock clock;
    MixEngine engine(ui, disk, clock);
    RunState &run = engine.state();
    // What checkfile and the layer naming leave for a Mix pass.
    run.filename = inputPath;
    run.newname = folder().output(QStringLiteral("mixed"), size);
    run.filesize = size;
    run.status = static_cast<qint16>(std::max(size / 100, 1));
    run.mode = 1;
    engine.ARRAYPASS();

    HeapTally heap;
    for (auto _ : state) {
        startHeapWindow();
        const bool done = engine.CRYPTFILE();
        heap.add(heapUseSinceStart());
        if (!done) {
            state.SkipWithError(ui.failure.toStdString().c_str());
            return;
        }
    }
    if (!isMixedCopy(inputPath, run.newname, run.password)) {
        state.SkipWithError("the output is not the mixed input");
        return;
    }
    heap.report(state);
    state.SetBytesProcessed(state.iterations() * size);
}

// The same opening, piece reads and writes, commit and closing as a pass,
// with nothing done to the bytes.
bool copyInPieces(ByteFiles &files, const QString &from, const QString &to, qint32 size,
                  std::array<char, pieceSize> &piece)
{
    std::unique_ptr<InputFile> input = files.openRead(from);
    if (!input)
        return false;
    std::unique_ptr<OutputFile> output = files.openWrite(to, input->permissions());
    if (!output)
        return false;
    for (qint64 position = 1; position <= size; position += pieceSize) {
        const qint64 length = std::min<qint64>(pieceSize, size - position + 1);
        if (!input->read(position, piece.data(), length) ||
            !output->write(position, piece.data(), length))
            return false;
    }
    const bool committed = output->commit();
    output.reset();
    input.reset();
    return committed;
}

void pieceCopy(benchmark::State &state)
{
    const auto size = static_cast<qint32>(state.range(0));
    const QString inputPath = folder().input(size);
    if (inputPath.isEmpty()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    const QString outputPath = folder().output(QStringLiteral("copied"), size);
    DiskFiles disk;
    std::array<char, pieceSize> piece{};

    HeapTally heap;
    for (auto _ : state) {
        startHeapWindow();
        const bool done = copyInPieces(disk, inputPath, outputPath, size, piece);
        heap.add(heapUseSinceStart());
        if (!done) {
            state.SkipWithError("the copy failed");
            return;
        }
    }
    if (readWhole(outputPath) != readWhole(inputPath)) {
        state.SkipWithError("the copy differs from the input");
        return;
    }
    heap.report(state);
    state.SetBytesProcessed(state.iterations() * size);
}

// Prints the usual table and keeps each benchmark's result for the summary;
// with repetitions the median stands for the benchmark.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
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

    void printSummary() const
    {
        std::printf("\nSummary (pass time over copy time; heap per pass)\n");
        printRatio("pieces, 3,276,799 bytes", largestInput, piecePassTarget);
        printRatio("byte walk, 10,000 bytes", largestByteWalk, byteWalkTarget);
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

    void printRatio(const char *what, qint32 size, double target) const
    {
        const Run *pass = find("MixPass/" + std::to_string(size));
        const Run *copy = find("PieceCopy/" + std::to_string(size));
        if (!pass || !copy) {
            std::printf("  %s: not measured in this run\n", what);
            return;
        }
        const double ratio = seconds(*pass) / seconds(*copy);
        // What the pass adds to the copy, per byte: the cost of the walk itself.
        const double extraPerByte = (seconds(*pass) - seconds(*copy)) / size * 1e9;
        std::printf("  %s: pass %.3f ms, copy %.3f ms, ratio %.2f (target <= %.2f) %s; "
                    "%.1f ns per byte over the copy\n",
                    what, seconds(*pass) * 1e3, seconds(*copy) * 1e3, ratio, target,
                    ratio <= target ? "met" : "MISSED", extraPerByte);
    }

    void printHeap() const
    {
        if (!heapCountingAvailable()) {
            std::printf("  heap: not counted in this build\n");
            return;
        }
        const Run *small = find("MixPass/" + std::to_string(largestByteWalk));
        const Run *large = find("MixPass/" + std::to_string(largestInput));
        if (!small || !large) {
            std::printf("  heap: not measured in this run\n");
            return;
        }
        const double smallPeak = counter(*small, "heap_peak");
        const double largePeak = counter(*large, "heap_peak");
        std::printf("  heap at 10,000 bytes: peak %.0f B, allocated %.0f B in %.0f blocks\n",
                    smallPeak, counter(*small, "heap_alloc"), counter(*small, "allocs"));
        std::printf("  heap at 3,276,799 bytes: peak %.0f B, allocated %.0f B in %.0f blocks\n",
                    largePeak, counter(*large, "heap_alloc"), counter(*large, "allocs"));
        std::printf("  heap peak ratio 3,276,799 / 10,000 bytes: %.2f (target: no growth) %s\n",
                    smallPeak > 0 ? largePeak / smallPeak : 0.0,
                    largePeak <= smallPeak ? "met" : "MISSED");
    }

    std::map<std::string, Run> results;
    std::map<std::string, bool> medians;
};

void registerBenchmarks()
{
    // Pass and copy of one size run back to back, so they meet the same disk.
    for (const qint32 size : {largestInput, largestByteWalk}) {
        const benchmark::TimeUnit unit =
            size > pieceSize ? benchmark::kMillisecond : benchmark::kMicrosecond;
        benchmark::RegisterBenchmark("MixPass", mixPass)->Arg(size)->Unit(unit)->UseRealTime();
        benchmark::RegisterBenchmark("PieceCopy", pieceCopy)->Arg(size)->Unit(unit)->UseRealTime();
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (!folder().isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
