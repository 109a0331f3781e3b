/*
 * Fakes a flight by holding the plane near one spot and moving the world past it. The sea's waves
 * and the islands run backwards at AirSpeed, and the vapour leaves the wings at that same speed.
 * Altitude ties the plane to the camera, which stands still, while a ring of clouds closes the
 * horizon.
 */
#include "content/menus/patrol_backdrop.h"

#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/particle_system.h"
#include "foundations/effects/ping_pong_animators.h"
#include "foundations/motion/rotators.h"

namespace larkwing::content {
namespace {

constexpr float Altitude = 13;
constexpr float AirSpeed = 22;
/// The islands repeat after this distance, so sliding them by it and starting over shows no seam.
constexpr float Period = 900;

// Positions stay within 380 of the stretch's middle, less than half a Period, and at least 34 to
// the side of x = 0, the plane's line.
void AddIslands(Node& stretch)
{
    // Built on the first call and shared by every stretch; the layout below only refers to them.
    static const models::Island great = models::MakeIsland(7, 78, 46);
    static const models::Island middling = models::MakeIsland(12, 44, 17);
    static const models::Island islet = models::MakeIsland(31, 20, 7);
    const std::tuple<const models::Island&, Vec3, float> layout[] = {
        {great, {-205, 0, -330}, 0},    {middling, {-72, 0, -120}, 40}, {islet, {34, 0, -190}, 0},
        {islet, {-42, 0, 60}, 130},     {middling, {84, 0, -380}, 200}, {great, {190, 0, 330}, 110},
        {middling, {-96, 0, 270}, 290}, {islet, {44, 0, 150}, 250},
    };
    for (const auto& [island, position, heading] : layout)
        models::AddIsland(stretch, island).At(position).Turned({0, heading, 0});
}

/// A ring of them far off, which drifts round too slowly to notice.
void AddClouds(Node& scene)
{
    constexpr int count = 30;
    static const MeshPtr clouds[] = {models::MakeCloud(1), models::MakeCloud(2), models::MakeCloud(3)};
    const auto material = std::make_shared<Material>();
    // The ring stands 900 out, past HazeEnd at 860, where full haze would swallow the clouds.
    material->SetFloat("Unhazed", 0.85f);

    Node& ring = scene.AddChild("Clouds").With<Rotator1>(Vec3(0, 0.12f, 0));
    // A fixed seed gives the same sky each time; adding or reordering draws changes it.
    RandomSource random(5);
    for (int i = 0; i < count; ++i) {
        // Clouds stand 12 degrees apart, give or take 3 each, so neighbours keep at least 6
        // between them.
        const float bearing = 360.f * static_cast<float>(i) / count + random.Range(-3.f, 3.f);
        // Steps through five heights out of order: 50, 174, 298, 112, 236, then again.
        const float height = 50 + static_cast<float>(i * 7 % 5) * 62;
        Node& cloud = ring.AddChild("Cloud").At({900 * Sin(bearing), height, 900 * Cos(bearing)});
        cloud.Turned({0, bearing, 0}).Scaled(random.Range(45.f, 70.f) + height * 0.18f);
        cloud.Add<MeshRenderer>(clouds[i % 3], material).CastsShadow = false;
    }
}

void AddPassingWorld(Node& scene)
{
    const MaterialPtr sea = models::AddSea(scene).Get<MeshRenderer>()->SharedMaterial();
    // The two large speeds, 23 and 21, straddle AirSpeed, so the waves pass at about the islands'
    // pace without moving as one sheet.
    sea->SetVector("WaveSpeed", {0.7f, AirSpeed + 1, -0.9f, AirSpeed - 1});

    Node& world = scene.AddChild("Islands");
    // Four stretches cover the view throughout the slide: the one that differs between its end and
    // its start is centred 1800 away, beyond the camera's Far.
    for (const float stretchStart : {-Period, 0.f, Period, 2 * Period})
        AddIslands(world.AddChild("Stretch").At({0, 0, stretchStart}));
    auto& slide = world.Add<MoveObjectAnimator>();
    slide.Trans = world;
    slide.PositionTo = {0, 0, -Period};
    // 900 / 22, about 41 seconds a pass. Without PingPong the slide starts over instead of running
    // back.
    slide.ToPassTime = Period / AirSpeed;
    slide.PingPong = false;
}

// First and last keys match, so the ten-second loop has no jump. The turn's inner keys fall at
// other times than the move's, which keeps the sway from looking mechanical.
AnimationClipPtr Cruising()
{
    auto clip = std::make_shared<AnimationClip>(true);
    clip->Move("Plane", {{0, {-0.5f, 0, 0}}, {3.5f, {0.4f, 0.35f, 0.3f}}, {6, {0.7f, -0.15f, 0}}, {10, {-0.5f, 0, 0}}});
    clip->Turn("Plane", {{0, {-1, 0, -4}}, {2.5f, {-3, 2, -13}}, {7, {1, -2, 6}}, {10, {-1, 0, -4}}});
    return clip;
}

void AddPlane(Node& scene)
{
    Node& flight = scene.AddChild("Flight").At({0, Altitude, 0});
    flight.Add<Animator>().Idle = Cruising();
    Node& plane = models::LightFighter().Instantiate(flight);
    // The clip finds its target by this name.
    plane.Name = "Plane";

    auto& blob = plane.Add<Projector>(models::Puff(), 11);
    blob.LowQualityOnly = true;
    for (const float side : {-1.f, 1.f}) {
        plane.AddChild("Vapour")
            .At({side * 5.4f, 0.05f, 0.4f})
            .Add<ParticleSystem>(ParticleStyle{
                .Sprite = models::Puff(),
                .Faces = ParticleStyle::Facing::Motion,
                .Stretch = 0.07f,
                .Rate = 45,
                .Prewarm = true,
                .MaxParticles = 64,
                .Direction = -Axis::Forward,
                .Cone = 0.3f,
                .Lifetime = 1.1f,
                .Speed = AirSpeed,
                .Size = 0.16f,
                .Colors = {{0, Colors::White.WithAlpha(0)},
                           {0.07f, Colors::White.WithAlpha(0.4f)},
                           {1, Colors::White.WithAlpha(0)}},
                .Growth = Curve::Linear({{0, 0.7f}, {1, 3}}),
            });
    }
}

} // namespace

void AddPatrolBackdrop(Node& scene, const BackdropShot& shot)
{
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.25f, -0.62f, -0.74f},
        .Sun{0.74f, 0.63f, 0.46f},
        .HazeStart = 110,
        .HazeEnd = 860,
    });

    // Both shot offsets start from the flight's resting point, so the plane sways in the frame.
    Node& eye = scene.AddChild("Camera").At(Axis::Up * Altitude + shot.From).With<AudioListener>();
    eye.LookAt(Axis::Up * Altitude + shot.At);
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = 56;
    camera.Far = 1100;

    AddClouds(scene);
    AddPassingWorld(scene);
    AddPlane(scene);
}

} // namespace larkwing::content
