/*
 * Checks how DataManager picks, repairs, writes and looks up the balance and the player's save. A
 * test first lays out files or stored values, then calls Start, which restarts the game and makes
 * a manager that loads them. Files and the key-value store outlive a restart, so a second Start
 * shows what the first one really kept. The lookup tests share a small balance and work directly
 * on the manager's live save.
 */
#include "support/fixtures.h"
#include "support/test_raid.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/services/files.h"
#include "engine/services/services.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace larkwing {
namespace {

const std::string SaveKey = "/DataStorage/SaveData.json";
// The test clock starts at this moment too: a save made after thirty seconds is stamped 12:00:30
// PM.
const std::string Noon = "3/1/2026 12:00:00 PM";
const std::string Later = "3/1/2026 1:00:00 PM";

// One empty plane and one mission are enough for the parser to accept the text as a balance.
std::string BalanceText(int version, const std::string& mission = "Origin")
{
    return Concat(R"({"Planes":[{}],"Missions":[{"MissionSystemName":")", mission, R"("}],"BalanceVersion":)", version,
                  "}");
}

// LastEnemyShowTime is set to 9 so that a test can see it come back as 0 after loading.
std::string SaveText(int money, const std::string& time)
{
    return Concat(R"({"LastEnemyShowTime":9,"money":)", money, R"(,"DataSaveTime":")", time, "\"}");
}

/// With an installation directory of its own, which starts empty.
class DataManagerTest : public EngineTest {
protected:
    DataManagerTest()
    {
        // The new directory counts for the game that Restart brings up, so the options and the
        // manifest have to be in place before it.
        options.Assets = directory.Path / "assets";
        Files::Replace(options.Assets / "manifest.txt", "");
        Restart();
    }

    std::filesystem::path WritableBalance() const { return options.Data / "DataStorage/BalanceData.json"; }
    std::filesystem::path InstalledBalance() const { return options.Assets / "DataStorage/BalanceData.json"; }
    std::filesystem::path InstalledSave() const { return options.Assets / "DataStorage/SaveData.json"; }
    static KeyValueStore& Stored() { return Services::KeyValues(); }

    // Calling it again stands for closing the game and opening it once more. What was changed in
    // memory but not saved is gone.
    DataManager& Start()
    {
        Restart();
        return Make<DataManager>();
    }
};

TEST_F(DataManagerTest, TheHigherBalanceWinsAndAnInstalledWinnerIsCopied)
{
    struct Case {
        std::string Writable, Installed, Mission, Line;
    };
    // On equal versions the writable balance stays. Version 99 loses to version 1 because it has
    // neither planes nor missions and so is no balance at all, and a broken installed text leaves
    // the writable one in use.
    const Case cases[] = {
        {BalanceText(3, "mine"), BalanceText(3, "shipped"), "mine", "Salecting from PERSISTENT!"},
        {BalanceText(2, "mine"), BalanceText(3, "shipped"), "shipped", "Salecting and saving from streaming!"},
        {R"({"BalanceVersion":99})", BalanceText(1, "shipped"), "shipped", "no data from PERSISTENT"},
        {BalanceText(1, "mine"), "{broken", "mine", "no data from STREAMING"},
    };
    for (const Case& c : cases) {
        Files::Replace(WritableBalance(), c.Writable);
        Files::Replace(InstalledBalance(), c.Installed);
        EXPECT_EQ(Start().balanceData->Missions.at(0).MissionSystemName, c.Mission);
        EXPECT_EQ(Logged(c.Line), 1);
        // The writable file keeps its text exactly when it won. In the two shipped cases it must
        // have been overwritten.
        EXPECT_EQ(Files::Read(WritableBalance()) == c.Writable, c.Mission == "mine");
    }
}

TEST_F(DataManagerTest, TheLaterSaveWinsAndTheStoreOnATie)
{
    // File time, store time and the money expected: 1 comes from the file, 2 from the store and
    // 1300 from a new save. A missing or unreadable time loses to a readable one, and when neither
    // side has a time both saves are passed over.
    const std::tuple<std::string, std::string, int> cases[] = {{Noon, Noon, 2}, {Later, Noon, 1},  {Noon, Later, 2},
                                                               {Noon, "", 1},   {"soon", Noon, 2}, {"", "", 1300}};
    for (const auto& [fileTime, storeTime, money] : cases) {
        Files::Replace(InstalledSave(), SaveText(1, fileTime));
        Stored().SetString(SaveKey, SaveText(2, storeTime));
        const DataManager& data = Start();
        EXPECT_EQ(data.saveData.Money(), money) << fileTime << " against " << storeTime;
        EXPECT_EQ(data.saveData.LastEnemyShowTime, 0);
        // The texts above hold no player id, so it has to be filled in from the device while
        // loading.
        EXPECT_EQ(data.saveData.PlayerID, Services::Device().UniqueIdentifier);
    }
}

