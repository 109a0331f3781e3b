/*
 * Checks the main menu of the whole game on a balance of one plane and three missions: locks, the
 * mission switches, what a new player is given, and the advert button. Tests write the shared save
 * first and then make the menu take it up, through OnStarted or by switching its node off and on.
 * They compare the widgets as well as the save, since the menu also writes to it.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "menus/main_menu_ui.h"

namespace larkwing {
namespace {

class MainMenuTest : public JourneyTest {
protected:
    MainMenuTest()
    {
        Restart("MainMenu");
        game->StepUntil([&] { return game->Shows("MainMenu"); });
        DataManager& data = *DataManager::Instance();
        // The switches walk the missions in this order: Origin, Night, Last. Night is the one with
        // a task and a reason for its lock, so the lock test looks at it.
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth","PrefabName":"Kestrel"}],"Missions":[
            {"MissionSystemName":"Origin","MissionName":"First","MissionSceneName":"Origin"},
            {"MissionSystemName":"Night","MissionName":"Second","LockedMissionReason":"Fly the coast first","Type":1,
             "Tasks":[{"TaskDescription":"Stay unseen"}],"MissionSceneName":"NightMission"},
            {"MissionSystemName":"Last","MissionName":"Third","MissionSceneName":"FuelRun"}]})");
        game->Step();
    }

    static MainMenuUILegacy& Menu() { return *MainMenuUILegacy::Instance(); }
    static SaveData& Save() { return DataManager::Instance()->saveData; }
};

TEST_F(MainMenuTest, OnlyASavedAvailableEntryUnlocksALaterMission)
{
    MainMenuUILegacy& menu = Menu();
    struct Case {
        bool Saved, Available, Locked;
    };
    for (const Case& c : {Case{false, false, true}, {true, false, true}, {true, true, false}}) {
        // Origin is saved as unavailable on purpose: that it is still open shows that the first
        // mission ignores the saved flag.
        Save().MissionsSaved = {{.MissionSystemName = "Origin", .Available = false}};
        if (c.Saved)
            Save().MissionsSaved.push_back({.MissionSystemName = "Night", .Available = c.Available});
        Save().SelectedMissionName = "Origin";
        // Has to come after the save is written, as the menu picks up the selected mission and the
        // locks here.
        menu.OnStarted();
        EXPECT_FALSE(menu.lockedMission) << "the first is always open";
        const Ref<Node> fresh = menu.GetNewLable("Mission");
        // The label is checked while Origin is still selected; moving on to Night is what counts
        // as seeing it and puts the label out.
        EXPECT_EQ(fresh->IsActiveSelf(), c.Available) << "an open mission not yet seen is new";
        menu.NextMission();
        EXPECT_EQ(Save().SelectedMissionName, "Night");
        EXPECT_FALSE(fresh->IsActiveSelf()) << "seeing it is enough";
        EXPECT_EQ(menu.lockedMission, c.Locked);
        EXPECT_EQ(menu.LockedObject->IsActiveSelf(), c.Locked);
        EXPECT_EQ(menu.QuestPanel->IsActiveSelf(), !c.Locked) << "an open quest shows its tasks";
        if (!c.Locked) {
            EXPECT_EQ(menu.QuestStarDescriptions[0]->Text, "Stay unseen");
        }
    }
}

TEST_F(MainMenuTest, TheSwitchesStopAtBothEndsAndALockedMissionCannotBePlayed)
{
    MainMenuUILegacy& menu = Menu();
    Save().SelectedMissionName = "Origin";
    menu.OnStarted();
    EXPECT_FALSE(menu.PreviousMissionButton->IsActiveSelf());
    EXPECT_TRUE(menu.NextMissionButton->IsActiveSelf());
    // Two presses reach Last from Origin; the third must leave the selection where it is instead
    // of wrapping or running past the list.
    menu.NextMission();
    menu.NextMission();
    menu.NextMission();
    EXPECT_EQ(Save().SelectedMissionName, "Last");
    EXPECT_FALSE(menu.NextMissionButton->IsActiveSelf());
    EXPECT_TRUE(menu.PreviousMissionButton->IsActiveSelf());

    // Last has no available entry, so this press must start nothing. Two steps back lies Origin,
    // which is open, and there the same press brings up the raid's UI.
    menu.PlayPresssed();
    game->Step(5);
    EXPECT_FALSE(game->Shows("IngameUI"));
    menu.PrevMission();
    menu.PrevMission();
    menu.PlayPresssed();
    game->Step(5);
    EXPECT_TRUE(game->Shows("IngameUI"));
}

TEST_F(MainMenuTest, ANewPlayerGetsTheFirstPlaneAndTheFirstMission)
{
    game->StepSeconds(0.5f);
    ASSERT_EQ(Save().HavingPlanes().size(), 1u);
    EXPECT_EQ(Save().HavingPlanes().front().PlaneName, "Moth");
    ASSERT_FALSE(Save().MissionsSaved.empty());
    EXPECT_TRUE(Save().MissionsSaved.front().Available);
}

TEST_F(MainMenuTest, TheAdvertButtonWaitsAnHourBetweenAdvertsAndStopsAtThreeADay)
{
    MainMenuUILegacy& menu = Menu();
    const DateTime now = DateTime::Now();
    const std::string today = DateTime::Today().ToString();
    const std::string yesterday = DateTime::Today().AddDays(-1).ToString();
    // Stamps are counted back from one fixed moment, so the cases at 59 and 60 minutes sit exactly
    // on either side of the limit; a full hour is already enough.
    const auto ago = [&](int minutes) { return now.AddSeconds(-60.0 * minutes).ToString(); };
    struct Case {
        const char* Name;
        std::string CapDay, Watched;
        int Counter;
        bool Shown;
        std::string CapDayAfter;
        int CounterAfter;
    };
    // The count goes back to 0 only where a cap day is saved and it is not today. With no cap day,
    // a count of 2 from yesterday stays 2, while a count of 3 stamps today as the cap day and
    // hides the button. With yesterday as cap day, 3 becomes 0, the stamp moves to today and the
    // button shows.
    const Case cases[] = {
        {"never watched", "", "", 0, true, "", 0},
        {"59 minutes after the second", "", ago(59), 2, false, "", 2},
        {"an hour after the second", "", ago(60), 2, true, "", 2},
        {"the third reaches the cap", "", ago(120), 3, false, today, 3},
        {"capped today", today, ago(120), 3, false, today, 3},
        {"capped yesterday", yesterday, ago(120), 3, true, today, 0},
        {"a new day before the first cap keeps the count", "", ago(24 * 60), 2, true, "", 2},
        {"an unreadable watch before the first cap", "", "soon", 1, false, "", 1},
        {"an unreadable watch after it", today, "soon", 1, true, today, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Save().LastAdsCompleteDay = c.CapDay;
        Save().LastAdsWatched = c.Watched;
        Save().CurrentDayCounter = c.Counter;
        // Switching the node off and on makes the menu judge the advert button again from the
        // three values just saved.
        menu.node.SetActive(false);
        menu.node.SetActive(true);
        EXPECT_EQ(menu.PlayAdsButton->IsActiveSelf(), c.Shown);
        EXPECT_EQ(Save().LastAdsCompleteDay, c.CapDayAfter);
        EXPECT_EQ(Save().CurrentDayCounter, c.CounterAfter);
    }
}

TEST_F(MainMenuTest, OnlyADeveloperCanPeekAtThePurchasePopUpWithJ)
{
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        // Set before Restart, so that the game of this pass comes up with the option already in
        // place.
        options.Dev = dev;
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(30);
        game->Type(Key::J);
        game->Step(10);
        EXPECT_EQ(game->Shows("PremiumShopPopup"), dev);
    }
}

} // namespace
} // namespace larkwing
