/*
 * Checks how enemies move and how they fire, mostly with a behaviour chosen by name. Flyer builds
 * an enemy that moves, along a route if one is given, and Turret one with a gun on two rotaters;
 * both fill in the model first and call Init last, so that the names and settings are there when
 * the behaviours start. The tests then step the game and look at positions, angles or the state of
 * the behaviour itself. A frame lasts 0.02 seconds, so 50 frames make a second.
 */
#include "raid/world/world_fixture.h"

#include "raid/world/ai_firing.h"
#include "raid/world/ai_movement.h"

namespace larkwing {
namespace {

class BehavioursTest : public WorldTest {
protected:
    /// Moving and under control as soon as it looks, along a route of sockets at these points, facing -z.
    EnemyController& Flyer(std::vector<Vec3> route, const std::function<void(EnemyController&)>& more)
    {
        EnemyController& enemy = Enemy(
            [&](EnemyController& made) {
                // 1000 is beyond the distances used in these tests, so an enemy does not wait for
                // the plane to come near.
                made.Model.DistanceToActivateMoving = made.Model.DistanceToActivateAttack = 1000;
                for (const Vec3& point : route)
                    made.Model.MoveSockets.emplace_back(Scenes::CreateNode("Socket").At(point).Turned({0, 180, 0}));
                made.Model.MaxSpeed = made.Model.CurrentSpeed = 20;
                // Runs last, so a test can replace the defaults above, as the approach test does
                // with a speed of 50.
                more(made);
            },
            route.empty() ? Vec3(0, 6, 200) : route.front());
        enemy.Init();
        return enemy;
    }

