#include "support/fixtures.h"

#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shape.h"

namespace larkwing {
namespace {

/// Negative for a solid that is inside out, and off for one with a hole.
float VolumeOf(const Shape& shape)
{
    const MeshPtr mesh = shape.Moved({3, 4, 5}).Build();
    const auto corner = [&](size_t i) { return mesh->Vertices()[mesh->Indices()[i]].Position; };
    float volume = 0;
    for (size_t i = 0; i < mesh->Indices().size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutWhicheverWayTheyAreGiven)
{
    const Shape::Outline letterL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::pair<Shape, float> solids[] = {
        {Shape::Box({1, 2, 3}), 6},
        {Shape::Extrude(letterL, 0, 2), 8},
        {Shape::Extrude({letterL.rbegin(), letterL.rend()}, 0, 2), 8},
        {Shape::Lathe({{0, 3}, {1, 0}}, 4), 2},
        {Shape::Rod({0, 0, 0}, {3, 4, 0}, 1, 1, 4), 10},
        {Shape::Box({1, 1, 1}).Moved({2, 0, 0}).Mirrored(), 2},
    };
    for (const auto& [shape, volume] : solids)
        EXPECT_NEAR(VolumeOf(shape), volume, 0.01f);

    for (const Shape& surface : {Shape::Disc(1), Shape::Terrain({{0, 0}, {4, 4}}, {2, 2}, [](Vec2) { return 0.f; })})
        for (const MeshPtr mesh = surface.Build(); const Vertex& vertex : mesh->Vertices())
            ASSERT_THAT(vertex.Normal, IsAt(Axis::Up));
}

using GraphicsTest = EngineTest;

TEST_F(GraphicsTest, ScreenRaysAndProjectionsAgreeForBothKindsOfCamera)
{
    auto& camera = Make<Camera>();
    camera.node.At({3, 40, -20}).Turned({50, 10, 0});
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 point = camera.ScreenPointToRay({100, 700}).At(30);
        EXPECT_THAT(Vec3(Vec2(camera.WorldToScreenPoint(point)), 0), IsAt({100, 700, 0}, 0.05f));
        const Vec4 clip = camera.GetView().ViewProjection() * Vec4(point, 1);
        EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.f) * Vec2(270, 480), 0), IsAt({100, 700, 0}, 0.05f));
    }

    auto& cut = Make<Camera>();
    EXPECT_EQ(Camera::Main(), cut);
    cut.node.SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(GraphicsTest, ParticlesStartWhereAPoolPutsThemAndObeyTheirSwitches)
{
    auto& smoke = Make<ParticleSystem>(ParticleStyle{.Burst = 5, .Rate = 100, .Lifetime = 10});
    game->Step(10);
    smoke.node.SetActive(false);
    smoke.node.SetActive(true);
    smoke.node.SetPosition({100, 0, 0});
    game->Step(10);
    EXPECT_NEAR(smoke.Particles().size(), 25, 1);
    for (const Particle& particle : smoke.Particles())
        ASSERT_THAT(particle.Position, IsAt({100, 0, 0}));

    smoke.Emitting = false;
    smoke.SimulationSpeed = 0.5f;
    smoke.Particles()[0].Velocity = Axis::Up;
    game->StepSeconds(2);
    smoke.Paused = true;
    game->StepSeconds(30);
    EXPECT_NEAR(smoke.Particles().size(), 25, 1);
    EXPECT_THAT(smoke.Particles()[0].Position, IsAt({100, 1, 0}));
}

TEST_F(GraphicsTest, AnAnimatorPlaysTriggersRaisesEventsAndReturnsToIdle)
{
    int laps = 0;
    auto idle = std::make_shared<AnimationClip>(true);
    idle->Move("Arm", VectorCurve::Linear({{0, {}}, {1, Axis::Right}})).At(0.5f, [&](Node&) { ++laps; });
    auto shake = std::make_shared<AnimationClip>();
    shake->Move("Arm", VectorCurve::Linear({{0, {}}, {0.39f, Axis::Up}}));

    auto& animator = Make<Animator>();
    const Node& arm = animator.node.AddChild("Arm");
    animator.Idle = idle;
    animator.AddTrigger("Shake", shake);
    animator.AddTrigger("Die", shake, Animator::AfterEnd::Hold);
    game->StepSeconds(3.2f);
    EXPECT_EQ(laps, 3);

    animator.SetTrigger("Shake");
    game->StepSeconds(0.6f);
    EXPECT_THAT(arm.LocalPosition(), IsAt({0.2f, 0, 0}));
    animator.SetTrigger("Die");
    game->StepSeconds(5);
    EXPECT_THAT(arm.LocalPosition(), IsAt(Axis::Up));
}

} // namespace
} // namespace larkwing
