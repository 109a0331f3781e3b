/*
 * Checks the endless ground: how a stream chains, chooses and recycles its parts, and what each
 * part puts on itself. StreamTest fills a pool with part templates and lets PartMover lay them
 * from a first socket. PartContentsTest makes single parts by hand and reads back the enemies and
 * pickups they spawned. In both, a part or stream does its work during the game step after it is
 * made, so difficulty, pool and registry have to be ready before that step. The two meet in
 * SectionsForLife, a count kept by the stream that decides when a part may offer an extra life.
 */
#include "raid/world/world_fixture.h"

#include "raid/world/enemy_generator.h"
#include "raid/world/terrain/part_mover.h"

namespace larkwing {
namespace {

// In and Out name the joints at the two ends; a part may follow another when its In is the other's
// Out. Min and Max bound the difficulty it is meant for, and Length is its extent along z.
struct PartShape {
    std::string In, Out;
    float Min = 0, Max = 55, Length = 600;
};

/// A pool of parts and the stream over them.
class StreamTest : public WorldTest {
protected:
    const Template& Part(std::string name, PartShape shape)
    {
        // The templates are held by pointer so that the references handed out stay valid when the
        // vector grows. The shape is captured by value because the builder outlives this call.
        const Template& made = *templates.emplace_back(std::make_unique<Template>(name, [shape](Node& root) {
            TerrainData& data = root.Add<TerrainData>();
            data.InType = shape.In;
            data.OutType = shape.Out;
            data.MinDifficulty = shape.Min;
            data.MaxDifficulty = shape.Max;
            data.PartLength = shape.Length;
            // The next part is joined here, so the socket has to agree with PartLength.
            data.NextTerrainSocket = root.AddChild("Next").At({0, 0, shape.Length});
            data.EnemySpawnCount = 0;
        }));
        pool.AddToPool(made, 8);
        return made;
    }

    // Makes a stream whose first part starts at z = -100 and steps once, so CurrentParts is
    // already filled on return. The catalogue is grouped by the joint a part begins with.
    PartMover& Stream(std::vector<PartData> catalogue, TemplateRef base, int count = 3)
    {
        PartMover& made = MakeWith<PartMover>([&](PartMover& stream) {
            stream.Parts = std::move(catalogue);
            stream.BasePart = base;
            stream.PartsCount = count;
            stream.FirstSocket = Scenes::CreateNode("First").At({0, 0, -100});
        });
        game->Step(1);
        return made;
    }

    // Cuts names to four letters, because a pooled node's name only begins with that of its
    // template.
    std::vector<std::string> Names(const PartMover& stream)
    {
        std::vector<std::string> names;
        for (const Ref<Node>& part : stream.CurrentParts)
            names.push_back(part->Name.substr(0, 4));
        return names;
    }

