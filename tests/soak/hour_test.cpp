#include "support/fixtures.h"
#include "support/monkey.h"

#include "app/game.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <ranges>

namespace larkwing {
namespace {

// An hour of game time in one run of the game, a turn of play in every scene after another (`make soak`; `make test`
// takes two short rounds). Measured each time in the simple menu: nodes, routines, threads and memory level off.

struct Sample {
    int Nodes = 0;
    int Routines = 0;
    int Threads = 0;
    float Megabytes = 0;
};

int Threads()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    return 0;
}

/// A sanitizer's allocator keeps freed memory back in quarantine, so the process's size says nothing there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool MemoryTells = false;
#else
constexpr bool MemoryTells = true;
#endif

using HourTest = JourneyTest;

TEST_F(HourTest, NodesRoutinesThreadsAndMemoryLevelOff)
{
    const bool soaking = std::getenv("LARKWING_SOAK") != nullptr;
    const float secondsInEach = soaking ? 10 : 8;
    const int rounds = soaking ? 0 : 6;

    std::vector<std::string> scenes;
    for (const SceneDefinition& scene : SceneList())
        scenes.push_back(scene.Name);
    game->Step(); // the scenes are registered with the first frame
    Monkey monkey(*game, 11);
    std::vector<Sample> samples;
    const auto sample = [&] {
        // The simple menu sends nobody on to a tutorial. A load that the monkey began may still come after this one.
        for (int tries = 0; tries < 3 && game->State().scene != "menu"; ++tries) {
            Scenes::Load("menu");
            game->StepSeconds(5);
        }
        const StatsReport stats = game->Stats();
        samples.push_back({stats.nodes, stats.routines, Threads(), stats.rssMb});
    };
    sample();
    // Counted in frames: the raid's slow motion and the pages' pauses hold the game's own clock back.
    int64_t played = 0;
    for (int round = 0; soaking ? played < 3600 * 50 : round < rounds; ++round) {
        for (const std::string& scene : scenes) {
            Scenes::Load(scene);
            // A press on the menu's exit only raises a flag on a rig, so the rounds go on past it.
            for (int frames = 0; frames < ToInt(secondsInEach * 50);)
                frames += monkey.Act();
            played += ToInt(secondsInEach * 50);
        }
        sample();
    }

    // The first rounds fill the pools, the caches and the pages that a turn happened to open; the later ones add
    // nothing beyond what the earlier ones reached.
    ASSERT_GE(samples.size(), 5U);
    const auto half = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    const auto most = [](auto from, auto to, auto field) {
        return std::ranges::max(std::ranges::subrange(from, to) | std::views::transform(field));
    };
    // The pages keep what they built at their last show (a hangar's rows, the trophy cards), so the count on any one
    // sample depends on which of them the last turns opened: the typical count is what must level off.
    const auto median = [](auto from, auto to, auto field) {
        std::vector<int> values;
        for (const Sample& s : std::ranges::subrange(from, to))
            values.push_back(std::invoke(field, s));
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    EXPECT_LE(median(half, samples.end(), &Sample::Nodes), median(samples.begin(), half, &Sample::Nodes) * 11 / 10);
    EXPECT_LE(most(half, samples.end(), &Sample::Routines), most(samples.begin(), half, &Sample::Routines) + 10);
    EXPECT_LE(most(half, samples.end(), &Sample::Threads), most(samples.begin(), half, &Sample::Threads) + 2);
    if (MemoryTells) {
        EXPECT_LE(most(half, samples.end(), &Sample::Megabytes),
                  most(samples.begin(), half, &Sample::Megabytes) * 1.1f + 16);
    }
}

} // namespace
} // namespace larkwing
