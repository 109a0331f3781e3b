/*
 * Checks the battle rules with tables of values and the battle's live components in small scenes.
 * A BattleTest case makes its objects, steps the game so that they start, acts through the pointer
 * or a direct call, and compares fields, positions or counts of log lines. The objects meet in
 * shared state: the pool, the time scale, the farm's stock and MissionProgress, which holds a
 * battle as ended until Restarted is called. Waits through StepUntil have a limit, so a stuck move
 * fails its test instead of hanging it.
 */
#include "support/fixtures.h"

#include "campaign/actors.h"
#include "campaign/enemy_map.h"
#include "campaign/map_buildings.h"
#include "campaign/mission_result.h"
#include "campaign/products.h"
#include "campaign/progress.h"
#include "campaign/skill_components.h"
#include "campaign/slot_machine.h"
#include "campaign/swipe_controls.h"
#include "content/campaign/campaign.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

class BattleTest : public EngineTest {
protected:
    BattleTest()
    {
        game->Step();
        Make<TimeScaleManager>();
        game->Step();
    }

    /// A plane in its cage with the evade's weapons, its buttons hidden and its aim drawn.
    struct EvadeRig {
        EvadeRig()
        {
            Weapons.Plane = PlaneNode;
            Weapons.PlaneCage = Cage;
            Weapons.EvadeButtons = Buttons;
            Weapons.LRend = Cage.AddChild("Aim").Add<LineRenderer>();
        }

        // Members are initialised in this order, so Cage exists before its children. The
        // structured bindings in the evade tests name them in the same order; three are plain
        // nodes, so a swap could still compile.
        Node& Cage = Scenes::CreateNode("Cage");
        Node& PlaneNode = Cage.AddChild("Plane").At({0, 0, -10});
        SwipePlayerController& Plane = PlaneNode.Add<SwipePlayerController>();
        Node& Buttons = Cage.AddChild("Buttons").Hidden();
        SwipeWeaponSystem& Weapons = Make<SwipeWeaponSystem>();
    };
};

// The limit of 0.3 x 540 is strict and applies to the length, not to each axis: (-120, -120) is
// about 170 long and passes. When both axes are equal the vertical one wins, so (150, 150) is Up.
// A drag too short to be a swipe still has a direction.
TEST(BattleRules, SwipesAndDirections)
{
    struct Case {
        Vec3 Drag;
        bool Swipe;
        SwipeDirection Direction;
    };
    // On a screen 540 wide a swipe is longer than 162.
    for (const Case& c :
         {Case{{162, 0, 0}, false, SwipeDirection::Right}, Case{{163, 0, 0}, true, SwipeDirection::Right},
          Case{{-200, 10, 0}, true, SwipeDirection::Left}, Case{{150, 150, 0}, true, SwipeDirection::Up},
          Case{{-120, -120, 0}, true, SwipeDirection::Down}}) {
        EXPECT_EQ(ControlInterpreter::IsSwipe(c.Drag, 540, 0.3f), c.Swipe) << c.Drag.x << "," << c.Drag.y;
        EXPECT_EQ(ControlInterpreter::GetDragDirection(c.Drag), c.Direction) << c.Drag.x << "," << c.Drag.y;
    }
}

// Angles round to the nearest multiple of 26, halves upwards: 38 / 26 = 1.46 gives stop 1, 39 / 26
// = 1.5 gives stop 2. After 14 symbols, 14 x 26 = 364, the stops begin again at 0.
TEST(BattleRules, SlotBarrelsStopOnTheNearestSymbol)
{
    struct Case {
        float Angle, Eased;
        int Stop;
    };
    for (const Case& c : {Case{40, 52, 2}, Case{38, 26, 1}, Case{39, 52, 2}, Case{364, 0, 0}, Case{0, 0, 0}}) {
        EXPECT_FLOAT_EQ(std::fmod(SlotMachineController::EaseTarget(c.Angle, 26), 364.0f), c.Eased) << c.Angle;
        EXPECT_EQ(SlotMachineController::StopIndex(c.Angle, 26), c.Stop) << c.Angle;
    }
}

