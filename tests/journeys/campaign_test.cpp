#include "support/fixtures.h"

#include "base/buildings.h"
#include "base/resources.h"
#include "campaign/map_nodes.h"
#include "campaign/treasures.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"

namespace larkwing {
namespace {

using Statuses = MissionNode::Statuses;

class CampaignJourney : public JourneyTest {
protected:
    CampaignJourney() { Restart("MissionMap"); }

    void Open()
    {
        game->Step(60);
        ASSERT_EQ(game->State().scene, "MissionMap");
    }

    Ref<MissionNode> Place(std::string_view name)
    {
        for (const Ref<Node>& node : game->NodesWith("MissionNode"))
            if (node->Name == name)
                return node->Get<MissionNode>();
        return nullptr;
    }

    void TapPlace(std::string_view name)
    {
        const Ref<MissionNode> place = Place(name);
        ASSERT_TRUE(place) << name;
        game->Tap(game->Project(place->node.Position()));
        game->Step(10);
    }

    int Gold() { return FarmFacade::ResourcesController()->GetAmount().at(Resources::Gold); }

    bool Showing(std::string_view widget)
    {
        return std::ranges::any_of(Widgets::Visible(),
                                   [&](const auto& each) { return each.Widget->Name == widget && each.IsReachable; });
    }

    /// Flies the battle to its end, and pulls the handle as long as there are spins.
    void FlyToTheEnd()
    {
        ASSERT_TRUE(game->StepUntil([&] { return game->State().gameScale == 0 && game->State().frame > 300; }, 6000));
        for (int pull = 0; pull < 10 && !Showing("ToMap"); ++pull) {
            game->Step(20);
            Ref<Node> handle = Scenes::FindByName("Handle");
            if (!handle || !handle->IsActive())
                break;
            const Vec2 grip = game->Project(handle->Position() + handle->Up() * 3.0f);
            game->Down(0, grip);
            for (int i = 1; i <= 10; ++i) {
                game->Move(0, grip - Vec2(0, 30.0f * static_cast<float>(i)));
                game->Step();
            }
            game->Up(0);
            game->Step(300);
        }
        ASSERT_TRUE(game->StepUntil([&] { return Showing("ToMap"); }, 600));
    }
};

TEST_F(CampaignJourney, AWonMissionIsHeldOpensItsNeighboursAndPaysItsReward)
{
    Open();
    TapPlace("Harbour");
    game->Tap("Start");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "BattleShoals"; }, 200));
    const float start = game->State().gameTime;
    FlyToTheEnd();
    const float length = game->State().gameTime - start;
    EXPECT_GT(length, 60);
    EXPECT_LT(length, 120);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    ASSERT_TRUE(game->StepUntil([&] { return Showing("Collect"); }, 200)) << "the reward's button";
    // The camera comes over the place whose reward waits.
    EXPECT_LT(Length(game->Project(Place("Harbour")->node.Position()) - Vec2(270, 480)), 40.0f);

    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Reef Gate")->Status, Statuses::Opened);
    EXPECT_EQ(Place("Gold Mine")->Status, Statuses::Opened);
    EXPECT_EQ(Place("Narrows")->Status, Statuses::Closed);
    const int before = Gold();
    game->Tap("Collect");
    game->Step(5);
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_FALSE(Showing("Collect"));

    // All of it is kept.
    Restart("MissionMap");
    Open();
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Reef Gate")->Status, Statuses::Opened);
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_FALSE(Showing("Collect"));
}

TEST_F(CampaignJourney, TheBaseAndTheMapLeadToEachOther)
{
    Restart("Farm v2");
    game->Step(60);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    ASSERT_TRUE(game->StepUntil([&] { return Showing("ToBase"); }, 200));
    game->Tap("ToBase");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "Farm v2"; }, 300));
}

TEST_F(CampaignJourney, ADamagedProgressIsSetAsideAndTheMapOpens)
{
    Services::KeyValues().SetString("MissionProgress", "{\"Missions\":[{\"Name\":");
    Services::KeyValues().Flush();
    Restart("MissionMap");
    Open();
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Opened);
    EXPECT_EQ(game->State().errors, 0);
}

} // namespace
} // namespace larkwing
