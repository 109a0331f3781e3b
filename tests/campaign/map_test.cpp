/*
 * Checks how map nodes are linked, numbered, opened and lost, and how that state is stored.
 * MapTest cases link nodes by hand and ask the controllers directly; ProgressTest puts documents
 * into the key-value store, opens a map on them and reads what comes back. Edges tie it together:
 * a walk from the mother node finds them, ConquireController turns the time on each into a share,
 * and a share that runs out changes a node's status. Stored text is compared literally, so a
 * renamed key shows up here.
 */
#include "support/fixtures.h"

#include "base/producer.h"
#include "campaign/conquest.h"
#include "campaign/map_buildings.h"
#include "campaign/mission_result.h"
#include "campaign/progress.h"
#include "content/campaign/campaign.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/services/services.h"
#include "engine/ui/label.h"

namespace larkwing {
namespace {

class MapTest : public EngineTest {
protected:
    MapTest() { game->Step(); }

    MissionNode& Spot(std::string name, Vec3 at, MissionNode::Statuses status, std::string id = "")
    {
        MissionNode& node = Make<MissionNode>();
        // Copied first and moved after; the other way round the scene node would get a moved-from
        // string.
        node.node.Name = name;
        node.node.SetPosition(at);
        node.Name = std::move(name);
        node.Status = status;
        node.SetId(std::move(id));
        return node;
    }

