/*
 * Holds the program's main and what the benchmarks share: a scratch directory, two CPU clocks and
 * the measuring loop. The count of allocating iterations rests on replacing the global operator
 * new for the whole program; it raises a counter that Measure compares before and after each run
 * of the work.
 */
#include "bench.h"

#include <ctime>
#include <unistd.h>

namespace {

// One for each thread, so that what other threads allocate meanwhile is not charged to the
// measured work.
thread_local size_t allocations = 0;

} // namespace

void* operator new(size_t size)
{
    ++allocations;
    void* block = std::malloc(size);
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

namespace larkwing {

ScratchData::ScratchData(engine::Int2 size)
{
    Options.Size = size;
    // The process id keeps benchmark programs that run side by side out of each other's data.
    Options.Data = std::filesystem::temp_directory_path() / Concat("larkwing-bench-", getpid());
}

namespace {

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

double CpuSeconds()
{
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds()
{
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

void Measure(benchmark::State& state, std::string_view budget, const std::function<void()>& work)
{
    int allocating = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        work();
        // Adds at most one an iteration: a run that allocates three blocks still counts as 1.
        allocating += allocations != before;
    }
    state.counters["allocating"] = allocating;
    state.SetLabel(Concat("budget: ", budget));
    if (Console::ErrorCount() > 0)
        state.SkipWithError(Console::Errors().front().c_str());
}

} // namespace larkwing

BENCHMARK_MAIN();
