#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "data/data_manager.h"
#include "engine/graphics/quality.h"
#include "engine/input/screen.h"
#include "engine/services/services.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

constexpr Int2 Shapes[] = {{360, 840}, {360, 640}, {360, 480}};

/// The pages between raids, reached from the main menu by presses alone.
class MenusJourney : public JourneyTest {
protected:
    MenusJourney() { Open(); }

    void Open()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->StepSeconds(0.5f);
    }

    static SaveData& Save() { return DataManager::Instance()->saveData; }

    /// Presses a widget once the pages have settled, and lets the next page come up.
    void Press(std::string_view widget)
    {
        const auto settled = [] { return !UIManager::Instance() || !UIManager::Instance()->ProcessingTransition; };
        game->StepUntil(settled);
        game->Tap(widget);
        game->StepUntil(settled);
        game->Step(40); // past the slowest page's motion: the trophy cards' deal
    }
};

TEST_F(MenusJourney, EveryPageFitsEveryScreenShape)
{
    const std::pair<const char*, const char*> ways[] = {
        {"Hangar", "ShopUIPreview"},
        {"Open", "ShopUI"},
        {"Back", "ShopUIPreview"},
        {"Back", "MainMenu"},
        {"Items", "PreRaidUI"},
        {"Back", "MainMenu"},
        {"Logbook", "LogbookUI"},
        {"Trophies", "AchievementsUI"},
        {"Achievements", "AchievementsUI"},
        {"Back", "AchievementsUI"},
        {"Back", "LogbookUI"},
        {"Back", "MainMenu"},
        {"Database", "DatabasePopup"},
        {"Back", "MainMenu"},
        {"Options", "SettingsUI"},
        {"Back", "MainMenu"},
        {"Daily", "DailyRewardUI"},
        {"Back", "MainMenu"},
        {"Purse", "PremiumShopUI"},
    };
    for (const auto& [widget, page] : ways) {
        SCOPED_TRACE(widget);
        Press(widget);
        ASSERT_TRUE(game->Shows(page)) << testing::PrintToString(game->State().pages);
        for (const Int2& shape : Shapes) {
            SCOPED_TRACE(shape.y);
            Screen::SetSize(shape);
            game->Step(3);
            ExpectSoundLayout();
        }
        Screen::SetSize({540, 960});
        game->Step();
    }
}

TEST_F(MenusJourney, APlaneAnUpgradeAndAnItemBoughtFlyInTheNextRaid)
{
    Save().SetMoney(5000);
    Press("Hangar");
    Press("Open");
    Press("Next");
    Press("BuyPlane");
    const std::string bought = DataManager::Instance()->balanceData->Planes.at(1).Name;
    ASSERT_NE(DataManager::Instance()->GetSavedPlaneData(bought), nullptr);
    Press("Upgrades");
    Press("Buy");
    EXPECT_EQ(DataManager::Instance()->GetSavedPlaneData(bought)->HavingUpgrades.size(), 1u);
    const int left = Save().Money();
    EXPECT_LT(left, 5000 - DataManager::Instance()->balanceData->Planes.at(1).Price);

    Press("Back");
    Press("Back");
    Press("Items");
    Press("Buy");
    EXPECT_EQ(Save().EquippedItems.size(), 1u);
    Press("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    const RaidReport raid = *game->State().raid;
    const PlaneData& plane = *DataManager::Instance()->GetPlaneData(bought);
    const std::string fitted = DataManager::Instance()->GetSavedPlaneData(bought)->HavingUpgrades.front();
    const PlaneCharacteristics& effect = DataManager::Instance()->GetUpgradeData(fitted)->UpgradeEffect;
    EXPECT_EQ(raid.hullMax, plane.Characteristics.Hp + effect.Hp) << "the new plane flies, with " << fitted;
    EXPECT_EQ(raid.fuelMax, static_cast<float>(plane.Characteristics.FuelCapacity + effect.FuelCapacity));
}

TEST_F(MenusJourney, TooLittleMoneyOpensThePremiumShopAndChangesNothing)
{
    Save().SetMoney(10);
    Press("Hangar");
    Press("Open");
    Press("Next");
    Press("BuyPlane");
    EXPECT_TRUE(game->Shows("PremiumShopUI"));
    EXPECT_EQ(Save().Money(), 10);
    EXPECT_EQ(Save().HavingPlanes().size(), 1u);
    game->StepSeconds(11);
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, "NO CONNECTION")));
}

TEST_F(MenusJourney, TheDailyRewardPaysEightDaysRunningAndStartsItsCycleAgain)
{
    const BalanceData& balance = *DataManager::Instance()->balanceData;
    int money = Save().Money();
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        Press("Daily");
        ASSERT_TRUE(game->Shows("DailyRewardUI"));
        const DailyRewardData& reward = balance.DailyRewards.at(static_cast<size_t>(day % 7));
        const int items = DataManager::Instance()->GetItemsCount("NuclearBomb");
        Press("ClaimButton");
        if (reward.RewardType == "money") {
            money += reward.RewardCount;
            EXPECT_EQ(Save().Money(), money);
        } else {
            EXPECT_EQ(DataManager::Instance()->GetItemsCount("NuclearBomb"), items + reward.RewardCount);
        }
        EXPECT_EQ(Save().LastRewardGainingDay, day % 7);
        Press("Back");
        game->Clock().Skip(24 * 3600);
        game->Step(2);
    }
}

TEST_F(MenusJourney, OptionsTakeEffectAndOutliveARestart)
{
    Press("Options");
    Press("Water");
    Press("Quality");
    // A dial turns under a sideways drag from its face.
    const Rect dial =
        UIManager::Instance()->node.Find("SettingsUI/Content/Body/Volumes/Sound")->Get<RectTransform>()->ScreenRect();
    game->Down(0, dial.Center());
    game->Step(2);
    game->Move(0, dial.Center() - Vec2(Screen::Width() * 0.15f, 0));
    game->Step(2);
    game->Up(0);
    game->Step(2);
    EXPECT_NEAR(Save().SoundVolume, 0.5f, 0.02f);
    Press("Back");
    EXPECT_EQ(Quality::Level(), QualityLevel::Low);

    Open();
    EXPECT_TRUE(Save().BeautifulWater);
    EXPECT_FALSE(Save().UIQuality);
    EXPECT_NEAR(Save().SoundVolume, 0.5f, 0.02f);
}

TEST_F(MenusJourney, TheLessonsCanBeSkippedFromTheRaidAndReplayedFromTheOptions)
{
    Restart("TutorialScene");
    ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Instance() != nullptr; }));
    game->StepSeconds(3);
    EXPECT_TRUE(TutorialManager::Runs());
    Press("Skip");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
    EXPECT_FALSE(TutorialManager::Instance());
    EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 1);

    Press("Options");
    Press("Tutorial");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu"; }, 6000));
    EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 0);
}

} // namespace
} // namespace larkwing
