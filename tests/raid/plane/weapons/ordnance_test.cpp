/*
 * Drops bombs, runs torpedoes and lays mines in a small world built for each case, then checks
 * their motion, the damage they do and what they report. Projectiles and their effects come from
 * the shared pool, while the ships, ground and sea around them are plain nodes that the helpers or
 * the tests put on a list. Table tests that build such a world call Clear at the start of each
 * case, which empties that list, the pool, the driver's counters and the log. Distances and speeds
 * are relative to a world that scrolls by at raid.Speed.
 */
#include "projectile_fixture.h"

#include "engine/graphics/water.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/bomb.h"
#include "raid/plane/weapons/mine.h"
#include "raid/plane/weapons/torpedo.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::weaponry {
namespace {

class OrdnanceTest : public ProjectileTest {
protected:
    OrdnanceTest()
    {
        // The templates are members with initialisers, so they already exist when the constructor
        // body pools them.
        pool.AddToPool(bomb, 2);
        pool.AddToPool(torpedo, 1);
        pool.AddToPool(mine, 1);
    }

    /// The player's plane, standing still: only what projectiles read of it.
    PlayerController& Plane(Vec3 at)
    {
        // The node stays hidden until its tag, health and collider are in place, and is switched
        // on last.
        Node& node = Scenes::CreateNode("Plane").At(at).Hidden();
        node.Tag = "Player";
        auto& plane = node.Add<PlayerController>();
        // Disabled, the controller does not run its own updates, so values a test writes, such as
        // LastXDifference, stay as they were set.
        plane.SetEnabled(false);
        plane.model.HpCurrent = plane.model.HpMax = 100;
        node.Add<SphereCollider>(1);
        node.SetActive(true);
        return plane;
    }

    Node& Sea()
    {
        // The box is 1 high and its centre lies half a unit below SeaLevel, so its top face is
        // exactly at SeaLevel.
        Node& sea = Scenes::CreateNode("Sea").At({0, SpawnableObject::SeaLevel - 0.5f, 0});
        // The sea carries the same tag as land; the WaterSurface is what sets it apart in these
        // scenes.
        sea.Tag = "Terrain";
        sea.Add<BoxCollider>(Vec3(400, 1, 400));
        sea.Add<WaterSurface>();
        made.emplace_back(sea);
        return sea;
    }

    EnemyController& Ship(Vec3 at, SaveEnemyType type, bool grounded = true)
    {
        return MakeWith<EnemyController>([&](EnemyController& ship) {
            ship.node.Tag = "Enemy";
            ship.node.SetPosition(at);
            // Ships sit on the water by default; passing false makes an aircraft, which a running
            // torpedo has to ignore.
            ship.Grounded = grounded;
            ship.Model.EnemyType = type;
            ship.Model.MaxHP = ship.Model.CurrentHP = 1000;
            ship.hitSocket = ship.node;
            ship.node.Add<BoxCollider>(Vec3(2, 2, 4));
            made.emplace_back(ship.node);
        });
    }

    /// Takes away what a case of a table made, and what it heard.
    void Clear()
    {
        // A listed node may already be gone, so each reference is tested before it is destroyed.
        for (const Ref<Node>& node : made)
            if (node)
                node->DestroyNow();
        made.clear();
        pool.DespawnAll();
        driver.Forget();
        ForgetLog();
    }

    // Nodes that Clear must remove. Sea and Ship add themselves; a test that makes other bodies
    // has to add them by hand. Plane does not register its node.
    std::vector<Ref<Node>> made;

    /// How many of the effect's instances are out.
    int Shown(const Template& effect) const
    {
        // The pool keeps one entry per template for the instances in use. A template without an
        // entry has none out, hence the 0 at the end.
        for (const SerializedDictionary& inUse : pool.UnawailableObjects)
            if (inUse.Key == TemplateRef(effect))
                return inUse.GetCount();
        return 0;
    }