    PoolManager& pool = Make<PoolManager>();
    std::vector<std::unique_ptr<Template>> templates;
};

TEST_F(StreamTest, ChainsPartsFromTheFirstSocketJointToJoint)
{
    const Template& base = Part("Base", {"", "sea"});
    // 400 long, unlike the base's 600, so a stream that used one fixed length would miss the third
    // position.
    const Template& sea = Part("Seas", {"sea", "sea", 0, 55, 400});
    const PartMover& stream = Stream({{"sea", {{sea, 1}}}}, base);
    ASSERT_EQ(stream.CurrentParts.size(), 3u);
    EXPECT_THAT(Names(stream), ElementsAre("Base", "Seas", "Seas"));
    EXPECT_THAT(stream.CurrentParts[0]->Position(), IsAt({0, 0, -100}));
    // -100 + 600 = 500, and the next one starts at 500 + 400 = 900.
    EXPECT_THAT(stream.CurrentParts[1]->Position(), IsAt({0, 0, 500}));
    EXPECT_THAT(stream.CurrentParts[2]->Position(), IsAt({0, 0, 900}));
    // The lengths of the parts laid: 600 + 400 + 400.
    EXPECT_EQ(stream.CurrentGeneratedDistance, 1400);
    // The count goes down by one for each part laid.
    EXPECT_EQ(stream.SectionsForLife, -3);
    EXPECT_THAT(world.TerrainNames, HasSubstr("TERRAINS:\nBase"));
}

TEST_F(StreamTest, ChoosesByWeightWithinTheDifficultyElseTheGroupsLast)
{
    const Template& often = Part("Often", {"sea", "sea"});
    const Template& seldom = Part("Seldom", {"sea", "sea"});
    const Template& hard = Part("Hard", {"sea", "sea", 3, 10});
    const Template& never = Part("Never", {"sea", "sea"});
    // A count of 1 keeps the stream itself small; the choice is tested by calling SelectRandomPart
    // directly.
    PartMover& stream = Stream({{"sea", {{often, 3}, {hard, 5}, {seldom, 1}}}, {"rock", {{never, 0}}}}, often, 1);
    int first = 0;
    for (int i = 0; i < 4000; ++i)
        first += stream.SelectRandomPart("sea") == TemplateRef(often);
    // Hard needs a difficulty of 3 and is out, so the odds are 3 / (3 + 1) = 0.75. If its weight
    // of 5 still counted they would be 3 / 9. The tolerance is more than four standard deviations
    // over 4000 draws.
    EXPECT_NEAR(first / 4000.0, 0.75, 0.03);

    // Past the upper ends of 55 and 10, so no part of the group fits and its last entry is taken.
    world.Difficulty = 60;
    EXPECT_EQ(stream.SelectRandomPart("sea"), TemplateRef(seldom)) << "out of every window";
    EXPECT_EQ(stream.SelectRandomPart("rock"), TemplateRef(never)) << "a weight of 0 wins only when all are 0";
    // No group has this name, and the result is an empty template that callers have to check for.
    EXPECT_FALSE(stream.SelectRandomPart("cliff"));
}

TEST_F(StreamTest, RecyclesTheNearestPartOnceItIsPastTheLine)
{
    const Template& sea = Part("Seas", {"sea", "sea"});
    PartMover& stream = Stream({{"sea", {{sea, 1}}}}, sea);
    const Ref<Node> nearest = stream.CurrentParts[0];
    // Exactly on the line the part stays; a hundredth further and it goes.
    nearest->SetPosition({0, 0, -120});
    game->Step(1);
    EXPECT_EQ(stream.CurrentParts[0], nearest);

    nearest->SetPosition({0, 0, -120.01f});
    game->Step(1);
    EXPECT_FALSE(nearest->IsActive());
    // The part that leaves is replaced in the same step, so the stream keeps its length.
    ASSERT_EQ(stream.CurrentParts.size(), 3u);
    // The new part joins the end of the last one, not the place of the one that left.
    EXPECT_THAT(stream.CurrentParts[2]->Position(), IsAt(stream.CurrentParts[1]->Position() + Vec3(0, 0, 600)));
    EXPECT_EQ(stream.SectionsForLife, -4);

    raid.Speed = 50;
    const float z = stream.CurrentParts[0]->Position().z;
    game->Step(10);
    // 50 units a second over ten steps of 0.02 seconds makes 10 units, towards the plane.
    EXPECT_NEAR(stream.CurrentParts[0]->Position().z, z - 10, 0.01f) << "the ground comes on at the raid's speed";
}

TEST_F(StreamTest, MarksTheBestDistanceOnceARunAndAgainAfterARestart)
{
    DataManager& data = Balance({});
    // The best distance is kept per mission, so the mission holding the statistic below has to be
    // the selected one.
    data.saveData.SelectedMissionName = data.balanceData->Missions.at(0).MissionSystemName;
    data.saveData.LevelsStatistic.resize(1);
    data.saveData.LevelsStatistic[0].BestDistance = 1000;
    const Template mark("Mark", [](Node& root) { root.Add<SpawnableObject>(); });
    // Two, because the restart lays a second mark while the first is still out.
    pool.AddToPool(mark, 2);
    const Template& sea = Part("Seas", {"sea", "sea"});
    PartMover& stream = MakeWith<PartMover>([&](PartMover& made) {
        made.Parts = {{"sea", {{sea, 1}}}};
        made.BasePart = sea;
        made.TopDistanceMark = mark;
        made.FirstSocket = Scenes::CreateNode("First").At({0, 0, -100});
    });
    game->Step(1);
    const auto marks = [] {
        int shown = 0;
        for (const Ref<SpawnableObject>& object : Scenes::FindAll<SpawnableObject>())
            shown += object->node.Name.starts_with("Mark");
        return shown;
    };
    EXPECT_EQ(marks(), 1);
    const Ref<SpawnableObject> placed = Scenes::Find<SpawnableObject>();
    // The first part covers the distances 0 to 600. The best of 1000 therefore lies 400 into the
    // second part, which starts at z = 500.
    EXPECT_THAT(placed->node.Position(), IsAt({0, 6, 500 + 400}));

    stream.Reinit();
    EXPECT_EQ(marks(), 2);
    // The count starts over at zero, although parts have just been laid again.
    EXPECT_EQ(stream.SectionsForLife, 0);
    EXPECT_THAT(stream.CurrentParts[0]->Position(), IsAt({0, 0, -100}));
}

// What a part holds

class PartContentsTest : public WorldTest {
protected:
    PartContentsTest()
    {
        pool.AddToPool(soldier, 6);
        pool.AddToPool(sailor, 6);
        pool.AddToPool(barrel, 6);
        // Sailor also carries a height of 3 and a start distance of 250, which the set-up test
        // looks for; Soldier has neither.
        registry.Enemies = {{"All", {{"Soldier", soldier}, {"Sailor", sailor, 3, 250}}}};
    }

