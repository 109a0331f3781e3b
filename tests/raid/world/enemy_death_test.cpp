/*
 * Checks what hits do to an enemy: which ones land, what a kill scores and pays, and what state
 * the enemy is left in. A test shapes an enemy through Target or a pool template, calls Init, and
 * then calls OnHit directly with a Shot of a given damage, so colliders play no part in delivering
 * the hit. Results are read from the enemy itself and from world, which collects score, money and
 * kills. Init has to come before the hits, since one test relies on an enemy that has not woken
 * yet.
 */
#include "raid/world/world_fixture.h"

#include "raid/world/enemy_part.h"
#include "raid/world/enemy_view.h"

namespace larkwing {
namespace {

class EnemyDeathTest : public WorldTest {
protected:
    /// Ten hit points, and a holder for the colliders that hits meet.
    EnemyController& Target(const std::function<void(EnemyController&)>& more = [](EnemyController&) {})
    {
        return Enemy([&](EnemyController& enemy) {
            enemy.Model.CurrentHP = enemy.Model.MaxHP = 10;
            enemy.Model.ScoreOnHit = 3;
            enemy.Model.ScoreOnDestroy = 40;
            // Equal ends make the payout exactly 7, and the chance of 1 below makes it certain, so
            // tests can expect a fixed sum.
            enemy.Model.MinMoney = enemy.Model.MaxMoney = 7;
            enemy.Model.MoneyChance = 1;
            enemy.Model.EnemyType = SaveEnemyType::Boat;
            enemy.ColliderParent = enemy.node.AddChild("Hittable");
            enemy.View = enemy.node.Add<EnemyView>();
            // Runs last, so a test can override the values set above.
            more(enemy);
        });
    }
};

TEST_F(EnemyDeathTest, OnlyHitsThatMayKillLandBeforeItIsUnderControl)
{
    // No step runs after Init, so the enemy is still waiting. A hit of 5 passed with false is
    // dropped and leaves 10 hit points, while the same hit with true leaves 5.
    EnemyController& enemy = Target([](EnemyController& made) { made.Model.DistanceToActivateAttack = 100; });
    enemy.Init();
    EXPECT_FALSE(enemy.OnHit(Shot(5), false));
    EXPECT_EQ(enemy.Model.CurrentHP, 10);
    EXPECT_FALSE(enemy.OnHit(Shot(5), true));
    EXPECT_EQ(enemy.Model.CurrentHP, 5);
    // A missing shot is no hit, even with the flag that let the last one through.
    EXPECT_FALSE(enemy.OnHit(nullptr, true));
}

TEST_F(EnemyDeathTest, ScoresEachHitAndBooksAndPaysTheKillOnce)
{
    // Supplies the DataManager whose saved statistic is read at the end of the test.
    Balance({});
    EnemyController& enemy = Target();
    enemy.Init();
    // 9.9 is cut to 9, which leaves 1 hit point, and the 0.9 that follows is cut to 0. Both hits
    // score 3, giving the 6 below.
    EXPECT_FALSE(enemy.OnHit(Shot(9.9f), false));
    EXPECT_EQ(enemy.Model.CurrentHP, 1) << "damage is cut to whole points";
    EXPECT_FALSE(enemy.OnHit(Shot(0.9f), false));
    EXPECT_EQ(enemy.Model.CurrentHP, 1);
    EXPECT_EQ(world.Score, 6) << "a hit that does no damage still scores";

    // True means that this hit killed. The score goes from 6 to 6 + 40 = 46, where adding the
    // hit's own 3 would give 49.
    EXPECT_TRUE(enemy.OnHit(Shot(5), false));
    EXPECT_EQ(world.Score, 46) << "the kill scores its own, not the hit's as well";
    EXPECT_EQ(world.Money, 7);
    EXPECT_THAT(world.Killed, ElementsAre(SaveEnemyType::Boat));
    EXPECT_TRUE(enemy.death);
    EXPECT_FALSE(enemy.ColliderParent->IsActiveSelf());

    // What still reaches a wreck, such as a blast that finds it, is no second kill.
    EXPECT_FALSE(enemy.OnHit(Shot(5), true));
    EXPECT_FALSE(enemy.CheckForDeath());
    EXPECT_EQ(world.Score, 46);
    EXPECT_EQ(world.Money, 7);
    EXPECT_EQ(world.Killed.size(), 1u);
    EXPECT_EQ(DataManager::Instance()->saveData.Statistic.KilledTypes.Boats, 1);
}

TEST_F(EnemyDeathTest, PaysFromTheLowEndUpToButNotTheHighEndAndOnlyByChance)
{
    std::set<int> paid;
    // The payouts can be 5, 6, 7, 8 or 9. After 300 draws it is practically impossible for one of
    // the five to be missing, so the set can be compared exactly.
    for (int i = 0; i < 300; ++i) {
        EnemyController& enemy = Target([](EnemyController& made) { made.Model.MaxMoney = 10; });
        enemy.Model.MinMoney = 5;
        enemy.Init();
        world.Money = 0;
        enemy.OnHit(Shot(10), true);
        paid.insert(world.Money);
        // Removed at once, so the enemies of earlier rounds do not pile up in the scene.
        enemy.node.DestroyNow();
    }
    EXPECT_THAT(paid, ElementsAre(5, 6, 7, 8, 9));

    EnemyController& unlucky = Target([](EnemyController& made) { made.Model.MoneyChance = 0; });
    unlucky.Init();
    world.Money = 0;
    unlucky.OnHit(Shot(10), true);
    EXPECT_EQ(world.Money, 0);
}

TEST_F(EnemyDeathTest, ShrinksItsHealthBarAlongItsWidth)
{
    EnemyController& enemy = Target([](EnemyController& made) {
        // The bar starts 2 wide. With 5 of 10 hit points left it must be 2 × 5 / 10 = 1 wide, with
        // its height and depth unchanged.
        made.HPBar = made.node.AddChild("Bar").Scaled({2, 0.2f, 1});
    });
    enemy.Init();
    enemy.OnHit(Shot(5), true);
    EXPECT_THAT(enemy.HPBar->LocalScale(), IsAt({1, 0.2f, 1}));
}

TEST_F(EnemyDeathTest, WithoutAWreckItGoesBackToThePoolAndStillDropsItsItems)
{
    PoolManager& pool = Make<PoolManager>();
    const Template crate("Crate", [](Node& root) { root.Add<ActiveObject>(); });
    const Template boat("Boat", [&](Node& root) {
        EnemyController& enemy = root.Add<EnemyController>();
        enemy.Model.WeapInfos.resize(1);
        // With this off, the killing hit itself returns the node to the pool, which is why the
        // node is inactive right after OnHit.
        enemy.DontDestroyOnDeath = false;
        enemy.AllItems = {{.Item = crate, .Count = 2}};
    });
    pool.AddToPool(crate, 3);
    pool.AddToPool(boat, 1);
    EnemyController& enemy = *pool.Spawn(boat, {4, 0, 80})->Get<EnemyController>();
    enemy.Init();
    game->Step(1);
    ASSERT_EQ(world.Enemies.size(), 1u);

    EXPECT_TRUE(enemy.OnHit(Shot(5), true));
    EXPECT_FALSE(enemy.node.IsActive());
    EXPECT_THAT(world.Enemies, IsEmpty());
    game->Step(10);
    int drifting = 0;
    for (const Ref<ActiveObject>& item : Scenes::FindAll<ActiveObject>())
        if (item->node.Name.starts_with("Crate")) {
            ++drifting;
            EXPECT_TRUE(item->moveRandom);
            // The items have drifted for ten steps by now, so they are looked for within 5 units
            // of where the boat died and not at the exact point.
            EXPECT_LT(Distance(item->node.Position(), {4, 0, 80}), 5.f);
        }
    EXPECT_EQ(drifting, 2);
}

TEST_F(EnemyDeathTest, TakenFromThePoolAgainItStartsWhole)
{
    PoolManager& pool = Make<PoolManager>();
    const Template fort("Fort", [](Node& root) {
        EnemyController& enemy = root.Add<EnemyController>();
        enemy.Model.WeapInfos.resize(1);
        enemy.Model.CurrentHP = enemy.Model.MaxHP = 10;
        enemy.Model.DistanceToActivateMoving = enemy.Model.DistanceToActivateAttack = 100;
        enemy.ColliderParent = root.AddChild("Hittable");
        EnemyPart& tower = root.AddChild("Tower").Add<EnemyPart>();
        tower.EController = enemy;
        // Captures the enemy built together with this tower, so the fall of a tower reaches its
        // own body.
        tower.OnDestroyed.Bind(enemy, [&enemy] { enemy.PartDestroyed(); });
        enemy.Parts = {tower};
    });
    // With a single fort in the pool, the second spawn has to reuse the first one, which is what
    // makes leftover state visible.
    pool.AddToPool(fort, 1);

    // Init is called after each spawn, as a reused enemy needs setting up again. The wake
    // distances are 100, so z = 50 wakes it and z = 150 does not.
    const auto spawn = [&](float z) {
        EnemyController& enemy = *pool.Spawn(fort, {0, 0, z})->Get<EnemyController>();
        enemy.Init();
        game->Step(2);
        return Ref<EnemyController>(enemy);
    };
    const Ref<EnemyController> first = spawn(50);
    ASSERT_TRUE(first->GetIsEnabled());
    // 250 is more than the tower's 200 hit points. It is the only part, so its fall opens the body
    // to hits.
    EXPECT_TRUE(first->Parts[0]->OnHit(Shot(250), false));
    ASSERT_TRUE(first->ColliderParent->IsActiveSelf());
    EXPECT_TRUE(first->OnHit(Shot(10), false));
    ASSERT_TRUE(first->death);
    // The pool has nothing to give the next spawn until the dead fort is put back.
    first->Despawn();

    const Ref<EnemyController> again = spawn(150);
    ASSERT_EQ(again, first);
    EXPECT_FALSE(again->death);
    EXPECT_EQ(again->Model.CurrentHP, 10);
    EXPECT_TRUE(again->Parts[0]->node.IsActiveSelf());
    EXPECT_EQ(again->Parts[0]->HPCount, 200);
    EXPECT_FALSE(again->ColliderParent->IsActiveSelf()) << "its tower stands again, and shields it";
    EXPECT_FALSE(again->GetIsEnabled()) << "it waits for the plane to come near again";
    // A waiting enemy drops this hit, as it did on its first life. The next one is let through by
    // its flag, and the inactive collider holder does not matter because OnHit is called directly.
    EXPECT_FALSE(again->OnHit(Shot(10), false));
    EXPECT_TRUE(again->OnHit(Shot(10), true)) << "and it can be killed again";
    EXPECT_EQ(world.Killed.size(), 2u);
}

TEST_F(EnemyDeathTest, WrecksSinkOrFallUntilTheyMeetTheGround)
{
    // Kind sets the flags that choose how the wreck goes down. A Floor of 0 means it must rest
    // where it touched Ground; a negative one means it must pass through and get at least that
    // low.
    struct Case {
        std::function<void(EnemyController&)> Kind;
        std::string Ground;
        float Floor;
    };
    const Case cases[] = {
        {[](EnemyController& e) { e.NeedSink = true; }, "Rock", 0},
        {[](EnemyController& e) { e.NeedFall = true; }, "Hill", 0},
        {[](EnemyController& e) { e.NeedFall = e.PassCrossTerrain = true; }, "Hill", -20},
    };
    for (const Case& c : cases) {
        EnemyController& enemy = Target([&](EnemyController& made) {
            made.Model.CurrentSpeed = 20;
            c.Kind(made);
        });
        enemy.node.SetPosition({0, 10, 100});
        enemy.Init();
        enemy.OnHit(Shot(10), true);
        // Water is reported first, and the wreck is then given up to 500 steps to pass below y = 0
        // before the real ground is reported.
        enemy.TouchedTerrain("Sea Water");
        game->StepUntil([&] { return enemy.node.Position().y < 0; }, 500);
        enemy.TouchedTerrain(c.Ground);
        const float touched = enemy.node.Position().y;
        game->Step(200);
        const float y = enemy.node.Position().y;
        if (c.Floor < 0)
            EXPECT_LE(y, c.Floor);
        else
            EXPECT_NEAR(y, touched, 0.5f) << "it rests where it met the ground";
        // Bounds the descent from below as well: the wreck that passes through terrain has to end
        // between -40 and -20.
        EXPECT_GT(y, -40);
        enemy.node.DestroyNow();
    }
}

TEST_F(EnemyDeathTest, UnderTheLessonEveryHitCountsAndNothingIsBooked)
{
    world.Tutorial = true;
    EnemyController& enemy = Target();
    enemy.Init();
    // 4 + 6 uses up exactly the ten hit points. The first hit returns true with 6 points left, so
    // under the lesson true does not mean a kill.
    EXPECT_TRUE(enemy.OnHit(Shot(4), false));
    EXPECT_TRUE(enemy.OnHit(Shot(6), false));
    EXPECT_EQ(world.TutorialKills, 1);
    EXPECT_EQ(world.Score + world.Money, 0);
    EXPECT_THAT(world.Killed, IsEmpty());
}

TEST_F(EnemyDeathTest, ADeathDialogueThatCannotPlayLeavesTheRaidRunning)
{
    // Shared by both enemies, so it stays at 1 if the second death is held back.
    int deaths = 0;
    EnemyController& enemy = Target([](EnemyController& made) {
        made.HasDialogueAfterDeath = true;
        made.DialogueAfterDeathKey = "BossDown";
    });
    enemy.EventOnDeath.AddListener(enemy, [&] { ++deaths; });
    enemy.Init();
    enemy.OnHit(Shot(10), true);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(clock.GetScale(), 1);

    // Now the dialogue is accepted but never ends here, so the death event stays pending and the
    // clock stays stopped.
    world.DialogueShown = true;
    EnemyController& second = Target([](EnemyController& made) {
        made.HasDialogueAfterDeath = true;
        made.DialogueAfterDeathKey = "BossDown";
    });
    second.EventOnDeath.AddListener(second, [&] { ++deaths; });
    second.Init();
    second.OnHit(Shot(10), true);
    EXPECT_EQ(deaths, 1) << "the dialogue calls back when it ends";
    EXPECT_EQ(clock.GetScale(), 0);
}

} // namespace
} // namespace larkwing