// -1 asks for all the planes there are, and 9 is cut down to the 4 available. A lower negative
// such as -3 gives a result of zero or less.
TEST(BattleRules, HelpPlanesForAStartValue)
{
    EXPECT_EQ(AirSupportController::PlanesFor(2, 4), 2);
    EXPECT_EQ(AirSupportController::PlanesFor(-1, 4), 4);
    EXPECT_EQ(AirSupportController::PlanesFor(9, 4), 4);
    EXPECT_LE(AirSupportController::PlanesFor(-3, 4), 0);
}

// 200 steps of 0.02 s cover 4 s, enough to reach both ends. A step may stop just short of 30,
// which the 1.5 of slack allows for.
TEST(BattleRules, WaveGunsSweepBetweenTheirAngles)
{
    WaveSweep sweep;
    float highest = 0, lowest = 0;
    for (int i = 0; i < 200; ++i) {
        const float angle = sweep.Step(0.02f, 30);
        highest = std::max(highest, angle);
        lowest = std::min(lowest, angle);
    }
    EXPECT_NEAR(highest, 30, 1.5f);
    EXPECT_NEAR(lowest, -30, 1.5f);
}

TEST_F(BattleTest, TheShieldTakesHitsFirstAndAWreckEndsTheBattleOnce)
{
    auto& progress = Make<MissionProgress>();
    auto& plane = Make<SwipePlayerController>();
    game->Step();
    // The shield takes 40 of the 50 and the hull the other 10, from 100 to 90. Half a second
    // brings back about 20, a refill of some 40 a second.
    plane.OnHit(50);
    EXPECT_FLOAT_EQ(plane.curShield, 0);
    EXPECT_FLOAT_EQ(plane.curHp, 90);
    game->StepSeconds(0.5f);
    EXPECT_NEAR(plane.curShield, 20, 1);

    plane.OnHit(200);
    EXPECT_TRUE(plane.IsDead());
    plane.OnHit(30);
    plane.OnHit(30);
    EXPECT_EQ(Logged("Reached Mission Finish"), 1);
    EXPECT_TRUE(progress.Ended());

    // Restarted, the plane is whole and a new ending counts again.
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    plane.InstallPlayer();
    progress.Restarted();
    EXPECT_FLOAT_EQ(plane.curHp, 100);
    EXPECT_FALSE(plane.IsDead());

    plane.ReceivingBullets = false;
    EXPECT_FALSE(plane.OnHit(500)) << "mid-evade rounds pass by";
    EXPECT_FLOAT_EQ(plane.curHp, 100);
}