TEST_F(DataManagerTest, ASaveThatCannotBeReadOrDatedIsKeptAsideFirst)
{
    // A text that is cut off, a date in another format and a number in place of text all lead to a
    // new save with 1300. The last one has a list of the wrong type but readable money, so its
    // 9000 survives, and yet the original is still kept aside.
    const std::tuple<KeyValueStore::Value, std::string, int> cases[] = {
        {R"({"money":9000,"Data)", ".unreadable", 1300},
        {SaveText(9000, "17.12.2026 16:01:32"), ".unreadable.2", 1300},
        {42, ".unreadable.3", 1300},
        {R"({"money":9000,"havingPlanes":"all","DataSaveTime":"3/1/2026 12:00:00 PM"})", ".unreadable.4", 9000},
    };
    for (const auto& [stored, suffix, money] : cases) {
        Stored().Set(SaveKey, stored);
        // Saving overwrites the main key, so the copy has to exist before this. Earlier copies
        // stay as they are, which is why the suffix counts up from case to case.
        Start().SaveUserData();
        EXPECT_EQ(Start().saveData.Money(), money);
        ASSERT_TRUE(Stored().Has(SaveKey + suffix));
        EXPECT_EQ(*Stored().Find(SaveKey + suffix), stored);
    }
    // The last Start read a save that the manager had written itself, and that must not leave
    // another copy.
    EXPECT_FALSE(Stored().Has(SaveKey + ".unreadable.5"));
}

TEST_F(DataManagerTest, ANewSaveWaitsForASlowBalanceAndNamesItsFirstMission)
{
    Files::Replace(InstalledBalance(), BalanceText(1, "Dawn"));
    // mkfifo does not create missing directories.
    create_directories(WritableBalance().parent_path());
    ASSERT_EQ(mkfifo(WritableBalance().c_str(), 0600), 0);
    // Opened for reading and writing, the pipe has a writer that never writes. A reader then waits
    // for data instead of reaching the end of the file at once.
    const int silentWriter = open(WritableBalance().c_str(), O_RDWR);

    DataManager& data = Start();
    // Asked for too early: without a balance there is no first mission to name, so nothing may
    // reach the store yet.
    data.SaveUserData();
    game->StepSeconds(1.9f);
    EXPECT_FALSE(data.ParsedSaves || Stored().Has(SaveKey));
    // The wait ends between 1.9 and 2.1 seconds. Then the installed balance is used, and its
    // mission Dawn opens the new save.
    game->StepSeconds(0.2f);
    close(silentWriter);

    EXPECT_EQ(Logged("didnt loaded file from persistent!"), 1);
    const SaveData save = *ParseSave(Stored().GetString(SaveKey)).Document;
    ASSERT_EQ(save.MissionsSaved.size(), 1u);
    EXPECT_TRUE(save.MissionsSaved[0].MissionSystemName == "Dawn" && save.MissionsSaved[0].Available);
    EXPECT_EQ(save.LevelsStatistic.size(), 3u);
}

TEST_F(DataManagerTest, ItSavesEveryThirtySecondsAndChecksTheBalanceEvenWhenItDoesNot)
{
    DataManager& data = Start();
    data.saveData.AddMoney(1);
    game->StepSeconds(29.9f);
    // The new save was stored with 1300, and the added coin exists only in memory until the thirty
    // seconds are over.
    EXPECT_THAT(Stored().GetString(SaveKey), HasSubstr("1300"));
    game->StepSeconds(0.2f);
    EXPECT_THAT(Stored().GetString(SaveKey), AllOf(HasSubstr("1301"), HasSubstr("3/1/2026 12:00:30 PM")));

    data.AutoSave = false;
    ForgetLog();
    // The time runs from 30.1 to 250.1 seconds. At the default repeat of 120 seconds, the checks
    // at 120 and 240 fall within it, which makes two.
    game->StepSeconds(220);
    EXPECT_EQ(Logged("Saving user data"), 0);
    EXPECT_EQ(Logged("Auto-checking global balance"), 2);
}