    /// A part at the origin with these slots; each slot's spawn socket is at x = its index × 10.
    TerrainData& Part(std::vector<std::vector<EnemyType>> slots, const std::function<void(TerrainData&)>& more)
    {
        return MakeWith<TerrainData>([&](TerrainData& data) {
            for (size_t i = 0; i < slots.size(); ++i) {
                ClassEnemyData slot;
                slot.Name = "Slot" + ToText(i);
                slot.SpawnSocket = data.node.AddChild(slot.Name).At({10.f * i, 0, 100});
                slot.Types = slots[i];
                data.EnemyDatas.push_back(slot);
            }
            // Comes after the slots are filled, so a test can still change them.
            more(data);
        });
    }

    std::vector<Ref<EnemyController>> Spawned()
    {
        std::vector<Ref<EnemyController>> found = Scenes::FindAll<EnemyController>();
        return found;
    }

    // Counts the barrels in play. Those waiting in the pool are not found, so the number starts at
    // zero.
    int Barrels()
    {
        int count = 0;
        for (const Ref<SpawnableObject>& object : Scenes::FindAll<SpawnableObject>())
            count += object->node.Name.starts_with("Barrel");
        return count;
    }

    // Gives an enemy the one weapon entry that the tests of this fixture build it with.
    static void Soldierly(EnemyController& enemy) { enemy.Model.WeapInfos.resize(1); }

