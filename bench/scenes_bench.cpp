#include "bench.h"

#include "engine/graphics/quality.h"
#include "engine/scene/scenes.h"

#include <chrono>

namespace larkwing {
namespace {

/// The CPU of the whole process a frame, the rasteriser's threads included, as for the raid, beside the wall clock.
void DrawnFrame(benchmark::State& state, const char* scene, QualityLevel level)
{
    const ScratchData data;
    Harness game(data.Options, scene);
    game.Step();
    Quality::SetLevel(level);
    game.Draw(60);
    std::vector<double> cpu, wall;
    Measure(state, level == QualityLevel::Low ? "wall_ms 10, 150 calls, 250 MB" : "wall_ms 20, 150 calls, 250 MB", [&] {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        game.Draw();
        cpu.push_back((CpuSeconds() - cpuStart) * 1000);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    // Medians: on a shared machine a few frames are stretched by others.
    std::ranges::sort(cpu);
    std::ranges::sort(wall);
    state.counters["cpu_ms"] = cpu[cpu.size() / 2];
    state.counters["wall_ms"] = wall[wall.size() / 2];
    state.counters["calls"] = game.Stats().drawCalls;
    state.counters["MB"] = game.Stats().rssMb;
}
BENCHMARK_CAPTURE(DrawnFrame, MenuLow, "MainMenu", QualityLevel::Low)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_CAPTURE(DrawnFrame, MenuHigh, "MainMenu", QualityLevel::High)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_CAPTURE(DrawnFrame, BaseLow, "Farm v2", QualityLevel::Low)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnFrame, BaseHigh, "Farm v2", QualityLevel::High)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnFrame, MapLow, "MissionMap", QualityLevel::Low)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnFrame, MapHigh, "MissionMap", QualityLevel::High)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
// The citadel is the battle with the most on its field.
BENCHMARK_CAPTURE(DrawnFrame, BattleLow, "BattleCitadel", QualityLevel::Low)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(DrawnFrame, BattleHigh, "BattleCitadel", QualityLevel::High)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void Load(benchmark::State& state, const char* scene)
{
    const ScratchData data;
    Harness game(data.Options, "MainMenu");
    game.Step();
    game.Draw(); // a player sees the menu before anything else loads
    std::vector<double> times, cpuTimes;
    Measure(state, "300 ms", [&] {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        Scenes::Load(scene);
        game.Step();
        game.Draw(); // as a player waits for it: until the new scene is on screen
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuTimes.push_back((CpuSeconds() - cpuStart) * 1000);
    });
    // The first load also builds the meshes and pictures that later ones find made. Its CPU time, which a busy
    // machine does not stretch, counts the software rasteriser's threads too.
    state.counters["first_ms"] = times.front();
    state.counters["first_cpu_ms"] = cpuTimes.front();
}
BENCHMARK_CAPTURE(Load, Menu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Load, Raid, "Origin")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Load, Base, "Farm v2")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Load, Map, "MissionMap")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Load, Battle, "BattleCitadel")->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace larkwing
