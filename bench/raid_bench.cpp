#include "bench.h"

#include "content/raid/weapons/weapons.h"
#include "content/raid/world/enemies.h"
#include "data/data_manager.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets.h"
#include "foundations/pool/pool_manager.h"
#include "menus/options_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/rocket.h"
#include "raid/world/enemy_controller.h"

#include <chrono>

namespace larkwing {
namespace {

using Clock = std::chrono::steady_clock;

/// The raid as a player sees it: straight in, a finger held, and the plane kept flying so that the scene stays a raid.
class LiveRaid {
public:
    /// `choose` sets the player's options on the save before the raid reads them.
    explicit LiveRaid(Int2 size = {540, 960}, const std::function<void(DataManager&)>& choose = nullptr)
        : data(size), game(data.Options, "MainMenu")
    {
        game.StepUntil([&] { return game.Shows("MainMenu"); });
        if (choose) {
            choose(*DataManager::Instance());
            OptionsUI::ApplyQuality();
        }
        game.Step(10);
        game.Tap("Play");
        game.StepUntil([&] { return game.State().raid && game.State().raid->state == "Playing"; });
        game.Step(10);
        game.Down(0, {270, 400});
        Fly(10);
    }

    /// Game seconds, sending away any page that holds the raid.
    void Fly(float seconds)
    {
        for (int frame = 0; frame < ToInt(seconds * 50); ++frame) {
            KeepFlying();
            game.Step();
        }
    }

    /// Untimed: the plane can neither die nor run dry, and a new enemy's card is sent away.
    void KeepFlying()
    {
        if (const Ref<GameManager> driver = GameManager::Instance(); driver && driver->Player) {
            driver->Player->Untouchable = true;
            driver->Player->model.CanSpendFuel = false;
        }
        if (game.Shows("EnemyInfoUI"))
            for (const WidgetReport& widget : Widgets::Visible())
                if (widget.IsReachable && widget.Widget->Name == "Resume") {
                    game.Up(0);
                    game.Tap(widget.Area.Center());
                    game.Down(0, {270, 400});
                    break;
                }
    }

    ScratchData data;
    Harness game;
};

/// Per frame: a share of the enemies, rounds and particles that a heavy raid holds at once, topped up between frames.
class HeavyLoad {
public:
    /// Spread, the raid runs `scale` times as long a stretch ahead as thick as at one; else it is that much thicker.
    HeavyLoad(int scale, bool spread)
        : scale_(scale), length_(spread ? static_cast<float>(scale) : 1), pool_(*PoolManager::Instance())
    {
        for (const Template* source : Enemies())
            Grow(*source);
        Grow(content::weapons::EnemyRound());
        Grow(content::weapons::LightRound());
        // Smoke over the field, a hundred particles a plume.
        for (int i = 0; i < 30 * scale_; ++i) {
            Node& plume = Scenes::CreateNode("Plume").At(
                {Random().Range(-40.f, 40.f), 2, Random().Range(-60.f, -60 + 310 * length_)});
            plumes_.push_back(plume.Add<ParticleSystem>(ParticleStyle{
                .Rate = 100, .Prewarm = true, .MaxParticles = 100, .Lifetime = 1, .Speed = {1, 3}, .Drag = 0.5f}));
        }
    }

    struct Counts {
        int enemies = 0;
        int rounds = 0;
        int particles = 0;
    };

    /// From the pool's books and the plumes held here: a walk over every component would bring the whole scene into
    /// the caches just before the timed frame, which no frame of the game does.
    Counts Count() const
    {
        Counts counts;
        for (const SerializedDictionary& inUse : pool_.UnawailableObjects) {
            const Node& prototype = inUse.Key->Prototype();
            if (prototype.GetInChildren<EnemyController>(Inactive::Include))
                counts.enemies += inUse.GetCount();
            else if (prototype.GetInChildren<Rocket>(Inactive::Include))
                counts.rounds += inUse.GetCount();
        }
        for (const Ref<ParticleSystem>& plume : plumes_)
            counts.particles += static_cast<int>(plume->Particles().size());
        return counts;
    }

