/*
 * Launches pooled rockets and checks their flight, their choice of target, the reach of their
 * blast and the way hits are booked. Launch passes the position and record on to Fire, and most
 * cases are settled within a single frame. Hits are counted by the driver, by the saved statistics
 * and in the log, so the table tests reset whichever of these they compare.
 */
#include "projectile_fixture.h"

#include "raid/plane/weapons/rocket.h"

namespace larkwing::weaponry {
namespace {

class RocketTest : public ProjectileTest {
protected:
    RocketTest() { pool.AddToPool(rocket, 4); }

    Rocket& Launch(Vec3 at, WeaponSystem::BulletData record) { return Fire<Rocket>(rocket, at, record); }

    float radius = 0.5f;
    const Template rocket{"Rocket", [this](Node& root) {
                              Rocket& round = root.Add<Rocket>();
                              round.hitFx = {blast};
                              // The template's own damage, which returns after a flight that
                              // overrode it.
                              round.data.BulletDamage = 30;
                          }};
};

TEST_F(RocketTest, ItKeepsItsSpeedOverTheScrollingGroundAndStandsStillWithTheClock)
{
    raid.Speed = 44;
    Rocket& round = Launch({}, {.Speed = 100, .LifeTime = 10});
    game->StepSeconds(1);
    // The world scrolls by at 44, so one second at speed 100 leaves 100 - 44 = 56 units.
    EXPECT_THAT(round.node.Position(), IsAt({0, 0, 56}, 0.05f));

    // At scale 0 stepping the game must neither move the rocket nor end its flight.
    clock.SetScale(0);
    game->StepSeconds(1);
    EXPECT_THAT(round.node.Position(), IsAt({0, 0, 56}, 0.05f));
    EXPECT_EQ(round.curState, Rocket::State::Flying);
}

TEST_F(RocketTest, ItGoesForTheNearestTargetOfTheOtherSide)
{
    struct Case {
        const char* Nearer;
        float EnemyHp;
    };
    // A friend in the way is passed by; a wall in the way takes the blast, out of the enemy's reach.
    for (const Case& c : {Case{"Player", 70}, Case{"Wall", 100}}) {
        SCOPED_TRACE(c.Nearer);
        // The enemy's near face is at z 8.5. A blast of radius 1 on the wall's near face at 5.5
        // reaches z 6.5, so the enemy keeps its 100; behind a friend it takes the 30.
        ActiveObject& enemy = Body("Enemy", {0, 0, 9}, 0, 100, 0.5f);
        Node& nearer = std::string(c.Nearer) == "Wall"
                           ? Scenes::CreateNode("Wall").At({0, 0, 6}).With<SphereCollider>(0.5f)
                           : Body("Player", {0, 0, 6}, 0, 100, 0.5f).node;
        Rocket& round = Launch({}, {.Speed = 200, .BulletDamage = 30, .ExplosionRadius = 1, .Owner = Gunner("Player")});
        game->Step();

        EXPECT_FALSE(round.node.IsActive());
        EXPECT_EQ(enemy.Hp, c.EnemyHp);
        // The wall has no ActiveObject, so this check applies to the friend alone.
        if (const Ref<ActiveObject> friendly = nearer.Get<ActiveObject>()) {
            EXPECT_EQ(friendly->Hp, 100);
        }
        enemy.node.DestroyNow();
        nearer.DestroyNow();
    }
}

TEST_F(RocketTest, AnExplosionHitsOncePerColliderAndCountsKillsOnce)
{
    struct Case {
        int Kills;
        int Reported;
    };
    for (const Case& c : {Case{2, 2}, Case{7, 5}}) {
        SCOPED_TRACE(c.Kills);
        ForgetLog();
        // The bodies stand three to a row: seven of them fill z 0 and 1 and put one at z 2. With 1
        // Hp each they die from a single hit.
        for (int i = 0; i < c.Kills; ++i)
            Body("Enemy", {static_cast<float>(i % 3) - 1, 0, static_cast<float>(i / 3)}, 0, 1, 0.3f);
        // This one survives. Its own collider and the two on its children are each hit for 10, so
        // it drops from 100 to 70 and adds 3 hits but no kill.
        ActiveObject& tough = Body("Enemy", {0, 2, 0}, 0, 100, 0.3f);
        tough.node.AddChild("Wing").At({1, 0, 0}).With<SphereCollider>(0.3f);
        tough.node.AddChild("Tail").At({-1, 0, 0}).With<SphereCollider>(0.3f);

        // A lifetime of 0.01 s is shorter than a frame of 0.02 s, so the rocket goes off in the
        // first step, in the middle of the group.
        Rocket& round =
            Launch({0, 0, 1},
                   {.Type = BulletType::Rocket, .ExplosionRadius = 6, .LifeTime = 0.01f, .Owner = Gunner("Player")});
        round.data.BulletDamage = 10;
        driver.Forget();
        game->Step();

        EXPECT_EQ(tough.Hp, 70) << "three colliders, three hits";
        EXPECT_EQ(driver.TotalHitRockets, c.Kills + 3);
        EXPECT_EQ(Logged(Concat("Killed by rocket:", c.Kills, " hited :", c.Kills + 3)), 1);
        // The multikill line stops at 5: seven kills are reported as 5, although the line before
        // still gives all 7.
        EXPECT_EQ(Logged(Concat("MULTIKILL ==!!== ", c.Reported)), 1);
        tough.node.DestroyNow();
    }
}

TEST_F(RocketTest, AGunsRoundCountsAsTheGunsHitAndOnlyThePlayersCount)
{
    struct Case {
        BulletType Type;
        const char* Side;
        int Hit, HitRockets, Booked;
    };
    const Case cases[] = {
        {BulletType::Bullet, "Player", 1, 0, 1},
        {BulletType::Laser, "Player", 1, 0, 1},
        {BulletType::Rocket, "Player", 0, 1, 1},
        {BulletType::Bullet, "Enemy", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << c.Side);
        driver.Forget();
        // The saved statistics outlive a shot, so they are cleared for each row along with the
        // driver.
        data.saveData.Statistic = {};
        // The target is put on the side opposite the shooter, since a rocket spares its own.
        const std::string other = std::string(c.Side) == "Player" ? "Enemy" : "Player";
        ActiveObject& target = Body(other, {0, 0, 5});
        Launch({}, {.Speed = 100, .Type = c.Type, .BulletDamage = 30, .ExplosionRadius = 1, .Owner = Gunner(c.Side)});
        game->Step();

        EXPECT_EQ(target.Hp, 70);
        // Bullets and laser shots go to the guns' total and rockets to their own. The enemy's
        // round does the same 30 damage but is booked nowhere.
        EXPECT_EQ(driver.TotalHit, c.Hit);
        EXPECT_EQ(driver.TotalHitRockets, c.HitRockets);
        EXPECT_EQ(data.saveData.Statistic.TotalFired, c.Booked);
        EXPECT_EQ(data.saveData.Statistic.TotalHited, c.Booked);
        target.node.DestroyNow();
    }
}

TEST_F(RocketTest, AnOverriddenDamageLastsOneFlight)
{
    // The record's 80 holds for this flight only; once the rocket has run out its 0.01 s, the
    // template's 30 is back.
    Rocket& round = Launch({}, {.Speed = 10, .BulletDamage = 80, .LifeTime = 0.01f, .EndDestroy = false});
    game->Step();
    ASSERT_FALSE(round.node.IsActive());
    EXPECT_EQ(round.data.BulletDamage, 30);
}

} // namespace
} // namespace larkwing::weaponry
