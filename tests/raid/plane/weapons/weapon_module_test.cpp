/*
 * Checks a single WeaponModule: its rate of fire, heat, magazine, spread, its list of rounds and
 * the data it puts on a shot. A test builds a pool, sets the module up through MakeWeapon, then
 * starts it and steps the game, counting what ProbeRound recorded. Tests that need a shot on each
 * frame use a rate whose interval is shorter than a frame. Those that loop over cases and count
 * shots clear the recorded ones for each case, since that list is static and the fixture empties
 * it only when it is built.
 */
#include "weapons_fixture.h"

namespace larkwing::weaponry {
namespace {

using WeaponModuleTest = WeaponTest;

TEST_F(WeaponModuleTest, AGunFillsThePoolThenFiresAtItsRateWhileStarted)
{
    // The pool begins without rows, so a list for this round can come only from the gun itself,
    // which has to happen in the first frame.
    PoolManager& pool = MakePool({});
    WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
        w.BulletTemplate = round;
        w.TriggerMode = true;
        w.FireRate = 600;
        w.MaxCapacity = 0;
    });
    game->Step();
    ASSERT_TRUE(pool.Lists(round));
    EXPECT_THAT(pool.TemplatesCount, ElementsAre(150));

    gun.StartFiring(true);
    game->StepSeconds(2);
    // 600 a minute is ten a second, so 20 in two seconds; shots land on frames, which may cost or
    // gain one.
    EXPECT_NEAR(Fired(), 20, 1);
    gun.EndFiring();
    const int fired = Fired();
    game->StepSeconds(1);
    EXPECT_EQ(Fired(), fired);
}

TEST_F(WeaponModuleTest, ASingleShotModuleFiresOncePerStartAndNotWithinItsInterval)
{
    MakePool({{round, 5}});
    WeaponModule& launcher = MakeWeapon([&](WeaponModule& w) {
        w.BulletTemplate = round;
        w.FireRate = 120;
        w.MaxCapacity = 0;
    });
    game->StepSeconds(0.6f);
    launcher.StartFiring(true);
    launcher.StartFiring(true);
    EXPECT_EQ(Fired(), 1);
    game->StepSeconds(0.3f);
    launcher.StartFiring(true);
    EXPECT_EQ(Fired(), 1);

    // At exactly the interval CanFire still says no, while a shot goes off.
    launcher.lastFireTime = GameTime() - launcher.fireDelta;
    EXPECT_FALSE(launcher.CanFire());
    launcher.TryShot();
    EXPECT_EQ(Fired(), 2);
}

TEST_F(WeaponModuleTest, OverheatLocksAfterTwelveSecondsAndReleasesOnItsOwn)
{
    MakePool({{round, 200}});
    WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
        w.BulletTemplate = round;
        w.TriggerMode = true;
        w.FireRate = 600;
        w.MaxCapacity = 0;
    });
    game->Step();
    gun.StartFiring(true);
    const float start = GameTime();
    game->StepSeconds(11.5f);
    EXPECT_FALSE(gun.waitingOverheatRecharge);

    // A shot lands on a frame, so fire adds a little less than one a second.
    ASSERT_TRUE(game->StepUntil([&] { return gun.waitingOverheatRecharge; }, 200));
    EXPECT_NEAR(GameTime() - start, 13, 1.1f);
    // The lock has to fall on the very shot that brings the sum to 12: all shots together reach
    // it, one fewer does not. The small margin allows for rounding in the repeated addition.
    EXPECT_GE(Fired() * gun.overheatPerShot, 12 - 1e-3f);
    EXPECT_LT((Fired() - 1) * gun.overheatPerShot, 12);
    EXPECT_EQ(gun.GetOverheating(), 1);
    const int fired = Fired();
    gun.EndFiring();
    gun.StartFiring(true);
    game->StepSeconds(0.24f);
    EXPECT_EQ(gun.GetOverheating(), 1) << "cooling waits for a pause after the last shot";
    EXPECT_EQ(Fired(), fired);

    game->StepSeconds(0.5f);
    EXPECT_FALSE(gun.waitingOverheatRecharge);
    EXPECT_GT(Fired(), fired) << "still started, it fires again by itself";
}

TEST_F(WeaponModuleTest, AStoppedClockStopsFireAndCooling)
{
    MakePool({{round, 50}});
    WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
        w.BulletTemplate = round;
        w.TriggerMode = true;
        w.FireRate = 600;
        w.MaxCapacity = 0;
    });
    game->Step();
    gun.StartFiring(true);
    game->StepSeconds(1);
    clock.SetScale(0);
    const int fired = Fired();
    game->StepSeconds(1);
    EXPECT_LE(Fired(), fired + 1);
    // With the trigger released no shot adds heat, so an unchanged value shows that cooling stands
    // still too.
    gun.EndFiring();
    const float heat = gun.overheatCurrent;
    game->StepSeconds(1);
    EXPECT_EQ(gun.overheatCurrent, heat);
}