    void TopUp()
    {
        const Counts now = Count();
        for (int n = now.enemies; n < 60 * scale_; ++n)
            SpawnEnemy();
        for (int n = now.rounds; n < 400 * scale_; ++n)
            SpawnRound(n % 2 == 0);
    }

private:
    static std::vector<const Template*> Enemies()
    {
        using namespace content::world;
        return {&Balloon(), &Fighter(), &Gunboat(), &Minelayer(), &Tank()};
    }

    /// So that a spawn past the pool's rows makes a new instance, which then stays in the pool.
    void Grow(const Template& source)
    {
        const auto row = std::ranges::find(pool_.Templates, TemplateRef(source));
        if (row != pool_.Templates.end()) {
            pool_.CanInstantiateNew[row - pool_.Templates.begin()] = true;
            return;
        }
        pool_.Register({.Source = source, .Count = 0, .Name = source.Name(), .Grows = true});
        pool_.InstallObjects(static_cast<int>(pool_.Templates.size()) - 1);
    }

    void SpawnEnemy()
    {
        const std::vector<const Template*> kinds = Enemies();
        const Template& kind = *kinds[Random().Range(0, static_cast<int>(kinds.size()))];
        const bool flies = &kind == &content::world::Balloon() || &kind == &content::world::Fighter();
        const Vec3 at{Random().Range(-30.f, 30.f), flies ? 6.f : 0.f, Random().Range(0.f, 260 * length_)};
        if (const Ref<Node> spawned = pool_.Spawn(TemplateRef(kind), at, Quat()))
            if (const Ref<EnemyController> enemy = spawned->Get<EnemyController>())
                enemy->Init();
    }

    void SpawnRound(bool enemy)
    {
        const Template& kind = enemy ? content::weapons::EnemyRound() : content::weapons::LightRound();
        const Vec3 at{Random().Range(-30.f, 30.f), 6, Random().Range(-60.f, -60 + 260 * length_)};
        const Ref<Node> spawned = pool_.Spawn(TemplateRef(kind), at, Euler(0, enemy ? 180.f : 0.f, 0));
        const Ref<Rocket> round = spawned ? spawned->Get<Rocket>() : nullptr;
        if (!round)
            return;
        // Slower and longer-lived than a gun's, so that each lives some frames: the load stays even.
        WeaponSystem::BulletData record = round->data;
        record.Speed = 60;
        record.LifeTime = 2;
        round->SetData(record);
        round->Launch();
    }

    int scale_;
    float length_;
    PoolManager& pool_;
    std::vector<Ref<ParticleSystem>> plumes_;
};

float Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return static_cast<float>(values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))]);
}

/// Frames of a heavy raid at `scale` times the load, timed on the main thread's own CPU clock, so that a busy machine
/// and the engine's idle threads do not blur them.
struct HeavyRun {
    std::vector<double> times;
    HeavyLoad::Counts least{1 << 30, 1 << 30, 1 << 30};
    std::string error;

    HeavyRun(int scale, bool spread, int frames)
    {
        LiveRaid raid;
        HeavyLoad load(scale, spread);
        for (int i = 0; i < 100; ++i) {
            raid.KeepFlying();
            load.TopUp();
            raid.game.Step();
        }
        for (int i = 0; i < frames; ++i) {
            raid.KeepFlying();
            load.TopUp();
            const HeavyLoad::Counts counts = load.Count();
            least = {std::min(least.enemies, counts.enemies), std::min(least.rounds, counts.rounds),
                     std::min(least.particles, counts.particles)};
            const double start = ThreadCpuSeconds();
            raid.game.Step();
            times.push_back((ThreadCpuSeconds() - start) * 1000);
        }
        if (Console::ErrorCount() > 0)
            error = Console::Errors().front();
    }

    float Median() const { return Percentile(times, 0.5); }
};

void Report(benchmark::State& state, const HeavyRun& run)
{
    state.counters["median_ms"] = run.Median();
    state.counters["p99_ms"] = Percentile(run.times, 0.99);
    // The fewest at the start of a frame: the raid's own enemies and rounds included, its own smoke not.
    state.counters["enemies"] = run.least.enemies;
    state.counters["rounds"] = run.least.rounds;
    state.counters["particles"] = run.least.particles;
    if (!run.error.empty())
        state.SkipWithError(run.error.c_str());
}