    template <class T>
    T* Movement(const EnemyController& enemy)
    {
        // Null when another behaviour is at work, which lets a test ask whether a patrol has given
        // way to idling.
        return dynamic_cast<T*>(enemy.MoveLogic.get());
    }
};

TEST_F(BehavioursTest, APatrolOnALoopFliesItsRouteBackAndForth)
{
    EnemyController& enemy = Flyer({{0, 6, 100}, {0, 6, 120}}, [](EnemyController& made) {
        made.AILogicMoveNames = {"patrol"};
        made.Model.PatrolLoop = true;
    });
    game->Step(1);
    std::vector<int> visited;
    // A leg of 20 units at speed 20 takes about one second, or 50 frames, so 500 frames leave room
    // for the five entries checked below.
    for (int frame = 0; frame < 500; ++frame) {
        const int index = Movement<AIPatrol>(enemy)->currentIndex;
        if (visited.empty() || visited.back() != index)
            visited.push_back(index);
        game->Step(1);
    }
    ASSERT_GE(visited.size(), 5u);
    EXPECT_THAT(std::vector(visited.begin(), visited.begin() + 5), ElementsAre(0, 1, 0, 1, 0));
    EXPECT_GE(enemy.node.Position().z, 99.f);
    EXPECT_LE(enemy.node.Position().z, 121.f);
}

TEST_F(BehavioursTest, AtTheEndOfItsRouteAPatrolStopsFliesOnOrSlowsToAHalt)
{
    struct Case {
        bool SmoothStop, DontDestroy;
        float SpeedAfterwards;
        bool IdleAfterwards;
    };
    // The first two end in idling, at a standstill; the last, with DontDestroy set and no smooth
    // stop, flies on at 20.
    const Case cases[] = {
        {false, false, 0, true},
        {true, true, 0, true},
        {false, true, 20, false},
    };
    for (const Case& c : cases) {
        EnemyController& enemy = Flyer({{0, 6, 100}, {0, 6, 90}}, [&](EnemyController& made) {
            made.AILogicMoveNames = {"patrol"};
            made.SmoothStopAfterPatrol = c.SmoothStop;
            made.DontDestroyOnDeath = c.DontDestroy;
        });
        game->StepSeconds(6);
        const float z = enemy.node.Position().z;
        game->Step(25);
        // The enemy flies toward -z, so z falls. 25 frames are half a second, and doubling the way
        // gives units per second.
        const float speed = (z - enemy.node.Position().z) * 2;
        EXPECT_NEAR(speed, c.SpeedAfterwards, 0.5f) << c.SmoothStop << c.DontDestroy;
        EXPECT_EQ(Movement<AIIdle>(enemy) != nullptr, c.IdleAfterwards) << c.SmoothStop << c.DontDestroy;
        enemy.node.DestroyNow();
    }
}

TEST_F(BehavioursTest, TheFreezeHoldsAPatrolButNotAnApproach)
{
    EnemyController& patrol =
        Flyer({{0, 6, 200}, {0, 6, 100}}, [](EnemyController& made) { made.AILogicMoveNames = {"patrol"}; });
    EnemyController& approach = Flyer({}, [](EnemyController& made) { made.AILogicMoveNames = {"moveToCenter"}; });
    game->StepSeconds(3);
    clock.SetMutlipleScale(0);
    const Vec3 held = patrol.node.Position();
    const Vec3 closing = approach.node.Position();
    game->StepSeconds(1);
    EXPECT_THAT(patrol.node.Position(), IsAt(held));
    EXPECT_LT(approach.node.Position().z, closing.z - 15);
}

TEST_F(BehavioursTest, AnApproachHoldsFiftyAheadAndWeavesAcrossTheCentre)
{
    EnemyController& enemy = Flyer({}, [](EnemyController& made) {
        made.AILogicMoveNames = {"moveToCenter"};
        made.Model.CurrentSpeed = 50;
    });
    // From 200 to 50 is 150 units, three seconds at speed 50; the fourth is for settling.
    game->StepSeconds(4);
    EXPECT_NEAR(enemy.node.Position().z, 50, 1.5f);
    float least = 0, most = 0;
    // 30 seconds, long enough to weave to both sides. The sway must pass 8 units each way but stay
    // within 30 and a small margin.
    for (int frame = 0; frame < 1500; ++frame) {
        game->Step(1);
        least = std::min(least, enemy.node.Position().x);
        most = std::max(most, enemy.node.Position().x);
    }
    EXPECT_NEAR(enemy.node.Position().z, 50, 1.5f);
    EXPECT_LT(least, -8.f);
    EXPECT_GT(most, 8.f);
    EXPECT_GE(least, -30.5f);
    EXPECT_LE(most, 30.5f);
}

TEST_F(BehavioursTest, OnTheGroundsTimeAnApproachHoldsItsStationAndItsWreckGoesBy)
{
    PoolManager& pool = Make<PoolManager>();
    const Template raider("Raider", [](Node& root) {
        EnemyController& enemy = root.Add<EnemyController>();
        enemy.Model.WeapInfos.resize(1);
        enemy.Model.CurrentHP = enemy.Model.MaxHP = 5;
        enemy.Model.DistanceToActivateMoving = enemy.Model.DistanceToActivateAttack = 1000;
        enemy.AILogicMoveNames = {"moveToCenter"};
    });
    pool.AddToPool(raider, 1);
    raid.Speed = 40;
    EnemyController& enemy = *pool.Spawn(raider, {0, 6, 300})->Get<EnemyController>();
    enemy.Init();
    game->StepSeconds(8);
    EXPECT_NEAR(enemy.node.Position().z, 50, 1.5f);
    enemy.OnHit(Shot(5), true);
    game->StepSeconds(1);
    // A wreck no longer holds its station: the ground's speed of 40 carries it from 50 to 10 in
    // one second.
    EXPECT_NEAR(enemy.node.Position().z, 10, 1.5f);
}

TEST_F(BehavioursTest, AFollowerTurnsTowardThePlaneAndFliesAtIt)
{
    EnemyController& enemy = Flyer({}, [](EnemyController& made) { made.AILogicMoveNames = {"follow"}; });
    // Overrides the start given by Flyer: 25 units to the side, so that heading straight down -z
    // would not reach the plane.
    enemy.node.SetPosition({25, 6, 200});
    enemy.node.SetEulerAngles({0, 180, 0});
    game->StepSeconds(3);
    const Vec3 at = enemy.node.Position();
    EXPECT_LT(at.z, 150);
    EXPECT_LT(at.x, 24) << "it turns in toward the plane";
    const float yaw = enemy.node.LocalEulerAngles().y;
    EXPECT_GE(yaw, 145.f);
    EXPECT_LE(yaw, 215.f);
}

TEST_F(BehavioursTest, AnIdleEnemyBobsBetweenItsHeights)
{
    EnemyController& enemy = Flyer({}, [](EnemyController& made) {
        made.Model.VerticalLoop = true;
        made.Model.VerticalLoopFrom = 0;
        made.Model.VerticalLoopTo = 2;
        // One second from the lower to the upper height: 1 halfway, 2 at the top, 1 again on the
        // way down. The heights are absolute, as the enemy was placed at 6.
        made.Model.VerticalLoopTime = 1;
    });
    game->StepSeconds(0.5f);
    EXPECT_NEAR(enemy.node.Position().y, 1, 0.1f);
    game->StepSeconds(0.5f);
    EXPECT_NEAR(enemy.node.Position().y, 2, 0.1f);
    game->StepSeconds(0.5f);
    EXPECT_NEAR(enemy.node.Position().y, 1, 0.1f);
}

// Firing

class FiringTest : public WorldTest {
protected:
    /// A turret at (0, 0, 100) looking toward -z, with a yaw and a pitch rotater over its gun.
    EnemyController& Turret(const std::function<void(WeaponInfo&)>& gun, std::string name = "auto")
    {
        EnemyController& enemy = Enemy(
            [&](EnemyController& made) {
                // The pitch node hangs under the yaw node and the gun under both, so a yaw turn
                // carries the pitch and the gun along.
                Node& yaw = made.node.AddChild("Yaw");
                Node& pitch = yaw.AddChild("Pitch");
                made.node.SetEulerAngles({0, 180, 0});
                made.Model.WeapInfos[0].FiringSocket = pitch.AddChild("Gun");
                made.Model.WeapInfos[0].HorizontalRotater = yaw;
                made.Model.WeapInfos[0].VerticalRotater = pitch;
                gun(made.Model.WeapInfos[0]);
                made.AILogicAttackNames = {name};
            },
            {0, 0, 100});
        enemy.Init();
        game->Step(1);
        return enemy;
    }