    const Template bomb{"Bomb", [this](Node& root) {
                            root.Add<SphereCollider>(0.5f);
                            Bomb& drop = root.Add<Bomb>();
                            // The damage a bomb falls back to after a flight with another value.
                            drop.data.BulletDamage = 40;
                            drop.hitFx = {blast};
                        }};
    const Template torpedo{"Torpedo", [this](Node& root) {
                               root.Add<SphereCollider>(0.4f);
                               Torpedo& run = root.Add<Torpedo>();
                               run.data.BulletDamage = 120;
                               run.hitFx = {blast};
                               // A separate list from hitFx, so a test can tell from the effect
                               // whether the torpedo went off while running in water or before.
                               run.hitFxWater = {splash};
                           }};
    const Template mine{"Mine", [](Node& root) {
                            root.Tag = "Enemy";
                            root.Add<SphereCollider>(1);
                            root.Add<Mine>().hitSocket = root;
                        }};
};

TEST_F(OrdnanceTest, ABombKeepsPartOfThePlanesMotionAndFalls)
{
    struct Case {
        bool FromPlane;
        float SideStep;
        float SideSpeed;
    };
    // A bomb with no plane above it has no sideways motion to keep.
    for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 0.5f, 12.5f}, Case{true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.FromPlane << " " << c.SideStep);
        // The bomb drifts back at 0.7 of this speed: 0.7 * 44 = 30.8 units a second.
        raid.Speed = 44;
        Ref<Node> owner = Gunner("Player");
        if (c.FromPlane) {
            PlayerController& plane = Plane({0, 100, 0});
            // A sidestep of 0.5 in a frame of 0.02 s is 25 units a second, and the bomb keeps half
            // of it, 12.5.
            plane.LastXDifference = c.SideStep;
            // The owner is a child of the plane, as a real bay would be, so the bomb has to find
            // the controller further up the tree.
            owner = plane.node.AddChild("Bay");
        }
        game->Step();
        Bomb& dropped = Fire<Bomb>(bomb, {0, 6, 0}, {.LifeTime = 10, .Owner = owner});
        EXPECT_THAT(dropped.moveDirection, IsAt({c.SideSpeed, 0, -0.7f * 44}));

        // Each frame the fall speeds up first, then carries the bomb.
        game->Step(25);
        // Frame n moves the bomb by n * 20 * 0.02 * 0.02, and the numbers 1 to 25 add up to 25 *
        // 26 / 2 = 325, so it falls 2.6 and ends at height 3.4. Moving before speeding up would
        // add up to 300 instead.
        const float fallen = 20 * 0.02f * 0.02f * 25 * 26 / 2;
        EXPECT_THAT(dropped.node.Position(), IsAt({c.SideSpeed * 0.5f, 6 - fallen, -0.7f * 44 * 0.5f}, 0.05f));
        EXPECT_EQ(dropped.data.BulletTransform, dropped.node);
        pool.Despawn(dropped.node);
    }
}

TEST_F(OrdnanceTest, ABombSparesItsOwnSideAndBlastsTheOther)
{
    struct Case {
        int Enemies;
        const char* Line;
    };
    for (const Case& c : {Case{3, "Killed by rocket:3 hited :3"}, Case{0, "Killed by rocket:0 hited :0"}}) {
        SCOPED_TRACE(c.Enemies);
        Clear();
        // The friendly body lies straight below the drop, between bomb and ground, so the bomb
        // must fall through it without going off.
        ActiveObject& friendly = Body("Player", {0, 2, 0});
        Node& ground = Scenes::CreateNode("Ground").At({0, -3, 0}).With<BoxCollider>(Vec3(40, 1, 40));
        ground.Tag = "Terrain";
        made.emplace_back(friendly.node);
        made.emplace_back(ground);
        // Three enemies stand at x -2, 0 and 2 with 10 Hp each, well inside the blast radius of 8,
        // so a damage of 50 kills them all.
        for (int i = 0; i < c.Enemies; ++i)
            made.emplace_back(Body("Enemy", {static_cast<float>(i) * 2 - 2, -2, 3}, 0, 10).node);

        Bomb& dropped =
            Fire<Bomb>(bomb, {0, 3.5f, 0}, {.ExplosionRadius = 8, .LifeTime = 10, .Owner = Gunner("Player")});
        // Set after the launch, this replaces the template's 40 for the current flight.
        dropped.data.BulletDamage = 50;
        game->StepUntil([&] { return !dropped.node.IsActive(); }, 100);

        EXPECT_FALSE(dropped.node.IsActive());
        EXPECT_EQ(friendly.Hp, 100);
        EXPECT_EQ(Logged(c.Line), 1);
        // The multikill line is expected for three kills and must be missing when nobody was hit.
        EXPECT_EQ(Logged("MULTIKILL ==!!== 3"), c.Enemies == 3 ? 1 : 0);
        EXPECT_EQ(driver.TotalHitBombs, c.Enemies);
        EXPECT_EQ(dropped.data.BulletDamage, 40) << "the override lasts one flight";
        EXPECT_EQ(Shown(blast), 1);
    }
}