// The reach is strict and counts on both sides of the line: 9.9 and -9.9 win, 10.0 does not. The
// wreck lies 5 away, well inside, and its one log line comes from its own death.
TEST_F(BattleTest, TheFinishLineWinsWithinTenAndNotForAWreck)
{
    struct Case {
        float Distance;
        bool Dead;
        bool Won;
    };
    for (const Case& c :
         {Case{9.9f, false, true}, Case{10.0f, false, false}, Case{-9.9f, false, true}, Case{5, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.Distance << (c.Dead ? " dead" : ""));
        if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
            clock->SetScale(1);
        auto& progress = Make<MissionProgress>();
        auto& plane = Make<SwipePlayerController>();
        auto& finish = Make<FinishTrigger>();
        finish.node.SetPosition({0, 0, 100});
        finish.PlayerTransform = plane.node;
        finish.Progress = progress;
        game->Step();
        plane.node.SetPosition({0, 0, 100 - c.Distance});
        if (c.Dead)
            plane.OnHit(1000);
        game->Step(2);
        EXPECT_EQ(Logged("Reached Mission Finish"), c.Dead ? 1 : static_cast<int>(c.Won));
        EXPECT_EQ(TimeScaleManager::Instance()->GetScale(), c.Won || c.Dead ? 0 : 1);
        if (c.Dead) {
            // Restarted from the start, the same line still ends the battle.
            TimeScaleManager::Instance()->SetScale(1);
            plane.InstallPlayer();
            progress.Restarted();
            // 5 short of the line again: the finish must not have used itself up on the wreck.
            plane.node.SetPosition({0, 0, 95});
            game->Step(2);
            EXPECT_EQ(Logged("Reached Mission Finish"), 2);
            EXPECT_EQ(TimeScaleManager::Instance()->GetScale(), 0);
        }
        // Objects and log lines of one case would count in the next, so both are cleared, with a
        // step for the nodes to go.
        for (Component* each : std::initializer_list<Component*>{&progress, &plane, &finish})
            each->node.Destroy();
        game->Step();
        ForgetLog();
    }
}

TEST_F(BattleTest, TheOneComponentEvadeTakesRoundsAgainFromTheEndOfItsMove)
{
    EvadeRig rig;
    auto& [cage, planeNode, plane, buttons, weapons] = rig;
    game->Step();
    weapons.ClickedPlane();
    EXPECT_FLOAT_EQ(TimeScaleManager::Instance()->GetScale(), 0.1f);
    weapons.ClickedPlaneProcessing({8, 0, 10});
    weapons.ClickedPlaneResult();
    // Dropped by hand, so that a later true shows them being raised again during the evade.
    plane.ReceivingBullets = plane.HittingObjects = false;
    // The buttons appear at the far end of the move. Rounds count again from there, but
    // HittingObjects stays off until the plane is back at (0, 0, -10) in its cage.
    ASSERT_TRUE(game->StepUntil([&] { return buttons.IsActiveSelf(); }, 500));
    EXPECT_TRUE(plane.ReceivingBullets);
    EXPECT_FALSE(plane.HittingObjects);
    ASSERT_TRUE(game->StepUntil([&] { return !weapons.MakingEvade(); }, 3000));
    EXPECT_TRUE(plane.HittingObjects);
    EXPECT_NEAR(Length(planeNode.LocalPosition() - Vec3(0, 0, -10)), 0, 0.01f);
}

// Arrival shows the buttons and slows time to 0.1. Coming after the end of a battle, it would set
// the frozen scene moving again, so the move waits until Restarted.
TEST_F(BattleTest, AnEvadeUnderWayWhenTheBattleEndsNeitherArrivesNorMovesTheClock)
{
    auto& progress = Make<MissionProgress>();
    EvadeRig rig;
    auto& [cage, planeNode, plane, buttons, weapons] = rig;
    game->Step();
    weapons.ClickedPlane();
    weapons.ClickedPlaneProcessing({8, 0, 30});
    weapons.ClickedPlaneResult();
    game->Step(3);
    const Vec3 on = planeNode.Position();
    // The finish line is crossed mid-move, which ends the battle and freezes it.
    progress.CompleteMissionWithResult(true);
    TimeScaleManager::Instance()->SetScale(0);
    game->Step(100);
    EXPECT_FLOAT_EQ(TimeScaleManager::Instance()->GetScale(), 0);
    EXPECT_FALSE(buttons.IsActiveSelf());
    EXPECT_THAT(planeNode.Position(), IsAt(on));

    // Restarted, the move flies on to its end.
    TimeScaleManager::Instance()->SetScale(1);
    progress.Restarted();
    ASSERT_TRUE(game->StepUntil([&] { return buttons.IsActiveSelf(); }, 500));
    EXPECT_FLOAT_EQ(TimeScaleManager::Instance()->GetScale(), 0.1f);
}

// The 2 s delay must stand still while the battle is over. It counts in full from the restart:
// nothing at 1.9 s, the 10 of damage by 2.1 s. Had it run on through the 3 s, the bomb would go
// off at once.
TEST_F(BattleTest, ABombDroppedAsTheBattleEndsWaitsWithItUntilARestart)
{
    auto& progress = Make<MissionProgress>();
    auto& enemy = MakeWith<SwipeEnemyController>([](SwipeEnemyController& made) {
        made.HP = 100;
        made.node.Add<SphereCollider>(1.0f);
    });
    auto& bomb = MakeWith<SwipeBombController>([](SwipeBombController& made) {
        made.ExplosionDamage = 10;
        made.ExplosionDelay = 2;
    });
    bomb.node.SetPosition({2, 0, 0});
    game->Step();
    progress.CompleteMissionWithResult(true);
    game->StepSeconds(3);
    EXPECT_FLOAT_EQ(enemy.curHp, 100) << "nothing of an ended battle goes off behind its window";
    progress.Restarted();
    game->StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(enemy.curHp, 100);
    game->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(enemy.curHp, 90);
}

// The eye at x = 50 looks along z and meets the near face of the ground box at 50 - 0.5 = 49.5,
// clear of the laser's targets, which stand one behind the other at x = 0.
TEST_F(BattleTest, TheOneComponentStrikeKeepsToTheWorldAndItsLaserBurnsThroughAllAtFullLength)
{
    static const Template shadow("TestStrikeShadow", [](Node& root) { root.Add<SpawnableObject>(); });
    static const Template bomb("TestStrikeBomb", [](Node& root) { root.Add<SpawnableObject>(); });
    auto& pool = Make<PoolManager>();
    pool.AddToPool(shadow, 2);
    pool.AddToPool(bomb, 4);
    // Off to the side of the laser's targets.
    Scenes::CreateNode("Eye").At({50, 0, 0}).Add<Camera>();
    Scenes::CreateNode("Ground").At({0, 0, 50}).Add<BoxCollider>(Vec3(400, 400, 1));
    Node& cage = Scenes::CreateNode("Cage");
    Node& planeNode = cage.AddChild("Plane").At({0, 0, -10});
    planeNode.Tag = "Player";
    const auto target = [](float z) -> SwipeEnemyController& {
        Node& made = Scenes::CreateNode("Target").At({0, 0, z});
        made.Tag = "Enemy";
        made.Add<SphereCollider>(1.0f);
        auto& enemy = made.Add<SwipeEnemyController>();
        enemy.HP = 1000;
        return enemy;
    };
    SwipeEnemyController& near = target(10);
    SwipeEnemyController& far = target(25);
    auto& weapons = MakeWith<SwipeWeaponSystem>([&](SwipeWeaponSystem& made) {
        made.Plane = planeNode;
        made.PlaneCage = cage;
        made.AirAttackShadow = shadow;
        made.AirAttackObject = bomb;
        made.AirAttackSocket = cage.AddChild("Socket").At({-70, 5, 20}).Turned({0, 90, 0});
        made.AirAttackRadiusMultiple = {3};
        made.YPositionExplosion = 0;
        made.LaserLRendEnd = cage.AddChild("AimEnd");
        made.LaserLRends = {cage.AddChild("Beam").Add<LineRenderer>()};
        made.LaserRaycasters = {planeNode.AddChild("Ray")};
    });
    game->Step();

    // The strike: at the ground under the pointer, from the world's circle at the socket's height.
    const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
    game->Down(0, middle);
    game->Step();
    // The argument is empty, so the aim has to come from the pointer, which is still held down.
    weapons.LaunchAirAttack({});
    game->Up(0);
    const auto spawned = [&](const Template& source) {
        std::vector<Ref<Node>> found;
        for (const Ref<SpawnableObject>& each : Scenes::FindAll<SpawnableObject>())
            if (each->node.IsActive() && each->GetTemplate().operator->() == &source)
                found.push_back(each->node);
        return found;
    };
    ASSERT_EQ(spawned(shadow).size(), 1u);
    const Vec3 start = spawned(shadow).front()->Position();
    EXPECT_FLOAT_EQ(start.y, 5);
    // Adding 10 measures from the plane at z = -10. The start is 60 from there, not at the
    // socket's own place, about 76 away.
    EXPECT_NEAR(Length(Vec2(start.x - 1, start.z + 10)), 60, 1) << "less its first step";
    // The room flies on; the strike keeps to the point it was given.
    cage.SetPosition({0, 0, 100});
    ASSERT_TRUE(game->StepUntil([&] { return spawned(bomb).size() == 3; }, 500));
    // The three bombs lie 3 from (50, 49.5), the point aimed at; a strike that moved with the cage
    // would be 100 further along z.
    for (const Ref<Node>& each : spawned(bomb))
        EXPECT_NEAR(Length(Vec2(each->Position().x - 50, each->Position().z - 49.5f)), 3, 0.01f);

    // The laser: every object along each ray, and the beam at its full length.
    cage.SetPosition({});
    // The ray starts at z = -10 and aims at 60. Neither the targets nor the aim shortens the
    // beam's 300.
    weapons.ProcessLaser({0, 0, 60});
    weapons.ProcessLaserFinish();
    game->Step(5);
    EXPECT_LT(near.curHp, near.HP);
    EXPECT_LT(far.curHp, far.HP) << "behind the first object hit";
    const std::vector<Vec3>& beam = weapons.LaserLRends.front()->Points;
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_NEAR(Length(beam[1] - beam[0]), 300, 0.01f);
}

// A group without a mark starts when its anchor is less than 85 ahead or already behind: from z =
// 14.9 the anchor at 100 is 85.1 off, from 15.1 it is 84.9. A mark replaces that distance and has
// to be passed, so 500 waits and 500.1 starts.
TEST_F(BattleTest, EnemyGroupsStartOnceAsThePlayerComesNearOrPassesTheirMark)
{
    static const Template enemy("TestGroupEnemy", [](Node& root) {
        root.Tag = "Enemy";
        root.Add<SwipeEnemyController>();
    });
    auto& pool = Make<PoolManager>();
    pool.AddToPool(enemy, 20);
    Make<EnemyMapGenerator>().Structs = {{enemy, 0}};
    Node& player = Scenes::CreateNode("Player");
    auto& map = MakeWith<MapController>([&](MapController& made) {
        made.Player = player;
        const auto group = [](float anchor, int count, float mark = -1) {
            EnemyStruct es;
            es.EnemyTypeID = 0;
            es.BaseSocket = Scenes::CreateNode("Anchor").At({0, 0, anchor});
            es.EnemiesCount = count;
            es.PlayerYPositionToGenerate = mark;
            return es;
        };
        // 100 ahead; behind; far off but with a mark at 500; a string of three; an empty group.
        made.Enemies = {group(100, 1), group(-20, 1), group(1000, 1, 500), group(50, 3), group(-50, 0)};
    });
    const auto spawned = [] { return Scenes::FindAll<SwipeEnemyController>().size(); };
    game->Step();
    // The anchors at -20, 50 and -50 have started, leaving 5 - 3 = 2. The empty group spawns
    // nothing, so the two enemies are the one at -20 and the first of the string.
    EXPECT_EQ(map.Pending(), 2u);
    EXPECT_EQ(spawned(), 2u);
    game->StepSeconds(0.6f);
    EXPECT_EQ(spawned(), 2u);
    game->StepSeconds(0.2f);
    EXPECT_EQ(spawned(), 3u) << "the second of the string, 0.7 s on";
    game->StepSeconds(0.5f);
    EXPECT_EQ(spawned(), 3u);
    game->StepSeconds(0.2f);
    EXPECT_EQ(spawned(), 4u);
    game->StepSeconds(2);
    EXPECT_EQ(spawned(), 4u);

    struct Step {
        float PlayerZ;
        size_t Pending;
    };
    for (const Step& step : {Step{14.9f, 2}, Step{15.1f, 1}, Step{500, 1}, Step{500.1f, 0}}) {
        player.SetPosition({0, 0, step.PlayerZ});
        game->Step();
        EXPECT_EQ(map.Pending(), step.Pending) << step.PlayerZ;
    }
    EXPECT_EQ(spawned(), 6u);
    // A new installation starts every group again.
    map.ResetEnemies();
    EXPECT_EQ(map.Pending(), 5u);
    // From 500.1 the player is past the mark and past the anchors of the other groups, so all five
    // start in one step.
    game->Step();
    EXPECT_EQ(map.Pending(), 0u);
}

// The needed length lies between 0.2 and 0.3 of the 960 high screen: 192 is refused, 288 taken. A
// treasure is spent when the pull is accepted, before the payout, and a pull during a spin costs
// nothing.
TEST_F(BattleTest, EachTreasureBuysAPullOfAQuarterScreenAndTheLastPayoutEndsTheBattle)
{
    Make<MissionProgress>();
    Node& eye = Scenes::CreateNode("Eye");
    eye.Add<Camera>();
    Node& handle = Scenes::CreateNode("Handle").At({0, 0, 10});
    handle.Tag = "SlotHand";
    handle.Add<BoxCollider>(Vec3(2));
    std::vector<SlotReward> paid;
    auto& machine = MakeWith<SlotMachineController>([&](SlotMachineController& made) {
        made.HandRoller = handle;
        for (int i = 0; i < 3; ++i)
            made.SlotBarrel.emplace_back(Scenes::CreateNode("Barrel"));
        // Still barrels all stop on the first symbol.
        made.RotationSpeed = 0;
        made.BarrelItemTypes = {"iron", "gold", "rebels"};
        made.RollTime = {0.2f, 0.2f, 0.2f};
        made.RollRandoming = {0, 0, 0};
        // The index is the number of barrels that show the symbol, so three irons pay entry 3,
        // which is 30.
        made.IronCount = {0, 10, 20, 30};
        made.TimePerPoints = {0.1f, 0.1f, 0.1f};
    });
    machine.OnRewardEvent.AddListener(&machine, [&](const SlotReward& reward) { paid.push_back(reward); });
    machine.SetTreasuresCount(2);
    game->Step();
    const Vec2 grip(Camera::Main()->WorldToScreenPoint(handle.Position()));
    const auto pull = [&](float share) {
        game->Down(0, grip);
        game->Step();
        for (int i = 1; i <= 5; ++i) {
            game->Move(0, grip - Vec2(0, 960 * share * static_cast<float>(i) / 5));
            game->Step();
        }
        game->Up(0);
        game->Step();
    };
    pull(0.2f);
    EXPECT_EQ(machine.CurrentTresuresCount, 2) << "a fifth of the screen is too short";
    EXPECT_FALSE(machine.rolling);
    pull(0.3f);
    EXPECT_EQ(machine.CurrentTresuresCount, 1);
    EXPECT_TRUE(machine.rolling);
    pull(0.3f);
    EXPECT_EQ(machine.CurrentTresuresCount, 1) << "no pull while the barrels spin";
    ASSERT_TRUE(game->StepUntil([&] { return paid.size() == 1 && !machine.rollingBack; }, 500));
    EXPECT_EQ(paid[0].IronReward, 30);
    EXPECT_EQ(paid[0].GoldReward + paid[0].RebelsReward, 0);
    EXPECT_EQ(paid[0].LeftTreasured, 1);
    EXPECT_EQ(Logged("Showing result window!"), 0);
    pull(0.3f);
    ASSERT_TRUE(game->StepUntil([&] { return paid.size() == 2; }, 500));
    EXPECT_EQ(paid[1].LeftTreasured, 0);
    // The result follows the last payout after about 1 s, and just once.
    game->StepSeconds(0.9f);
    EXPECT_EQ(Logged("Showing result window!"), 0);
    game->StepSeconds(0.2f);
    EXPECT_EQ(Logged("Showing result window!"), 1);
}

// With real spin and chance the symbols can't be known beforehand, so the payout is checked
// against the angles at which the barrels rest.
TEST_F(BattleTest, ASpinPaysWhenItsWaitIsOverAndForTheSymbolsItsBarrelsComeTo)
{
    std::vector<SlotReward> paid;
    auto& machine = MakeWith<SlotMachineController>([&](SlotMachineController& made) {
        for (int i = 0; i < 3; ++i)
            made.SlotBarrel.emplace_back(Scenes::CreateNode("Barrel"));
        made.AnglePerItem = 24;
        // 15 x 24 = 360, so entry 15 is the same place as entry 0 and carries the same symbol.
        for (int i = 0; i <= 15; ++i)
            made.BarrelItemTypes.push_back(i % 3 == 0 ? "gold" : i % 3 == 1 ? "iron" : "rebels");
        made.BarrelItemTypes.back() = made.BarrelItemTypes.front();
        made.RotationSpeed = 540;
        made.RollTime = {0.6f, 0.9f, 1.2f};
        made.RollRandoming = {0.3f, 0.3f, 0.3f};
        made.GoldCount = {0, 1, 2, 3};
        made.IronCount = {0, 10, 20, 30};
        made.RebelCount = {0, 100, 200, 300};
        made.TimePerPoints = {0.1f, 0.1f, 0.1f};
    });
    machine.OnRewardEvent.AddListener(&machine, [&](const SlotReward& reward) { paid.push_back(reward); });
    machine.SetTreasuresCount(4);
    game->Step();
    // The longest roll with its random extra, 1.2 + 0.3. A spin ends at this bound whatever times
    // its barrels drew.
    ASSERT_FLOAT_EQ(machine.maxWaitTime, 1.5f);
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        const double pulled = EngineTime::Now();
        machine.RollSlot();
        ASSERT_TRUE(game->StepUntil([&] { return !machine.rolling; }, 500));
        EXPECT_NEAR(EngineTime::Now() - pulled, machine.maxWaitTime, 0.05);
        ASSERT_TRUE(game->StepUntil([&] { return paid.size() == static_cast<size_t>(spin + 1); }, 500));
        game->StepSeconds(1.5f);
        // Each barrel has come to rest on a stop; what it shows there is what was paid.
        int shown[3] = {0, 0, 0};
        for (const Ref<Node>& barrel : machine.SlotBarrel) {
            const std::string& symbol =
                machine.BarrelItemTypes[SlotMachineController::StopIndex(barrel->LocalEulerAngles().y, 24)];
            // Counts go in the order gold, iron, rebels and then serve as indexes: gold, gold,
            // iron gives 2, 1, 0 and pays 2 gold, 10 iron, no rebels.
            ++shown[symbol == "gold" ? 0 : symbol == "iron" ? 1 : 2];
        }
        EXPECT_EQ(paid.back().GoldReward, machine.GoldCount[shown[0]]);
        EXPECT_EQ(paid.back().IronReward, machine.IronCount[shown[1]]);
        EXPECT_EQ(paid.back().RebelsReward, machine.RebelCount[shown[2]]);
    }
}

