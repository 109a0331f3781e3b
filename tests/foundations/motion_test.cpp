/*
 * Places nodes, cameras and fingers, steps the engine and compares the pose or zoom that follows.
 * A follower measures its offsets from the target when it is set up, so the tests place the target
 * first, make the follower and only then move the target. The two touch tests compare points on
 * screen with points in the world, which holds whatever path the camera took to get there.
 */
#include "support/fixtures.h"

#include "foundations/motion/fake_children.h"
#include "foundations/motion/fake_transform.h"
#include "foundations/motion/simple_cam_move.h"
#include "foundations/motion/touch_camera.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, AFollowerKeepsItsOffsetsAndDespawnsWithoutATarget)
{
    Make<PoolManager>();
    Node& target = Scenes::CreateNode("plane").At({0, 0, 10}).Turned({0, 30, 0});
    target.Tag = "Player";
    auto& follow =
        MakeWith<FakeChildren>([](FakeChildren& f) { f.AutoFindTarget = true, f.Lerp = false, f.Object = f.node; });
    target.At({5, 0, 30}).Turned({0, 80, 0});
    game->Step();
    // The offsets were -10 along z and -30 degrees. They are added in world axes, not turned with
    // the target: 30 - 10 = 20 and 80 - 30 = 50.
    EXPECT_THAT(follow.node.Position(), IsAt({5, 0, 20}));
    EXPECT_THAT(follow.node.EulerAngles(), IsAt({0, 50, 0}));

    target.DestroyNow();
    game->Step();
    // Switched off but not destroyed, so `follow` may still be used here.
    EXPECT_FALSE(follow.node.IsActive());
}

TEST_F(MotionTest, ACameraRigEasesSidewaysWithinItsLimitOnTheGameClock)
{
    auto& clock = Make<TimeScaleManager>();
    Node& target = Scenes::CreateNode("plane");
    auto& rig = Make<FakeChildren>();
    rig.HorizontalPosition = true;
    rig.Init(target, rig.node);
    target.SetPosition({20, 5, 5});

    clock.SetScale(0);
    game->StepSeconds(1);
    EXPECT_EQ(rig.node.Position(), Vec3());
    clock.SetScale(1);
    game->StepSeconds(30);
    // Only x follows, and it stops at 8.5 although the target is at 20. The 30 seconds give the
    // easing time to arrive.
    EXPECT_THAT(rig.node.Position(), IsAt({8.5f, 0, 0}));
}

TEST_F(MotionTest, TheBulletCatcherWidensAsItsParentTurnsAcross)
{
    Node& plane = Scenes::CreateNode("plane");
    auto& catcher = plane.AddChild("catcher").Scaled({2, 1, 1}).Add<FakeTransform>();
    catcher.UpdateScale = true;
    // The factor applies to the scale the node started with, 2, and not to the last result: 270
    // degrees gives 10, while 180 gives 2 again.
    for (const auto& [heading, factor] : {std::pair(45.f, 3.f), {180, 1}, {270, 5}, {350, 1.4f}}) {
        plane.SetEulerAngles({0, heading, 0});
        game->Step(5);
        EXPECT_FLOAT_EQ(catcher.node.LocalScale().x, 2 * factor) << heading;
    }
    plane.SetActive(false);
    // Switching the parent off must restore the first scale, or the widened one would be taken for
    // it later.
    EXPECT_EQ(catcher.node.LocalScale().x, 2);
}

TEST_F(MotionTest, ACorrectedNodeFacesTheCameraUnlessAFlagSaysOtherwise)
{
    Make<Camera>().node.At({10, -11.5f, 0});
    auto& marker = Make<FakeTransform>();
    marker.ApplyWaterPosition = true;
    game->Step();
    // The camera is 11.5 lower, yet the marker has to look level along x, so the difference in
    // height must not tilt it.
    EXPECT_THAT(marker.node.Forward(), IsAt(Axis::Right));

    marker.ClearRotationNotY = true;
    marker.node.SetEulerAngles({20, 30, 40});
    game->Step();
    EXPECT_THAT(marker.node.EulerAngles(), IsAt({0, 30, 0}));
}

TEST_F(MotionTest, ADragKeepsTheGroundUnderTheFinger)
{
    // Each box is 2 thick and centred at -1, which puts its upper face at height 0. Both layers
    // need one, for taking hold and for dragging.
    for (const int layer : {SimpleCamMove::GrabLayer, SimpleCamMove::DragLayer})
        Make<BoxCollider>(Vec3(2000, 2, 2000), -Axis::Up).node.Layer = layer;
    auto& rig = Make<SimpleCamMove>();
    const auto& camera = rig.node.AddChild("camera").At({0, 50, -30}).Turned({55, 0, 0}).Add<Camera>();

    game->Down(0, {100, 300});
    game->Step();
    game->Move(0, {400, 600});
    game->Step();
    // The ground point first touched must now appear where the finger is, at 400, 600.
    EXPECT_THAT(Vec3(Vec2(camera.WorldToScreenPoint(rig.InitialHit)), 0), IsAt({400, 600, 0}, 0.1f));
}

TEST_F(MotionTest, APinchZoomsAboutItsMiddleAndLiftingAFingerMakesNoJump)
{
    auto& camera = Make<Camera>();
    camera.Orthographic = true;
    camera.node.Add<TouchCamera>();
    const Vec3 middle = camera.ScreenPointToRay({150, 200}).Origin;
    game->Down(0, {100, 200});
    game->Down(1, {200, 200});
    game->Step();
    game->Move(0, {50, 200});
    game->Move(1, {250, 200});
    game->Step();
    // The fingers went from 100 to 200 apart, so the size is halved, from 5 to 2.5.
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 2.5f);
    EXPECT_THAT(camera.ScreenPointToRay({150, 200}).Origin, IsAt(middle));

    const Vec3 position = camera.node.Position();
    // Both fingers are now at x = 50. No distance is left to divide by, and their middle has
    // jumped from 150 to 50. Neither this nor going on with one finger may move the camera.
    game->Move(1, {50, 200});
    game->Step();
    game->Up(1);
    game->Step(3);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 2.5f) << "two fingers on one spot";
    EXPECT_THAT(camera.node.Position(), IsAt(position));
}

} // namespace
} // namespace larkwing
