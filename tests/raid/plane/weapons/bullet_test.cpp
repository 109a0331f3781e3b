/*
 * Fires pooled tracers at single obstacles, or past the plane, and checks where they end up, whom
 * they hit and what gets booked. The fixture pools one tracer template; Launch spawns a round from
 * it, hands it its record and sends it off through Fire, and the test then moves the game on by
 * whole frames. Scores are read from two places: the driver's counters and the saved statistics.
 */
#include "projectile_fixture.h"

#include "engine/graphics/renderers.h"
#include "raid/plane/weapons/bullet.h"
#include "raid/plane/weapons/swipe_hit_object.h"

namespace larkwing::weaponry {
namespace {

/// A body of the mission battle.
class SwipeTarget final : public Component, public ISwipeHitObject {
public:
    // The answer OnHit gives: true takes the round and ends its flight, false lets it fly on.
    bool Absorbs = false;
    std::vector<float> Hits;

    // The comma operator stores the value first and then yields Absorbs, so a hit that is let
    // through is recorded as well.
    bool OnHit(float value) override { return Hits.push_back(value), Absorbs; }
    Ref<Node> GetHitSocket() const override { return node; }
    Ref<Node> GetTransform() const override { return node; }
};

class BulletTest : public ProjectileTest {
protected:
    BulletTest() { pool.AddToPool(tracer, 4); }

    Bullet& Launch(Ref<Node> owner)
    {
        return Fire<Bullet>(tracer, {},
                            {.Speed = 100, .BulletDamage = 6, .LifeTime = 10, .EndDestroy = false, .Owner = owner});
    }

    const Template tracer{"Tracer", [](Node& root) {
                              Bullet& bullet = root.Add<Bullet>();
                              bullet.Trail = root.Add<LineRenderer>();
                              bullet.TrailBack = true;
                          }};
};

TEST_F(BulletTest, ItEndsOnlyAtBordersAndAtBattleBodiesThatTakeIt)
{
    struct Case {
        const char* Tag;
        /// 0: a plain collider; 1: a battle body that lets it through; 2: one that takes it.
        int Swipe;
        bool Ends;
    };
    const Case cases[] = {
        {"Border", 0, true}, {"Terrain", 0, false}, {"Enemy", 1, false}, {"Enemy", 2, true}, {"Player", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << c.Swipe);
        // TotalHit adds up over the rounds, so it has to start from zero for each row.
        driver.Forget();
        Node& obstacle = Scenes::CreateNode("Obstacle").At({0, 0, 2}).With<SphereCollider>(0.5f);
        obstacle.Tag = c.Tag;
        SwipeTarget* target = c.Swipe ? &obstacle.Add<SwipeTarget>() : nullptr;
        if (target)
            target->Absorbs = c.Swipe == 2;

        Bullet& bullet = Launch(Gunner("Player"));
        game->Step();

        EXPECT_EQ(bullet.node.IsActive(), !c.Ends);
        EXPECT_EQ(driver.TotalHit, c.Ends ? 1 : 0);
        if (!c.Ends) {
            // The near face is at z 1.5 and half a unit past it is 2. A frame of 0.02 s at speed
            // 100 adds 2 more, which with the small deduction gives 3.98.
            EXPECT_NEAR(bullet.node.Position().z, 2 + 0.5f - 0.5f + 2 - 0.02f, 0.01f)
                << "it jumps half a unit past what it met, and flies on";
        }
        // A Player shot does not report to a Player body, so that row expects an empty list
        // although the body would absorb the round.
        if (target) {
            EXPECT_EQ(target->Hits, std::string(c.Tag) == "Enemy" ? std::vector{6.0f} : std::vector<float>{});
        }
        obstacle.DestroyNow();
        pool.Despawn(bullet.node);
    }
}

TEST_F(BulletTest, OnlyAShotWithAKnownShooterCounts)
{
    Bullet& first = Launch(Gunner("Player"));
    EXPECT_EQ(first.creatorTag, "Player");
    EXPECT_EQ(data.saveData.Statistic.TotalFired, 1);
    EXPECT_TRUE(first.enemyBullet) << "anyone but the raid's plane counts as the enemy";
    EXPECT_FALSE(Launch(raid.node).enemyBullet);

    // A battle plane is no hittable raid body: the round keeps the tag of its last flight and counts nothing.
    first.SetData({.Owner = Scenes::CreateNode("BattlePlane")});
    EXPECT_EQ(first.creatorTag, "Player");
    EXPECT_EQ(data.saveData.Statistic.TotalFired, 1);
}

TEST_F(BulletTest, AnEnemyShotGivesOneNearMissAsItPassesThePlane)
{
    // With the plane 3 units to the side, the round passes it instead of striking it.
    raid.node.SetPosition({3, 0, 0});
    Bullet& bullet =
        Fire<Bullet>(tracer, {0, 0, 4}, {.Speed = 100, .LifeTime = 10, .Owner = Gunner("Enemy")}, Euler(0, 180, 0));
    ASSERT_TRUE(bullet.enemyBullet);
    // Turned by 180 degrees, the round covers about 2 units a frame towards negative z. After one
    // frame it is still in front of the plane, after three it is behind.
    game->Step();
    EXPECT_FALSE(bullet.missedBullet);
    game->Step(2);
    EXPECT_TRUE(bullet.missedBullet);
    EXPECT_LT(bullet.node.Position().z, 0);
}

} // namespace
} // namespace larkwing::weaponry