void HeavyRaid(benchmark::State& state)
{
    for (auto _ : state) {
        const HeavyRun run(1, false, 500);
        state.SetIterationTime(run.Median() / 1000);
        Report(state, run);
    }
    state.SetLabel("budget: median 1 ms, p99 2.5 ms of CPU (60 enemies, 400 rounds, 3000 particles)");
}
BENCHMARK(HeavyRaid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// Each four-times run is set beside a one-times run made just before it, so that both meet the same machine: this
/// one shares its host, and its speed drifts by half from one minute to the next. The figure is the median of pairs.
void HeavyRaidFourTimes(benchmark::State& state)
{
    const bool spread = state.range(0) != 0;
    constexpr int Pairs = 11;
    for (auto _ : state) {
        std::vector<double> ratios;
        std::vector<double> medians;
        for (int pair = 0; pair < Pairs && !state.error_occurred(); ++pair) {
            const HeavyRun one(1, false, 200);
            if (!one.error.empty()) {
                state.SkipWithError(one.error.c_str());
                break;
            }
            const HeavyRun four(4, spread, 200);
            ratios.push_back(four.Median() / one.Median());
            medians.push_back(four.Median());
            Report(state, four);
        }
        if (state.error_occurred())
            break;
        state.SetIterationTime(Percentile(medians, 0.5) / 1000);
        state.counters["median_ms"] = Percentile(medians, 0.5);
        state.counters["vs_one"] = Percentile(ratios, 0.5);
        state.counters["vs_one_worst"] = *std::ranges::max_element(ratios);
    }
    state.SetLabel(spread ? "budget: vs_one at most 5 (four times the load over four times the stretch)"
                          : "budget: vs_one at most 5 (four times the load, four times as thick)");
}
BENCHMARK(HeavyRaidFourTimes)
    ->ArgName("spread")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The three looks that the options give the raid.
struct RaidLook {
    bool quality;
    bool fineWater;
};
constexpr RaidLook High{true, true};
constexpr RaidLook Default{true, false};
constexpr RaidLook Low{false, false};

/// Drawn frames of the raid in flight, each timed as the CPU that the whole process spends on it, the rasteriser's
/// threads included: on a software rasteriser that is the frame's cost, which the wall clock of a shared machine blurs.
void DrawnRaid(benchmark::State& state, RaidLook look, Int2 size, const char* budget)
{
    LiveRaid raid(size, [&](DataManager& manager) {
        manager.saveData.UIQuality = look.quality;
        manager.saveData.BeautifulWater = look.fineWater;
    });
    for (int i = 0; i < 60; ++i) {
        raid.KeepFlying();
        raid.game.Draw();
    }
    int calls = 0;
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        state.PauseTiming();
        raid.KeepFlying();
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        raid.game.Draw();
        cpu.push_back((CpuSeconds() - cpuStart) * 1000);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        calls = std::max(calls, raid.game.Stats().drawCalls);
    }
    state.counters["cpu_ms"] = Percentile(cpu, 0.5);
    state.counters["wall_ms"] = Percentile(wall, 0.5);
    state.counters["wall_p95_ms"] = Percentile(wall, 0.95);
    state.counters["most_calls"] = calls;
    state.counters["MB"] = raid.game.Stats().rssMb;
    state.SetLabel(Concat("budget: cpu_ms ", budget, ", 150 calls, 250 MB"));
    if (Console::ErrorCount() > 0)
        state.SkipWithError(Console::Errors().front().c_str());
}
constexpr Int2 Phone{540, 960};
constexpr Int2 Tablet{1044, 1856};
BENCHMARK_CAPTURE(DrawnRaid, High, High, Phone, "27")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnRaid, Default, Default, Phone, "under high's")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnRaid, Low, Low, Phone, "18")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(DrawnRaid, HighTablet, High, Tablet, "85")->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK_CAPTURE(DrawnRaid, DefaultTablet, Default, Tablet, "under high's")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(150);
BENCHMARK_CAPTURE(DrawnRaid, LowTablet, Low, Tablet, "under default's")->Unit(benchmark::kMillisecond)->Iterations(150);

} // namespace
} // namespace larkwing
