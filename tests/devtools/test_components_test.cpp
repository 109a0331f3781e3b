#include "support/fixtures.h"

#include "devtools/instancing_test.h"
#include "devtools/service_tests.h"
#include "devtools/test_menu.h"
#include "devtools/weapon_tests.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/sound/sfx_player.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing {
namespace {

using DevComponentsTest = EngineTest;

TEST_F(DevComponentsTest, RecordsFillBatchesOfAThousandAndAFullOneOpensAnEmptyOne)
{
    struct Case {
        size_t Live;
        size_t Kept;
        std::vector<size_t> Sizes;
    };
    const Case cases[] = {
        {0, 0, {0}}, {0, 999, {999}}, {1, 999, {1000, 0}}, {0, 2500, {1000, 1000, 500}}, {3, 2000, {1000, 1000, 3}},
    };
    const Template sphere("Sphere", [](Node&) {});
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Live << " live, " << test.Kept << " kept");
        auto& spawner = Make<SpawnControlle>();
        for (size_t k = 0; k < test.Live; ++k)
            spawner._objects.emplace_back(sphere.Instantiate({1, 2, 3}, Quat()));
        for (size_t k = 0; k < test.Kept; ++k)
            spawner._cashedObjects.push_back({Vec3(static_cast<float>(k)), Vec3(1), Quat()});
        game->Step();
        std::vector<size_t> sizes;
        for (const auto& batch : spawner._batches)
            sizes.push_back(batch.size());
        EXPECT_EQ(sizes, test.Sizes);
        if (test.Live > 0) {
            EXPECT_THAT(spawner._batches[0][0].pos, IsAt({1, 2, 3})) << "the live spheres come first";
        }
        spawner.node.DestroyNow();
    }
}

TEST_F(DevComponentsTest, ARecordsMatrixPlacesTurnsAndScales)
{
    const ObjecData record{{1, 2, 3}, {2, 2, 2}, glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0))};
    const Vec4 moved = record.Matrix() * Vec4(1, 0, 0, 1);
    EXPECT_THAT(Vec3(moved), IsAt({1, 2, 1}));
}

TEST_F(DevComponentsTest, TheCubeShowsEachEndOnTheFirstFrameOfTheNextLeg)
{
    Node& from = Scenes::CreateNode("From").At({0, 0, 0});
    Node& to = Scenes::CreateNode("To").At({10, 0, 0});
    auto& cube = MakeWith<CubeMoving>([&](CubeMoving& moving) {
        moving.from = from;
        moving.to = to;
        moving.moveTime = 1;
    });
    std::vector<float> xs;
    std::vector<bool> rightwards;
    for (int frame = 0; frame < 110; ++frame) {
        game->Step();
        xs.push_back(cube.node.Position().x);
        rightwards.push_back(cube.Right);
    }
    EXPECT_FLOAT_EQ(*std::ranges::max_element(xs), 10);
    EXPECT_FLOAT_EQ(*std::ranges::min_element(xs), 0);
    const auto end = std::ranges::find_if(xs, [](float x) { return x == 10; });
    ASSERT_NE(end, xs.end());
    EXPECT_FALSE(rightwards[static_cast<size_t>(end - xs.begin())]) << "on its way back";
    EXPECT_GT(*std::prev(end), 9.5f) << "it ran up to the end before";
    EXPECT_LT(*std::next(end), 10) << "and turns at once";
}

/// A projectile that only counts its launches.
class CountedShot final : public Component, public IBullet {
public:
    static inline int Launches = 0;

    void Launch() override { ++Launches; }
    void SetData(const BulletData&) override {}
    Ref<Node> GetTransform() const override { return Ref<Node>(node); }
    const BulletData* GetData() const override { return nullptr; }
};

class BulletTestTest : public EngineTest {
protected:
    BulletTestTest()
    {
        CountedShot::Launches = 0;
        MakeWith<PoolManager>([&](PoolManager& pool) { pool.Register({.Source = shot, .Count = 50}); });
        bullets = MakeWith<BulletTest>([&](BulletTest& test) { test.Bullet = test.Rocket = test.Bomb = shot; });
    }