TEST_F(DataManagerTest, AFailedWriteIsReportedAndTheNextSaveMakesUpForIt)
{
    DataManager& data = Start();
    data.saveData.SetMoney(77);

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit drops to zero. The hard limit stays, or the process could not raise the
    // soft one again.
    const rlimit diskFull{0, original.rlim_max};
    // Exceeding the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that the manager can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskFull);
    data.SaveUserData();
    data.SaveBalanceData();
    setrlimit(RLIMIT_FSIZE, &original);

    ExpectError("Catched error: ");
    // One error for the save and one for the balance.
    EXPECT_EQ(Console::ErrorCount(), 2);
    data.SaveUserData();
    EXPECT_EQ(Start().saveData.Money(), 77);
}

TEST_F(DataManagerTest, SaveByFileWritesTheInstallationCopyInstead)
{
    // The flag is set in the callback so that it already holds when the manager writes its first
    // save. Set later, that save could end up in the store.
    MakeWith<DataManager>([](DataManager& data) { data.SaveByFile = true; });
    EXPECT_FALSE(Stored().Has(SaveKey));
    EXPECT_EQ(ParseSave(*Files::Read(InstalledSave())).Document->Money(), 1300);
}

class LookupTest : public DataManagerTest {
protected:
    LookupTest()
    {
        // The doubles are deliberate: two enemies share the wiki name Boat, and Bomb is sold both
        // in a pack of five and singly. Boss has no wiki name.
        data.UpdateBalance(R"({"Planes":[{"Name":"A"},{"Name":"B"}],"Missions":[{}],"Upgrades":[{"Name":"Armor0"}],
            "Enemies":[{"Name":"Boat1","WikiName":"Boat"},{"Name":"Boat2","WikiName":"Boat"},{"Name":"Boss"}],
            "Items":[{"ItemNameWiki":"Bomb"}],"Boosters":[{"BoosterNameWiki":"Shield"}],
            "ShopItems":[{"ItemSystemName":"Bomb","ItemCount":5},{"ItemSystemName":"Bomb","ItemCount":1,"Price":7}]})");
    }

    // Member initialisers run before the constructor body, so the manager exists when the balance
    // is handed to it. The save refers into the manager and has to be declared after it.
    DataManager& data = Start();
    SaveData& save = data.saveData;
};

TEST_F(LookupTest, TheFirstMatchWinsAndOutlivesItsBalance)
{
    // Boat is the wiki name of two enemies, and the first in the list is returned. The plain name
    // matches as well, but upper and lower case must agree.
    const Record<EnemyData> boat = data.GetEnemyData("Boat");
    EXPECT_EQ(data.GetEnemyData("Boat2")->Name, "Boat2");
    EXPECT_FALSE(data.GetEnemyData("boat"));
    // The pack of five comes first in the list, yet the single bomb at 7 is returned.
    EXPECT_EQ(data.GetShopItem("Bomb")->Price, 7);

    // The new balance has no enemies, but the record fetched before stays readable.
    data.UpdateBalance(BalanceText(2));
    EXPECT_FALSE(data.GetEnemyData("Boat"));
    EXPECT_EQ(boat->Name, "Boat1");
}

TEST_F(LookupTest, NoIndexFromTheSaveIsTrusted)
{
    EXPECT_THAT(data.GetCurrentUpgrades(), IsEmpty());
    EXPECT_EQ(data.GetSelectedPlaneTotalIndex(), -1);
    data.AddHavingPlane({"B", {"Gone", "Armor0"}});
    // Adding a plane twice keeps one entry, so index 1 is out of range below.
    data.AddHavingPlane({"B"});
    for (const int index : {-1, 1, INT_MIN, INT_MAX}) {
        save.SelectedPlaneIndex = index;
        // Index 1 would be a valid level, as a save holds three of them, so 3 is used to step just
        // past the end.
        EXPECT_FALSE(data.GetSavedPlaneData(index) || data.GetDailyRewardData(index) ||
                     data.GetLevelStatistic(index < 0 ? index : 3));
        // A bad selection falls back to the first owned plane. That is B, which stands at position
        // 1 in the balance.
        EXPECT_EQ(data.GetSelectedPlaneTotalIndex(), 1);
        EXPECT_EQ(save.SelectedPlaneIndex, 0);
    }
    // Gone is not in the balance and is left out, so Armor0 remains.
    EXPECT_EQ(data.GetCurrentUpgrades().size(), 1u);
}

