/*
 * Checks the rules of the level drivers, the terrain mover and the win page in a bare scene, with
 * parts made by hand. The fixture supplies a clock and a data manager, and most tests then install
 * a tiny balance of two missions before they make a driver. Stepping frames lets the driver start;
 * the test then calls its methods directly and reads the stars, the clock, the save or the nodes.
 * Where a test goes through several cases, each driver or page is destroyed and a frame stepped
 * before the next is made.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_fuel.h"
#include "raid/modes/variants/game_manager_mission.h"
#include "raid/modes/variants/win_ui.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {
namespace {

class LevelsTest : public EngineTest {
protected:
    /// A balance with this scene as the first mission's and a locked second one.
    void Balance(const std::string& more = "")
    {
        game->Step(2);
        // The extra text is spliced in between the end of the missions and the closing brace, so
        // it must be empty or begin with a comma. Mission A has rewards of 100, 200 and 300; B has
        // no tasks.
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"A","MissionSceneName":")" +
                           Scenes::Current() +
                           R"(","Tasks":[{"TaskReward":100},{"TaskReward":200},{"TaskReward":300}]},
                              {"MissionSystemName":"B","MissionSceneName":"B"}])" +
                           more + "}");
        ASSERT_EQ(data.balanceData->Missions.size(), 2u);
    }

    // Members are made in the order they are written, so the clock exists before the data manager
    // does.
    TimeScaleManager& clock = Make<TimeScaleManager>();
    DataManager& data = Make<DataManager>();
};

TEST_F(LevelsTest, OnePassShowsAWindowAndHidesWhatHasGoneBy)
{
    Make<GameManager>().Speed = 100;
    auto& mover = MakeWith<TerrainPartMoverTutorial>([](TerrainPartMoverTutorial& m) {
        m.Endless = true;
        m.ToShowTerrains = 3;
    });
    std::vector<Ref<Node>> parts;
    for (int i = 0; i < 5; ++i) {
        // The parts stand end to end at z 0, 600, 1200, 1800 and 2400, and each one's socket lies
        // 600 further on, where the next begins.
        Node& part = Scenes::CreateNode("Part" + ToText(i)).At({0, 0, 600.f * static_cast<float>(i)});
        part.Add<TerrainData>().NextTerrainSocket = part.AddChild("Next").At({0, 0, 600});
        parts.emplace_back(part);
        mover.HavingParts.emplace_back(part);
    }
    game->Step();
    mover.StartNightMover();
    const auto shown = [&] {
        std::vector<bool> active;
        for (const Ref<Node>& part : parts)
            active.push_back(part->IsActiveSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));

    // Part 0 passes -500 after 5 s at 100 a second; part 3 comes up in its place.
    game->StepSeconds(5.2f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, false}));

    // With this off, parts still move but are no longer hidden. Part 1 stands near 600 - 520 = 80
    // by now, and seven more seconds take it to about -620, well past the -500 at which part 0 was
    // hidden.
    mover.ProccessTerrains = false;
    const float z = parts[1]->Position().z;
    game->StepSeconds(7);
    EXPECT_LT(parts[1]->Position().z, z - 600);
    EXPECT_TRUE(parts[1]->IsActiveSelf()) << "frozen: it moves but stays";

    // A new try puts the first part back where it began and shows the first window again.
    mover.Reinit();
    EXPECT_EQ(parts[0]->Position().z, 0);
    // Two lengths of 600 after the first part: the whole row is laid out again, not just its head.
    EXPECT_EQ(parts[2]->Position().z, 1200);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(parts[0]->Get<TerrainData>()->Installed) << "the first part fills itself again too";
}

TEST_F(LevelsTest, TheFuelRunsStarsAreTheEndTheClockAndEveryCanister)
{
    Balance();
    struct Case {
        int generated, picked;
        float late;
        bool second, third;
    };
    // The third star needs at least one canister and none left behind: 4 of 4 earns it, 4 of 5
    // does not, and neither does 0 of 0. The second depends on time alone, so the run that ends 51
    // s late loses it and keeps the third.
    for (const Case c : {Case{4, 4, 0, true, true}, Case{5, 4, 0, true, false}, Case{0, 0, 0, true, false},
                         Case{3, 3, 51, false, true}}) {
        auto& driver = Make<GameManagerFuel>();
        game->Step(3);
        game->StepSeconds(c.late);
        driver.GeneratedFuels = c.generated;
        driver.PickedFuels = c.picked;
        driver.MissionEndTrigger();
        EXPECT_TRUE(driver.Gained1);
        EXPECT_EQ(driver.Gained2, c.second) << c.late << " s late";
        EXPECT_EQ(driver.Gained3, c.third) << c.generated << " left, " << c.picked << " taken";
        driver.MissionEndTrigger();
        driver.Defeat();
        EXPECT_EQ(driver.CurrentState, GameState::Starting) << "the end is handled once, and no defeat follows";
        driver.node.Destroy();
        game->Step();
    }
}

TEST_F(LevelsTest, ABriefingWithoutADialogueDoesNotStopTheClock)
{
    // Three ways to brief: "Missing" has no entry, "Silent" has an entry without phrases, and
    // "Talk" has one phrase. The last alone may stop the clock, since with nothing on screen to
    // dismiss, nothing would start it again.
    Balance(R"(,"Dialogues":[{"DialogueKey":"Silent"},{"DialogueKey":"Talk","PhrasesQueue":[{"AuthorName":"A"}]}])");
    Make<DialogueManager>();
    struct Case {
        const char* key;
        float scale;
    };
    for (const Case c : {Case{"Missing", 1}, Case{"Silent", 1}, Case{"Talk", 0}}) {
        clock.SetScale(1);
        // The key is set while the driver is being made, so it is in place before the driver's
        // first frame.
        auto& driver = MakeWith<GameManagerMission>([&](GameManagerMission& d) { d.BrifDialogueKey = c.key; });
        game->Step(4);
        EXPECT_EQ(clock.GetScale(), c.scale) << c.key;
        driver.node.Destroy();
        game->Step();
    }
}

TEST_F(LevelsTest, TheScenesStartEventsRunOnceALoadAndItsInitEventsAtEveryTry)
{
    Balance();
    auto& actions = Make<ActionsOnStart>();
    int started = 0, inited = 0;
    // Both counters are bound before the driver is made, so that no run of the events is missed.
    actions.EventsOnStart.Bind(actions, [&started] { ++started; });
    actions.EventsOnInit.Bind(actions, [&inited] { ++inited; });
    auto& driver = Make<GameManagerMission>();
    game->Step(4);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(inited, 1) << "at the end of the intro";
    // Stands for another try without a new load: the init events run again and the start events do
    // not.
    driver.Reinit();
    game->Step(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(inited, 2);
}

TEST_F(LevelsTest, TheWinPagePaysATaskOnceAndLeadsOnWhileALaterMissionExists)
{
    Balance();
    // From zero, the sum itself tells what was paid: 100 for the first star and 300 for the third
    // make 400.
    data.saveData.SetMoney(0);
    data.saveData.SelectedMissionName = "A";
    data.saveData.MissionsSaved = {{.MissionSystemName = "A", .Available = true}, {.MissionSystemName = "B"}};
    auto& driver = Make<GameManager>();
    driver.Gained1 = driver.Gained3 = true;
    Node& next = Scenes::CreateNode("Next");
    // Makes a fresh page each time and loads it by hand, as no page manager is there to do it.
    const auto show = [&] {
        return &MakeWith<WinUI>([&](WinUI& w) {
            w.NextLevelButton = next;
            w.OnLoaded();
        });
    };
    // The second page meets a save that already holds the stars. Paying again would make 800.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WinUI* win = show();
        game->Step(2);
        EXPECT_EQ(data.saveData.Money(), 400) << "attempt " << attempt;
        EXPECT_TRUE(data.GetSaveMissionDataBySystemName("A")->Gain3);
        EXPECT_FALSE(data.GetSaveMissionDataBySystemName("A")->Gain2);
        EXPECT_TRUE(next.IsActiveSelf()) << "B comes later, locked or not";
        win->node.Destroy();
        game->Step();
    }
    data.saveData.SelectedMissionName = "B";
    show();
    // No frame is stepped before this: the button has to be off as soon as the page has loaded.
    EXPECT_FALSE(next.IsActiveSelf()) << "nothing comes after the last mission";
}

} // namespace
} // namespace larkwing