    template <class T>
    T& Attack(const EnemyController& enemy)
    {
        // Throws if the slot is missing or holds another kind of attack, so a test fails at once
        // and does not read the wrong object.
        return dynamic_cast<T&>(*enemy.AILogicAttack.at(0));
    }

    /// The plane that many degrees off the turret's forward, 100 away.
    void PlaneAt(float degrees)
    {
        const float r = glm::radians(degrees);
        // A circle of radius 100 about the turret: 0 degrees gives (0, 6, 0), straight ahead, and
        // 90 gives (100, 6, 100).
        Plane().SetPosition({100 * std::sin(r), 6, 100 - 100 * std::cos(r)});
    }
};

TEST_F(FiringTest, ATurretFiresWhileThePlaneIsInItsCone)
{
    EnemyController& enemy = Turret([](WeaponInfo& gun) { gun.AngleToFire = 20; });
    const AIShootAuto& turret = Attack<AIShootAuto>(enemy);
    // The steps cross the edge at 20 both ways, in and out and in again, so neither state can
    // stick.
    const std::pair<float, bool> steps[] = {{25, false}, {19.5f, true}, {19.9f, true}, {20.5f, false}, {10, true}};
    for (const auto& [degrees, firing] : steps) {
        PlaneAt(degrees);
        game->Step(1);
        EXPECT_EQ(turret.currentlyFiring, firing) << degrees;
    }

    world.PlayerAvailable = false;
    game->Step(1);
    EXPECT_FALSE(turret.currentlyFiring) << "unseen, the plane draws no fire";
    // Firing may resume first, so that the stop checked next comes from the clock and not from the
    // unseen plane.
    world.PlayerAvailable = true;
    game->Step(1);
    clock.SetScale(0);
    game->Step(2);
    EXPECT_FALSE(turret.currentlyFiring) << "nor while the game stands still";
}

TEST_F(FiringTest, AnAimingTurretTurnsToThePlaneAndLeadsIt)
{
    EnemyController& enemy = Turret([](WeaponInfo& gun) {
        gun.Aiming = true;
        gun.Prediction = true;
        gun.TurnMaxSpeed = 180;
    });
    const AIShootAuto& turret = Attack<AIShootAuto>(enemy);
    EXPECT_TRUE(turret.currentlyFiring) << "it opens fire as it is installed";
    raid.Speed = 40;
    PlaneAt(30);
    game->StepSeconds(2);
    EXPECT_THAT(turret.calculatedOffset, IsAt({0, 0, 20}, 1)) << "the plane's travel over the ground in half a second";
    const Node& gun = *enemy.Model.WeapInfos[0].FiringSocket;
    Vec3 toAim = turret.AimPoint() - gun.Position();
    toAim.y = 0;
    EXPECT_LT(Angle(toAim, gun.Forward()), 5.f);
    EXPECT_GT(turret.AimPoint().z, Plane().Position().z) << "ahead of the plane";
}

TEST_F(FiringTest, LimitsKeepAGunWithinItsWindows)
{
    struct Case {
        Vec3 Euler, Yawed, Pitched;
    };
    // A limit is the whole window: 60 allows 30 to either side, so 40 becomes 30 and 300, which is
    // -60, becomes 330. For pitch 20 allows 10, so 340 becomes 350. Each function leaves the other
    // axis as it is.
    const Case cases[] = {
        {{0, 40, 0}, {0, 30, 0}, {0, 40, 0}},    {{0, 300, 0}, {0, 330, 0}, {0, 300, 0}},
        {{5, 20, 0}, {5, 20, 0}, {5, 20, 0}},    {{15, 0, 0}, {15, 0, 0}, {10, 0, 0}},
        {{340, 0, 0}, {340, 0, 0}, {350, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(LimitYaw(c.Euler, 60), IsAt(c.Yawed));
        EXPECT_THAT(LimitPitch(c.Euler, 20), IsAt(c.Pitched));
    }
}

TEST_F(FiringTest, ASweepingGunFiresOnAndDropsOutOnceNearThePlane)
{
    EnemyController& enemy = Turret(
        [](WeaponInfo& gun) {
            gun.TurnMaxSpeed = 100;
            gun.DoubleAiming = true;
        },
        "waveFire");
    const AIWaveOfFire& wave = Attack<AIWaveOfFire>(enemy);
    float least = 360, most = 0;
    for (int frame = 0; frame < 200; ++frame) {
        game->Step(1);
        EXPECT_TRUE(wave.currentlyFiring);
        // The sweep lies around 180, away from the jump at 360, so plain minimum and maximum work.
        const float yaw = enemy.Model.WeapInfos[0].FiringSocket->EulerAngles().y;
        least = std::min(least, yaw);
        most = std::max(most, yaw);
    }
    EXPECT_NEAR(least, 150, 3);
    EXPECT_NEAR(most, 210, 3);

    enemy.node.SetPosition({0, 0, Plane().Position().z + 10});
    game->Step(1);
    // The slot stays but is empty, so the reference to the wave must not be used from here on.
    EXPECT_FALSE(enemy.AILogicAttack[0]);
}

TEST_F(FiringTest, ASearchlightSwingsItsBeamFromSideToSide)
{
    EnemyController& enemy = Turret([](WeaponInfo& gun) { gun.TurnMaxSpeed = 60; }, "flashlight");
    float least = 0, most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game->Step(1);
        // Made signed, an angle of 330 reads as -30, so the minimum and maximum show both sides of
        // the swing.
        const float roll = SignedDegrees(enemy.Model.WeapInfos[0].FiringSocket->EulerAngles().z);
        least = std::min(least, roll);
        most = std::max(most, roll);
    }
    EXPECT_NEAR(least, -30, 3);
    EXPECT_NEAR(most, 30, 3);
}

} // namespace
} // namespace larkwing
