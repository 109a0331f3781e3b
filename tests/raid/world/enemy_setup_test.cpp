/*
 * Checks how an enemy is set up from its balance record and how it wakes, picks its behaviours and
 * drops out again. Balance has to install the records before Init, because Init looks the enemy up
 * by EnemyName and copies the values into its Model. The later tests move the enemy along z and
 * step the game, since waking, falling silent and leaving are decided while the game runs. The
 * plane stands at z = -60, which the distances below are measured against where they say so.
 */
#include "raid/world/world_fixture.h"

#include "engine/physics/collider.h"
#include "raid/world/ai_firing.h"
#include "raid/world/ai_movement.h"

namespace larkwing {
namespace {

// A record that differs between tests only in its fire rates. Their number is what counts: it is
// compared with the weapons in the enemy's Model, and an empty list means that nothing is scaled.
DataSystem::EnemyData Gunboat(std::vector<int> rates)
{
    DataSystem::EnemyData record;
    record.Name = "Gunboat";
    record.WikiName = "gunboat";
    record.Characteristics = {.Hp = 100, .Speed = 12};
    record.MinMoney = 10;
    record.MaxMoney = 20;
    record.OnHitScore = 5;
    record.OnDestroyScore = 50;
    record.DistanceToStopFiring = 100;
    record.WeaponsRateOfFire = std::move(rates);
    record.WeaponsDamage = {7};
    return record;
}

class EnemySetupTest : public WorldTest {
protected:
    // An enemy whose name matches the record of Gunboat, with a multiplier curve each for hit
    // points, money and score. Balance must have run before Init is called on it.
    EnemyController& Boat()
    {
        return Enemy([](EnemyController& enemy) {
            enemy.EnemyName = "Gunboat";
            enemy.Model.MaxSpeed = 3;
            enemy.Model.HPMultiplier = Curve::Linear({{0, 1}, {2, 2}});
            enemy.Model.MoneyMultiplier = Curve::Constant(2);
            enemy.Model.ScoreMultiplier = Curve::Constant(1.5f);
        });
    }
};

TEST_F(EnemySetupTest, TakesItsRecordAndScalesItByTheDifficultyOnlyWhenItsWeaponsAreListed)
{
    world.Difficulty = 1;
    struct Case {
        std::vector<int> Rates;
        int Hp, MinMoney, MaxMoney, OnHit, OnDestroy, FireRate, Damage;
    };
    // At difficulty 1 the hit point curve gives 1.5, so 100 becomes 150. Money doubles from 10 and
    // 20 to 20 and 40. Score times 1.5 turns 50 into 75 and 5 into 7.5, which is cut to 7. Without
    // rates the plain record values are taken, and the weapon keeps its -1 for both fire rate and
    // damage.
    const Case cases[] = {
        {{300}, 150, 20, 40, 7, 75, 300, 7},
        {{}, 100, 10, 20, 5, 50, -1, -1},
    };
    for (const Case& c : cases) {
        Balance({Gunboat(c.Rates)});
        EnemyController& enemy = Boat();
        enemy.Init();
        const EnemyModel& model = enemy.Model;
        EXPECT_EQ(model.CurrentHP, c.Hp);
        EXPECT_EQ(model.MaxHP, c.Hp);
        EXPECT_EQ(model.MinMoney, c.MinMoney);
        EXPECT_EQ(model.MaxMoney, c.MaxMoney);
        EXPECT_EQ(model.ScoreOnHit, c.OnHit);
        EXPECT_EQ(model.ScoreOnDestroy, c.OnDestroy);
        EXPECT_EQ(model.WeapInfos[0].FireRate, c.FireRate);
        EXPECT_EQ(model.WeapInfos[0].Damage, c.Damage);
        // The record's speed goes into the current speed in both rows, while the top speed set in
        // Boat is left alone.
        EXPECT_EQ(model.CurrentSpeed, 12);
        EXPECT_EQ(model.MaxSpeed, 3) << "the caller's top speed stays";
        EXPECT_EQ(model.DistanceToStopFiring, 200);
        EXPECT_EQ(enemy.wikiName, "gunboat");
    }
}

TEST_F(EnemySetupTest, KeepsItsTemplateValuesWithoutARecordOrWithWeaponsThatDoNotMatch)
{
    // Two rates meet an enemy with one weapon. The mismatch is logged once and the weapon keeps
    // its own values.
    auto twoGuns = Gunboat({300, 200});
    Balance({twoGuns});
    EnemyController& mismatched = Boat();
    mismatched.Init();
    EXPECT_EQ(mismatched.Model.WeapInfos[0].FireRate, -1);
    EXPECT_EQ(Logged("Count of weapons in balance:2. Count of weapons in Model:1. Fix it!"), 1);

    // No record carries this name, so the 33 hit points given here have to survive Init.
    EnemyController& unknown = Enemy([](EnemyController& enemy) {
        enemy.EnemyName = "Nobody";
        enemy.Model.CurrentHP = enemy.Model.MaxHP = 33;
    });
    unknown.Init();
    EXPECT_EQ(unknown.Model.CurrentHP, 33);
    EXPECT_EQ(Logged("There is no enemy data with name:Nobody"), 1);
}

TEST_F(EnemySetupTest, WakesByDistanceMovingFirstThenFighting)
{
    EnemyController& enemy = Enemy([](EnemyController& made) {
        made.Model.DistanceToActivateMoving = 200;
        made.Model.DistanceToActivateAttack = 150;
        made.Model.EnemyType = SaveEnemyType::Tank;
        made.AILogicAttackNames = {"auto"};
    });
    enemy.Init();
    // Long enough for a watch to act, so staying asleep here is down to the distance and not to
    // the timing.
    game->Step(20);
    EXPECT_FALSE(enemy.MoveLogic);
    EXPECT_FALSE(enemy.GetIsEnabled());

    // 199 is inside the moving distance of 200 but outside the attack distance of 150, so only the
    // first watch may fire.
    enemy.node.SetPosition({0, 0, 199});
    game->Step(15);
    EXPECT_TRUE(enemy.MoveLogic);
    EXPECT_FALSE(enemy.GetIsEnabled());
    EXPECT_THAT(world.Generated, ElementsAre(SaveEnemyType::Tank));

    // Exactly the attack distance, which already counts as near enough.
    enemy.node.SetPosition({0, 0, 150});
    game->Step(15);
    EXPECT_TRUE(enemy.GetIsEnabled());
    // The attack behaviours are built from their names when the enemy comes under control.
    ASSERT_EQ(enemy.AILogicAttack.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<AIShootAuto>(enemy.AILogicAttack[0]));
    EXPECT_EQ(world.Generated.size(), 2u) << "counted once by each watch";
    // Both watches report the enemy as generated, yet the list of enemies must hold it a single
    // time.
    EXPECT_EQ(world.Enemies.size(), 1u);
}

TEST_F(EnemySetupTest, WithBothDistancesZeroItIsUnderControlAtOnceAndListedOnce)
{
    EnemyController& enemy = Enemy([](EnemyController&) {});
    // No step is needed with zero distances: Init itself brings the enemy under control.
    enemy.Init();
    EXPECT_TRUE(enemy.GetIsEnabled());
    game->Step(2);
    EXPECT_TRUE(enemy.MoveLogic);
    EXPECT_EQ(world.Enemies.size(), 1u);
    EXPECT_EQ(world.Generated.size(), 2u) << "the move installer ran twice";
}

TEST_F(EnemySetupTest, BuildsBehavioursByName)
{
    // Two weapons make 0 and 1 valid indices, so 2 is the first one out of range.
    EnemyController& enemy = Enemy([](EnemyController& made) { made.Model.WeapInfos.resize(2); });
    const auto built = [&](std::string_view name, int index) { return enemy.GenerateLogic(name, index).get(); };
    EXPECT_TRUE(dynamic_cast<AIIdle*>(built("idle", 0)));
    EXPECT_TRUE(dynamic_cast<AIIdle*>(built("patrol", 0))) << "a route of one socket is no route";
    EXPECT_TRUE(dynamic_cast<AIMoveToCenter*>(built("moveToCenter", 0)));
    EXPECT_TRUE(dynamic_cast<AIFollow*>(built("follow", 1)));
    EXPECT_TRUE(dynamic_cast<AIShootAuto*>(built("auto", 1)));
    EXPECT_TRUE(dynamic_cast<AIWaveOfFire*>(built("waveFire", 0)));
    EXPECT_TRUE(dynamic_cast<AIFlashlightRotation*>(built("flashlight", 0)));
    // Names are matched exactly, case included, and an unknown or empty name gives no behaviour.
    EXPECT_FALSE(built("Idle", 0));
    EXPECT_FALSE(built("", 0));
    // The name is a good one here. It is the index that is refused, with a log entry.
    EXPECT_FALSE(built("idle", 2));
    EXPECT_EQ(Logged("We haven't Model.WeapInfos.Lenght for index:2"), 1);

    // A second socket turns the same name from idling into a real patrol.
    enemy.Model.MoveSockets = {Scenes::CreateNode("A"), Scenes::CreateNode("B")};
    EXPECT_TRUE(dynamic_cast<AIPatrol*>(built("patrol", 0)));
}

TEST_F(EnemySetupTest, DrawsOneOfTheNamesOfAnAttackEntry)
{
    int autos = 0, waves = 0, empty = 0;
    for (int i = 0; i < 200; ++i) {
        // The entry splits at its commas into three pieces, the last one empty, and one piece is
        // drawn for each enemy.
        EnemyController& enemy = Enemy([](EnemyController& made) { made.AILogicAttackNames = {"auto,waveFire,"}; });
        enemy.Init();
        game->Step(1);
        // The list has one element even when the empty piece is drawn; that element is then null.
        ASSERT_EQ(enemy.AILogicAttack.size(), 1u);
        const IAI* built = enemy.AILogicAttack[0].get();
        autos += dynamic_cast<const AIShootAuto*>(built) != nullptr;
        waves += dynamic_cast<const AIWaveOfFire*>(built) != nullptr;
        empty += built == nullptr;
        enemy.node.DestroyNow();
    }
    // Each piece is expected about 200 / 3 = 67 times. A bound of 40 lies some four standard
    // deviations below, so chance hardly ever fails the test.
    EXPECT_GT(autos, 40);
    EXPECT_GT(waves, 40);
    EXPECT_GT(empty, 40) << "the empty piece after the last comma matches nothing";
}

TEST_F(EnemySetupTest, LeavesFarBehindThePlaneAndFallsSilentPastTheStopLine)
{
    PoolManager& pool = Make<PoolManager>();
    const Template boat("Boat", [](Node& root) {
        EnemyController& enemy = root.Add<EnemyController>();
        enemy.Model.WeapInfos.resize(1);
        enemy.AILogicAttackNames = {"auto"};
        enemy.KeepsToGround = false;
    });
    pool.AddToPool(boat, 1);
    EnemyController& enemy = *pool.Spawn(boat, {0, 0, -110})->Get<EnemyController>();
    enemy.Init();
    game->Step(2);
    EXPECT_EQ(enemy.AILogicAttack.size(), 1u);
    // Five units further back than the place where it still had its attack, and past the stop
    // line, so the list is emptied.
    enemy.node.SetPosition({0, 0, -115});
    game->Step(1);
    EXPECT_TRUE(enemy.AILogicAttack.empty());

    enemy.node.SetPosition({0, 0, -310});
    game->Step(1);
    EXPECT_TRUE(enemy.node.IsActive()) << "250 behind is not yet too far";
    // Just over the limit: -310.1 is 250.1 behind the plane. The enemy goes back to the pool and
    // off the list in the same step.
    enemy.node.SetPosition({0, 0, -310.1f});
    game->Step(1);
    EXPECT_FALSE(enemy.node.IsActive());
    EXPECT_THAT(world.Enemies, IsEmpty());
}

TEST_F(EnemySetupTest, TakesPartInContactsOnlyNearThePlane)
{
    EnemyController& enemy =
        Enemy([](EnemyController& made) { made.AllColliders = {&made.node.Add<SphereCollider>(1.f)}; });
    enemy.Init();
    const Collider& collider = *enemy.AllColliders[0];
    // The border at z = 40 lies 100 ahead of the plane and is itself outside. Going back to 40
    // shows that the collider is switched off again and not merely on once.
    for (const auto& [z, enabled] : {std::pair{40.f, false}, {39.9f, true}, {40.f, false}}) {
        enemy.node.SetPosition({0, 0, z});
        game->Step(1);
        EXPECT_EQ(collider.IsEnabled(), enabled) << z;
    }
}

} // namespace
} // namespace larkwing
