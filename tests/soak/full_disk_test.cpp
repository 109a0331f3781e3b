#include "support/fixtures.h"

#include "engine/services/key_value_store.h"

#include <signal.h>
#include <sys/resource.h>

namespace larkwing {
namespace {

/// While it lives no file can grow or be written, as on a full disk; a write fails instead of ending the process.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_IGN);
        rlimit none = old_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
};

using FullDiskTest = JourneyTest;

/// Everything that the next start would find.
std::map<std::string, KeyValueStore::Value> Stored(const std::filesystem::path& store)
{
    const KeyValueStore values(store);
    std::map<std::string, KeyValueStore::Value> all;
    for (const std::string& key : values.Keys())
        all.emplace(key, *values.Find(key));
    return all;
}

/// The short notice that tells the player that the game could not be stored.
bool ShowsSaveNotice(const Harness& game)
{
    const auto screens = game.NodesWith("SaveNotice");
    return !screens.empty() && screens.front()->Find("Notice")->IsActive();
}

TEST_F(FullDiskTest, TheGameGoesOnReportsTheFailedSavesAndKeepsTheOldData)
{
    game->StepSeconds(8);
    game->Tap("Base");
    game->StepSeconds(4);
    game->Tap("ToMenu");
    game->StepSeconds(2);
    Quit();
    const std::filesystem::path store = options.Data / "store.db";
    const auto before = Stored(store);
    ASSERT_TRUE(before.contains("FarmBuildings"));
    ASSERT_TRUE(before.contains("/DataStorage/SaveData.json"));

    ExpectError("Catched error: disk I/O error");
    ExpectError("The key-value store could not be written");
    {
        const FullDisk full;
        Restart("MainMenu");
        game->StepSeconds(2);
        // A raid flown and left, and the base opened and left: each saves.
        game->Tap("Play");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        EXPECT_TRUE(ShowsSaveNotice(*game)) << "the player is told of the save that failed on the way in";
        game->StepSeconds(3);
        game->Tap("Pause");
        game->StepSeconds(1);
        game->Tap("Exit");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->StepSeconds(1);
        game->Tap("Base");
        game->StepSeconds(4);
        game->Tap("ToMenu");
        game->StepSeconds(2);
        EXPECT_EQ(game->State().scene, "MainMenu");
        EXPECT_FALSE(ShowsSaveNotice(*game)) << "it goes off by itself";
        EXPECT_TRUE(game->StepUntil([&] { return ShowsSaveNotice(*game); }, 50 * 31)) << "each new failure shows it";
        Quit();
    }

    EXPECT_TRUE(Stored(store) == before);
    Restart("MainMenu");
    game->StepSeconds(3);
    EXPECT_EQ(game->State().errors, 0);
    EXPECT_FALSE(ShowsSaveNotice(*game));
}

} // namespace
} // namespace larkwing
