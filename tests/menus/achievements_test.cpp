/*
 * Runs the achievement tracker inside a live raid on a balance of just two achievements, so that
 * each level, payment and text can be worked out by hand. The fixture loads the raid and swaps the
 * balance; each test then writes kill counts into the shared save, calls StartAndStep and reads
 * the result from the tracker, the save or the raid's bonus money. That state sits behind
 * singletons, which the helpers look up again on each call.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "foundations/time_scale_manager.h"
#include "menus/achievement_manager.h"
#include "menus/achievement_ui.h"
#include "raid/modes/game_manager.h"

namespace larkwing {
namespace {

/// The tracker in a raid, with its own small balance of two achievements.
class AchievementsTest : public JourneyTest {
protected:
    AchievementsTest()
    {
        Restart("Origin");
        // The helpers dereference these singletons unchecked, so the raid has to be up before
        // anything else is touched.
        game->StepUntil([] { return GameManager::Instance() && TimeScaleManager::Instance(); });
        game->Step(5);
        BalanceData balance = *DataManager::Instance()->balanceData;
        balance.Achievements = {
            {.AchievementName = "BoatsKilled",
             .AchievementDescription = "Sink {0} boats",
             .ValuesToGain = {2, 4, 6, 8},
             .RewardSize = {10, 20, 30}},
            {.AchievementName = "TanksKilled",
             .AchievementDescription = "Stop {0} tanks",
             .ValuesToGain = {0, 5},
             .RewardSize = {7, 7}},
        };
        // Raised by one so that the edited copy goes in as a newer balance than the loaded one.
        ++balance.BalanceVersion;
        DataManager::Instance()->UpdateBalance(ToJson(balance));
        // With no saved missions at the start, an entry that a test finds later was added during
        // that test.
        Save().MissionsSaved.clear();
    }

    static SaveData& Save() { return DataManager::Instance()->saveData; }
    static AchievementManager& Tracker() { return *AchievementManager::Instance(); }
    static int& Bonus() { return GameManager::Instance()->MoneyAchievements; }

    /// A raid starts, then plays a physics step at the given game scale.
    void StartAndStep(float scale = 1)
    {
        // Clearing lets an achievement that fired in one call fire again in the next, which is how
        // one test plays several raids in a row.
        Tracker().ClearAchievementsState();
        TimeScaleManager::Instance()->SetScale(scale);
        game->Step(2);
        TimeScaleManager::Instance()->SetScale(scale);
    }
};

TEST_F(AchievementsTest, AMetNeedPaysOnceARaidAndRaisesTheLevelForTheNext)
{
    // 50 lies past the last need of 8, so the count never limits the level: needs 2, 4, 6 and 8
    // are each met in turn, one per raid.
    Save().Statistic.KilledTypes.Boats = 50;
    Save().Statistic.KilledTypes.Tanks = 50;
    const int bonus = Bonus();
    StartAndStep();
    EXPECT_TRUE(Tracker().GotBoatsAchievement);
    EXPECT_FALSE(Tracker().GotTanksAchievement) << "a need of 0 never counts";
    EXPECT_EQ(Tracker().GetCurrentAchievementLevel("BoatsKilled"), 1) << "one level, though far past the next";
    EXPECT_EQ(Bonus(), bonus + 10);
    ASSERT_TRUE(AchievementUI::Instance());
    EXPECT_EQ(AchievementUI::Instance()->PopUpText->Text, "Sink 2 boats");
    EXPECT_EQ(AchievementUI::Instance()->PriceText->Text, "+10$");
    game->Step(50);
    EXPECT_EQ(Bonus(), bonus + 10);
    EXPECT_EQ(Tracker().GetGotAchievementsCount(), 1);

    // The next raids take the following levels; past the rewards' end a level pays nothing, and past the needs' end
    // the achievement is silent, with a negative share on its card.
    for (int level = 2; level <= 4; ++level)
        StartAndStep();
    EXPECT_EQ(Tracker().GetCurrentAchievementLevel("BoatsKilled"), 4);
    // Four levels but three rewards: 10 + 20 + 30 = 60, and the level for need 8 adds nothing.
    EXPECT_EQ(Bonus(), bonus + 10 + 20 + 30);
    StartAndStep();
    EXPECT_FALSE(Tracker().GotBoatsAchievement);
    // At level 4 the four needs are used up, and -1 stands for having none left.
    EXPECT_EQ(Tracker().NeedBoats, -1);
    EXPECT_LT(Tracker().GetDoneAchievement("BoatsKilled"), 0);
}

TEST_F(AchievementsTest, NothingFiresWhileTheGameClockStands)
{
    // Three boats already meet the first need of 2, so only the stopped clock can hold the
    // achievement back.
    Save().Statistic.KilledTypes.Boats = 3;
    StartAndStep(0);
    EXPECT_FALSE(Tracker().GotBoatsAchievement);
    TimeScaleManager::Instance()->SetScale(1);
    game->Step(2);
    EXPECT_TRUE(Tracker().GotBoatsAchievement);
}

TEST_F(AchievementsTest, LevelThreeOpensTheNightQuestAndTheTorpedoPlaneItsMission)
{
    // At level 2 the next need is the third in the list, 6; seven boats meet it and bring the
    // level to 3.
    Save().AchievementLevels = {{"BoatsKilled", 2}};
    Save().Statistic.KilledTypes.Boats = 7;
    StartAndStep();
    const MissionSaveData* night = DataManager::Instance()->GetSaveMissionDataBySystemName("NightQuest");
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->Available);

    struct Case {
        std::string Plane;
        bool Opens;
    };
    for (const Case& c : {Case{"petrel", false}, Case{Tracker().TorpedoPlaneMissionName, true}}) {
        // Emptied on each pass, so that a TorpedoQuest entry can only come from the plane bought
        // in that pass.
        Save().MissionsSaved.clear();
        DataManager::Instance()->AddHavingPlane({c.Plane});
        Tracker().BoughtPlane(c.Plane);
        EXPECT_EQ(DataManager::Instance()->GetSaveMissionDataBySystemName("TorpedoQuest") != nullptr, c.Opens)
            << c.Plane;
    }
}

} // namespace
} // namespace larkwing