// The plate holds 20, so 25 passes on 5. It then breaks, its renderer goes off, and the next 10
// arrive in full. The sharing kind passes on 0.6 by default: 10 costs 6, from 85 to 79.
TEST_F(BattleTest, ShieldsBlockOrShareTheHits)
{
    auto& enemy = MakeWith<SwipeEnemyController>([](SwipeEnemyController& made) { made.HP = 100; });
    game->Step();
    auto& blocker = MakeWith<HitShieldObject>([&](HitShieldObject& shield) {
        shield.EController = enemy;
        shield.Rends.push_back(&shield.node.Add<MeshRenderer>());
    });
    blocker.OnHit(25);
    EXPECT_FLOAT_EQ(enemy.curHp, 95) << "the 5 that the plate could not hold";
    EXPECT_FALSE(blocker.Rends[0]->IsEnabled());
    blocker.OnHit(10);
    EXPECT_FLOAT_EQ(enemy.curHp, 85) << "a broken plate lets everything through";

    auto& share = MakeWith<HitShieldObject>([&](HitShieldObject& shield) {
        shield.EController = enemy;
        shield.Type = ShieldType::DamageMultiplier;
    });
    share.OnHit(10);
    EXPECT_FLOAT_EQ(enemy.curHp, 79);
}

// DisableEnemyLogic is a pause: the gun is still silent at 4.5 s and fires again by 5.5 s with no
// further call.
TEST_F(BattleTest, GunsStoppedByTheBurstFireAgainAfterFiveSeconds)
{
    EnemyStruct group;
    group.AttackTyper = AttackType::Forward;
    auto& map = Make<MapController>();
    auto& enemy = Make<SwipeEnemyController>();
    auto& gun = enemy.node.AddChild("Gun").Add<WeaponModule>();
    gun.TriggerMode = true;
    enemy.Weapons.push_back(gun);
    game->Step();
    enemy.InitEnemy(group, map, -1);
    EXPECT_TRUE(gun.fireStarted);
    enemy.DisableEnemyLogic();
    EXPECT_FALSE(gun.fireStarted);
    game->StepSeconds(4.5f);
    EXPECT_FALSE(gun.fireStarted);
    game->StepSeconds(1);
    EXPECT_TRUE(gun.fireStarted);
}

