/*
 * Sets up one effect at a time, lets the engine run for a known time and compares the state it has
 * reached with the one worked out by hand. The times add up within a test, so each check depends
 * on the steps before it. Where values change from frame to frame, the tolerances allow for a step
 * more or less.
 */
#include "support/fixtures.h"

#include "foundations/effects/delayed_destroy.h"
#include "foundations/effects/mesh_changing.h"
#include "foundations/effects/multiplier_animator.h"
#include "foundations/effects/ping_pong_animators.h"
#include "foundations/effects/shield.h"
#include "foundations/effects/trigger_containing_object.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, PingPongsKeepTheirTwoTimesAndTheirClocks)
{
    // Stops the game clock. The mover has to run all the same, while the fade has to stand still
    // and leave its image white.
    Make<TimeScaleManager>().SetScale(0);
    game->Step();
    auto& mover = MakeWith<MoveObjectAnimator>([](MoveObjectAnimator& m) {
        m.Trans = m.node, m.PositionTo = {10, 0, 0}, m.ToPassTime = 2;
    });
    auto& image = Make<Image>();
    MakeWith<FadeObjectAnimator>([&](FadeObjectAnimator& f) { f.ImagesToAnimate = {image}, f.To = Colors::Black; });

    // The checks fall at 1, 2, 2.5 and 4 s. Going out takes 2 s, so x is 5 and then 10; coming
    // back takes 1 s, so x is 5 again at 2.5 s. It is back at 0 at 3 s and half way out once more
    // at 4 s.
    for (const auto& [seconds, x] : {std::pair(1.f, 5.f), {1, 10}, {0.5f, 5}, {1.5f, 5}}) {
        game->StepSeconds(seconds);
        EXPECT_NEAR(mover.node.Position().x, x, 0.4f);
    }
    EXPECT_EQ(image.Tint, Colors::White);
}

TEST_F(EffectsTest, TheMultiplierGrowsAndRisesUntilThePoolTakesIt)
{
    const Template popUp("PopUp", [](Node& root) {
        auto& animator = root.Add<MultiplierAnimator>();
        animator.Rend = root.Add<SpriteRenderer>();
        animator.Sprites = {{2, Picture::White()}};
        animator.DespawnAfter = 1;
    });
    auto& pool = Make<PoolManager>();
    pool.AddToPool(popUp, 1);
    const auto animator = pool.Spawn(popUp)->Get<MultiplierAnimator>();
    animator->SetMultiplier(2);
    game->StepSeconds(0.5f);
    EXPECT_THAT(animator->node.Position(), IsAt({0, 7.5f, 0}, 0.4f));
    EXPECT_NEAR(animator->node.LocalScale().x, 4, 0.2f);
    EXPECT_TRUE(animator->Rend->Sprite);
    // No sprite is listed for 9, so none may be shown at the end. The call does not start the time
    // afresh: 0.5 + 0.6 s is past DespawnAfter.
    animator->SetMultiplier(9);
    game->StepSeconds(0.6f);
    EXPECT_FALSE(animator->Rend->Sprite || animator->IsRunning());
}

TEST_F(EffectsTest, TheBreathingSphereFacesOutAndComesBack)
{
    const auto& sphere = MakeWith<MeshChanging>([](MeshChanging& m) { m.Filt = m.node.Add<MeshRenderer>(); });
    const Mesh& mesh = *sphere.Filt->Model;
    ASSERT_EQ(mesh.Vertices().size(), 402u);
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].Position; };
    // The sphere is centred on the origin, so each corner's position points outwards. The cross
    // product of a triangle's edges must point the same way; a negative result is a triangle wound
    // to face inwards.
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        ASSERT_GT(Dot(corner(i), Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))), 0) << i / 3;

    // At rest the sphere is 2 across. It more than doubles after one second and is back after two,
    // and `mesh` sees this only because the vertices change in place.
    game->StepSeconds(1);
    EXPECT_GT(mesh.GetBounds().Size().x, 4);
    game->StepSeconds(1);
    EXPECT_THAT(mesh.GetBounds().Size(), IsAt(Vec3(2), 0.05f));
}

TEST_F(EffectsTest, EachCollisionPlaysItsOwnRipple)
{
    const Template copy("Copy", [](Node&) {});
    auto& shield = Make<Shield>();
    shield.node.With<MeshRenderer>().With<SphereCollider>(2);
    shield.CopyTemplate = copy;
    shield.ShieldMat = std::make_shared<Material>();
    shield.Speed = 2;
    shield.Force = shield.ScaleOfsset = 1;
    // The balls are made from left to right, so the second ripple, child 1, belongs to the one at
    // x = 2.
    for (const float x : {-2.f, 2.f})
        Scenes::CreateNode("ball").At({x, 0, 0}).Add<SphereCollider>(1).IsTrigger = false;

    game->Step(10);
    ASSERT_EQ(shield.node.ChildCount(), 2);
    const Material& second = *shield.node.Child(1)->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(second.GetVector(RippleProperty::Origin), Vec4(2, 0, 0, 0));
    // Ten steps of 0.02 s at Speed 2 make 0.4. The shield's own material stays at 0, so each
    // ripple must work on a copy.
    EXPECT_NEAR(second.GetFloat(RippleProperty::Spread), 0.4f, 0.05f);
    EXPECT_EQ(shield.ShieldMat->GetFloat(RippleProperty::Spread), 0);
    // By now the spread would be 1.4, and both ripples have to be gone.
    game->StepSeconds(0.5f);
    EXPECT_EQ(shield.node.ChildCount(), 0);
}

TEST_F(EffectsTest, AZoneListsEachNodeOnceUntilItLeavesOrLosesItsCollider)
{
    auto& zone = Make<BoxCollider>(Vec3(100)).node.Add<TriggerContainingObject>();
    // Two colliders on one node enter the zone, but the node may be listed only once.
    Node& twice = Scenes::CreateNode("twice").With<SphereCollider>(1).With<SphereCollider>(2);
    Node& doomed = Make<DelayedDestroy>(1).node.With<SphereCollider>(1);
    game->Step();
    EXPECT_THAT(zone.GetAllObjects(), ElementsAre(Ref<Node>(twice), Ref<Node>(doomed)));

    twice.SetPosition({500, 0, 0});
    // Long enough for the one-second fuse as well, so the list has to lose one node that left and
    // one that was destroyed inside.
    game->StepSeconds(1.1f);
    EXPECT_THAT(zone.GetAllObjects(), IsEmpty());
}

TEST_F(EffectsTest, APhysicsOnlyDestroyLeavesTheNodeWhereItWas)
{
    auto& fuse = Make<DelayedDestroy>(0.5f);
    fuse.PhysicsOnly = true;
    fuse.node.With<Rigidbody>(1).Add<SphereCollider>(1).IsTrigger = false;
    game->StepSeconds(0.6f);
    // Falling for 0.5 s covers about 1.2 units, hence the bound of -1. The extra 0.1 s makes sure
    // the fuse has gone off before the position is taken.
    const Vec3 stopped = fuse.node.Position();
    game->StepSeconds(1);
    EXPECT_LT(stopped.y, -1);
    EXPECT_EQ(fuse.node.Position(), stopped);
}

} // namespace
} // namespace larkwing
