#include "bench.h"

#include <ctime>
#include <unistd.h>

namespace {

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

ScratchData::ScratchData()
{
    Options.Data = std::filesystem::temp_directory_path() / Concat("larkwing-bench-", getpid());
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Measure(benchmark::State& state, std::string_view budget, const std::function<void()>& work)
{
    int allocating = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        work();
        allocating += allocations != before;
    }
    state.counters["allocating"] = allocating;
    state.SetLabel(Concat("budget: ", budget));
    if (Console::ErrorCount() > 0)
        state.SkipWithError(Console::Errors().front().c_str());
}

} // namespace larkwing

BENCHMARK_MAIN();
