/*
 * Checks how GameManager runs a raid from its opening frames to its end: state, scoring, distance,
 * counts by enemy group, banking and the single continue. A test gets its manager from Driver,
 * plays frames with game->Step or StepSeconds, then reads the manager's fields, the log or the
 * stored save. The fixture's clock and data managers are shared with the driver, so changing the
 * clock's scale or the save acts on the running raid. The save starts with one plane and 1000
 * money, which the banking sums build on.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "data/services/analytics_manager.h"
#include "engine/services/services.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"

namespace larkwing {
namespace {

class GameManagerTest : public EngineTest {
protected:
    // The managers declared below are built before this body runs, so data is ready here. Driver
    // makes the GameManager only later, when the balance, the plane and the money are in place.
    GameManagerTest()
    {
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"Origin"}]})");
        data.AddHavingPlane({"Moth"});
        data.saveData.SetMoney(1000);
    }

    // Hands setUp to MakeWith, so fields such as Speed are set while the manager is being made. An
    // empty function is allowed and leaves the defaults.
    GameManager& Driver(const std::function<void(GameManager&)>& setUp = {})
    {
        return MakeWith<GameManager>([&](GameManager& driver) {
            if (setUp)
                setUp(driver);
        });
    }

    /// What the store holds now, as a restart would read it.
    SaveData Stored() const { return *ParseSave(Services::KeyValues().GetString(data.saveDataPath)).Document; }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    AnalyticsManager& analytics = Make<AnalyticsManager>();
    DataManager& data = Make<DataManager>();
};

TEST_F(GameManagerTest, TheIntroHoldsTwoFramesThenPlays)
{
    GameManager& driver = Driver();
    game->Step();
    EXPECT_EQ(driver.CurrentState, GameState::Starting);
    game->Step();
    EXPECT_EQ(driver.CurrentState, GameState::Playing);
    EXPECT_EQ(Logged("Making event:GAME =!= RAID ==!!== started"), 1);
}

TEST_F(GameManagerTest, ScoreAndMoneyTakeTheMultiplierWhenReported)
{
    GameManager& driver = Driver();
    struct Case {
        float Multiplier;
        int Count, Score, Money;
    };
    // Products are cut to whole numbers, not rounded: 1.5 * 7 = 10.5 gives 10 and 0.9 * 3 = 2.7
    // gives 2.
    for (const Case c : {Case{1.5f, 7, 10, 10}, {0.9f, 3, 2, 2}, {1, 5, 5, 5}}) {
        driver.Score = driver.Money = 0;
        driver.MultiplierCoefficient = c.Multiplier;
        driver.AddScore(c.Count);
        driver.AddMoney(c.Count);
        EXPECT_EQ(std::pair(driver.Score, driver.Money), std::pair(c.Score, c.Money)) << c.Multiplier;
    }
}

TEST_F(GameManagerTest, DistanceTimeAndTheMultiplierFollowTheGameClock)
{
    GameManager& driver = Driver([](GameManager& d) {
        d.Speed = 10;
        d.DefaultDifficultyCoef = 0.25f;
        d.MultiplierBasedOnTime = Curve::Linear({{0, 1}, {2, 3}});
        d.HasMultiplierBasedOnTime = true;
        d.WaterBadMaterial = std::make_shared<Material>();
    });
    game->StepSeconds(90);
    EXPECT_NEAR(driver.GetPassedTime(), 90, 0.05f);
    EXPECT_NEAR(driver.GetPassedDistance(), 900, 0.5f);
    // The curve is read in minutes: 90 s is 1.5, and on the line from (0, 1) to (2, 3) that gives
    // 1 + 1.5 = 2.5.
    EXPECT_NEAR(driver.MultiplierCoefficient, 2.5f, 0.01f);
    driver.distPassed = 3000;
    driver.DifficultyCoef = 2;
    EXPECT_FLOAT_EQ(driver.GetCurrentDifficultyCoefficient(), 2.25f);

    // At scale 0 ten more frames must add nothing to the 3000, and the water's waves must stand
    // still too.
    clock.SetScale(0);
    game->Step(10);
    EXPECT_FLOAT_EQ(driver.GetPassedDistance(), 3000);
    EXPECT_EQ(driver.WaterBadMaterial->GetVector("WaveSpeed"), Vec4(0));
}

TEST_F(GameManagerTest, KillsAndSightingsCountByTheirGroup)
{
    GameManager& driver = Driver();
    // Nine kinds go in and 2 + 3 + 2 = 7 are counted, so two of them belong to no group and must
    // leave the totals alone.
    for (const int kind : {0, 4, 5, 7, 8, 9, 14, 15, -1}) {
        driver.AddGeneratedEnemy(static_cast<SaveEnemyType>(kind));
        driver.AddKilledEnemy(static_cast<SaveEnemyType>(kind));
    }
    EXPECT_EQ(std::tuple(driver.TotalGeneratedAir, driver.TotalGeneratedNaval, driver.TotalGeneratedLand),
              std::tuple(2, 3, 2));
    EXPECT_EQ(std::tuple(driver.TotalKilledAir, driver.TotalKilledNaval, driver.TotalKilledLand), std::tuple(2, 3, 2));
}

TEST_F(GameManagerTest, TheEndOfARaidBanksItOnceAndStoresEverything)
{
    GameManager& driver = Driver([](GameManager& d) { d.Speed = 10; });
    game->StepSeconds(12);
    data.saveData.Statistic.LastMoney = 77;
    driver.Money = 120;
    driver.MoneyAchievements = 30;
    driver.Score = 400;
    driver.PickedFuels = 2;
    driver.ProcessGameEnd();
    // The repeated call must change nothing: the raid count stays 1 and the money is added once,
    // 1000 + 120 + 30 = 1150. LastMoney takes the 120 without the 30 for achievements.
    driver.ProcessGameEnd();

    // What a restart right now would find.
    const SaveData stored = Stored();
    EXPECT_EQ(stored.Money(), 1150);
    EXPECT_EQ(stored.Statistic.LastMoney, 120);
    EXPECT_EQ(stored.Statistic.BestScore, 400);
    EXPECT_EQ(stored.Statistic.RaidCount, 1);
    EXPECT_EQ(stored.Statistic.PickedFuels, 2);
    EXPECT_NEAR(stored.Statistic.TotalDistance, 120, 1);
    EXPECT_NEAR(stored.Statistic.RaidTotalTime, 12, 1);

    // Again opens a new raid, which banks in its turn; one without money keeps the last money.
    driver.Reinit();
    EXPECT_EQ(driver.Money + driver.Score + driver.PickedFuels, 0);
    driver.ProcessGameEnd();
    EXPECT_EQ(Stored().Money(), 1150);
    EXPECT_EQ(Stored().Statistic.LastMoney, 120);
    EXPECT_EQ(Stored().Statistic.RaidCount, 2);
}

TEST_F(GameManagerTest, TheRecordSendsOnlyWhatHappened)
{
    GameManager& driver = Driver();
    for (int i = 0; i < 3; ++i)
        driver.AddGeneratedEnemy(SaveEnemyType::Tank);
    driver.AddKilledEnemy(SaveEnemyType::Tank);
    // Firepoint counts as land beside Tank, so two kills over three sightings give the share
    // 0.6666.
    driver.AddKilledEnemy(SaveEnemyType::Firepoint);
    driver.GeneratedFuels = 4;
    driver.PickedFuels = 1;
    driver.ProcessGameEnd();
    EXPECT_EQ(Logged("GAME_KILLED_LAND =!= Moth ==!!== 3"), 1);
    EXPECT_EQ(Logged("GAME_KILLED_LAND_PERCENT =!= Moth ==!!== 0.6666"), 1);
    EXPECT_EQ(Logged("FUEL_COUNT =!= Moth ==!!== 1"), 1);
    EXPECT_EQ(Logged("FUEL_PERCENT =!= Moth ==!!== 0.25"), 1);
    // Groups and counters that stayed at zero must leave no event in the log.
    for (const char* absent : {"GAME_FIRED", "GAME_HIT", "NAVAL", "AIR", "ARMOR"})
        EXPECT_EQ(Logged(absent), 0) << absent;
}

TEST_F(GameManagerTest, ADefeatStopsTheClockAndOneContinueIsAllowedUntilAgain)
{
    GameManager& driver = Driver();
    game->Step(4);
    Services::KeyValues().SetInt("ContinueByAds", 0);
    driver.Defeat();
    EXPECT_EQ(driver.CurrentState, GameState::Defeat);
    EXPECT_EQ(clock.GetScale(), 0);
    EXPECT_TRUE(driver.GetIsCanContinue());

    // Continuing uses up the one chance and sets the clock back to 1. Reinit further down gives
    // the chance back for the new raid.
    driver.ProcessContinueResult();
    EXPECT_EQ(driver.CurrentState, GameState::Playing);
    EXPECT_EQ(clock.GetScale(), 1);
    EXPECT_FALSE(driver.GetIsCanContinue());
    driver.Reinit();
    EXPECT_TRUE(driver.GetIsCanContinue());
}

} // namespace
} // namespace larkwing
