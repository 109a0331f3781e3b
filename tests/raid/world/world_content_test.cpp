/*
 * Runs the shipped enemy registry and terrain catalogue through the engine and checks that they
 * fit together. The combat tests fill a pool manager with AddEnemyPools, spawn a template, call
 * Init and step the game before they look at the result; Init has to come before the stepping.
 * Those that need the shipped balance first run the clock until the data manager has parsed its
 * saves. The catalogue tests walk part groups, slots and difficulty windows, on prototypes or on
 * spawned parts. The fixture supplies the plane and the world that counts sightings.
 */
#include "raid/world/world_fixture.h"

#include "content/models/terrain.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "content/raid/world/enemies.h"
#include "content/raid/world/terrain_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/ai_firing.h"
#include "raid/world/enemy_part.h"
#include "raid/world/searchlight.h"
#include "raid/world/terrain/part_mover.h"

namespace larkwing {
namespace {

using WorldContentTest = WorldTest;

TEST_F(WorldContentTest, EveryEnemyMatchesItsRecordAndCanBeHitWhereItsKindIsHit)
{
    // The shipped balance.
    DataManager& data = Make<DataManager>();
    // Records are looked up by name below, so the clock has to run until parsing is done.
    game->StepUntil([&] { return data.ParsedSaves; });
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    for (const auto& group : content::world::Registry()) {
        for (const auto& entry : group.EnemyDatas) {
            SCOPED_TRACE(entry.EnemyType);
            const Ref<Node> spawned = pool.Spawn(entry.Template, {0, stage::FlightLevel, 400});
            ASSERT_TRUE(spawned);
            EnemyController& enemy = *spawned->Get<EnemyController>();
            const auto record = data.GetEnemyData(enemy.EnemyName);
            ASSERT_TRUE(record);
            // The two lists must pair up one to one: a template with two weapons needs a record
            // with two rates of fire.
            EXPECT_EQ(record->WeaponsRateOfFire.size(), enemy.Model.WeapInfos.size());
            // Health, layers and items are read after Init, so they are the values the enemy would
            // fight with.
            enemy.Init();
            EXPECT_EQ(enemy.Model.MaxHP, record->Characteristics.Hp);
            EXPECT_GT(enemy.Model.DistanceToActivateAttack, 0) << "else it would never come under control";

            const bool flies = group.GroupName == "Air";
            // A set, so ten colliders on one layer count once, while a single collider on a stray
            // layer still fails the comparison.
            std::set<int> layers;
            for (const Ref<Collider>& collider : enemy.ColliderParent->GetAllInChildren<Collider>())
                layers.insert(collider->node.Layer);
            // Ground and sea kinds must have colliders on both layers; having just one of the two
            // fails as much as having a third.
            const std::set<int> expected =
                flies ? std::set<int>{stage::layer::Aircraft} : std::set<int>{stage::layer::Target, stage::layer::Hull};
            EXPECT_EQ(layers, expected);
            EXPECT_FALSE(enemy.AllItems.empty()) << "each leaves something for the plane";
            // A name may be an alias of another's template, whose pool holds one.
            enemy.Despawn();
        }
    }
}

TEST_F(WorldContentTest, TheCatalogueJoinsUpAndFillsItsParts)
{
    PoolManager& pool = Make<PoolManager>();
    // The generator gets the registry before the mover runs, because the last check counts enemies
    // that arrive with the parts.
    Make<EnemyGenerator>().Enemies = content::world::Registry();
    content::world::AddEnemyPools(pool);
    content::world::AddTerrainPools(pool);
    const std::vector<PartData> catalogue = content::world::TerrainCatalogue();
    // Gathered in full before the parts are checked, since a part may lead to a group that stands
    // later in the catalogue.
    std::set<std::string> entries;
    for (const PartData& group : catalogue)
        entries.insert(group.InType);
    for (const PartData& group : catalogue) {
        for (const TerrainParams& entry : group.Parts) {
            // Read from the prototype, so no instance has to be borrowed from the pool.
            const TerrainData& part = *entry.Part->Prototype().Get<TerrainData>();
            EXPECT_EQ(part.InType, group.InType) << entry.Part->Name();
            EXPECT_TRUE(entries.contains(part.OutType)) << entry.Part->Name() << " leads nowhere";
            EXPECT_FALSE(part.EnemyDatas.empty()) << entry.Part->Name();
        }
    }

    // Set before the mover is made, so that its first choices already see this coefficient.
    world.Difficulty = 1;
    PartMover& stream = MakeWith<PartMover>([&](PartMover& made) {
        made.Parts = catalogue;
        made.BasePart = content::world::StartingSea();
        made.PartsCount = 5;
        made.FirstSocket = Scenes::CreateNode("First");
    });
    game->Step(2);
    EXPECT_EQ(stream.CurrentParts.size(), 5u);
    // At least 8 enemies: two for each of four parts, with one of the five parts left out of the
    // reckoning.
    EXPECT_GE(Scenes::FindAll<EnemyController>().size(), 4u * 2);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

// Each enemy is placed at z 120 and turned by 180 degrees to face the plane at z -60, then given
// three seconds to start shooting.
TEST_F(WorldContentTest, EachEnemyOpensFireOnThePlaneAhead)
{
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    for (const auto& group : content::world::Registry()) {
        for (const auto& entry : group.EnemyDatas) {
            SCOPED_TRACE(entry.EnemyType);
            const float height = group.GroupName == "Air" ? stage::FlightLevel : stage::SeaLevel;
            const Ref<Node> spawned = pool.Spawn(entry.Template, {0, height, 120}, Euler(0, 180, 0));
            EnemyController& enemy = *spawned->Get<EnemyController>();
            // No ground is laid in this scene, so the height chosen at the spawn has to stand. The
            // flag is cleared before Init.
            enemy.KeepsToGround = false;
            enemy.Init();
            game->StepSeconds(3);
            ASSERT_FALSE(enemy.AILogicAttack.empty());
            // One firing behaviour is enough. Each is tried as the first type and then as the
            // second; one that is neither gives a null cast and counts as not firing.
            const bool firing = std::ranges::any_of(enemy.AILogicAttack, [](const std::shared_ptr<IAI>& attack) {
                if (const auto* turret = dynamic_cast<const AIShootAuto*>(attack.get()))
                    return turret->currentlyFiring;
                const auto* sweep = dynamic_cast<const AIWaveOfFire*>(attack.get());
                return sweep && sweep->currentlyFiring;
            });
            EXPECT_TRUE(firing);
            // The behaviour's own flag is not enough: the order must also have reached the first
            // primary weapon.
            EXPECT_TRUE(enemy.Weapons->PrimaryWeapons.front()->fireStarted);
            enemy.Despawn();
        }
    }
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(WorldContentTest, AKilledTanksTurretIsBlownOffItsRingAndIsBackWhenTheTankIsLentAgain)
{
    DataManager& data = Make<DataManager>();
    game->StepUntil([&] { return data.ParsedSaves; });
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    EnemyController& tank = *pool.Spawn(content::world::Tank(), {20, stage::SeaLevel + 2, 150})->Get<EnemyController>();
    tank.Init();
    const Ref<Node> turret = tank.Model.WeapInfos.front().HorizontalRotater;
    ASSERT_TRUE(turret);
    // Taken after Init and before the hit, and in local space, so the tank's own travel does not
    // count as movement of the turret.
    const Vec3 home = turret->LocalPosition();

    // One shot has to kill outright; the second that follows gives the turret time to leave its
    // place and come to rest.
    ASSERT_TRUE(tank.OnHit(Shot(100000), true));
    game->StepSeconds(1);
    EXPECT_TRUE(tank.death);
    EXPECT_GT(Distance(turret->LocalPosition(), home), 0.3f);
    // The absolute value lets the turret lean to either side.
    EXPECT_GT(std::abs(SignedDegrees(turret->LocalEulerAngles().z)), 10) << "it lies askew";

    // Switching the node off and on stands for a return to the pool and a new loan. It keeps the
    // same object, so the references to the tank and its turret stay good, which another Spawn
    // would not promise.
    tank.node.SetActive(false);
    tank.node.SetActive(true);
    tank.Init();
    game->Step();
    EXPECT_THAT(turret->LocalPosition(), IsAt(home));
    EXPECT_NEAR(SignedDegrees(turret->LocalEulerAngles().z), 0, 0.01f);
}

TEST_F(WorldContentTest, TheFortressHullOpensOnlyOnceEveryPartIsShotAway)
{
    DataManager& data = Make<DataManager>();
    game->StepUntil([&] { return data.ParsedSaves; });
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    EnemyController& castle = *pool.Spawn(content::world::AirCastle(), {0, stage::FlightLevel, 150}, Euler(0, 180, 0))
                                   ->Get<EnemyController>();
    castle.Init();
    ASSERT_EQ(castle.Parts.size(), 8u);
    // Read after Init, as the starting point for the sum at the end.
    const int full = castle.Model.CurrentHP;
    // The hull must still be closed before every shot, the eighth included, and may open only
    // after the loop.
    for (const Ref<EnemyPart>& part : castle.Parts) {
        EXPECT_FALSE(castle.ColliderParent->IsActiveSelf());
        EXPECT_TRUE(part->OnHit(Shot(1000), false));
    }
    EXPECT_TRUE(castle.ColliderParent->IsActiveSelf());
    // A shot carries 1000, yet the castle loses just 200 for each part, 8 * 200 = 1600 in all. The
    // excess on a part is not passed on to the castle.
    EXPECT_EQ(castle.Model.CurrentHP, full - 8 * 200);
    EXPECT_FALSE(castle.death);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(WorldContentTest, APlaneInTheSearchlightsBeamIsSeen)
{
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    EnemyController& post = *pool.Spawn(content::world::Searchlight(), {-34, stage::SeaLevel + 2, 40}, Euler(0, 180, 0))
                                 ->Get<EnemyController>();
    post.KeepsToGround = false;
    post.Init();
    game->Step(2);
    const RayController& light = *post.node.Get<RayController>();
    // The plane gets the player's tag and layer and a collider of radius 2 here, so that the beam
    // has something to find.
    Plane().Tag = "Player";
    Plane().Layer = stage::layer::Player;
    Plane().With<SphereCollider>(2.f);
    // Placed from the ray's own position and direction, 30 units along it, so the test does not
    // depend on where the light happens to point.
    Plane().SetPosition(light.ray->Position() + light.ray->Forward() * 30.f);
    game->Step(3);
    EXPECT_GE(world.Sightings, 1);

    Plane().SetPosition(light.ray->Position() - light.ray->Forward() * 30.f);
    // Two steps pass before the count is taken, so a sighting still under way from the earlier
    // place is not held against the new one.
    game->Step(2);
    const int seen = world.Sightings;
    game->Step(3);
    EXPECT_EQ(world.Sightings, seen) << "out of the beam it is not seen";
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(WorldContentTest, ThePlayersGunsHitWhatFliesAndWhatFloats)
{
    DataManager& data = Make<DataManager>();
    game->StepUntil([&] { return data.ParsedSaves; });
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    Plane().Tag = "Player";
    struct Case {
        const Template& Enemy;
        float Height, Side;
    };
    // One target in the air, one on the water and one on land, the last set off to the side at x
    // -34.
    const Case cases[] = {
        {content::world::Balloon(), stage::FlightLevel, 0},
        {content::world::Gunboat(), stage::SeaLevel, 0},
        {content::world::Tank(), stage::SeaLevel + 2, -34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Enemy.Name());
        EnemyController& enemy = *pool.Spawn(c.Enemy, {c.Side, c.Height, 30}, Euler(0, 180, 0))->Get<EnemyController>();
        enemy.KeepsToGround = false;
        enemy.Init();
        game->Step(2);
        // Asserted first, so that an undamaged enemy below cannot be put down to one that was not
        // yet enabled.
        ASSERT_TRUE(enemy.GetIsEnabled());
        // The gun sits at the plane's height and depth, 90 units short of the target. For the tank
        // it moves to x -26, which is 8 units nearer the middle than the tank itself.
        Node& gun =
            content::weapons::LightGun().Instantiate(Scenes::CreateNode("Wing").At({c.Side == 0 ? 0 : -26, 6, -60}));
        WeaponModule& module = *gun.Get<WeaponModule>();
        // The owner is set before firing starts, so that the first shot already counts as the
        // player's.
        module.player = Plane();
        module.PlayerOwner = true;
        module.StartFiring(true);
        game->StepSeconds(1);
        EXPECT_LT(enemy.Model.CurrentHP, enemy.Model.MaxHP);
        module.fireStarted = false;
        // Destroying the wing takes the gun with it at once, so it cannot fire into the next case.
        // The gun and module references are dead from here on.
        gun.Parent()->DestroyNow();
        enemy.Despawn();
    }
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

/// The registry's group of a type name: "Air", "Sea" or "Land".
std::string GroupOf(std::string_view type)
{
    // The first match wins, so a type listed in two groups would be reported under the earlier
    // one.
    for (const auto& group : content::world::Registry())
        for (const auto& entry : group.EnemyDatas)
            if (entry.EnemyType == type)
                return group.GroupName;
    return "";
}

TEST_F(WorldContentTest, ShipsKeepToWaterGroundKindsToLandAndTrainsToTheRails)
{
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    content::world::AddTerrainPools(pool);
    // Casts from y 60 straight down for 200 units against terrain alone, so enemies on other
    // layers do not count as ground. The result is relative to the sea: a hit 2 units above sea
    // level gives 2, and no hit gives no value.
    const auto groundAt = [](Vec3 at) -> std::optional<float> {
        const auto hit =
            Physics::Raycast({Vec3(at.x, 60, at.z), -Axis::Up}, 200, LayerMask::Of({stage::layer::Terrain}));
        return hit ? std::optional(hit->Point.y - stage::SeaLevel) : std::nullopt;
    };
    std::set<std::string> brought;
    int ships = 0, land = 0, rails = 0;
    for (const PartData& group : content::world::TerrainCatalogue()) {
        for (const TerrainParams& entry : group.Parts) {
            SCOPED_TRACE(entry.Part->Name());
            const Ref<Node> part = pool.Spawn(entry.Part, {0, 0, 0});
            ASSERT_TRUE(part);
            // The rays below need the part's colliders in place, so one step runs first.
            game->Step();
            for (const ClassEnemyData& slot : part->Get<TerrainData>()->EnemyDatas) {
                SCOPED_TRACE(slot.Name);
                // Collects the groups over all of the slot's difficulty windows, because its
                // sockets stay the same whichever window is in force.
                std::set<std::string> groups;
                for (const EnemyType& window : slot.Types)
                    for (const std::string& type : window.AvailableTypes) {
                        brought.insert(type);
                        groups.insert(GroupOf(type));
                    }
                // This also stops on a slot with no types, so the reads of the first group and the
                // last window below are sound.
                ASSERT_EQ(groups.size(), 1u) << "a slot serves one kind of ground";
                // The move sockets are tested along with the spawn point, since an enemy may be
                // sent to any of them.
                std::vector<Vec3> points{slot.SpawnSocket->Position()};
                for (const Ref<Node>& point : slot.MoveSockets)
                    points.push_back(point->Position());
                for (const Vec3& at : points) {
                    const std::optional<float> ground = groundAt(at);
                    if (*groups.begin() == "Sea") {
                        // Open water means no terrain at all or a bed more than 3 units down: a
                        // bed at -2 fails, one at -4 passes.
                        EXPECT_TRUE(!ground || *ground < -3) << "afloat at " << at.x << ", " << at.z;
                        ++ships;
                    } else if (*groups.begin() == "Land") {
                        ASSERT_TRUE(ground) << "on land at " << at.x << ", " << at.z;
                        EXPECT_GT(*ground, 0.5f);
                        EXPECT_NEAR(at.y - stage::SeaLevel, *ground, 1.5f) << "standing on it, not over or under";
                        ++land;
                    }
                }
                // Matches a slot whose last window offers the train and nothing else; each of its
                // points must then lie on the rail line.
                if (slot.Types.back().AvailableTypes == std::vector<std::string>{"ArmouredTrain"}) {
                    for (const Vec3& at : points)
                        EXPECT_NEAR(at.x, models::RailX, 0.01f);
                    ++rails;
                }
            }
            // Every part is spawned at the origin, so this one must be switched off or its ground
            // would answer the next part's rays.
            part->SetActive(false);
        }
    }
    // Guards against passing with nothing checked. Ships and land count points, rails count slots.
    EXPECT_GT(ships, 0);
    EXPECT_GT(land, 0);
    EXPECT_GT(rails, 0);
    // Every kind comes in some window of some part.
    for (const auto& group : content::world::Registry()) {
        for (const auto& entry : group.EnemyDatas) {
            if (entry.EnemyType != "AIR_CASTLE_BOSS") {
                EXPECT_TRUE(brought.contains(entry.EnemyType)) << entry.EnemyType << " never comes";
            }
        }
    }
}

TEST_F(WorldContentTest, TheRaidOpensOnTheMildestKindsAndBringsTheRestAsItHardens)
{
    // Lists the kinds that can come at a given difficulty, from prototypes alone. Parts whose
    // range excludes it are skipped; both ends of a range belong to it.
    const auto kindsAt = [](float difficulty) {
        std::set<std::string> kinds;
        for (const PartData& group : content::world::TerrainCatalogue())
            for (const TerrainParams& entry : group.Parts) {
                const TerrainData& part = *entry.Part->Prototype().Get<TerrainData>();
                if (difficulty < part.MinDifficulty || difficulty > part.MaxDifficulty)
                    continue;
                for (const ClassEnemyData& slot : part.EnemyDatas) {
                    // Among the windows that hold the difficulty, the one that starts highest
                    // wins, and a later one wins a tie. With windows 0 to 3 and 2 to 6, a
                    // difficulty of 2.5 fits both and the second is taken, as 2 >= 0. If none
                    // fits, the slot adds nothing.
                    const EnemyType* best = nullptr;
                    for (const EnemyType& window : slot.Types)
                        if (window.MinDifficultyCoef <= difficulty && difficulty <= window.MaxDifficultyCoef &&
                            (!best || window.MinDifficultyCoef >= best->MinDifficultyCoef))
                            best = &window;
                    if (best)
                        kinds.insert(best->AvailableTypes.begin(), best->AvailableTypes.end());
                }
            }
        return kinds;
    };
    // An exact match: a further kind let in at difficulty 0 fails here, as does the loss of one of
    // these four.
    EXPECT_EQ(kindsAt(0), (std::set<std::string>{"Balloon", "Boat", "FirePoint", "FuelCharger"}));
    const std::set<std::string> later = kindsAt(5);
    for (const char* hard : {"Dreadnought", "AirCastle", "ArmouredTrain", "StormPlane", "Artillery", "Zeppelin"}) {
        EXPECT_FALSE(kindsAt(0).contains(hard)) << hard;
        EXPECT_TRUE(later.contains(hard)) << hard;
    }
}

} // namespace
} // namespace larkwing
