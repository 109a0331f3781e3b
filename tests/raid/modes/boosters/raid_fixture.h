#pragma once

#include "support/fixtures.h"
#include "support/test_raid.h"

#include "data/data_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"

namespace larkwing {

/// A raid without a world: the shipped balance, the clock, the driver, and a plane that never wakes, which the
/// driver's stand-in offers as the player's.
class RaidRigTest : public EngineTest {
protected:
    RaidRigTest()
    {
        EXPECT_TRUE(game->StepUntil([&] { return !data.balanceData->Boosters.empty(); }));
        plane.DefenceSphere = planeNode.AddChild("DefenceSphere").Hidden();
        plane.View = planeNode.Add<PlayerView>();
    }

    DataManager& data = Make<DataManager>();
    TimeScaleManager& clock = Make<TimeScaleManager>();
    GameManager& raid = Make<GameManager>();
    Node& planeNode = Scenes::CreateNode("Plane").Hidden();
    PlayerController& plane = planeNode.Add<PlayerController>();
    TestRaid& driver = planeNode.Add<TestRaid>();
};

} // namespace larkwing