TEST_F(WeaponModuleTest, AnEmptyMagazineStopsAGunUntilItIsRefilled)
{
    MakePool({{round, 10}});
    WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
        w.BulletTemplate = round;
        w.FireRate = 6000;
        // Both the size and the present content are set, so the gun starts full with three rounds.
        // At 6000 a minute it is ready on each frame, and only the magazine can stop it at three
        // of five starts.
        w.MaxCapacity = w.currentCapacity = 3;
    });
    game->Step();
    for (int i = 0; i < 5; ++i) {
        gun.StartFiring(true);
        game->Step();
    }
    EXPECT_EQ(Fired(), 3);
    EXPECT_TRUE(gun.waitingCapacityCharge);

    // A part refill is enough to end the wait: two rounds go in, and five more starts bring the
    // total to 3 + 2 = 5.
    gun.SetCurrentCapacity(2);
    EXPECT_FALSE(gun.waitingCapacityCharge);
    for (int i = 0; i < 5; ++i) {
        gun.StartFiring(true);
        game->Step();
    }
    EXPECT_EQ(Fired(), 5);
}

TEST_F(WeaponModuleTest, SpreadKeepsWithinItsDeviationAndTriplesInTheOuterBand)
{
    struct Case {
        float Horizontal;
        /// Of |x / z|: the widest that the plain spread allows, and the widest of all.
        float PlainLimit;
        float Limit;
    };
    // With 0.5 the plain limit is 0.5 / 90, about 0.0056, and the outer band widens it threefold
    // to about 0.0167. With 2 both limits agree, so no shot may go beyond the plain one.
    for (const Case& c : {Case{2, 2 / 90.0f, 2 / 90.0f}, Case{0.5f, 0.5f / 90, 1.5f / 90}}) {
        SCOPED_TRACE(c.Horizontal);
        Restart();
        ProbeRound::Launched.clear();
        MakePool({{round, 300}});
        WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
            w.BulletTemplate = round;
            w.FireRate = 6000;
            w.MaxCapacity = 0;
            w.MaxDeviationHorizontal = c.Horizontal;
        });
        game->Step();
        float widest = 0;
        for (int i = 0; i < 300; ++i) {
            gun.StartFiring(true);
            game->Step();
            // An assertion and not an expectation, because the next line reads the last recorded
            // shot, which must be this one.
            ASSERT_EQ(Fired(), i + 1);
            const Vec3 heading = ProbeRound::Launched.back().Heading;
            EXPECT_NEAR(heading.y, 0, 1e-5f);
            widest = std::max(widest, std::abs(heading.x / heading.z));
        }
        EXPECT_LE(widest, c.Limit + 1e-5f);
        EXPECT_GT(widest, c.Limit * 0.8f);
        if (c.Limit > c.PlainLimit) {
            EXPECT_GT(widest, c.PlainLimit * 1.5f);
        }
    }
}

TEST_F(WeaponModuleTest, ALauncherUsesUpItsOwnEntriesAndDropsEmptyOnes)
{
    MakePool({{round, 5}, {shell, 5}});
    const Template unpooled("Unpooled", [](Node& root) { root.Add<ProbeRound>(); });
    WeaponModule& launcher = MakeWeapon([&](WeaponModule& w) {
        w.FireRate = 6000;
        w.AvailableBulletTypes = {round, TemplateRef(), shell};
    });
    game->Step();
    int attempts = 0;
    // The cap of 50 ends the loop if an entry is never used up. How many attempts the empty entry
    // costs is left open, so they are counted for the heat check.
    for (; !launcher.AvailableBulletTypes.empty() && attempts < 50; ++attempts) {
        launcher.StartFiring(true);
        game->Step();
    }
    std::vector<std::string> names;
    for (const ProbeRound::Shot& shot : ProbeRound::Launched)
        names.push_back(shot.Name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("Round", "Shell"));
    EXPECT_NEAR(launcher.overheatCurrent, attempts * launcher.overheatPerShot, 1e-4f) << "every attempt heats";

    // With nothing at all to fire it still heats and takes the time of the attempt.
    launcher.StartFiring(true);
    EXPECT_EQ(launcher.lastFireTime, GameTime());
    EXPECT_NEAR(launcher.overheatCurrent, (attempts + 1) * launcher.overheatPerShot, 1e-4f);

    game->Step();
    // No pool row exists for this template, so the spawn yields null. The entry has to stay in the
    // list and the failure is logged once.
    launcher.AvailableBulletTypes = {unpooled};
    launcher.StartFiring(true);
    EXPECT_THAT(launcher.AvailableBulletTypes, ElementsAre(TemplateRef(unpooled)));
    EXPECT_EQ(Logged("We got null when tried to spawn bullet!Unpooled"), 1);
}

TEST_F(WeaponModuleTest, EachShotCarriesTheModulesDamageAndOwner)
{
    struct Case {
        int Damage;
        bool PlayerOwner;
        float Expected;
    };
    // Damage of 0 or below leaves the round's own 7 from ProbeRound in place; 25 replaces it.
    for (const Case& c : {Case{-1, false, 7}, Case{0, false, 7}, Case{25, true, 25}}) {
        SCOPED_TRACE(c.Damage);
        Restart();
        ProbeRound::Launched.clear();
        TestRaid& raid = Make<TestRaid>();
        MakePool({{round, 5}});
        WeaponModule& gun = MakeWeapon([&](WeaponModule& w) {
            w.BulletTemplate = round;
            w.FireRate = 6000;
            w.MaxCapacity = 0;
            w.Damage = c.Damage;
            w.PlayerOwner = c.PlayerOwner;
        });
        game->Step();
        gun.StartFiring(true);
        ASSERT_EQ(Fired(), 1);
        const BulletData& data = ProbeRound::Launched[0].Data;
        EXPECT_EQ(data.BulletDamage, c.Expected);
        EXPECT_EQ(data.Owner, c.PlayerOwner ? raid.node : Ref<Node>(gun.node));
    }
}

} // namespace
} // namespace larkwing::weaponry
