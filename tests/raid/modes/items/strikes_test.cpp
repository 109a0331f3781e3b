/*
 * Checks three strikes of a raid: a bomb whose sphere grows, a coil whose rays burn enemies, and a
 * volley of homing missiles. Tests build small rigs by hand from nodes, colliders and templates,
 * place enemies with AddEnemy, step the game and read hit points and positions. Rays and missiles
 * come from the shared pool, so the fixtures register their templates before a strike needs a
 * copy. The bomb and the rays follow the fixture's clock, which tests slow or stop to tell game
 * time from the number of frames.
 */
#include "raid/modes/boosters/raid_fixture.h"

#include "engine/physics/collider.h"
#include "foundations/pool/pool_manager.h"
#include "raid/modes/items/air_support.h"
#include "raid/modes/items/atom_sphere.h"
#include "raid/modes/items/electric_sphere.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

class StrikesTest : public RaidRigTest {
protected:
    // The collider sits on a child node, so a strike has to get from the body it touches to the
    // controller above it. inFight is applied once MakeWith has returned, so it stands whatever
    // waking does to enabledControl.
    EnemyController& AddEnemy(Vec3 at, int hp = 1000, bool inFight = true)
    {
        auto& enemy = MakeWith<EnemyController>([&](EnemyController& e) {
            e.node.SetPosition(at);
            e.node.AddChild("Body").With<SphereCollider>(0.5f);
            e.Model.CurrentHP = e.Model.MaxHP = hp;
            e.KeepsToGround = false;
        });
        enemy.enabledControl = inFight;
        return enemy;
    }

    PoolManager& pool = Make<PoolManager>();
};

TEST_F(StrikesTest, TheBombGrowsOnTheGameClockHitsAllItSweepsAndStartsItsFireWhereTheFirstDid)
{
    Node& root = Scenes::CreateNode("Bomb").Hidden();
    Node& sphere = root.AddChild("Group").AddChild("Sphere").With<SphereCollider>(1.f);
    Node& fire = root.AddChild("Fire").Hidden();
    auto& bomb = root.Add<AtomSphere>();
    bomb.SphereTransform = sphere;
    bomb.BoomFx = fire;
    bomb.BData.BulletDamage = 30;
    // The collider is on the sphere's node while AtomSphere is on the root; this component links
    // the two.
    sphere.Add<AtomSphereRegister>().AtomSphereController = bomb;
    EnemyController& idle = AddEnemy({0, 0, 10}, 100, false);

    root.SetActive(true);
    bomb.Launch();
    // The scale grows evenly from 1 to 15 in 5 s, so after 2.5 s it is 1 + 14 / 2 = 8. The enemy's
    // near side is at 10 - 0.5 = 9.5, still out of reach.
    game->StepSeconds(2.5f);
    EXPECT_NEAR(sphere.LocalScale().x, 8, 0.1f);
    EXPECT_EQ(idle.Model.CurrentHP, 100);
    clock.SetScale(0);
    game->StepSeconds(3);
    EXPECT_NEAR(sphere.LocalScale().x, 8, 0.1f);
    clock.SetScale(1);
    game->StepSeconds(2.6f);
    EXPECT_NEAR(sphere.LocalScale().x, 15, 0.01f);
    // The sphere has now swept over the enemy and taken 30 from its 100 once, although the enemy
    // is not in the fight.
    EXPECT_EQ(idle.Model.CurrentHP, 70);
    // 2.5 + 2.6 + 4.8 = 9.9 s of game time leave the bomb up, and 0.4 s more put it away. The 3 s
    // at scale 0 do not count.
    game->StepSeconds(4.8f);
    EXPECT_TRUE(root.IsActiveSelf());
    game->StepSeconds(0.4f);
    EXPECT_FALSE(root.IsActiveSelf());

    const Vec3 firstFire = fire.Position();
    // Moves the fire far off, so the second Launch has to put it back.
    fire.SetPosition({0, 0, -300});
    root.SetActive(true);
    bomb.Launch();
    EXPECT_THAT(fire.Position(), IsAt(firstFire));
}

class RayTest : public StrikesTest {
protected:
    RayTest()
    {
        pool.AddToPool(ray, 2);
        coilNode.Add<SphereCollider>(10.f);
        coilNode.Add<ElectricSphere>().RayTemplate = ray;
    }

    const Template ray{"TestRay", [](Node& root) {
                           auto& controller = root.Add<EletricRayController>();
                           // Longer than these tests run, so a ray that disappears was sent back
                           // and did not time out.
                           controller.DespawnAfter = 30;
                           controller.CenterSocket = root.AddChild("Center");
                           controller.TargetSocket = root.AddChild("Target");
                       }};
    Node& coilNode = Scenes::CreateNode("Coil");
};

/// Hit points are whole; a frame's share that is not must not be lost.
TEST_F(RayTest, TheRayBurnsItsRateWhateverTheFrameTime)
{
    // The rate is 100 points per second of game time. At 50 frames a second and scale 0.1 a frame
    // owes 100 * 0.02 * 0.1 = 0.2 points, which would vanish if each frame were cut to a whole
    // number.
    for (const auto& [scale, lost] : {std::pair(1.f, 100), {0.3f, 30}, {0.1f, 10}}) {
        clock.SetScale(scale);
        EnemyController& enemy = AddEnemy({0, 0, 5});
        // One frame lets the ray find the enemy, so the second measured below is burning time from
        // its start.
        game->Step();
        const int before = enemy.Model.CurrentHP;
        game->StepSeconds(1);
        EXPECT_NEAR(before - enemy.Model.CurrentHP, lost, 3) << scale;
        enemy.node.SetActive(false);
        game->Step(2);
    }
    EXPECT_THAT(Scenes::FindAll<EletricRayController>(), IsEmpty());
}