    int ShotsHoldingControl(float seconds)
    {
        const int before = CountedShot::Launches;
        InputFeed::SetKey(Key::LeftControl, true);
        game->StepSeconds(seconds);
        InputFeed::SetKey(Key::LeftControl, false);
        game->Step();
        return CountedShot::Launches - before;
    }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    const Template shot{"Shot", [](Node& root) { root.Add<CountedShot>(); }};
    Ref<BulletTest> bullets;
};

TEST_F(BulletTestTest, TheGunKeepsItsRateOnTheGameClockAndTheOtherKeysFireAlways)
{
    game->Step();
    EXPECT_FLOAT_EQ(bullets->fireDelta, 0.3f);
    EXPECT_THAT(ShotsHoldingControl(1.5f), testing::AllOf(testing::Ge(4), testing::Le(5)))
        << "0.3 s of game time apart at least";

    clock.SetScale(0);
    EXPECT_LE(ShotsHoldingControl(2), 1) << "a standing clock lets it fire once more at most";
    const int before = CountedShot::Launches;
    game->Type(Key::Space);
    game->Type(Key::LeftAlt);
    EXPECT_EQ(CountedShot::Launches - before, 2);
}

TEST_F(DevComponentsTest, TheSoundTestGivesItsFollowingPlayerBack)
{
    const Template player{"Player", [](Node& root) { root.Add<SFXPlayer>().source = root.Add<AudioSource>(); }};
    auto& sound = MakeWith<SFXManager>([&](SFXManager& manager) {
        manager.SoundSource = manager.node.Add<AudioSource>();
        manager.AwailableSources = {{"none", 0, player, 1}};
    });
    auto& test = MakeWith<SFXTest>([](SFXTest& t) { t.testClip = AudioClip::Load("sounds/click"); });
    game->Step();
    const auto free = [&] { return sound.AwailableSources[0].Value.size(); };
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Space again" : "the test switched off");
        game->Type(Key::Space);
        ASSERT_EQ(free(), 0u) << "lent out";
        if (byKey) {
            game->Type(Key::Space);
        } else {
            test.SetEnabled(false);
            game->Step();
        }
        EXPECT_EQ(free(), 1u);
        EXPECT_FALSE(test.playerLoop);
        test.SetEnabled(true);
        test.hasPlayer = false;
    }
}

TEST_F(DevComponentsTest, ThePoolTestPlacesEachFurtherOutAndADestroyedHeadBlocksTheReturns)
{
    const Template cube("Cube", [](Node&) {});
    PoolManager& pool = MakeWith<PoolManager>(
        [&](PoolManager& made) { made.Register({.Source = cube, .Count = 3, .Id = PoolManagerTest::TemplateId}); });
    auto& tester = Make<PoolManagerTest>();
    game->Step(50);
    ASSERT_EQ(tester.Spawned.size(), 3u) << "what the pool refuses is not listed";
    EXPECT_EQ(tester._index, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_THAT(tester.Spawned[static_cast<size_t>(k)]->Position(), IsAt(Vec3(0.3f * static_cast<float>(k))));

    tester.Spawned.front()->DestroyNow();
    game->StepSeconds(2.2f);
    EXPECT_EQ(tester.Spawned.size(), 3u) << "nothing passes the destroyed head";
    EXPECT_FALSE(pool.Spawn(PoolManagerTest::TemplateId)) << "the others are still out";
}

TEST_F(DevComponentsTest, TheDebugControlEmptiesTheStoreAndLoadsNothing)
{
    Services::KeyValues().SetInt("CheatHP", 1);
    Services::KeyValues().SetString("FarmBuildings", "[]");
    Make<DebugController>().OnClearPrefsClick();
    EXPECT_FALSE(Services::KeyValues().Has("CheatHP") || Services::KeyValues().Has("FarmBuildings"));
    game->Step();
    EXPECT_TRUE(Scenes::Current().empty());
}

} // namespace
} // namespace larkwing
