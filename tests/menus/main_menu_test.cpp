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
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[
            {"MissionSystemName":"Origin","MissionName":"First","MissionSceneName":"Origin"},
            {"MissionSystemName":"Night","MissionName":"Second","LockedMissionReason":"Fly the coast first","Type":1,
             "Tasks":[{"TaskDescription":"Stay unseen"}]},
            {"MissionSystemName":"Last","MissionName":"Third"}]})");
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
        Save().MissionsSaved = {{.MissionSystemName = "Origin", .Available = false}};
        if (c.Saved)
            Save().MissionsSaved.push_back({.MissionSystemName = "Night", .Available = c.Available});
        Save().SelectedMissionName = "Origin";
        menu.OnStarted();
        EXPECT_FALSE(menu.lockedMission) << "the first is always open";
        const Ref<Node> fresh = menu.GetNewLable("Mission");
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
    menu.NextMission();
    menu.NextMission();
    menu.NextMission();
    EXPECT_EQ(Save().SelectedMissionName, "Last");
    EXPECT_FALSE(menu.NextMissionButton->IsActiveSelf());
    EXPECT_TRUE(menu.PreviousMissionButton->IsActiveSelf());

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

TEST_F(MainMenuTest, OnlyADeveloperCanPeekAtThePurchasePopUpWithJ)
{
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev);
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