    std::string Stored(std::string_view key) { return Services::KeyValues().GetString(key); }
};

using Statuses = MissionNode::Statuses;

// A number is given at the first GetId, not at creation, so B gets 0 and A, made first but asked
// last, gets 2. The fixed 17 doesn't move the count.
TEST_F(MapTest, NodesWithoutAnIdAreNumberedInTheOrderAsked)
{
    Make<ConquireController>();
    MissionNode& a = Spot("A", {}, Statuses::Closed);
    MissionNode& b = Spot("B", {}, Statuses::Closed);
    MissionNode& c = Spot("C", {}, Statuses::Closed);
    MissionNode& fixed = Spot("F", {}, Statuses::Closed, "17");
    EXPECT_EQ(fixed.GetId(), "17");
    EXPECT_EQ(b.GetId(), "0");
    EXPECT_EQ(c.GetId(), "1");
    EXPECT_EQ(a.GetId(), "2");
    // A new map starts counting again.
    Make<ConquireController>();
    EXPECT_EQ(Spot("D", {}, Statuses::Closed).GetId(), "0");
}

// The walk goes depth first and passes C once for each parent, so 3-4 comes twice. It also fills
// in the parents of C, in the order of arrival.
TEST_F(MapTest, TheWalkLearnsParentsAndDrawsEachEdgeOncePerParent)
{
    MissionNode& mother = Spot("M", {}, Statuses::Passed, "0");
    MissionNode& a = Spot("A", {}, Statuses::Closed, "1");
    MissionNode& b = Spot("B", {}, Statuses::Closed, "2");
    MissionNode& c = Spot("C", {}, Statuses::Closed, "3");
    MissionNode& d = Spot("D", {}, Statuses::Closed, "4");
    mother.AddChild(a);
    mother.AddChild(b);
    a.AddChild(c);
    b.AddChild(c);
    c.AddChild(d);
    std::vector<std::string> edges;
    const auto action = std::make_shared<MapNode::Action>(
        [&](MapNode& from, MapNode& to) { edges.push_back(from.GetId() + "-" + to.GetId()); });
    mother.InvokeAndTransitToChildren(action, true);
    EXPECT_THAT(edges, ElementsAre("0-1", "1-3", "3-4", "0-2", "2-3", "3-4"));
    EXPECT_THAT(c.GetParents(), ElementsAre(Ref<MapNode>(a), Ref<MapNode>(b)));

    // A cycle in the children ends the walk instead of running for ever.
    d.AddChild(mother);
    edges.clear();
    mother.InvokeAndTransitToChildren(action, true);
    EXPECT_THAT(edges, Contains("4-0"));
}

// One step lets a Passed node open its Closed child. The child isn't Available yet and stays
// locked, so Opened doesn't imply Available.
TEST_F(MapTest, AHeldNodeOpensItsClosedNeighboursOnItsNextFrame)
{
    MissionNode& held = Spot("Held", {}, Statuses::Passed);
    MissionNode& child = Spot("Child", {}, Statuses::Closed);
    MissionNode& parent = Spot("Parent", {}, Statuses::Opened);
    held.AddChild(child);
    held.AddParent(parent);
    game->Step();
    EXPECT_EQ(child.Status, Statuses::Opened);
    EXPECT_FALSE(child.Available);
    EXPECT_EQ(parent.Status, Statuses::Opened);
    EXPECT_TRUE(held.Available);
    EXPECT_FALSE(held.IsLocked);
    EXPECT_TRUE(child.IsLocked);
}

// Edges of 10 at speed 2 take 5 s, so 2.5 s is half way. From a held source the result is our
// share, falling from 1; from an enemy source it is minus theirs, growing from 0.
TEST_F(MapTest, TheEnemyCrossesAContestedEdgeAtItsSpeed)
{
    auto& conquest = Make<ConquireController>();
    conquest.ConqiureSpeed = 2;
    MissionNode& held = Spot("Held", {0, 0, 0}, Statuses::Passed, "0");
    MissionNode& free = Spot("Free", {0, 0, 10}, Statuses::Opened, "1");
    MissionNode& attacker = Spot("Attacker", {20, 0, 0}, Statuses::Opened, "2");
    MissionNode& target = Spot("Target", {20, 0, 10}, Statuses::Passed, "3");
    EXPECT_FLOAT_EQ(conquest.GetSplitPoint(held, free), 1);
    EXPECT_FLOAT_EQ(conquest.GetSplitPoint(attacker, target), -0.0f);
    game->Clock().Skip(2.5);
    EXPECT_NEAR(conquest.GetSplitPoint(held, free), 0.5f, 0.01f);
    EXPECT_NEAR(conquest.GetSplitPoint(attacker, target), -0.5f, 0.01f) << "the enemy's share, from the source";
    EXPECT_EQ(held.Status, Statuses::Passed);

    // Paused on the enemy's side the edge is all ours, and its clock keeps running.
    free.IsUnconquirable = true;
    // The 2.5 s before and these 5 s exceed the 5 s needed, yet nothing is lost while the pause
    // holds. Once it is lifted, the whole time counts.
    game->Clock().Skip(5);
    EXPECT_FLOAT_EQ(conquest.GetSplitPoint(held, free), 1);
    EXPECT_EQ(held.Status, Statuses::Passed);
    free.IsUnconquirable = false;
    // No step runs here: GetSplitPoint itself takes the node away when its share reaches 0. Asking
    // can change the map, and asking again still gives 0.
    EXPECT_FLOAT_EQ(conquest.GetSplitPoint(held, free), 0);
    EXPECT_EQ(held.Status, Statuses::Opened);
    EXPECT_FLOAT_EQ(conquest.GetSplitPoint(held, free), 0);
}

// The share is 1 - seconds x speed / length, held between 0 and 1: 2.5 s give 1 - 5 / 10 = 0.5. A
// start 30 s ahead gives 1 and not 4, and 50 s give 0 and not -4. A length of 0 acts like 0.1, so
// nothing is divided by zero and 0.05 s leave half.
TEST_F(MapTest, ShareOfAnEdgeByTime)
{
    auto& conquest = Make<ConquireController>();
    struct Case {
        float Speed, Length, Seconds, Share;
    };
    for (const Case& c : {Case{2, 10, 2.5f, 0.5f}, Case{0, 10, 1000, 1}, Case{1, 0, 0.05f, 0.5f}, Case{1, 10, -30, 1},
                          Case{1, 10, 50, 0}}) {
        conquest.ConqiureSpeed = c.Speed;
        const DateTime since = DateTime::Now().AddSeconds(-c.Seconds);
        EXPECT_NEAR(conquest.Calculate(since, c.Length), c.Share, 0.01f) << c.Speed << " " << c.Length;
    }
}

// In the chain A, B, C, D only C isn't held. Losing B closes A, although A itself was Passed, and
// C stays Opened through D. Links are set from both ends because neighbours on either side count.
TEST_F(MapTest, LosingANodeClosesWhatIsCutOff)
{
    auto& conquest = Make<ConquireController>();
    MissionNode& a = Spot("A", {}, Statuses::Passed);
    MissionNode& b = Spot("B", {}, Statuses::Passed);
    MissionNode& c = Spot("C", {}, Statuses::Opened);
    MissionNode& d = Spot("D", {}, Statuses::Passed);
    a.AddChild(b);
    b.AddParent(a);
    b.AddChild(c);
    c.AddParent(b);
    c.AddChild(d);
    d.AddParent(c);
    conquest.Conquire(b);
    EXPECT_EQ(b.Status, Statuses::Opened);
    EXPECT_EQ(a.Status, Statuses::Closed) << "its only held neighbour is gone";
    EXPECT_EQ(c.Status, Statuses::Opened) << "D still holds it";
}

// 3600 + 30 x 60 + 15 = 5415 s. Obtain is called twice, yet one booster may be stored.
TEST_F(MapTest, ABoosterRewardStoresOneBoosterForItsTime)
{
    auto& reward = MakeWith<BoostGenerationReward>([](BoostGenerationReward& made) {
        made.hours = 1;
        made.minutes = 30;
        made.seconds = 15;
        made.Amount = 2;
        made.AffectOnBuildingOfType = BuildingTypes::GoldMine;
    });
    auto& loader = Make<BoostersLoader>();
    game->Step(2);
    EXPECT_FLOAT_EQ(reward.Time(), 5415);
    reward.Obtain();
    reward.Obtain();
    // Leaving the map saves every loader; the reward is none of the boosters loader's items.
    loader.Save();
    const auto stored = BoostersLoader::Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NEAR(stored[0].FinishTime - stored[0].StartTime, 5415, 0.001);
    EXPECT_EQ(stored[0].BuildingType, BuildingTypes::GoldMine);
    EXPECT_FLOAT_EQ(stored[0].SpeedUpValue, 2);
    EXPECT_THAT(stored[0].Id.value_or(""),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}

// The camera slides at its height. At 45 degrees and height 10 it looks 10 / tan 45 = 10 ahead, so
// it stands at z = 10 for a reward at 20; at 60 degrees it looks 5.77 ahead and stands near 14.23.
TEST_F(MapTest, CentringPutsTheRewardWhereTheCameraLooks)
{
    for (const float tilt : {45.0f, 60.0f}) {
        SCOPED_TRACE(tilt);
        Node& eye = Scenes::CreateNode("Eye").At({3, 10, 0});
        eye.SetEulerAngles({tilt, 0, 0});
        eye.Add<Camera>();
        auto& centre = Make<RewardCameraCentralize>();
        centre.mapCenter = Scenes::CreateNode("Centre");
        game->Step();
        centre.CentralizeCameraOnReward({5, 0, 20});
        const Vec3 at = eye.Position();
        EXPECT_NEAR(at.x, 5, 1e-4f);
        EXPECT_NEAR(at.y, 10, 1e-4f);
        // The ground point straight ahead of the lens.
        const Vec3 seen = at + eye.Forward() * (at.y / -eye.Forward().y);
        EXPECT_NEAR(seen.z, 20, 1e-3f);
        if (tilt == 45.0f) {
            EXPECT_NEAR(at.z, 10, 1e-3f);
        }
        eye.Destroy();
        centre.node.Destroy();
        game->Step();
    }
}

/// The map's documents, on the loaders and in the order that the map scene uses.
class ProgressTest : public MapTest {
protected:
    // The root is hidden while the loaders are added and nodes() builds the map, so they start
    // with the nodes already there. Documents must be in the store before this call, and the three
    // steps let loading and the first changes of status finish.
    void Open(const std::function<void()>& nodes)
    {
        Node& root = Scenes::CreateNode("Map").Hidden();
        root.Add<MissionMapLoader>();
        root.Add<ConquireLoader>();
        root.Add<MissionProgressController>();
        conquest = root.Add<ConquireController>();
        root.Add<OnDestroyLoaderBehaviour>();
        nodes();
        root.SetActive(true);
        game->Step(3);
    }
    Ref<ConquireController> conquest;
};

// A mission is stored under its name and id run together, Harbour and 3 as Harbour3. Opened is
// written as 1 and Closed as 0. The whole text is compared, so field order, key spelling and the
// null all count.
TEST_F(ProgressTest, AFreshMapSavesEveryNodeAndNoMissionName)
{
    Open([&] {
        Spot("Harbour", {}, Statuses::Opened, "3");
        Spot("Reef", {}, Statuses::Closed, "4");
    });
    Scenes::Find<OnDestroyLoaderBehaviour>()->SaveAll();
    EXPECT_EQ(Stored("MissionProgress"),
              R"({"Missions":[{"Name":"Harbour3","Available":false,"Status":1,)"
              R"("Unconquirabel":false,"Rewards":[]},{"Name":"Reef4","Available":false,)"
              R"("Status":0,"Unconquirabel":false,"Rewards":[]}],"CurrentMissionName":null})");
}

// The stored 3 outranks the Opened set by Spot and becomes Passed as the map opens. Reef isn't in
// the save; it opens because Harbour, its neighbour, is held.
TEST_F(ProgressTest, AJustWonMissionIsHeldWhenTheMapOpensAndItsNeighboursOpen)
{
    Services::KeyValues().SetString(
        "MissionProgress", R"({"Missions":[{"Name":"Harbour3","Available":true,"Status":3,"Unconquirabel":false,)"
                           R"("Rewards":[]}],"CurrentMissionName":"Harbour3"})");
    Ref<MissionNode> harbour, reef;
    Open([&] {
        harbour = Spot("Harbour", {}, Statuses::Opened, "3");
        reef = Spot("Reef", {0, 0, 10}, Statuses::Closed, "4");
        harbour->AddChild(*reef);
        Scenes::CreateNode("Lines").Add<MapNodesController>().MotherNode = harbour;
    });
    EXPECT_EQ(harbour->Status, Statuses::Passed);
    EXPECT_EQ(reef->Status, Statuses::Opened);
    EXPECT_TRUE(reef->Available);
}

TEST_F(ProgressTest, StoredEdgeTimesApplyOnAMapWithFewerEdgesThanNodes)
{
    // Three nodes and one edge: the contest must still go on from the stored time.
    const DateTime long_ago = DateTime::Now().AddSeconds(-100);
    Services::KeyValues().SetString(
        "ConquiredItems", Json::Write(MissionMapSaver::ConquireSave{{{"0-1", long_ago}}}, Json::Form::Nullable));
    Services::KeyValues().SetString("MissionProgress",
                                    R"({"Missions":[{"Name":"A0","Available":true,"Status":2,"Unconquirabel":false,)"
                                    R"("Rewards":[]}],"CurrentMissionName":null})");
    Ref<MissionNode> a;
    Open([&] {
        a = Spot("A", {}, Statuses::Closed, "0");
        Ref<MissionNode> b = Spot("B", {0, 0, 10}, Statuses::Opened, "1");
        Spot("C", {0, 0, 50}, Statuses::Closed, "2");
        a->AddChild(*b);
        Scenes::CreateNode("Lines").Add<MapNodesController>().MotherNode = a;
    });
    // The stored value is a date, so all 100 s count at the speed set here.
    conquest->ConqiureSpeed = 1;
    EXPECT_TRUE(conquest->TimesLoaded());
    game->Step(2);
    EXPECT_EQ(a->Status, Statuses::Opened) << "100 s at speed 1 crosses an edge of 10";
}

// Nodes are flipped one by one, not set to a common value, so Harbour pauses as Reef resumes. The
// text names the next action for the first node in the list. No SaveAll is called: the click
// itself writes the document.
TEST_F(ProgressTest, ThePauseButtonFlipsEachNodeFollowsTheFirstAndSaves)
{
    Ref<MissionNode> harbour, reef;
    Open([&] {
        harbour = Spot("Harbour", {}, Statuses::Passed, "3");
        reef = Spot("Reef", {}, Statuses::Opened, "4");
        reef->IsUnconquirable = true;
    });
    auto& pause = MakeWith<ConquireUI>([&](ConquireUI& made) {
        made.missionNodes = {harbour, reef};
        made.buttonText = made.node.AddChild("Text").Add<Label>("", TextStyle{});
    });
    game->Step();
    EXPECT_EQ(pause.buttonText->Text, "Stop conquire");
    pause.ClickPauseConquire();
    EXPECT_TRUE(harbour->IsUnconquirable);
    EXPECT_FALSE(reef->IsUnconquirable);
    EXPECT_EQ(pause.buttonText->Text, "Start conquire");
    const auto save = Json::Read<MissionMapSaver::MissionProgressSave>(Stored("MissionProgress"));
    ASSERT_EQ(save.Missions.size(), 2u);
    EXPECT_TRUE(save.Missions[0].Unconquirabel);
    EXPECT_FALSE(save.Missions[1].Unconquirabel);
}

// Flags are matched to rewards by position, in the order the rewards are added. With one stored
// entry for two rewards the first takes it and the second keeps false.
TEST_F(ProgressTest, RewardFlagsRestoreAsFarAsTheStoredListGoes)
{
    Services::KeyValues().SetString(
        "MissionProgress", R"({"Missions":[{"Name":"Harbour3","Available":true,"Status":2,"Unconquirabel":true,)"
                           R"("Rewards":[{"IsObtined":true,"IsConditionPassed":true}]}],"CurrentMissionName":null})");
    Ref<ResourceReward> first, second;
    Ref<MissionNode> harbour;
    Open([&] {
        harbour = Spot("Harbour", {}, Statuses::Opened, "3");
        first = harbour->node.Add<ResourceReward>();
        second = harbour->node.Add<ResourceReward>();
    });
    EXPECT_TRUE(harbour->IsUnconquirable);
    EXPECT_TRUE(first->IsObtained());
    EXPECT_TRUE(first->IsConditionPassed());
    EXPECT_FALSE(second->IsObtained());
    EXPECT_FALSE(second->IsConditionPassed());
}

// No map is open: MissionProgress edits the stored document itself, at the mission named by
// CurrentMissionName. The reward keeps its passed condition and loses its obtained flag, so it can
// be taken again. Reef isn't the current mission and stays Opened.
TEST_F(ProgressTest, AWinMakesTheStartedMissionJustWonAndItsRewardsReadyAgain)
{
    Services::KeyValues().SetString(
        "MissionProgress", R"({"Missions":[{"Name":"Harbour3","Available":true,"Status":2,"Unconquirabel":false,)"
                           R"("Rewards":[{"IsObtined":true,"IsConditionPassed":true}]},{"Name":"Reef4",)"
                           R"("Available":true,"Status":1,"Unconquirabel":false,"Rewards":[]}],)"
                           R"("CurrentMissionName":"Harbour3"})");
    auto& progress = Make<MissionProgress>();
    progress.CompleteMissionWithResult(true);
    // A second ending, such as hits on the wreck or the finish after a loss, changes nothing.
    progress.CompleteMissionWithResult(false);
    EXPECT_EQ(Logged("Reached Mission Finish"), 1);
    const auto save = Json::Read<MissionMapSaver::MissionProgressSave>(Stored("MissionProgress"));
    EXPECT_EQ(save.Missions[0].Status, Statuses::JustUnconquired);
    EXPECT_TRUE(save.Missions[0].Rewards[0].IsConditionPassed);
    EXPECT_FALSE(save.Missions[0].Rewards[0].IsObtined);
    EXPECT_EQ(save.Missions[1].Status, Statuses::Opened);
}

// The carrier takes the chosen mission from the map into the battle, so it has to outlive that
// scene change. A scene without a MissionProgress lets it go. MissionName is the bare Harbour,
// without the id.
TEST_F(ProgressTest, TheCarrierGoesWhenNoBattleTakesIt)
{
    Scenes::Register({"CampaignTestBattle", [](engine::Node& scene) { scene.AddChild("B").Add<MissionProgress>(); }});
    Scenes::Register({"CampaignTestMap", [](engine::Node& scene) { scene.AddChild("Empty"); }});
    MissionNode& harbour = Spot("Harbour", {}, Statuses::Opened, "3");
    MissionProgressController::CreateMissioninfoContainer(harbour);
    Scenes::Load("CampaignTestBattle");
    game->Step(2);
    ASSERT_TRUE(Scenes::FindByName("MissionInoContainer"));
    EXPECT_EQ(Scenes::Find<MissionProgress>()->Info()->MissionName, "Harbour");
    // Left by the exit button: back on the map the carrier is not kept.
    Scenes::Load("CampaignTestMap");
    game->Step(2);
    EXPECT_FALSE(Scenes::FindByName("MissionInoContainer"));
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

// An upgrade makes a new node, so id, name, status, pause, links and rewards have to be carried
// over. Saves find a mission by name and id, so a changed id would lose its progress.
TEST_F(MapTest, AnUpgradedMapBuildingKeepsItsPlaceItsStatusAndItsRewards)
{
    content::LoadCampaignAssets();
    auto& controller = Make<MapBuildingsController>();
    MissionNode& before = Spot("Before", {}, Statuses::Closed, "0");
    engine::Node& slotNode = Scenes::CreateNode("Slot");
    auto& slot = slotNode.Add<BuildingSlot>();
    slot.Name = "MapSlot2";
    engine::Node& old = content::MapBuildingLevel(static_cast<int>(BuildingTypes::GoldMine), 1).Instantiate(slotNode);
    MissionNode& mine = *old.Get<MissionNode>();
    mine.SetId("2");
    mine.Name = "Gold Mine";
    mine.Status = Statuses::Passed;
    mine.IsUnconquirable = true;
    old.Add<ResourceReward>().SetConditionsPassed(true);
    MissionNode& after = Spot("After", {}, Statuses::Closed, "3");
    before.AddChild(mine);
    mine.AddParent(before);
    mine.AddChild(after);
    // The switch is given the building and not its slot, so the building has to know the slot
    // beforehand.
    old.Get<BuildingBase>()->_buildingSlot = slot;
    game->Step(2);

    controller.SwitchOldBuildingToNewOne(*old.Get<BuildingBase>(),
                                         content::MapBuildingLevel(static_cast<int>(BuildingTypes::GoldMine), 2));
    game->Step(2);
    Ref<MissionNode> upgraded = slot.Building()->node.Get<MissionNode>();
    ASSERT_TRUE(upgraded);
    // The old node may be gone, so just its address is compared.
    EXPECT_NE(upgraded.Get(), &mine);
    EXPECT_EQ(upgraded->GetId(), "2");
    EXPECT_EQ(upgraded->Name, "Gold Mine");
    EXPECT_EQ(upgraded->Status, Statuses::Passed);
    EXPECT_TRUE(upgraded->IsUnconquirable);
    EXPECT_THAT(before.GetChildren(), ElementsAre(Ref<MapNode>(upgraded)));
    EXPECT_THAT(upgraded->GetChildren(), ElementsAre(Ref<MapNode>(after)));
    EXPECT_EQ(upgraded->node.Get<MineBase>()->ResourceProducer().Status, TimeBasedResourceProducer::Statuses::Mining);
    // The reward was put on the old building by hand, with its condition passed, so both have to
    // come across.
    ASSERT_EQ(upgraded->Rewards().size(), 1u);
    EXPECT_TRUE(upgraded->Rewards()[0]->IsReadyToObtain());
}

} // namespace
} // namespace larkwing
