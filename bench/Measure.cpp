/*
 * Replaces the global operator new and delete with a counting version, and measures work by
 * processor time, resident memory and allocations. The replacement holds for the whole program,
 * not just for namespace Bench. Averages come from Google Benchmark, whose result is caught by a
 * reporter of our own, while percentiles are built from single calls timed on the thread's CPU
 * clock.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// One counter for each thread, so that what other threads allocate meanwhile does not disturb a
// count. Deletes are not subtracted.
thread_local int64_t g_Allocations = 0;

void* Allocate(size_t size, size_t alignment) {
    ++g_Allocations;
    void* memory = nullptr;
    // The alignment must be a power of two and a multiple of a pointer's size. Memory from here is
    // released with free, which is why the deletes below need neither size nor alignment.
    return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void* OrThrow(void* memory) {
    return memory ? memory : throw std::bad_alloc();
}

/// Keeps the result of a benchmark instead of printing it.
struct ResultKeeper final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    // The adjusted time is per iteration, in the unit set at registration, here milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override { cpuTime = runs.front().GetAdjustedCPUTime(); }

    double cpuTime = 0;
};

}  // namespace

// The standard library's array forms lead to these.
void* operator new(size_t size) {
    return OrThrow(Allocate(size, alignof(std::max_align_t)));
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new(size_t size, std::align_val_t alignment) {
    return OrThrow(Allocate(size, static_cast<size_t>(alignment)));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace Bench {

double CpuMilliseconds(const std::function<void()>& work) {
    // The registry is global: without this, the benchmark of an earlier call would run again under
    // the same name, with a reference to work that may be gone.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("work", [&work](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) work();
    })->Unit(benchmark::kMillisecond);

    ResultKeeper result;
    benchmark::RunSpecifiedBenchmarks(&result, "work");
    return result.cpuTime;
}

double ThreadCpuMilliseconds() {
    constexpr double kMillisecondsPerSecond = 1e3;
    constexpr double kMillisecondsPerNanosecond = 1e-6;
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(time.tv_nsec) * kMillisecondsPerNanosecond;
}

double CpuMillisecondsAtPercentile(const std::function<void()>& work, int calls, double fraction) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(std::max(calls, 1)));
    // A count below one still runs the work once, so there is a time to return.
    for (int i = 0; i < std::max(calls, 1); ++i) {
        const double start = ThreadCpuMilliseconds();
        work();
        times.push_back(ThreadCpuMilliseconds() - start);
    }
    std::ranges::sort(times);
    // The nearest rank, counted from zero: 600 calls at 0.99 give 594 - 1 = 593, which leaves six
    // slower times above it.
    const auto rank = static_cast<size_t>(std::max(1.0, std::ceil(fraction * static_cast<double>(times.size())))) - 1;
    return times[std::min(rank, times.size() - 1)];
}

double ResidentMegabytes() {
    constexpr double kBytesPerMegabyte = 1 << 20;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) throw std::runtime_error("the process's memory cannot be read");
    // The second field of statm counts pages: 25,600 of them at 4,096 bytes are 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

int64_t Allocations(const std::function<void()>& work) {
    const int64_t before = g_Allocations;
    work();
    return g_Allocations - before;
}

}  // namespace Bench
