#pragma once

#include "drive/harness.h"
#include "foundations/prelude.h"

#include <benchmark/benchmark.h>

namespace larkwing {

/// An empty data directory, removed with this.
class ScratchData {
public:
    explicit ScratchData(engine::Int2 size = {540, 960});
    ~ScratchData() { remove_all(Options.Data); }

    RigOptions Options;
};

/// The CPU time that this process has used, all its threads together. Unlike the wall clock it does not count the
/// time that other programs on a busy machine take from it, so repeated runs agree.
double CpuSeconds();
/// The calling thread's alone: the sound mixer and the rasteriser's idle threads stay out of it.
double ThreadCpuSeconds();

/// Runs `work` for each iteration, and counts as "allocating" those in which this thread used `new`.
/// Among drawn frames that includes the few in which a software driver compiles a shader.
void Measure(benchmark::State& state, std::string_view budget, const std::function<void()>& work);

} // namespace larkwing