    PoolManager& pool = Make<PoolManager>();
    EnemyGenerator& registry = Make<EnemyGenerator>();
    const Template soldier{"Soldier", [](Node& root) { Soldierly(root.Add<EnemyController>()); }};
    const Template sailor{"Sailor", [](Node& root) { Soldierly(root.Add<EnemyController>()); }};
    const Template barrel{"Barrel", [](Node& root) { root.Add<SpawnableObject>(); }};
    // A single window covering difficulties 0 to 55 that offers just soldiers.
    const std::vector<EnemyType> anywhere{{0, 55, {"Soldier"}}};
};

TEST_F(PartContentsTest, SpawnsAsManyAsTheDifficultyAsksEachInASlotOfItsOwn)
{
    // 2.7 is cut to 2, one fewer than the slots on offer. The slots stand at different x, so two
    // different positions prove two different slots.
    Part({anywhere, anywhere, anywhere},
         [](TerrainData& data) { data.EnemyCountByDifficulty = Curve::Constant(2.7f); });
    game->Step(1);
    const auto enemies = Spawned();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_NE(enemies[0]->node.Position().x, enemies[1]->node.Position().x);
    EXPECT_EQ(Logged("Generated enmies. Need:2 Found:3 Spawned:2"), 1);
}

TEST_F(PartContentsTest, ASlotUsesItsWindowWithTheHighestMinimumThatHoldsTheDifficulty)
{
    const std::vector<EnemyType> windows{{0, 55, {"Soldier"}}, {1.5f, 55, {"Sailor"}}};
    // At 1 the second window, from 1.5, is still closed. At 2 both windows hold the difficulty and
    // the one with the higher minimum wins.
    for (const auto& [difficulty, expected] : {std::pair{1.f, "Soldier"}, {2.f, "Sailor"}}) {
        world.Difficulty = difficulty;
        TerrainData& part = Part({windows}, [](TerrainData& data) {
            // Asks for 3 at these difficulties, but the part has one slot and so spawns one enemy.
            data.EnemyCountByDifficulty = Curve::Linear({{0, 1}, {1, 3}});
        });
        game->Step(1);
        ASSERT_EQ(Spawned().size(), 1u);
        EXPECT_TRUE(Spawned()[0]->node.Name.starts_with(expected)) << difficulty;
        // Enemies do not go with the part that spawned them, so they are put back before the next
        // round counts.
        for (const Ref<EnemyController>& enemy : Spawned())
            enemy->Despawn();
        part.node.DestroyNow();
    }

    // At 3 the curve would give 4, and there are four slots. Getting 3 shows that the curve is
    // read at 1.
    world.Difficulty = 3;
    Part({anywhere, anywhere, anywhere, anywhere}, [](TerrainData& data) {
        data.EnemyCountByDifficulty = Curve::Linear({{0, 1}, {1, 3}, {3, 4}});
    });
    game->Step(1);
    EXPECT_EQ(Spawned().size(), 3u) << "the count is read at a difficulty of at most 1";
}

TEST_F(PartContentsTest, AKindWhoseRowIsOutGivesWayToAnotherOfItsWindowOrLeavesTheSlotEmpty)
{
    const Template captain{"Captain", [](Node& root) { Soldierly(root.Add<EnemyController>()); }};
    pool.AddToPool(captain, 1);
    registry.Enemies = {{"All", {{"Soldier", soldier}, {"Captain", captain}}}};
    const std::vector<EnemyType> captains{{0, 55, {"Captain"}}}, either{{0, 55, {"Captain", "Soldier"}}};
    // Three slots are to be filled with one captain in the pool. Whatever order they are taken in,
    // one slot gets him, a slot that knows only captains stays empty after that, and the mixed
    // slot can fall back on a soldier.
    Part({captains, captains, either}, [](TerrainData& data) { data.EnemyCountByDifficulty = Curve::Constant(3); });
    game->Step(1);
    int led = 0;
    for (const Ref<EnemyController>& enemy : Spawned())
        led += enemy->node.Name.starts_with("Captain");
    EXPECT_EQ(led, 1);
    // The part has to check what is left before it spawns; asking and failing would show up here.
    EXPECT_TRUE(pool.Refused.empty()) << "the pool is not asked for what it has not got";
}

TEST_F(PartContentsTest, SetsUpEachEnemyFromItsSlotAndItsRegistryEntry)
{
    world.Difficulty = 5;
    TerrainData& part = Part({{{0, 55, {"Sailor"}}}}, [](TerrainData& data) {
        data.EnemyCountByDifficulty = Curve::Constant(1);
        ClassEnemyData& slot = data.EnemyDatas[0];
        Node& route = data.node.AddChild("Route");
        // The enemy's SocketName comes from the node above these sockets, Route.
        slot.MoveSockets = {route.AddChild("A").At({0, 0, 90}), route.AddChild("B").At({0, 0, 80})};
        slot.MoveSpeed = 9;
        slot.MoveAIName = "patrol";
        // Shorter than the 250 of the registry entry, so the checks below can tell which of the
        // two was used.
        slot.DistanceToStart = 200;
    });
    game->Step(1);
    ASSERT_EQ(Spawned().size(), 1u);
    const EnemyController& enemy = *Spawned()[0];
    EXPECT_EQ(enemy.SocketName, "Route");
    EXPECT_EQ(enemy.Model.DistanceToActivateMoving, 250) << "the registry's distance wins";
    EXPECT_EQ(enemy.Model.DistanceToActivateAttack, 250);
    EXPECT_EQ(enemy.node.Position().y, 3);
    // The route is lifted to the same height as the enemy, so a patrol does not pull it back down.
    EXPECT_EQ(part.EnemyDatas[0].MoveSockets[1]->Position().y, 3);
    EXPECT_EQ(enemy.Model.MaxSpeed, 9);
    EXPECT_THAT(enemy.AILogicMoveNames, ElementsAre("patrol"));
}

TEST_F(PartContentsTest, PickupsComeByChanceAndAmmunitionOnlyToAPlaneThatCanUseIt)
{
    const auto part = [&](bool heavy) {
        // Set before the part is made, since the part looks at the plane's weapons when it fills
        // itself.
        world.HeavyWeapons = heavy;
        return &Part({anywhere}, [&](TerrainData& data) {
            data.EnemySpawnCount = 0;
            data.FuelStanceTemplates = {barrel};
            data.FuelStanceSocket = {data.node.AddChild("Fuel")};
            // A chance of 1 always comes up, which leaves the weapons as the one thing that can
            // hold a pickup back.
            data.FuelStanceChance = 1;
            data.AmmoStanceTemplates = {barrel};
            data.AmmoStanceSockets = {data.node.AddChild("Ammo")};
            data.AmmoStanceChance = 1;
        });
    };
    part(false);
    game->Step(1);
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_EQ(Barrels(), 1) << "fuel only: the plane has nothing to load";
    part(true);
    game->Step(1);
    // The first part's barrel is still there, so fuel and ammunition from the second make 1 + 2 =
    // 3.
    EXPECT_EQ(Barrels(), 3);
}

TEST_F(PartContentsTest, AfterAnExtraLifeTheNextPartsOfTheStreamHaveNone)
{
    PartMover& stream = Make<PartMover>();
    int lives = 0;
    for (int part = 0; part < 11; ++part) {
        // Stands in for the stream laying a part, as this stream has no catalogue of its own.
        --stream.SectionsForLife;
        TerrainData& made = Part({}, [&](TerrainData& data) {
            data.LifeTemplate = barrel;
            data.LifeStanceSockets = {data.node.AddChild("Life")};
            // Well above certainty, so when no life appears it is the stream's count that forbids
            // it.
            data.LifeChance = Curve::Constant(2);
        });
        // Barrels from earlier parts stay in the scene, so the difference is what counts.
        const int before = Barrels();
        game->Step(1);
        lives += Barrels() - before;
        EXPECT_EQ(Barrels() - before, part % 5 == 0 ? 1 : 0) << part;
        made.node.DestroyNow();
    }
    // Parts 0, 5 and 10 give a life, with four parts without one between them.
    EXPECT_EQ(lives, 3);
}

TEST_F(PartContentsTest, BoostersAreDrawnByWeight)
{
    const Template rare("Rare", [](Node& root) { root.Add<SpawnableObject>(); });
    const Template common("Common", [](Node& root) { root.Add<SpawnableObject>(); });
    // One of each is enough, because the loop below returns the booster after every round.
    pool.AddToPool(rare, 1);
    pool.AddToPool(common, 1);
    int rares = 0;
    for (int i = 0; i < 400; ++i) {
        TerrainData& part = Part({}, [&](TerrainData& data) {
            data.Boosters = {{rare, 1}, {common, 3}};
            data.BoosterItemSockets = {data.node.AddChild("Booster")};
            data.BoosterChance = Curve::Constant(1);
        });
        game->Step(1);
        for (const Ref<SpawnableObject>& object : Scenes::FindAll<SpawnableObject>()) {
            rares += object->node.Name.starts_with("Rare");
            // Without this the pool would run dry after the first round and the later draws would
            // no longer follow the weights.
            if (object->node.Name.starts_with("Rare") || object->node.Name.starts_with("Common"))
                pool.Despawn(object->node);
        }
        part.node.DestroyNow();
    }
    // 1 / (1 + 3) = 0.25, so about 100 of the 400 draws are rare. The tolerance is a little over
    // three standard deviations.
    EXPECT_NEAR(rares / 400.0, 0.25, 0.07);
}

} // namespace
} // namespace larkwing