TEST_F(RayTest, TheRaySparesAnEnemyNotYetInTheFightAndLeavesWithItsTarget)
{
    EnemyController& idle = AddEnemy({0, 0, 5}, 100, false);
    game->StepSeconds(1);
    EXPECT_EQ(idle.Model.CurrentHP, 100);
    // The ray does reach out to the idle enemy and follows its position; it just takes no points.
    ASSERT_EQ(Scenes::FindAll<EletricRayController>().size(), 1);
    EXPECT_THAT(Scenes::FindAll<EletricRayController>()[0]->TargetSocket->Position(), IsAt({0, 0, 5}));

    idle.Model.CurrentHP = 0;
    game->Step();
    EXPECT_THAT(Scenes::FindAll<EletricRayController>(), IsEmpty());
}

TEST_F(RayTest, RaysGoBackToThePoolWhenTheSphereIsPutAway)
{
    AddEnemy({0, 0, 5});
    game->Step();
    ASSERT_EQ(Scenes::FindAll<EletricRayController>().size(), 1);
    coilNode.SetActive(false);
    game->Step();
    coilNode.SetActive(true);
    // No frame has passed since the coil came back, so it has had no step in which to send a new
    // ray. The pool was given two copies, and two spawns in a row check that the used one
    // returned.
    EXPECT_THAT(Scenes::FindAll<EletricRayController>(), IsEmpty());
    EXPECT_TRUE(pool.Spawn(ray));
    EXPECT_TRUE(pool.Spawn(ray));
}

class AirStrikeTest : public StrikesTest {
protected:
    AirStrikeTest()
    {
        pool.AddToPool(missile, 8);
        // Seven sockets and a pool of eight are both more than the six missiles expected, so
        // neither of them sets that limit.
        for (int i = 0; i < 7; ++i)
            strike.MissilesSockets.push_back(strike.node.AddChild(Concat("Socket", i)).At({float(i), 5, 0}));
    }

    const Template missile{"TestMissile", [](Node& root) {
                               auto& controller = root.Add<AutoMissileController>();
                               controller.DespawnAfter = 10;
                               controller.Data.BulletDamage = 25;
                               controller.Data.ExplosionRadius = 6;
                               controller.RaycastMask = LayerMask::All();
                           }};
    // Has to stay below missile, which its set-up reads.
    AirSupport& strike = MakeWith<AirSupport>([&](AirSupport& s) { s.AutoMissileTemplate = missile; });
};

TEST_F(AirStrikeTest, SixMissilesGoToTheSixNearestAheadEachToOne)
{
    std::vector<Ref<EnemyController>> ahead;
    for (const float z : {70.f, 20.f, 60.f, 30.f, 80.f, 10.f, 50.f, 40.f})
        ahead.push_back(AddEnemy({0, 0, z}));
    AddEnemy({0, 0, -20});
    AddEnemy({0, 0, -40});
    // A second collider on the enemy at 20 must not list it twice.
    ahead[1]->node.AddChild("Wing").With<SphereCollider>(0.5f);

    std::vector<float> order;
    for (const Ref<EnemyController>& enemy : strike.FindTargets(planeNode))
        order.push_back(enemy->node.Position().z);
    EXPECT_THAT(order, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80));

    strike.LaunchMissiles();
    // A set merges equal distances, so six entries mean six different targets.
    std::set<float> targeted;
    for (const Ref<AutoMissileController>& flying : Scenes::FindAll<AutoMissileController>())
        targeted.insert(flying->enemy->node.Position().z);
    EXPECT_THAT(targeted, ElementsAre(10, 20, 30, 40, 50, 60));
    game->StepSeconds(2.1f);
    EXPECT_FALSE(strike.node.IsActiveSelf());
}

TEST_F(AirStrikeTest, AMissileClosesOverTheScrollingWorldAndBlowsUpOnce)
{
    driver.Speed = 50;
    EnemyController& target = AddEnemy({0, 0, 200});
    auto& crate = MakeWith<ActiveObject>([](ActiveObject& o) {
        // The crate is sqrt(2 * 2 + 2 * 2), about 2.8, from the target and so inside the blast
        // radius of 6.
        o.node.SetPosition({2, 0, 198});
        o.node.AddChild("Body").With<SphereCollider>(0.5f);
        o.Hp = 100;
    });
    strike.LaunchMissiles();
    const Ref<AutoMissileController> flying = Scenes::Find<AutoMissileController>();
    ASSERT_TRUE(flying);
    const Vec3 start = flying->node.Position();
    game->Step(10);
    // Ten frames are 0.2 s, so the missile flies 200 a second. Adding or taking away the scroll of
    // 50 would shift the result by 10, far beyond the tolerance.
    EXPECT_NEAR(Distance(flying->node.Position(), start), 200 * 0.2f, 0.5f);

    game->StepSeconds(2);
    EXPECT_FALSE(flying->node.IsActiveSelf());
    // The missile's own target lies in the blast as well, yet loses the 25 just once.
    EXPECT_EQ(target.Model.CurrentHP, 1000 - 25);
    EXPECT_EQ(crate.Hp, 100 - 25);
}

} // namespace
} // namespace larkwing
