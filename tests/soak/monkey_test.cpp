#include "support/fixtures.h"
#include "support/monkey.h"

#include "app/game.h"

namespace larkwing {
namespace {

// A seeded monkey that taps, drags, presses keys, changes focus and moves the wall clock, starting in each scene in
// turn. `make test` gives each scene a short run; `make soak` (LARKWING_SOAK) two million frames in all. A failure
// names the seed, and LARKWING_MONKEY_SEED repeats it; LARKWING_MONKEY_TRACE prints each step.

constexpr int ShortFrames = 5000;
constexpr int SoakFrames = 2'000'000;
/// Longer than any intro, countdown or loading page.
constexpr int StuckFrames = 50 * 30;

bool Soaking()
{
    return std::getenv("LARKWING_SOAK") != nullptr;
}

std::optional<uint64_t> SeedFromEnvironment()
{
    const char* text = std::getenv("LARKWING_MONKEY_SEED");
    return text ? std::optional<uint64_t>(std::stoull(text)) : std::nullopt;
}

class MonkeyTest : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    /// Runs until `frames` have passed; a fault ends the run with a failure that names the seed.
    void Roam(uint64_t seed, int frames)
    {
        options.Seed = seed;
        options.Mouse = seed % 2 == 1;
        Restart(scene_);
        std::optional<Monkey> monkey(std::in_place, *game, seed);
        const int errorsBefore = Console::ErrorCount();
        int64_t lastWayOut = 0;
        int64_t done = 0;
        while (done < frames) {
            const std::string where =
                Concat("from ", scene_, " with seed ", seed, ", at frame ", done, " in ", game->State().scene);
            try {
                done += monkey->Act();
            } catch (const std::exception& thrown) {
                FAIL() << where << ": threw " << thrown.what();
            }
            if (Console::ErrorCount() != errorsBefore)
                FAIL() << where << ": " << Console::Errors().back();
            if (game->State().quit) {
                Restart();
                monkey.emplace(*game, seed + static_cast<uint64_t>(done));
                lastWayOut = done;
                continue;
            }
            if (std::getenv("LARKWING_MONKEY_TRACE"))
                std::printf("%s %s\n", where.c_str(), testing::PrintToString(game->State().pages).c_str());
            if (monkey->SeesAWayOut())
                lastWayOut = done;
            else if (done - lastWayOut > StuckFrames)
                FAIL() << where << ": nothing to press for " << StuckFrames / 50 << " s";
        }
    }

    std::string scene_;
};

/// The scenes whose index modulo this count is the test's shard; so the runs go side by side.
constexpr int Shards = 8;

TEST_P(MonkeyTest, RoamsWithNoErrorCrashOrDeadEnd)
{
    std::vector<std::string> scenes;
    for (const SceneDefinition& scene : SceneList())
        scenes.push_back(scene.Name);
    const int share = SoakFrames / static_cast<int>(scenes.size());
    for (int index = GetParam(); index < static_cast<int>(scenes.size()) && !HasFailure(); index += Shards) {
        scene_ = scenes[static_cast<size_t>(index)];
        if (const std::optional<uint64_t> seed = SeedFromEnvironment())
            Roam(*seed, Soaking() ? share : ShortFrames);
        else if (!Soaking())
            Roam(static_cast<uint64_t>(index), ShortFrames);
        else
            // Runs of varied length, so that faults late in a long run and just after a start both have their chance.
            for (uint64_t round = 1, done = 0; done < static_cast<uint64_t>(share) && !HasFailure(); ++round) {
                const int frames = 20'000 * static_cast<int>(round % 5 + 1);
                Roam(static_cast<uint64_t>(index) + round * 1000, frames);
                done += static_cast<uint64_t>(frames);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, MonkeyTest, testing::Range(0, Shards));

} // namespace
} // namespace larkwing
