/*
 * Opens the pages that belong to a raid, among them the HUD, pause, countdown, defeat and info
 * pages, and checks their texts, pictures, timing and layout. Tests reach managers through their
 * Instance and pages by path under the Core node. Pages learn what to show from shared stores:
 * CounterFrom in the key-value store tells the countdown why it runs, and ShowEnemyWiki in the
 * save names what an info page presents, so both are written before the page is shown. The clock
 * and the sound volume are shared too, and tests check that pages which stop them also bring them
 * back.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "data/data_manager.h"
#include "engine/input/screen.h"
#include "engine/services/services.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/achievement_manager.h"
#include "menus/info_pages.h"
#include "raid/modes/defeat_ui.h"
#include "raid/modes/game_counter_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/pause_ui.h"

namespace larkwing {
namespace {

/// The raid scene with its persistent pages, worked from the rules' side.
class RaidPagesTest : public JourneyTest {
protected:
    RaidPagesTest()
    {
        Restart("Origin");
        game->StepSeconds(1);
        // A finger on the field keeps the plane out of slow motion.
        game->Down(0, {270, 600});
        game->Step();
    }

    static UIManager& Pages() { return *UIManager::Instance(); }
    static GameManager& Driver() { return *GameManager::Instance(); }
    static GameUI& Hud() { return *GameUI::Instance(); }
    static TimeScaleManager& Clock() { return *TimeScaleManager::Instance(); }
    static SaveData& Save() { return DataManager::Instance()->saveData; }
    static std::string Text(const char* path) { return Scenes::FindByName("Core")->Find(path)->Get<Label>()->Text; }

    // Looks for T on the page's own node, which may still be hidden. The result is dereferenced
    // unchecked, so the page must exist and carry that component.
    template <class T>
    static T& OnPage(const char* page)
    {
        return *Scenes::FindByName("Core")->Find(Concat("Pages/", page))->Get<T>();
    }

    void CountFrom(const std::string& reason)
    {
        // The reason goes in before the page opens, so that the countdown can find it from its
        // first frame.
        Services::KeyValues().SetString("CounterFrom", reason);
        Pages().ShowPage("GameCounter");
        game->Step();
    }
};

TEST_F(RaidPagesTest, EveryRaidPageFitsEveryScreen)
{
    for (const char* page :
         {"PauseWindow", "DefeatWindow", "EnemyInfoUI", "ItemInfoUI", "GameCounter", "SlowMotionUI"}) {
        SCOPED_TRACE(page);
        Pages().ShowPage(page);
        // Twenty frames are 0.4 s, which gives the page time to finish opening before it is
        // measured.
        game->Step(20);
        // The width stays at 360 while the height falls from 840 to 480, so the test is about
        // pages being squeezed from above and below.
        for (const Int2& shape : {Int2{360, 840}, Int2{360, 640}, Int2{360, 480}}) {
            Screen::SetSize(shape);
            game->Step();
            ExpectSoundLayout();
        }
        Pages().HidePage(page);
        game->Step(20);
    }
}

TEST_F(RaidPagesTest, TheMultiplierBadgeMovesInTwentiethsAndStaysFullPastItsLastSprites)
{
    GameUI& hud = Hud();
    // Four sprites serve the whole parts 1 to 4, the index being the whole part minus one.
    hud.BaseMultipliers.resize(4);
    hud.ColoredMultipliers.resize(4);
    const PicturePtr sprites[] = {hud.BaseMultipliers[0], hud.BaseMultipliers[1], hud.BaseMultipliers[3]};
    // Clears the remembered value, so the first case counts as a change.
    hud.lastSetMultiplier = 0;
    struct Case {
        float Set, Fill;
        PicturePtr Sprite;
    };
    // The fill is the part after the point in steps of 0.05: 1.26 stays at 0.25, and 2.0 begins
    // the next sprite at 0. For 5.5 the index would be 4 in a list that ends at 3, so the last
    // sprite stays and is shown full.
    for (const Case& c : {Case{1.25f, 0.25f, sprites[0]},
                          {1.26f, 0.25f, sprites[0]},
                          {1.5f, 0.5f, sprites[0]},
                          {2.0f, 0, sprites[1]},
                          {5.5f, 1, sprites[2]}}) {
        hud.SetMultiplier(c.Set);
        EXPECT_NEAR(hud.FillingMultiplier->FillAmount, c.Fill, 1e-4f) << c.Set;
        EXPECT_EQ(hud.MultiplierBase->Sprite, c.Sprite) << c.Set;
    }
    EXPECT_EQ(Logged("Reached maximum.. Mult:5.5 _curNum5"), 1);
}

TEST_F(RaidPagesTest, AHitFromBehindPointsLikeOneFromAhead)
{
    for (const Vec2& dir : {Vec2(0, -1), Vec2(0, 1)}) {
        Hud().MakeDamageArrow(dir);
        // The newest arrow is the last child; the one from the round before may still be fading.
        const Ref<Node> arrow = Hud().DamageArrowParent->Child(Hud().DamageArrowParent->ChildCount() - 1);
        EXPECT_NEAR(arrow->LocalEulerAngles().z, 90, 0.01f);
        game->Step();
    }
    game->StepSeconds(1);
    EXPECT_EQ(Hud().DamageArrowParent->ChildCount(), 0) << "each fades and goes";
}

TEST_F(RaidPagesTest, ThePauseCountdownRestoresTheClockAndTheSavedVolume)
{
    Save().SoundVolume = 0.6f;
    // The raid is in slow motion when the pause comes, so a countdown that restored the earlier
    // scale would end at 0.1 and not at 1.
    Clock().SetScale(0.1f);
    PauseUI::Instance()->MakePause();
    EXPECT_EQ(Clock().GetScale(), 0);
    EXPECT_EQ(SFXManager::Instance()->SoundVolume, 0);

    // Three figures of 0.5 s make 1.5 s: the page is still there after 1.4 s and gone after 1.6 s.
    // The clock stands at 0 meanwhile, so the countdown cannot be running on game time.
    OnPage<GameCounterUI>("GameCounter").DeltaBetweenNubmers = 0.5f;
    CountFrom("pause");
    EXPECT_TRUE(game->Shows("IngameUI"));
    game->StepSeconds(1.4f);
    EXPECT_TRUE(game->Shows("GameCounter"));
    EXPECT_EQ(Clock().GetScale(), 0);
    game->StepSeconds(0.2f);
    EXPECT_FALSE(game->Shows("GameCounter"));
    EXPECT_EQ(Clock().GetScale(), 1) << "not back to slow motion";
    EXPECT_FLOAT_EQ(SFXManager::Instance()->SoundVolume, 0.6f);
}

TEST_F(RaidPagesTest, TheSlowedRaidsHintWaitsWhileTheCountdownsFiguresStandInItsPlace)
{
    const auto hintInView = [] {
        return std::ranges::any_of(Widgets::Visible(),
                                   [](const WidgetReport& report) { return report.Text == "HOLD TO FLY"; });
    };
    // Lifts the finger that the constructor put down, which lets slow motion begin.
    game->Up(0);
    game->Step(20);
    ASSERT_TRUE(game->Shows("SlowMotionUI"));
    EXPECT_TRUE(hintInView());
    CountFrom("pause");
    game->Step(10);
    EXPECT_FALSE(hintInView());
    // Outlasts the countdown's three figures of one second each.
    game->StepSeconds(3.5f);
    ASSERT_FALSE(game->Shows("GameCounter"));
    game->Step(20);
    // Slow motion may or may not be on at this point, so the hint is only required to agree with
    // its page.
    EXPECT_EQ(hintInView(), game->Shows("SlowMotionUI"));
}

TEST_F(RaidPagesTest, ACountdownForNoKnownReasonOnlyHidesItself)
{
    Clock().SetScale(0);
    CountFrom("sideways");
    // The countdown runs its three seconds as usual, then hides without touching the clock, which
    // stays at the 0 set above.
    game->StepSeconds(3.2f);
    EXPECT_EQ(Logged("There is none state from %NONE%"), 2);
    EXPECT_FALSE(game->Shows("GameCounter"));
    EXPECT_EQ(Clock().GetScale(), 0);
    ForgetLog();
}

TEST_F(RaidPagesTest, TheDefeatTallyAddsTheRaidThenTheAchievements)
{
    auto& defeat = OnPage<DefeatUI>("DefeatWindow");
    AchievementManager& tracker = *AchievementManager::Instance();
    // With an icon to fly in the rest takes 0.4 s after its 0.4 s wait; without one it comes all at once.
    for (const bool reached : {true, false}) {
        SCOPED_TRACE(reached);
        // Set afresh in each round, since leaving the page at the end of the first round banks
        // that raid's money.
        Save().SetMoney(1000);
        GameManager& driver = Driver();
        driver.Money = 90;
        driver.MoneyAchievements = 30;
        tracker.GotBalloonsAchievement = reached;
        driver.Defeat();
        game->StepSeconds(1.05f);
        EXPECT_EQ(defeat.MoneyValue->Text, "$1090");
        EXPECT_EQ(defeat.MoneyRaidValue->Text, "$90");
        // The full line stands for 90 + 30 = 120, so the raid's part is 90 / 120 = 0.75.
        EXPECT_FLOAT_EQ(defeat.RaidLine->FillAmount, 0.75f);
        game->StepSeconds(0.45f);
        // Now 1.5 s after the defeat: with an icon the flight is still under way, without one the
        // 30 are already in, 1090 + 30 = 1120.
        EXPECT_EQ(defeat.MoneyValue->Text == "$1120", !reached);
        game->StepSeconds(0.4f);
        EXPECT_EQ(defeat.MoneyValue->Text, "$1120");
        EXPECT_EQ(defeat.MoneyRaidValue->Text, "$120");
        EXPECT_FLOAT_EQ(defeat.AchievementsLine->FillAmount, 1);
        EXPECT_EQ(Save().Money(), 1000) << "only leaving the page banks it";
        Pages().HidePage("DefeatWindow");
        driver.Reinit(); // a raid is lost once
        game->Step(20);
    }
}

TEST_F(RaidPagesTest, TheTallysTrophiesAndHintKeepClearOfItsButtons)
{
    AchievementManager& tracker = *AchievementManager::Instance();
    tracker.GotBalloonsAchievement = tracker.GotDistanceAchievement = tracker.GotGoldCollectAchievement = true;
    // Enough money for the hint about an affordable plane to appear, which the assertion below
    // makes sure of.
    Save().SetMoney(1'000'000);
    Driver().Money = 90;
    Driver().MoneyAchievements = 30;
    Driver().Defeat();
    // Leaves time for the tally, the icons and the typing of the hint, so the rectangles are
    // compared in their final places.
    game->StepSeconds(4);
    auto& defeat = OnPage<DefeatUI>("DefeatWindow");
    ASSERT_EQ(defeat.HaveMoneyForPlaneTextField->Text, defeat.HaveMoneyText);
    const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    std::vector<Ref<Node>> shown{defeat.HaveMoneyForPlaneTextField->node};
    for (const Ref<Node>& icon : {tracker.BalloonsGO, tracker.DistanceGO, tracker.GoldGO}) {
        ASSERT_TRUE(icon && icon->IsActive());
        shown.push_back(icon);
    }
    for (const Ref<Node>& mark : shown)
        for (const char* button : {"Continue", "Again", "Exit"}) {
            SCOPED_TRACE(Concat(mark->Name, " over ", button));
            const Node& pressed = *defeat.TotalDefeatPanel->Find(Concat("Panel/", button));
            EXPECT_FALSE(
                overlaps(mark->Get<RectTransform>()->ScreenRect(), pressed.Get<RectTransform>()->ScreenRect()));
        }
    // Entry 0 is the hint, so the loop starts at 1 with the icons.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_FALSE(
            overlaps(shown[0]->Get<RectTransform>()->ScreenRect(), shown[i]->Get<RectTransform>()->ScreenRect()))
            << shown[i]->Name << " over the hint";
}

TEST_F(RaidPagesTest, ASecondPressWhileThePageLeavesBanksNothingMore)
{
    auto& defeat = OnPage<DefeatUI>("DefeatWindow");
    Driver().Money = 50;
    const int money = Save().Money();
    Driver().Defeat();
    game->Step(20);
    // No frame passes between the three presses, so the page itself has to remember that it is
    // already leaving. The 50 are added once and one raid is counted.
    defeat.LoadLevelAgain();
    defeat.LoadLevelAgain();
    defeat.MakeExit();
    EXPECT_EQ(Save().Statistic.RaidCount, 1);
    EXPECT_EQ(Save().Money(), money + 50);
}

TEST_F(RaidPagesTest, EveryFourthDefeatWaitsThreeSecondsUnlessAdvertsAreOff)
{
    auto& defeat = OnPage<DefeatUI>("DefeatWindow");
    // Three defeats are already counted, which makes this Prepare the fourth: it sets the counter
    // back to 0 and shows the wait before the tally.
    Services::KeyValues().SetInt("AdsDeath", 3);
    defeat.Prepare();
    EXPECT_EQ(Services::KeyValues().GetInt("AdsDeath"), 0);
    EXPECT_TRUE(defeat.WaitingAdsPanel->IsActiveSelf());
    std::string digits;
    for (int i = 0; i < 3; ++i) {
        // Each figure is read before its second passes, which yields 3, 2 and 1 in turn.
        digits += defeat.LeftTimeAds->Text;
        game->StepSeconds(1);
    }
    EXPECT_EQ(digits, "321");
    game->Step();
    EXPECT_TRUE(defeat.TotalDefeatPanel->IsActiveSelf());
    EXPECT_FALSE(defeat.WaitingAdsPanel->IsActiveSelf());

    Services::KeyValues().SetInt("AdsDeath", 3);
    // With adverts off the counter just runs on from 3 to 4, and the tally is there at once.
    Save().WithoutAds = true;
    defeat.Prepare();
    EXPECT_EQ(Services::KeyValues().GetInt("AdsDeath"), 4);
    EXPECT_TRUE(defeat.TotalDefeatPanel->IsActiveSelf());
}

TEST_F(RaidPagesTest, TheHintComesWhenTheNextPlaneIsWithinReach)
{
    auto& defeat = OnPage<DefeatUI>("DefeatWindow");
    DataManager& data = *DataManager::Instance();
    data.UpdateBalance(
        R"({"BalanceVersion":99,"Planes":[{"Name":"A"},{"Name":"B","Price":500},{"Name":"C","Price":900},{"Name":"D","Price":2000}],"Missions":[{"MissionSystemName":"Origin","MissionSceneName":"Origin"}]})");
    Save().HavingPlanes().clear();
    // With A and C held, the next plane is D at 2000. B costs less than C and is passed over;
    // otherwise the 1900 + 99 = 1999 of the first case would already bring the hint. The second
    // case reaches 2000 exactly, and that is enough.
    data.AddHavingPlane({"A"});
    data.AddHavingPlane({"C"});
    struct Case {
        int Saved, Raid;
        bool Typed;
    };
    for (const Case& c : {Case{1900, 99, false}, {2000, 0, true}}) {
        Save().SetMoney(c.Saved);
        Driver().Money = c.Raid;
        defeat.Prepare();
        game->StepSeconds(3);
        EXPECT_EQ(defeat.HaveMoneyForPlaneTextField->Text, c.Typed ? defeat.HaveMoneyText : "") << c.Saved;
    }
    // With D held as well no dearer plane is left, so the text stays empty despite the 2000 saved.
    data.AddHavingPlane({"D"});
    defeat.Prepare();
    EXPECT_EQ(defeat.HaveMoneyForPlaneTextField->Text, "");
}

TEST_F(RaidPagesTest, InfoPagesPauseTheRaidAndPreferABooster)
{
    DataManager& data = *DataManager::Instance();
    // Twin is both the booster's wiki name and the item's system name. The title Twin, and not
    // Item twin, shows that the booster is preferred. NuclearBomb matches an item alone and is
    // shown under its wiki name.
    data.UpdateBalance(
        R"({"BalanceVersion":99,"Planes":[{"Name":"A"}],"Missions":[{"MissionSystemName":"Origin","MissionSceneName":"Origin"}],
        "Boosters":[{"BoosterSystemName":"Shield","BoosterNameWiki":"Twin"}],
        "Items":[{"ItemSystemName":"Twin","ItemNameWiki":"Item twin"},{"ItemSystemName":"NuclearBomb","ItemNameWiki":"Heavy bomb"}]})");
    // The page is still hidden at this point, so the search has to include inactive nodes.
    auto& info = *Scenes::FindByName("Core")->Find("Pages/ItemInfoUI")->GetInChildren<ItemPageUI>(Inactive::Include);
    for (const auto& [name, title, kind] :
         {std::tuple("Twin", "Twin", "Booster:"), std::tuple("NuclearBomb", "Heavy bomb", "Active item:")}) {
        Save().ShowEnemyWiki = name;
        Pages().ShowPage("ItemInfoUI");
        game->Step(20);
        EXPECT_EQ(info.ItemName->Text, title);
        EXPECT_EQ(info.ItemTypeTexter->Text, kind);
        EXPECT_EQ(Clock().GetScale(), 0);
        EXPECT_EQ(SFXManager::Instance()->SoundVolume, 0);
        info.HideInfo();
        game->Step();
        // Closing the page does not set the raid going by itself. It hands over to the countdown
        // with the reason pause, and the clock is back at 1 once the three seconds are over.
        EXPECT_EQ(Services::KeyValues().GetString("CounterFrom"), "pause");
        EXPECT_TRUE(game->Shows("GameCounter"));
        game->StepSeconds(3.2f);
        EXPECT_EQ(Clock().GetScale(), 1);
        EXPECT_FALSE(game->Shows("ItemInfoUI"));
    }
}

TEST_F(RaidPagesTest, InfoPagesShowEachShippedBoosterAndItemWithItsPicture)
{
    const BalanceData& balance = *DataManager::Instance()->balanceData;
    std::vector<std::string> names;
    for (const BoosterData& booster : balance.Boosters)
        names.push_back(booster.BoosterSystemName);
    for (const ItemData& item : balance.Items)
        names.push_back(item.ItemSystemName);
    // With an empty balance the loop below would pass without checking anything, so a least number
    // of names is required first.
    ASSERT_GE(names.size(), 10u);
    auto& info = *Scenes::FindByName("Core")->Find("Pages/ItemInfoUI")->GetInChildren<ItemPageUI>(Inactive::Include);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Save().ShowEnemyWiki = name;
        Pages().ShowPage("ItemInfoUI");
        game->Step(20);
        EXPECT_TRUE(info.ItemIcon->Sprite);
        info.HideInfo();
        // Lets the countdown finish, so the next page opens over a running raid.
        game->StepSeconds(3.2f);
    }
}

} // namespace
} // namespace larkwing
