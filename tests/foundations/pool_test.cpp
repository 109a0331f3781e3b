/*
 * Checks how PoolManager lends and takes back nodes, and how an ActiveObject behaves between the
 * two. Rows of templates are registered while the pool is made; a template is a name and a
 * function that builds an instance. The crate's function calls the fixture's `setUp`, so a test
 * shapes the object by setting that before the pool is built. Time is moved by stepping the game,
 * with TimeScaleManager setting how fast game time runs against it. The later tests follow one
 * crate through life time, distance, quality, raid speed, damage and drift.
 */
#include "support/fixtures.h"
#include "support/test_raid.h"

#include "data/data_manager.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing {
namespace {

class PoolTest : public EngineTest {
protected:
    PoolManager& MakePool(std::initializer_list<PooledTemplate> rows)
    {
        return MakeWith<PoolManager>([&](PoolManager& pool) {
            for (const PooledTemplate& row : rows)
                pool.Register(row);
        });
    }

    /// One spawned instance, from a pool of one, set up as the test says.
    Ref<ActiveObject> Spawn(std::function<void(ActiveObject&)> how, Vec3 position = {})
    {
        // This has to come before the pool is made, because the crate's template calls `setUp` as
        // it builds the instance.
        setUp = std::move(how);
        // The blast row serves the crate that explodes; both rows hold one instance, so a second
        // loan shows whether the first came back.
        return MakePool({{crate, 1}, {blast, 1}}).Spawn(crate, position)->Get<ActiveObject>();
    }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    std::function<void(ActiveObject&)> setUp = [](ActiveObject&) {};
    // It captures `this` rather than the function, so whatever `setUp` holds at the time of
    // building is what runs.
    const Template crate{"Crate", [this](Node& root) { setUp(root.Add<ActiveObject>()); }};
    const Template blast{"Blast", [](Node& root) { root.Add<SpawnableObject>(); }};
    // With no component on it, an instance can't lead back to its pool, and its despawn takes the
    // hard way.
    const Template bare{"Bare", [](Node&) {}};
};

TEST_F(PoolTest, LendsItsInstancesInTurnAndEachOnlyOnce)
{
    PoolManager& pool = MakePool({{crate, 2, "Box", 7}});
    const Ref<Node> first = pool.Spawn("Box", {1, 2, 3});
    const Ref<Node> second = pool.Spawn(7);
    // Instances are named after the template and their number, not after the row's key "Box".
    EXPECT_EQ(first->Name + second->Name, "Crate0Crate1");
    EXPECT_THAT(first->Position(), IsAt({1, 2, 3}));
    // Four refusals for different reasons: both crates are lent, the blast has no row, the key is
    // matched by case, and no row has the id 8.
    EXPECT_FALSE(pool.Spawn(crate) || pool.Spawn(blast) || pool.Spawn("box") || pool.Spawn(8));

    pool.Despawn(second);
    // The second despawn must not list the instance as free twice, or the two spawns below would
    // both lend it.
    pool.Despawn(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(pool.HasFree(crate));
    EXPECT_EQ(pool.Spawn(crate), second);
    EXPECT_FALSE(pool.Spawn(crate));
    EXPECT_EQ(Logged("Despawning hard"), 0);
    // The two are the crate refused while both were out and the one refused just above. The
    // requests that matched no row are not counted, and the log line comes once for the row, not
    // per refusal.
    EXPECT_EQ(pool.Refused, (std::map<std::string, int, std::less<>>{{"Box", 2}})) << "only a listed row refuses";
    EXPECT_FALSE(pool.HasFree(crate) || pool.HasFree(blast));
    EXPECT_EQ(Logged("Pool row Box has none free"), 1);

    pool.Despawn(first);
    pool.Despawn(second);
    // `first` went back ahead of `second`, so the pool meets a dead entry and has to step over it.
    first->DestroyNow();
    EXPECT_EQ(pool.Spawn(crate), second) << "a destroyed instance is passed over";
}

TEST_F(PoolTest, GrowsInstallsLateAndRegistersAtRunTime)
{
    setUp = [](ActiveObject& object) { object.DespawnAfter = 1; };
    PoolManager& pool = MakePool(
        {{.Source = crate, .Id = 1, .Grows = true}, {.Source = blast, .Count = 1, .Id = 3, .InstalledLater = true}});
    const Ref<Node> grown = pool.Spawn(crate);
    game->StepSeconds(0.9f);
    EXPECT_TRUE(grown->IsActive()) << "it has its life time, like any other";
    game->StepSeconds(0.2f);
    // After 1.1 s the life time of 1 s has run out, and the row lends the returned instance again
    // instead of growing another.
    EXPECT_EQ(pool.Spawn(crate), grown);

    EXPECT_TRUE(pool.HasFree(crate)) << "a row that grows is never out";
    EXPECT_FALSE(pool.HasFree(blast) || pool.Spawn(blast));
    // The argument is the row's index, not its id: 1 means the blast row here, though its id is 3
    // and the crate's id is 1.
    pool.InstallObjects(1);
    EXPECT_TRUE(pool.HasFree(blast));
    EXPECT_TRUE(pool.Spawn(blast));
    ExpectError("You havent seted Template index:9");
    pool.InstallObjects(9);

    const Template other("Other", [](Node&) {});
    pool.AddToPool(bare, 1);
    pool.AddToPool(other, 1);
    EXPECT_THAT(pool.TemplateNames, ElementsAre("Crate", "Blast", "Default", "Default0"));
    // The rows added at run time take ids not yet in use: 0 first, then 2, as 1 and 3 are taken.
    EXPECT_THAT(pool.TemplateIDs, ElementsAre(1, 3, 0, 2));
}

TEST_F(PoolTest, EachFormOfSpawnHasItsOwnRuleForTheParent)
{
    PoolManager& pool = MakePool({{crate, 1}, {.Source = blast, .Count = 1, .Parenting = true}});
    Node& parent = Scenes::CreateNode("parent").At({5, 0, 0});
    // The comma despawns first and reads the parent after, so the single instance is free again
    // for the next line.
    const auto parentAfter = [&](Ref<Node> instance) { return pool.Despawn(instance), instance->Parent(); };

    EXPECT_EQ(parentAfter(pool.Spawn(crate, {}, {}, parent)), parent);
    // A spawn by name leaves the parent from the line before; the spawn by template below clears
    // it.
    EXPECT_EQ(parentAfter(pool.Spawn("Crate")), parent);
    EXPECT_FALSE(parentAfter(pool.Spawn(crate)));
    // With Parenting set, the waiting instance lies in a group under the pool, and a spawn by name
    // takes it out of there, unlike the crate's.
    EXPECT_TRUE(pool.node.Find("Blast/Blast0"));
    EXPECT_FALSE(parentAfter(pool.Spawn("Blast")));
}

TEST_F(PoolTest, TheHardWayTakesBackWhatHasNoLinkAndOnlyHidesAStranger)
{
    PoolManager& pool = MakePool({{bare, 1}});
    const Ref<Node> instance = pool.Spawn(bare);
    pool.Despawn(instance);
    EXPECT_EQ(pool.Spawn(bare), instance);

    Node& stranger = Scenes::CreateNode("Stranger");
    pool.Despawn(stranger, crate);
    // The bare instance is still lent, so a refusal here proves that the stranger was hidden but
    // not taken into the pool.
    EXPECT_FALSE(stranger.IsActive() || pool.Spawn(bare));
    EXPECT_EQ(Logged("Despawning hard  "), 2);
    EXPECT_EQ(Logged("It doesnt contain needable template:Stranger"), 1);
}

TEST_F(PoolTest, DespawnAllFreesEverythingAndDropsDelayedDespawns)
{
    PoolManager& pool = MakePool({{crate, 2}});
    clock.SetScale(0);
    const Ref<Node> first = pool.Spawn(crate);
    pool.Despawn(first, 1.f);
    game->StepSeconds(1);
    EXPECT_FALSE(first->IsActive()) << "the delay is engine time";

    pool.Spawn(crate);
    pool.Despawn(pool.Spawn(crate), 1.f);
    pool.DespawnAll();
    // Both crates are free and lent anew. The 1 s despawn asked for before belongs to the earlier
    // loan, so two seconds later it must not hide an instance in its new one.
    EXPECT_TRUE(pool.Spawn(crate) && pool.Spawn(crate) && !pool.Spawn(crate));
    game->StepSeconds(2);
    EXPECT_TRUE(first->IsActive());
}

TEST_F(PoolTest, LifeTimeAndParticlesFollowTheGameClock)
{
    const Ref<ActiveObject> effect = Spawn([](ActiveObject& object) {
        object.DespawnAfter = 2;
        object.ControlParticleSystemSpeed = true;
        object.ps = {object.node.Add<ParticleSystem>(ParticleStyle())};
    });
    clock.SetScale(0);
    game->StepSeconds(5);
    EXPECT_TRUE(effect->ps[0]->Paused);
    clock.SetScale(0.5f);
    // At half speed the 2 s of life take 4 s of stepping: 3.9 s make 1.95 and the object still
    // runs, 0.2 s more make 2.05 and it is gone. The 5 s at scale 0 count for nothing.
    game->StepSeconds(3.9f);
    EXPECT_TRUE(effect->IsRunning() && !effect->ps[0]->Paused);
    EXPECT_EQ(effect->ps[0]->SimulationSpeed, 0.5f);
    game->StepSeconds(0.2f);
    EXPECT_FALSE(effect->IsRunning());
}

TEST_F(PoolTest, AnObjectScalesWithDistanceAndDespawnsOnTheLine)
{
    const Ref<ActiveObject> object = Spawn([](ActiveObject& o) { o.NeedScale = true, o.DespawnAfterDistance = -50; });
    // The scale falls from 1 to 0.35 as z drops, with 0.675 halfway between. The last z is a tenth
    // short of the line, so the object still runs; reaching -50 exactly ends it.
    for (const auto& [z, scale] : {std::pair(400.f, 1.f), {152, 0.675f}, {-49.9f, 0.35f}}) {
        object->node.SetPosition({0, 0, z});
        game->Step();
        EXPECT_FLOAT_EQ(object->node.LocalScale().y, scale);
        EXPECT_TRUE(object->IsRunning());
    }
    object->node.SetPosition({0, 0, -50});
    game->Step();
    EXPECT_FALSE(object->IsRunning());
}

TEST_F(PoolTest, QualityAndTheWaterLineSwitchItsParts)
{
    SaveData& save = Make<DataManager>().saveData;
    save.BeautifulWater = true;
    const Ref<ActiveObject> object = Spawn(
        [](ActiveObject& o) {
            // The null entry has to be passed over, here as in the particle list of the raid test.
            o.ShowInHighQualityOnly = {nullptr, o.node.AddChild("fine")};
            o.ShowInLowQualityOnly = {o.node.AddChild("plain")};
            o.HideUnderWater = true;
            o.PSToHide = {o.node.Add<ParticleSystem>(ParticleStyle())};
        },
        {0, -11.5f, 0});
    EXPECT_TRUE(object->node.Find("fine")->IsActive() && !object->node.Find("plain")->IsActive());

    save.BeautifulWater = false;
    game->Step();
    EXPECT_FALSE(object->node.Find("fine")->IsActive() || object->PSToHide[0]->Emitting);
    object->Despawn();
    // The pool holds one crate, so this lends the same object again. The spawn must undo what the
    // last loan switched off and pick the parts by the quality now saved.
    PoolManager::Instance()->Spawn(crate);
    EXPECT_TRUE(object->node.Find("plain")->IsActive() && object->PSToHide[0]->Emitting);
}

TEST_F(PoolTest, InARaidParticlesStayBehindAndAPassedKeyIsReportedOnce)
{
    auto& raid = Make<TestRaid>();
    raid.Speed = 10;
    const Ref<ActiveObject> object = Spawn(
        [](ActiveObject& o) {
            o.ObjectKey = "Target";
            o.UpdateParticlesByGameSpeed = true;
            o.ps = {nullptr, o.node.Add<ParticleSystem>(ParticleStyle{.Lifetime = 9})};
            o.Multipliers = {2, 100};
        },
        {0, 0, 1});
    object->ps[1]->Emit(1);
    game->StepSeconds(1);
    // One second at speed 10 times the multiplier 2 moves the particle from 1 to -19. The 2
    // applies and not the 100, although the system stands second in its list, after the null.
    EXPECT_THAT(object->ps[1]->Particles()[0].Position, IsAt({0, 0, -19}));
    EXPECT_THAT(raid.Passed, IsEmpty());

    object->node.SetPosition({});
    // Five steps past the mark still give one report.
    game->Step(5);
    EXPECT_THAT(raid.Passed, ElementsAre("Target"));
}

// A bullet without behaviour: GetData returns null until SetData has run, which lets a test strike
// with a round that carries no data.
class TestRound final : public Component, public IBullet {
public:
    std::optional<WeaponSystem::BulletData> Data;

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { Data = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return Data ? &*Data : nullptr; }
};

TEST_F(PoolTest, HitsWearItDownUntilItExplodesAndGoesBack)
{
    const Ref<ActiveObject> object = Spawn(
        [&](ActiveObject& o) {
            o.destroyFXs = {blast};
            o.hitSocket = o.node.AddChild("socket").At(Axis::Up);
        },
        {4, 0, 0});
    auto& round = Make<TestRound>();
    // Neither a null bullet nor one without data counts as a kill; the second also leaves a log
    // line.
    EXPECT_FALSE(object->OnHit(nullptr, true) || object->OnHit(round, true));
    EXPECT_EQ(Logged("There is no BulletData in bullet!TestRound"), 1);

    round.SetData({.BulletDamage = 4});
    // Each hit deals 4: after 8 the object stands, and the third hit, making 12, destroys it.
    EXPECT_FALSE(object->OnHit(round, false) || object->OnHit(round, false));
    EXPECT_TRUE(object->OnHit(round, false));
    // The effect appears at the socket, one unit above the object at {4, 0, 0}.
    EXPECT_THAT(Scenes::FindByName("Blast0")->Position(), IsAt({4, 1, 0}));
    EXPECT_EQ(PoolManager::Instance()->Spawn(crate), object->node);

    // The single blast is still out from the first explosion and must come back before another can
    // be shown.
    PoolManager::Instance()->DespawnAll();
    object->hitSocket = nullptr;
    object->node.SetPosition({-3, 0, 0});
    object->OnDamaged(1);
    EXPECT_THAT(Scenes::FindByName("Blast0")->Position(), IsAt({-3, 0, 0})) << "without a socket, where it stands";
}

TEST_F(PoolTest, ADropDriftsAsideAndComesToRest)
{
    // Handing over `setUp` as it stands keeps the default, which changes nothing on the object.
    const Ref<ActiveObject> drop = Spawn(setUp);
    drop->MoveSide(-1);
    game->StepSeconds(4.1f);
    const Vec3 rest = drop->node.Position();
    // The distance may lie between 5.2 and 12.2. The exact comparison a second later proves rest
    // rather than slow drift.
    EXPECT_NEAR(Length(rest), 8.7f, 3.5f);
    game->StepSeconds(1);
    EXPECT_EQ(drop->node.Position(), rest);
}

} // namespace
} // namespace larkwing