TEST_F(LookupTest, BookingsGoToTheTotalsTheLevelAndThePlaneThatExist)
{
    auto& raid = Make<TestRaid>();
    raid.Level = 1;
    data.AddFiredBullet();
    data.AddPassedDistance(900);
    // Unlike shots and distance, a kill counts in the totals even without a plane.
    data.AddKilledBullet(SaveEnemyType::Tank);
    EXPECT_EQ(save.Statistic.TotalFired + save.Statistic.BestDistance, 0) << "without a plane";

    data.AddHavingPlane({"A"});
    data.AddKilledBullet(SaveEnemyType::FuelCharger);
    // A value that stands for no land enemy: it raises the number of kills to 3 while the land
    // count stays at 2.
    data.AddKilledBullet(static_cast<SaveEnemyType>(15));
    // The last score becomes 30 and the best stays 50, while the distances add up to 80 with 50 as
    // the best.
    for (const int value : {50, 30}) {
        data.SetBestScore(value);
        data.AddPassedDistance(value);
        data.AddFiredBullet();
    }
    // Without a valid level the hit goes to the totals alone. One hit in two shots gives 0.5, and
    // the level keeps 0.
    raid.Level = -1;
    data.AddHitedBullet();

    const Statistic& plane = data.GetCurrentPlane()->Statistic;
    for (const Statistic& s : {save.Statistic, save.LevelsStatistic[1], plane})
        EXPECT_EQ(std::tie(s.LastScore, s.BestScore, s.TotalDistance, s.BestDistance), std::tuple(30, 50, 80, 50));
    EXPECT_EQ(std::tuple(save.Statistic.KilledEnemiesCount, save.Statistic.KilledTypes.GetLand(),
                         plane.KilledTypes.FuelChargers),
              std::tuple(3, 2, 1));
    EXPECT_EQ(std::tuple(data.GetLocalAccuracy(), data.GetLevelAccuracy(), save.LevelsStatistic[1].TotalHited),
              std::tuple(0.5f, 0.f, 0));
}

TEST_F(LookupTest, CountersStopAtTheLimit)
{
    // Two kinds already at the limit make the sum for air enemies overflow unless the sum is
    // capped as well.
    save.Statistic.KilledTypes = {.Baloons = INT_MAX, .Fighters = INT_MAX};
    // The first round reaches the limit and the second tries to pass it.
    for (int i = 0; i < 2; ++i) {
        data.AddRaidTime(INT_MAX);
        data.AddFuelCharges(INT_MAX);
        data.AddBoughtItem("Bomb", INT_MAX);
        data.AddKilledBullet(SaveEnemyType::Baloon);
    }
    for (const int counter : {data.GetRaidTimeGlobal(), save.Statistic.PickedFuels, data.GetItemsCount("Bomb"),
                              save.Statistic.KilledTypes.GetAir()})
        EXPECT_EQ(counter, INT_MAX);
}

TEST_F(LookupTest, ItemsAchievementsAndSeenFlagsChangeInPlace)
{
    // The empty entry comes first and must be skipped, not taken as a sign that no bomb is left.
    save.HavingItems = {{"Bomb", 0}, {"Bomb", 1}};
    EXPECT_TRUE(data.UseItem("Bomb"));
    EXPECT_FALSE(data.UseItem("Bomb"));

    // A reward cannot run ahead of the level: claimed first, it stays at -1, and the level then
    // rises to 0.
    data.AchievementRewardUp("Ace");
    data.AchievementLevelUp("Ace");
    EXPECT_EQ(std::pair(data.GetSavedAchievement("Ace")->AchievementLevel,
                        data.GetSavedAchievement("Ace")->AchievementLevelRewarded),
              std::pair(0, -1));

    EXPECT_FALSE(data.GetShowEnemy("Shield")->ShowedEnemyInfo);
    data.ChangeShowEnemyState("Shield", true);
    EXPECT_TRUE(data.GetShowEnemy("Shield")->ShowedEnemyInfo);
    std::string listed;
    for (const ShowEnemy& entry : save.ShowEnemyArray)
        listed += entry.EnemySystemName + " ";
    // Boat appears once for its two enemies and Boss not at all. Boosters come before items,
    // although the balance lists them the other way round.
    EXPECT_EQ(listed, "Boat Shield Bomb ");
}

} // namespace
} // namespace larkwing