// With 3 of 5 reserved, 2 are left to spend, so 4 is refused though the base has 5. An amount of
// -1 isn't a free pass: Laser goes through, ArtillerySupport still needs a bomber.
TEST_F(BattleTest, ReservedFightersLimitTheSwipesAndARestartHandsThemBack)
{
    FarmManufacture& base = FarmFacade::FarmManufacture();
    base.Fighters = 5;
    auto& products = Make<RaidProductManager>();
    products.ReserveFighters(3);
    EXPECT_FALSE(products.CanSpend(RaidProductType::AirSupport, 4));
    EXPECT_TRUE(products.CanSpend(RaidProductType::AirSupport, 2));
    EXPECT_EQ(products.GetRemainFighters(), 2);
    EXPECT_TRUE(products.CanSpend(RaidProductType::Laser, -1));
    EXPECT_FALSE(products.CanSpend(RaidProductType::ArtillerySupport, -1)) << "no bombers";

    // Help planes on the field go back to their pool at a restart; their fighters are not lost.
    static const Template help("TestHelp", [](Node& root) {
        root.Tag = "PlayerSupport";
        root.Add<SwipeHelpController>();
    });
    auto& pool = Make<PoolManager>();
    pool.AddToPool(help, 2);
    game->Step();
    const Ref<Node> flying = pool.Spawn(help, Vec3());
    ASSERT_TRUE(flying);
    game->Step();
    // This puts the plane back in its pool, so the Ref stays valid while the node is inactive. It
    // also drops the reservation.
    ClearBattleField();
    game->Step();
    EXPECT_TRUE(flying) << "kept by the pool";
    EXPECT_FALSE(flying->IsActive());
    EXPECT_EQ(products.ReservedFighters(), 0);
    EXPECT_EQ(base.Fighters, 5);
}

