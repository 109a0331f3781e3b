#include "bench.h"

#include "engine/graphics/quality.h"
#include "engine/scene/scenes.h"

namespace larkwing {
namespace {

void DrawnFrame(benchmark::State& state, const char* scene, QualityLevel level)
{
    const ScratchData data;
    Harness game(data.Options, scene);
    game.Step();
    Quality::SetLevel(level);
    game.Draw(60);
    Measure(state, level == QualityLevel::Low ? "10 ms, 150 calls, 250 MB" : "20 ms, 150 calls, 250 MB",
            [&] { game.Draw(); });
    state.counters["calls"] = game.Stats().drawCalls;
    state.counters["MB"] = game.Stats().rssMb;
}
BENCHMARK_CAPTURE(DrawnFrame, MenuLow, "MainMenu", QualityLevel::Low)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_CAPTURE(DrawnFrame, MenuHigh, "MainMenu", QualityLevel::High)->Unit(benchmark::kMillisecond)->Iterations(400);

void Load(benchmark::State& state, const char* scene)
{
    const ScratchData data;
    Harness game(data.Options, scene);
    game.Step();
    Measure(state, "300 ms", [&] {
        Scenes::Load(scene);
        game.Step(2);
    });
}
BENCHMARK_CAPTURE(Load, Menu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Load, Raid, "Origin")->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace larkwing
