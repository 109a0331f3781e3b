/*
 * Follows a booster pickup from the pool to its end: taken by the plane, flown past or shot down.
 * Each test spawns pickups through the fixture and touches them by calling the controller
 * directly, so no physics contact is needed. Results are read from the raid's picked and generated
 * counters, from the boosters it starts and from whether the pickup's node is still active. The
 * last test compares the balance records with the pickups and pictures in the content.
 */
#include "raid/modes/boosters/raid_fixture.h"

#include "content/raid/boosters/boosters.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "engine/physics/collider.h"
#include "raid/modes/boosters/booster_controller.h"
#include "raid/plane/pickups.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing {
namespace {

/// A projectile and nothing more.
class Shot final : public Component, public IBullet {
public:
    // Tests fill this in directly; the pickup reads the damage and the owner through GetData,
    // which points into this object, so the shot must outlive the hit.
    WeaponSystem::BulletData record;

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { record = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &record; }
};

class BoosterPickupTest : public RaidRigTest {
protected:
    // The pool and the boosters already exist when this body runs. Two copies of each pickup are
    // pooled, enough for the test that has two of a kind in flight.
    BoosterPickupTest()
    {
        for (const TemplateRef pickup : content::BoosterPickups())
            pool.AddToPool(pickup, 2);
        raid.CurrentState = GameState::Playing;
        body.Tag = "Player";
    }

    BoosterController& Spawn(std::string_view name, Vec3 at = {0, 0, 100})
    {
        // The reference stays usable after the pickup goes back to the pool, and tests then read
        // its node as inactive. The name must belong to a pooled pickup, as nothing is checked
        // here.
        return *pool.Spawn(content::BoosterPickup(name), at)->Get<BoosterController>();
    }