// Setting debugMode alone must not bring out the marker node, even after a strike.
TEST_F(BattleTest, AnAirStrikeLeavesNoMarkerOutsideDeveloperMode)
{
    auto& strike = Make<ArtillerySupportController>();
    strike.debugMode = true;
    static const Template shadow("TestShadow", [](Node& root) { root.Add<SpawnableObject>(); });
    auto& pool = Make<PoolManager>();
    pool.AddToPool(shadow, 2);
    strike.AirAttackShadow = shadow;
    game->Step();
    strike.Strike({0, 0, 20});
    game->Step();
    EXPECT_FALSE(Scenes::FindByName("AIR_SOCKET_START"));
}

// Rebels go from 15 to 20, so 5 of the 8 move over and 3 stay in the village. The largest int sets
// no limit of its own; the room decides. Production is stopped so that the 3 can be compared
// exactly.
TEST_F(BattleTest, AVillageGivesRebelsUpToItsRoom)
{
    ResourcesController resources(0, 0, 15);
    resources.Init();
    auto& village = Make<Village>();
    TimeBasedResourceProducer& producer = village.ResourceProducer();
    producer.Max = 20;
    producer.CurrentAmount = 8;
    producer.Stop();
    village.Unload(resources, std::numeric_limits<int>::max());
    EXPECT_EQ(resources.GetAmount().at(Resources::Rebels), 20);
    EXPECT_FLOAT_EQ(producer.CurrentAmount, 3);
    village.Unload(resources, std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(producer.CurrentAmount, 3) << "a full village gives nothing";
}

} // namespace
} // namespace larkwing
