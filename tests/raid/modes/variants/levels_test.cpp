#include "support/fixtures.h"

#include "data/data_manager.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_mission.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {
namespace {

class LevelsTest : public EngineTest {
protected:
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

    mover.ProccessTerrains = false;
    const float z = parts[1]->Position().z;
    game->StepSeconds(7);
    EXPECT_LT(parts[1]->Position().z, z - 600);
    EXPECT_TRUE(parts[1]->IsActiveSelf()) << "frozen: it moves but stays";

    // A new try puts the first part back where it began and shows the first window again.
    mover.Reinit();
    EXPECT_EQ(parts[0]->Position().z, 0);
    EXPECT_EQ(parts[2]->Position().z, 1200);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(parts[0]->Get<TerrainData>()->Installed) << "the first part fills itself again too";
}

TEST_F(LevelsTest, ATriggerWithoutADialogueDoesNotStopTheClock)
{
    game->Step(3);
    data.UpdateBalance(R"({"Dialogues":[{"DialogueKey":"Silent"}]})");
    Make<DialogueManager>();
    for (const char* key : {"Missing", "Silent"}) {
        clock.SetScale(1);
        auto& driver = MakeWith<GameManagerMission>([&](GameManagerMission& d) { d.BrifDialogueKey = key; });
        game->Step(4);
        EXPECT_EQ(clock.GetScale(), 1) << key;
        driver.node.Destroy();
        game->Step();
    }
}

} // namespace
} // namespace larkwing
