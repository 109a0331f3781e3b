/*
 * Opens the win, defeat, pause and dialogue pages over a loaded level and checks their texts,
 * their layout and what they do to the game. The fixture loads NightQuest for each test; a test
 * then sets the driver's state, opens a page and lets frames pass before it looks. Looking goes
 * through the list of visible widgets, filtered by name, so a renamed widget breaks these tests.
 * Layout checks are repeated on three screen shapes by one helper.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "data/data_manager.h"
#include "engine/input/screen.h"
#include "engine/ui/widgets.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/active_object.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/pause_ui.h"
#include "raid/modes/variants/game_manager_night.h"
#include "raid/plane/player_controller.h"

namespace larkwing {
namespace {

/// A designed level with its pages up, each filled as in play.
class LevelPagesTest : public JourneyTest {
protected:
    LevelPagesTest()
    {
        Restart("NightQuest");
        game->StepSeconds(1);
    }

    static UIManager& Pages() { return *UIManager::Instance(); }

    static std::vector<WidgetReport> Named(std::string_view name)
    {
        std::vector<WidgetReport> found;
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget->Name == name)
                found.push_back(widget);
        return found;
    }

    // Compares each visible widget of this name with each reachable one and wants no shared area.
    // The widget named "Click" is left out. When nothing of the name is visible the loop has
    // nothing to compare and passes, so the tests also check the count or the texts of the label.
    static void ExpectClearOfButtons(std::string_view label)
    {
        for (const WidgetReport& text : Named(label))
            for (const WidgetReport& widget : Widgets::Visible())
                if (widget.IsReachable && widget.Widget->Name != "Click") {
                    EXPECT_TRUE(text.Area.Intersection(widget.Area).IsEmpty())
                        << label << " lies under " << widget.Widget->Describe();
                }
    }

    // Runs the check on two tall phone shapes and a tablet one, after two frames for the layout to
    // follow the new size. The last shape stays set, so whatever a test expects after this call is
    // seen at 768 by 1024. A failed ASSERT inside the check ends that check alone, and the next
    // shape still runs.
    void OnEveryScreen(const std::function<void()>& check)
    {
        for (const Int2& shape : {Int2{540, 1260}, Int2{540, 960}, Int2{768, 1024}}) {
            SCOPED_TRACE(testing::PrintToString(shape));
            Screen::SetSize(shape);
            game->Step(2);
            ExpectSoundLayout();
            check();
        }
    }
};

TEST_F(LevelPagesTest, TheWinPageShowsEachStarsTaskClearOfItsButtons)
{
    // An unlocked save entry for the level has to be there before the win page opens, as the page
    // works with the mission's saved stars.
    DataManager::Instance()->saveData.MissionsSaved.push_back({.MissionSystemName = "NightQuest", .Available = true});
    GameManager& driver = *GameManager::Instance();
    driver.Gained1 = driver.Gained2 = driver.Gained3 = true;
    Pages().ShowPage("WinWindow");
    game->StepSeconds(1);
    OnEveryScreen([] {
        ASSERT_EQ(Named("Task").size(), 1u);
        ExpectClearOfButtons("Task");
    });
    EXPECT_EQ(Named("Task").front().Text, "Reach the end of the coast");
}

TEST_F(LevelPagesTest, WhatEachStarPaidStaysReadableUnderItClearOfTheTaskAndTheButtons)
{
    DataManager::Instance()->saveData.MissionsSaved.push_back({.MissionSystemName = "NightQuest", .Available = true});
    GameManager& driver = *GameManager::Instance();
    // The second star is left out on purpose: the rewards shown must then be those of tasks 0 and
    // 2, in that order, with no gap or zero between them.
    driver.Gained1 = driver.Gained3 = true;
    Pages().ShowPage("WinWindow");
    game->StepSeconds(8); // past the stars' sequence and the numbers that rise out of them
    const MissionData& quest = *DataManager::Instance()->GetMissionDataByLevelName("NightQuest");
    OnEveryScreen([&] {
        std::vector<std::string> paid;
        for (const WidgetReport& widget : Named("Paid"))
            paid.push_back(widget.Text);
        // The sums come from the balance, so a changed reward does not break the test, while a
        // wrong order or an extra label does.
        EXPECT_THAT(paid,
                    ElementsAre(Concat("+$", quest.Tasks[0].TaskReward), Concat("+$", quest.Tasks[2].TaskReward)));
        ExpectClearOfButtons("Paid");
        for (const WidgetReport& under : Named("Paid"))
            EXPECT_TRUE(under.Area.Intersection(Named("Task").front().Area).IsEmpty());
    });
}

TEST_F(LevelPagesTest, TheMissionDefeatPageSaysWhatLostTheLevelClearOfItsButtons)
{
    // The page is opened directly, without Defeat(), so the hull at zero is what the test gives it
    // to tell the reason from.
    GameManager::Instance()->Player->model.HpCurrent = 0;
    Pages().ShowPage("DefeatWindowMission");
    game->StepSeconds(1);
    OnEveryScreen([] { ExpectClearOfButtons("Reason"); });
    // Counted separately because the overlap check above would also pass with no reason shown at
    // all.
    ASSERT_EQ(Named("Reason").size(), 1u);
    EXPECT_EQ(Named("Reason").front().Text, "Shot down");
}

TEST_F(LevelPagesTest, EscapeOnTheMissionDefeatPageLeavesForTheMenu)
{
    // The defeat has to come out of real play, so the intro is waited out first.
    ASSERT_TRUE(game->StepUntil([] { return GameManager::Instance()->CurrentState == GameState::Playing; }));
    GameManager::Instance()->Defeat();
    game->StepSeconds(1);
    ASSERT_TRUE(Pages().GetIsPageActive("DefeatWindowMission"));
    game->Type(Key::Escape);
    // The scene change takes an unknown number of frames, hence a wait and not a fixed step.
    EXPECT_TRUE(game->StepUntil([] { return Scenes::Current() == "MainMenu"; }));
}

TEST_F(LevelPagesTest, TheFuelRunsHudComesBackWithoutItsWeaponButtonsAndGunGauge)
{
    Restart("FuelRun");
    ASSERT_TRUE(game->StepUntil([] {
        // The condition also runs while the new scene is loading, when there may be no driver yet,
        // so the reference is tested before its state is read.
        const Ref<GameManager> driver = GameManager::Instance();
        return driver && driver->CurrentState == GameState::Playing;
    }));
    const GameUI& hud = *GameUI::Instance();
    // Used before and after the pause, since showing the HUD again could switch its hidden parts
    // back on.
    const auto unarmed = [&hud] {
        EXPECT_FALSE(hud.OverheatObject->IsActive());
        EXPECT_FALSE(hud.Button2->node.IsActive());
        EXPECT_FALSE(hud.Button3->node.IsActive());
        EXPECT_TRUE(hud.Button1->node.IsActive()) << "the field under them steers";
    };
    unarmed();
    Pages().ShowPage("PauseWindow");
    PauseUI::Instance()->MakePause();
    game->Step(20);
    PauseUI::Instance()->MakeUnpause();
    game->Step(20);
    // Without this the second check could pass on a HUD that never returned.
    ASSERT_TRUE(game->Shows("IngameUI"));
    unarmed();
}

TEST_F(LevelPagesTest, EveryPhraseOfEveryDialogueFitsItsCard)
{
    DialogueManager& dialogues = *DialogueManager::Instance();
    for (const DialogueData& dialogue : DataManager::Instance()->balanceData->Dialogues) {
        SCOPED_TRACE(dialogue.DialogueKey);
        ASSERT_TRUE(dialogues.ShowDialogue(dialogue.DialogueKey, [] {}));
        for (const DialoguePhrase& phrase : dialogue.PhrasesQueue) {
            game->Step(3);
            ASSERT_EQ(Named("Phrase").size(), 1u);
            EXPECT_EQ(Named("Phrase").front().Text, phrase.AuthorPhrase);
            ExpectSoundLayout();
            // Moves on to the next phrase; after the last one the same call closes the dialogue,
            // so a dialogue of three phrases takes three calls.
            dialogues.ProccessDialogue();
        }
        game->StepSeconds(0.5f);
        EXPECT_FALSE(Pages().GetIsPageActive("DialogueUI"));
    }
}

TEST_F(LevelPagesTest, APhotoFlashThatEndsUnderTheDefeatPageLeavesTheClockStopped)
{
    // A cast to a reference throws if the scene's driver is of another kind, so the test cannot
    // run on with the wrong one.
    auto& night = dynamic_cast<GameManagerNight&>(*GameManager::Instance());
    ASSERT_TRUE(game->StepUntil([&] { return night.CurrentState == GameState::Playing; }));
    Node& depot = Scenes::CreateNode("Depot");
    // Carrying the level's own key makes the node count as a target. It is put straight into the
    // catcher's list, so nobody has to fly over it.
    depot.Add<ActiveObject>().ObjectKey = night.StrategicObjectKey;
    night.PhotoCatcher->EnteredObjects.emplace_back(depot);
    night.MakePhoto();
    // Proves that the photo was accepted and the flash begun; otherwise the rest would test
    // nothing.
    ASSERT_EQ(night.HaveToPhoto, night.HaveToPhotoMax - 1);
    game->Step(5);
    // Lost while the picture is taken: the page holds the game, and the flash ends under it.
    night.Defeat();
    game->StepSeconds(1);
    EXPECT_TRUE(Pages().GetIsPageActive("DefeatWindowMission"));
    EXPECT_EQ(TimeScaleManager::Instance()->GetScale(), 0);
}

} // namespace
} // namespace larkwing