TEST_F(OrdnanceTest, OnTheWaterATorpedoSinksLevelsAndSpeedsUpAndEachFlightStartsAfresh)
{
    Sea();
    raid.Speed = 44;
    // The pool is stocked with one torpedo, and it goes back at the end of the first pass. The
    // second pass thus shows whether depth logic, speed and tilt left over from a flight are
    // reset.
    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight);
        Torpedo& run = Fire<Torpedo>(torpedo, {0, -8, 0}, {.Speed = 75, .LifeTime = 20, .Owner = Gunner("Player")},
                                     Euler(20, 0, 0));
        EXPECT_FALSE(run.missileLogic);
        EXPECT_EQ(run.speed, 0);
        EXPECT_NEAR(run.node.EulerAngles().x, 0, 0.01f) << "levelled as it drops";
        EXPECT_EQ(driver.Launched, flight + 1);

        ASSERT_TRUE(game->StepUntil([&] { return run.missileLogic; }, 100));
        EXPECT_NEAR(run.node.Position().y, Torpedo::RunningDepth, 1e-4f);
        // The speed climbs instead of jumping: after 0.3 s it is somewhere between 20 and 60, and
        // after 0.62 s it has reached the full 75 of the record.
        game->StepSeconds(0.3f);
        EXPECT_GT(run.speed, 20);
        EXPECT_LT(run.speed, 60);
        game->StepSeconds(0.32f);
        EXPECT_EQ(run.speed, 75);

        const float z = run.node.Position().z;
        game->StepSeconds(1);
        // Over the scrolling world a speed of 75 leaves 75 - 44 = 31 units in one second.
        EXPECT_NEAR(run.node.Position().z - z, 75 - 44, 0.1f);
        EXPECT_NEAR(run.node.Position().y, Torpedo::RunningDepth, 1e-4f) << "the sea below does not set it off";
        pool.Despawn(run.node);
    }
}

TEST_F(OrdnanceTest, ARunningTorpedoPassesUnderAircraftAndReportsEachGunboatItHits)
{
    struct Case {
        int Gunboats;
        int NavalHits;
        int Misses;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{2, 2, 0}}) {
        SCOPED_TRACE(c.Gunboats);
        Clear();
        Sea();
        // The aircraft is at running depth right in the torpedo's path, so only its Grounded flag
        // can spare it.
        EnemyController& aircraft = Ship({0, Torpedo::RunningDepth, 8}, SaveEnemyType::Fighter, false);
        // A plain boat takes the damage and counts as a bomb hit, but not as a naval hit. With no
        // gunboat beside it the run is therefore reported as a miss.
        EnemyController& target = Ship({0, Torpedo::RunningDepth, 30}, SaveEnemyType::Boat);
        // Two gunboats lie at x -2 and 2, three units behind the target, where the blast of radius
        // 8 reaches both. Hits then come to 1 + 2 = 3.
        for (int i = 0; i < c.Gunboats; ++i)
            Ship({4.0f * static_cast<float>(i) - 2, Torpedo::RunningDepth, 33}, SaveEnemyType::Gunboat);

        Torpedo& run = Fire<Torpedo>(
            torpedo, {0, -10, 0},
            {.Speed = 60, .BulletDamage = 120, .ExplosionRadius = 8, .LifeTime = 20, .Owner = Gunner("Player")});
        game->StepUntil([&] { return !run.node.IsActive(); }, 200);

        EXPECT_EQ(aircraft.Model.CurrentHP, 1000);
        EXPECT_EQ(target.Model.CurrentHP, 1000 - 120);
        EXPECT_EQ(driver.NavalHits, c.NavalHits);
        EXPECT_EQ(driver.Misses, c.Misses);
        EXPECT_EQ(driver.TotalHitBombs, 1 + c.Gunboats);
        EXPECT_EQ(Shown(splash), 1);
    }
}