    PoolManager& pool = Make<PoolManager>();
    BoostersManager& boosters = Make<BoostersManager>();
    // A child of the plane, so a touch by its collider or a shot it owns is traced to the plane
    // through the parent.
    Node& body = planeNode.AddChild("Body");
    Collider& touch = body.Add<SphereCollider>(1.f);
};

TEST_F(BoosterPickupTest, TheFirstTouchCountsStartsTheBoosterAndSendsThePickupBack)
{
    BoosterController& pickup = Spawn("Defence");
    pickup.ProccessCollider(&touch);
    // The second touch reaches a pickup already taken and must change nothing, so both counters
    // stay at 1.
    pickup.ProccessCollider(&touch);
    EXPECT_EQ(raid.PickedDefenceBooster, 1);
    EXPECT_EQ(raid.GeneratedDefenceBooster, 1);
    EXPECT_TRUE(plane.ShieldEffect);
    EXPECT_FALSE(pickup.node.IsActiveSelf());
}

TEST_F(BoosterPickupTest, OnlyThePlaneTakesIt)
{
    BoosterController& pickup = Spawn("LaserGun");
    // Neither sign is enough by itself: the stranger has the right tag but is not part of the
    // plane, and the body below is part of the plane but has the wrong tag. A null collider is
    // ignored too.
    Node& stranger = Scenes::CreateNode("Stranger");
    stranger.Tag = "Player";
    pickup.ProccessCollider(&stranger.Add<SphereCollider>(1.f));
    body.Tag = "Enemy";
    pickup.ProccessCollider(&touch);
    pickup.ProccessCollider(nullptr);
    EXPECT_TRUE(pickup.node.IsActiveSelf());
    EXPECT_EQ(raid.PickedLasergunBooster, 0);
}

TEST_F(BoosterPickupTest, ATouchWhileTheClockStandsUsesThePickupButStartsNothing)
{
    // At scale 0 the booster is refused and logged, but the pickup is already spent: it is counted
    // and goes back.
    clock.SetScale(0);
    BoosterController& pickup = Spawn("Freeze");
    pickup.ProccessCollider(&touch);
    EXPECT_EQ(raid.PickedFreezeBooster, 1);
    EXPECT_FALSE(pickup.node.IsActiveSelf());
    EXPECT_FALSE(boosters.FreezeCor.IsRunning());
    EXPECT_EQ(Logged("Unavailable to use booster:Freeze"), 1);
}

TEST_F(BoosterPickupTest, TheCoinPaysAndIsCountedNowhere)
{
    Spawn("MoneySmall").ProccessCollider(&touch);
    EXPECT_EQ(raid.Money, 5);
    // The money shows that the coin was taken, so the zeros mean that it has no counter, not that
    // the touch was missed.
    for (const int counter : {raid.PickedInvizeBooster, raid.PickedDefenceBooster, raid.PickedLasergunBooster,
                              raid.PickedTeslaBooster, raid.PickedFreezeBooster, raid.PickedFuelBooster})
        EXPECT_EQ(counter, 0);
}

TEST_F(BoosterPickupTest, APlacedPickupFliesAtItsHeightAndADropKeepsItsOwn)
{
    BoosterController& placed = Spawn("Tesla", {0, 0, 200});
    BoosterController& dropped = Spawn("Tesla", {10, 2, 200});
    // MoveSide is what marks this one as a drop. It keeps its height of 2, while the other,
    // spawned at 0, is brought to the flight level.
    dropped.MoveSide(-1);
    game->Step(3);
    EXPECT_FLOAT_EQ(placed.node.Position().y, stage::FlightLevel);
    EXPECT_FLOAT_EQ(dropped.node.Position().y, 2);
}

TEST_F(BoosterPickupTest, APassedOrShotDownPickupCountsAsGoneOnly)
{
    driver.Speed = 400;
    // Starts well behind the plane, so it is given up within the half second and counts as
    // generated without being picked.
    BoosterController& passed = Spawn("Invize", {0, 0, -300});
    game->StepSeconds(0.5f);
    EXPECT_FALSE(passed.node.IsActiveSelf());
    EXPECT_EQ(raid.GeneratedInvizeBooster, 1);
    EXPECT_EQ(raid.PickedInvizeBooster, 0);

    // With the driver stopped, the next pickup is not carried past while it is being shot at.
    driver.Speed = 0;
    BoosterController& target = Spawn("FuelAdditive");
    auto& enemyShot = Make<Shot>();
    // This shot is owned by its own node, not by the plane, and the pickup refuses it; the one
    // owned by the plane's body brings it down.
    enemyShot.record = {.BulletDamage = 50, .Owner = enemyShot.node};
    EXPECT_FALSE(target.OnHit(enemyShot, true));
    auto& playerShot = Make<Shot>();
    playerShot.record = {.BulletDamage = 50, .Owner = body};
    EXPECT_TRUE(target.OnHit(playerShot, false));
    EXPECT_EQ(raid.GeneratedFuelBooster, 1);
    EXPECT_EQ(raid.PickedFuelBooster, 0);
}

TEST_F(BoosterPickupTest, TheFirstSightOfABoosterOpensItsPageOnce)
{
    game->StepSeconds(11);
    Spawn("Tesla");
    // Pages are keyed by the record's wiki name, which is a separate field from the system name
    // used to spawn.
    const std::string wiki = data.GetBoosterData("Tesla")->BoosterNameWiki;
    EXPECT_EQ(data.saveData.ShowEnemyWiki, wiki);
    EXPECT_TRUE(data.GetShowEnemy(wiki)->ShowedEnemyInfo);
    EXPECT_EQ(Logged("Showing item info by name:" + wiki), 1);

    // The same wait comes before both spawns, so what differs the second time is that the page has
    // been seen; it is logged as such and not opened again.
    game->StepSeconds(11);
    Spawn("Tesla");
    EXPECT_EQ(Logged("We already saw this enemy!" + wiki), 1);
}

TEST_F(BoosterPickupTest, EachBoosterOfTheBalanceHasAPickupAndAPicture)
{
    // The extra life's record is among them, for its page; its pickup is the life's own.
    ASSERT_EQ(data.balanceData->Boosters.size(), content::BoosterPickups().size() + 1);
    EXPECT_EQ(content::LifePickup().Prototype().Get<HealthController>()->SystemName, HealthController::RecordName);
    for (const BoosterData& record : data.balanceData->Boosters) {
        // The life has a picture like the rest, but no booster pickup to look up, so its record
        // leaves the loop before those checks.
        if (record.BoosterSystemName == HealthController::RecordName) {
            EXPECT_TRUE(content::BoosterPicture(record.BoosterSystemName));
            continue;
        }
        const TemplateRef pickup = content::BoosterPickup(record.BoosterSystemName);
        ASSERT_TRUE(pickup) << record.BoosterSystemName;
        // The lookup key and the name the pickup carries must agree, or a pickup found under one
        // name would act under another.
        EXPECT_EQ(pickup->Prototype().Get<BoosterController>()->SystemName, record.BoosterSystemName);
        EXPECT_TRUE(content::BoosterPicture(record.BoosterSystemName));
        EXPECT_FALSE(record.BoosterNameWiki.empty());
    }
    // An unknown name gives an empty result from both lookups, which callers can test for.
    EXPECT_FALSE(content::BoosterPickup("Parachute"));
    EXPECT_FALSE(content::BoosterPicture("Parachute"));
}

} // namespace
} // namespace larkwing