TEST_F(OrdnanceTest, LandAndRocksSetATorpedoOffWithTheirOwnEffects)
{
    struct Case {
        bool Running;
        const char* Struck;
    };
    for (const Case& c : {Case{false, "Terrain"}, Case{true, "Rock"}}) {
        SCOPED_TRACE(c.Struck);
        Clear();
        if (c.Running)
            Sea();
        // The box spans heights -14 to -8 and z 19 to 21. A torpedo released at height -6 above it
        // drops onto its top; one that starts at z 0 runs into its near face.
        Node& struck = Scenes::CreateNode(c.Struck).At({0, -11, 20}).With<BoxCollider>(Vec3(10, 6, 2));
        made.emplace_back(struck);
        struck.Tag = c.Struck;
        Torpedo& run = Fire<Torpedo>(torpedo, c.Running ? Vec3(0, -10, 0) : Vec3(0, -6, 20),
                                     {.Speed = 60, .ExplosionRadius = 4, .LifeTime = 20, .Owner = Gunner("Player")});
        game->StepUntil([&] { return !run.node.IsActive(); }, 200);

        EXPECT_FALSE(run.node.IsActive());
        // Struck while still dropping, the torpedo shows the ordinary blast; struck while running,
        // it shows the splash. Both count as a miss, since no gunboat was hit.
        EXPECT_EQ(Shown(blast), c.Running ? 0 : 1);
        EXPECT_EQ(Shown(splash), c.Running ? 1 : 0);
        EXPECT_EQ(driver.Misses, 1);
    }
}

TEST_F(OrdnanceTest, AMineThatTouchesThePlaneHurtsItOnceAndGoes)
{
    PlayerController& plane = Plane({0, 0, 0});
    const Ref<Node> laid = pool.Spawn(mine, {0, 0, 10});
    Mine& sea = *laid->Get<Mine>();
    sea.SetData({.BulletDamage = 25});
    raid.Speed = 44;
    // In 0.1 s the sea carries the mine 4.4 units, to z 5.6. Both colliders have radius 1 and
    // would touch at a distance of 2, so the plane is still unharmed.
    game->StepSeconds(0.1f);
    EXPECT_EQ(plane.model.HpCurrent, 100);
    EXPECT_NEAR(laid->Position().z, 10 - 4.4f, 0.01f) << "it goes by with the sea";

    // With the world stopped, the mine stays where it is put, overlapping the plane.
    raid.Speed = 0;
    laid->SetPosition({0, 0, 1});
    // Three frames of contact must still cost 25 once, leaving 75, and log a single hit.
    game->Step(3);
    EXPECT_EQ(plane.model.HpCurrent, 75);
    EXPECT_FALSE(laid->IsActive());
    EXPECT_EQ(Logged("Hited player's collider "), 1);

    // Damage the pooled mine by hand, so that the next spawn has to restore its Hp to 10.
    sea.Hp = 2;
    EXPECT_EQ(pool.Spawn(mine), laid);
    EXPECT_EQ(sea.Hp, 10) << "a mine is laid whole";
}

} // namespace
} // namespace larkwing::weaponry
