/*
 * Builds the raid's particle effects, tracers, beams and clouds out of a few painted pictures and
 * simple meshes. A played-once effect is a Template kept in a static: its function adds particle
 * systems, each on a child node of its own, and ends with MakeOneShot, which reads those systems
 * to work out when to despawn and so has to come last. The Add functions build straight onto the
 * node they are given and set no despawn time. Pictures and meshes are made on first use and then
 * shared, so a change to one shows in each effect that uses it.
 */
#include "content/effects/effects.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "content/models/scenery.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "foundations/pool/spawnable_object.h"

namespace larkwing::effects {
namespace {

using Facing = ParticleStyle::Facing;

constexpr Color Smoke = Color::Hex(0x55514C);
constexpr Color DarkSmoke = Color::Hex(0x2E2B29);
constexpr Color Flame = Color::Hex(0xFFB347);
constexpr Color Ember = Color::Hex(0xE0521F);

/// Above the world's smoke, below enemy fire.
constexpr int FlameOrder = 5;
// Well above the flames at 5 and the cloud wisps at 6, so that neither hides a shot coming at the
// player.
constexpr int EnemyFireOrder = 20;

/// A hot point fading fast to its rim.
const PicturePtr& Spark()
{
    // The distance is doubled so that it reaches 1 at the middle of each edge. Halfway out the
    // alpha is 0.5 to the power 2.2, about 0.22. In the corners the distance is about 1.41, and
    // without the clamp a negative number would be raised to a fractional power, which gives NaN.
    static const PicturePtr spark = Picture::Paint("Spark", {32, 32}, [](Vec2 at) {
        const float fromMiddle = Distance(at, Vec2(0.5f)) * 2;
        const float glow = std::pow(Clamp01(1 - fromMiddle), 2.2f);
        return Colors::White.WithAlpha(glow);
    });
    return spark;
}

/// A ragged cloud: lumpier than the smooth puff, for fire and thick smoke.
const PicturePtr& Billow()
{
    static const PicturePtr billow = Picture::Paint("Billow", {64, 64}, [](Vec2 at) {
        const float fromMiddle = Distance(at, Vec2(0.5f)) * 2;
        // Coarse noise with finer noise at half its weight. Without lumps the value given to
        // SmoothStep falls from 1 at a distance of 0.25 to 0 at 0.875; the lumps push that edge in
        // and out, which makes the outline ragged.
        const float lumps = 0.3f * Noise(at * 6.f, 11) + 0.15f * Noise(at * 13.f, 12);
        return Colors::White.WithAlpha(SmoothStep((1 - fromMiddle + lumps) * 1.6f - 0.2f));
    });
    return billow;
}

/// A small hard shard, for debris.
const PicturePtr& Shard()
{
    static const PicturePtr shard = Picture::Paint("Shard", {16, 16}, [](Vec2 at) {
        // A diamond wider than it is tall: it reaches 0.5 to each side of the middle, but only 0.5
        // / 1.6, about 0.31, up and down.
        const bool inside = std::abs(at.x - 0.5f) + std::abs(at.y - 0.5f) * 1.6f < 0.5f;
        return inside ? Colors::White : Colors::White.WithAlpha(0);
    });
    return shard;
}

// Clear at both ends and strongest at `rise`, a fraction of the whole span; the colour itself
// stays the same and only its alpha moves. Keep `rise` between 0 and 1, or the keys fall out of
// order.
Gradient Fade(Color color, float peak = 1, float rise = 0.1f)
{
    return {{0, color.WithAlpha(0)}, {rise, color.WithAlpha(peak)}, {1, color.WithAlpha(0)}};
}

// Gives each system a child node of its own, so that one effect can hold several and MakeOneShot
// can find them all below the root.
ParticleSystem& AddSystem(Node& parent, std::string name, ParticleStyle style, Vec3 at = {})
{
    return parent.AddChild(std::move(name)).At(at).Add<ParticleSystem>(std::move(style));
}

/// What a played-once effect needs to leave once its last particle has died. Most stay behind with the ground;
/// those that happen at the player's plane, which the ground passes under, keep their place.
void MakeOneShot(Node& root, bool staysWithGround = true)
{
    auto& spawnable = root.Add<SpawnableObject>();
    spawnable.ControlParticleSystemSpeed = true;
    spawnable.UpdateParticlesByGameSpeed = staysWithGround;
    // Only systems already added are found, so one added after this call would count neither for
    // the speed control nor for the despawn time. Inactive ones are included.
    spawnable.ps = root.GetAllInChildren<ParticleSystem>(Inactive::Include);
    for (const Ref<ParticleSystem>& system : spawnable.ps) {
        const ParticleStyle& style = system->Style;
        // The last particle can be born at Delay + Duration and live for Lifetime.Max, and the
        // slowest system decides. In an explosion that is the smoke: 0.15 + 0.8 + 2.8 = 3.75
        // seconds, against 1.4 for the debris.
        spawnable.DespawnAfter = std::max(spawnable.DespawnAfter, style.Delay + style.Duration + style.Lifetime.Max);
    }
}

// All three particles come in one burst and are gone within 0.09 seconds. Being additive, they
// brighten what is behind them and each other where they overlap.
ParticleStyle FlashStyle(Color color, float size, int order)
{
    return {
        .Sprite = Spark(),
        .Blending = Blend::Additive,
        .Order = order,
        .Burst = 3,
        .Duration = 0,
        .MaxParticles = 3,
        .Lifetime = {0.05f, 0.09f},
        .Size = {size * 0.7f, size},
        .Colors = {{0, color}, {1, color.WithAlpha(0)}},
    };
}

// `count` is both the burst and the cap, so the whole burst fits. Speeds spread from half of
// `speed` up to all of it, and the downward pull bends the paths into arcs.
ParticleStyle SparksStyle(Color color, int count, float speed, float size)
{
    return {
        .Sprite = Spark(),
        .Blending = Blend::Additive,
        .Order = FlameOrder,
        .Faces = Facing::Motion,
        .Stretch = 0.04f,
        .Burst = count,
        .Duration = 0,
        .MaxParticles = count,
        .Lifetime = {0.2f, 0.45f},
        .Speed = {speed * 0.5f, speed},
        .Size = size,
        .Acceleration = {0, -20, 0},
        .Drag = 1.5f,
        .Colors = {{0, Colors::White}, {0.3f, color}, {1, color.WithAlpha(0)}},
    };
}

// Sizes and speeds grow with `size`, while counts, lifetimes and the pull on debris and sparks do
// not, so a fireball of size 2 spreads wider but burns out in the same time. The smoke's burst of
// 8, and about 5 more at 6 a second over 0.8 seconds, stay under its cap of 16.
void AddFireball(Node& root, float size)
{
    // Big and bright enough to read as a kill from across a small screen.
    AddSystem(root, "Flash", FlashStyle(Flame, 18 * size, FlameOrder));
    // Each billow swells as it cools from white to ember: one of size 4 starts at 4 * 0.6 = 2.4
    // and ends at 4 * 1.6 = 6.4.
    AddSystem(root, "Fireball",
              {
                  .Sprite = Billow(),
                  .Blending = Blend::Additive,
                  .Order = FlameOrder,
                  .Burst = 18,
                  .Duration = 0,
                  .MaxParticles = 18,
                  .Radius = 1.5f * size,
                  .Lifetime = {0.5f, 0.95f},
                  .Speed = {2.5f * size, 8 * size},
                  .Size = {4 * size, 6.5f * size},
                  .Spin = {-60, 60},
                  .Drag = 2.5f,
                  .Colors = {{0, Colors::White}, {0.15f, Flame}, {0.5f, Ember}, {1, Ember.WithAlpha(0)}},
                  .Growth = Curve::Linear({{0, 0.6f}, {1, 1.6f}}),
              });
    // Not additive, unlike the fire: a dark colour added to the picture would hardly show.
    AddSystem(root, "Debris",
              {
                  .Sprite = Shard(),
                  .Faces = Facing::Motion,
                  .Stretch = 0.03f,
                  .Burst = 12,
                  .Duration = 0,
                  .MaxParticles = 12,
                  .Cone = 70,
                  .Lifetime = {0.8f, 1.4f},
                  .Speed = {10 * size, 22 * size},
                  .Size = {0.4f * size, 0.9f * size},
                  .Spin = {-400, 400},
                  .Acceleration = {0, -30, 0},
                  .Colors = {{0, DarkSmoke}, {0.8f, DarkSmoke}, {1, DarkSmoke.WithAlpha(0)}},
              });
    AddSystem(root, "Sparks", SparksStyle(Flame, 10, 28 * size, 0.5f * size));
    // The smoke stays long after, so that a kill can be seen from across the screen.
    AddSystem(root, "Smoke",
              {
                  .Sprite = Billow(),
                  .Burst = 8,
                  .Rate = 6,
                  .Delay = 0.15f,
                  .Duration = 0.8f,
                  .MaxParticles = 16,
                  .Radius = 1.5f * size,
                  .Lifetime = {1.8f, 2.8f},
                  .Speed = {1 * size, 3 * size},
                  .Size = {4 * size, 6 * size},
                  .Spin = {-20, 20},
                  .Acceleration = {0, 1.5f * size, 0},
                  .Drag = 0.8f,
                  .Colors = {{0, DarkSmoke.WithAlpha(0)}, {0.1f, DarkSmoke.WithAlpha(0.7f)}, {1, Smoke.WithAlpha(0)}},
                  .Growth = Curve::Linear({{0, 0.7f}, {1, 1.8f}}),
              });
}

// A profile of radius and height, from a pointed tail at -length to a nose at 1.6 times the
// radius, spun round and then laid along z. The widest point is at the origin, so the tail trails
// behind the round: a length of 4.8 and a radius of 0.24 reach 4.8 back and about 0.38 ahead.
Shape Streak(float length, float radius, Color color)
{
    return Shape::Lathe({{0, -length},
                         {radius * 0.5f, -length * 0.6f},
                         {radius, 0},
                         {radius * 0.6f, radius},
                         {0, radius * 1.6f}},
                        5)
        .Turned({90, 0, 0})
        .Painted(color)
        .Glowing();
}

// Alpha blending keeps the red-orange its own colour over bright ground, where adding it would
// wash it out towards white. The order puts it with the enemy's muzzle flash. Made through
// PerEngine and not held in a plain static as the meshes are.
const MaterialPtr& EnemyFireMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Alpha;
        material->Order = EnemyFireOrder;
        return material;
    });
}

} // namespace

const Template& MuzzleFlash()
{
    static const Template flash("MuzzleFlash", [](Node& root) {
        AddSystem(root, "Flash", FlashStyle(palette::PlayerFire, 1.6f, FlameOrder));
        MakeOneShot(root, false);
    });
    return flash;
}

// The puff is thrown along the node's forward axis, so the effect has to be placed facing the way
// the barrel points. It outlives the flash, 0.6 seconds against 0.09, and so sets the despawn
// time.
const Template& EnemyMuzzleFlash()
{
    static const Template flash("EnemyMuzzleFlash", [](Node& root) {
        AddSystem(root, "Flash", FlashStyle(palette::EnemyFire, 2.6f, EnemyFireOrder));
        AddSystem(root, "Puff",
                  {
                      .Sprite = models::Puff(),
                      .Burst = 3,
                      .Duration = 0,
                      .MaxParticles = 3,
                      .Direction = Axis::Forward,
                      .Cone = 25,
                      .Lifetime = {0.4f, 0.6f},
                      .Speed = {2, 4},
                      .Size = {1, 1.6f},
                      .Colors = Fade(Smoke, 0.5f),
                  });
        MakeOneShot(root);
    });
    return flash;
}

// The flash is over within 0.09 seconds; the sparks, at up to 0.45, decide how long the effect is
// kept.
const Template& HitSpark()
{
    static const Template spark("HitSpark", [](Node& root) {
        AddSystem(root, "Flash", FlashStyle(Colors::White, 2.2f, FlameOrder));
        AddSystem(root, "Sparks", SparksStyle(palette::PlayerFire, 6, 16, 0.35f));
        MakeOneShot(root);
    });
    return spark;
}

const Template& Explosion()
{
    static const Template explosion("Explosion", [](Node& root) {
        AddFireball(root, 1);
        MakeOneShot(root);
    });
    return explosion;
}

const Template& BigExplosion()
{
    static const Template explosion("BigExplosion", [](Node& root) {
        AddFireball(root, 2);
        // One flat sprite that swells from 30 * 0.2 = 6 to 30 * 1.4 = 42 in 0.6 seconds. Its
        // strongest point comes at 5% of that, 0.03 seconds in, so it is already fading for nearly
        // all of its spread.
        AddSystem(root, "Ring",
                  {
                      .Sprite = models::Puff(),
                      .Faces = Facing::Up,
                      .Burst = 1,
                      .Duration = 0,
                      .MaxParticles = 1,
                      .Lifetime = 0.6f,
                      .Size = 30,
                      .Colors = Fade(Colors::White, 0.45f, 0.05f),
                      .Growth = Curve::Linear({{0, 0.2f}, {1, 1.4f}}),
                  });
        MakeOneShot(root);
    });
    return explosion;
}

const Template& Splash()
{
    static const Template splash("Splash", [](Node& root) {
        // Thrown up in a narrow cone and pulled back down. Drag aside, the fastest drops turn
        // after 16 / 26, about 0.62 seconds, and the slowest after about 0.31, so the column falls
        // back before it has faded.
        AddSystem(root, "Column",
                  {
                      .Sprite = models::Puff(),
                      .Burst = 16,
                      .Duration = 0,
                      .MaxParticles = 16,
                      .Radius = 0.8f,
                      .Cone = 14,
                      .Lifetime = {0.7f, 1.1f},
                      .Speed = {8, 16},
                      .Size = {1.6f, 2.8f},
                      .Acceleration = {0, -26, 0},
                      .Colors = Fade(palette::Foam, 0.9f, 0.05f),
                      .Growth = Curve::Linear({{0, 0.6f}, {1, 1.5f}}),
                  });
        // At 1.2 seconds this outlasts the column's 1.1, so it is the ring that sets the despawn
        // time.
        AddSystem(root, "Ring",
                  {
                      .Sprite = models::Puff(),
                      .Faces = Facing::Up,
                      .Burst = 1,
                      .Duration = 0,
                      .MaxParticles = 1,
                      .Lifetime = 1.2f,
                      .Size = 9,
                      .Colors = Fade(palette::Foam, 0.7f, 0.05f),
                      .Growth = Curve::Linear({{0, 0.3f}, {1, 1.3f}}),
                  });
        MakeOneShot(root);
    });
    return splash;
}

const Template& PickupFlash(Color color)
{
    // The list of all templates is made first, so that it outlives these at exit.
    Template::Known();
    // Entries are not removed, so a reference handed out earlier stays good as more colours are
    // added.
    static std::map<uint32_t, std::unique_ptr<Template>> flashes;
    // The key is the colour rounded to 32 bits, so two colours that round alike share the template
    // made for the first. The same bits name it: opaque white gives PickupFlashFFFFFFFF.
    const Color32 key = Color32::From(color);
    // For a new colour this adds an empty pointer and refers to it, so filling `flash` below fills
    // the map. The template's function captures the colour by value, as it outlives this call.
    auto& flash = flashes[std::bit_cast<uint32_t>(key)];
    if (!flash)
        // Each colour under its own name, as a pool tells its templates apart by name.
        flash = std::make_unique<Template>(
            fmt::format("PickupFlash{:08X}", std::bit_cast<uint32_t>(key)), [color](Node& root) {
                AddSystem(root, "Flash", FlashStyle(color, 9, FlameOrder));
                // The speeds lie close together, 9 to 12, so the 14 sparks move out as one front
                // and read as a ring.
                AddSystem(root, "Ring",
                          {
                              .Sprite = Spark(),
                              .Blending = Blend::Additive,
                              .Order = FlameOrder,
                              .Burst = 14,
                              .Duration = 0,
                              .MaxParticles = 14,
                              .Direction = Axis::Up,
                              .Cone = 90,
                              .Lifetime = {0.35f, 0.55f},
                              .Speed = {9, 12},
                              .Size = 1.1f,
                              .Drag = 2,
                              .Colors = {{0, Colors::White}, {0.3f, color}, {1, color.WithAlpha(0)}},
                          });
                MakeOneShot(root, false);
            });
    return *flash;
}

Node& AddPlayerTracer(Node& round)
{
    // A hot thread in a faint glow: thinner and paler than the enemy's fire, but long enough to follow up the screen.
    static const MeshPtr streak =
        (Streak(4.8f, 0.24f, palette::PlayerFire) + Streak(6.f, 0.6f, palette::PlayerFire.WithAlpha(0.3f))).Build();
    Node& tracer = round.AddChild("Tracer");
    // A streak of light should throw no shadow. Both streaks are in one mesh, so a round needs
    // just one renderer for its look.
    tracer.Add<MeshRenderer>(streak, models::craft::Additive()).CastsShadow = false;
    return tracer;
}

// Core and halo are separate meshes under one material, and both are shared by all rounds. The
// core hangs below the tracer node, so moving or hiding the returned node takes both along.
Node& AddEnemyTracer(Node& round)
{
    static const MeshPtr core = Shape::Sphere(0.45f, 6).Painted(Colors::White).Glowing().Build();
    static const MeshPtr halo = (Shape::Sphere(1.35f, 8).Painted(palette::EnemyFire.WithAlpha(0.8f)).Glowing() +
                                 Streak(3.8f, 0.95f, palette::EnemyFire.WithAlpha(0.45f)))
                                    .Build();
    Node& tracer = round.AddChild("Tracer");
    tracer.Add<MeshRenderer>(halo, EnemyFireMaterial()).CastsShadow = false;
    tracer.AddChild("Core").Add<MeshRenderer>(core, EnemyFireMaterial()).CastsShadow = false;
    return tracer;
}

// At 30 a second and 1.4 seconds at most, about 42 puffs are alive at once, under the cap of 60;
// raise the cap along with either number. `size` widens the trail and its puffs but leaves their
// drift speed alone.
ParticleSystem& AddSmokeTrail(Node& parent, float size)
{
    return AddSystem(parent, "SmokeTrail",
                     {
                         .Sprite = models::Puff(),
                         .Rate = 30,
                         .MaxParticles = 60,
                         .Radius = 0.15f * size,
                         .Lifetime = {0.9f, 1.4f},
                         .Speed = {0.2f, 0.8f},
                         .Size = {0.8f * size, 1.2f * size},
                         .Spin = {-30, 30},
                         .Colors = {{0, Color::Hex(0xD8D2C8).WithAlpha(0)},
                                    {0.08f, Color::Hex(0xD8D2C8).WithAlpha(0.6f)},
                                    {1, Smoke.WithAlpha(0)}},
                         .Growth = Curve::Linear({{0, 0.5f}, {1, 2.4f}}),
                     });
}

// Both systems are prewarmed, so a wreck that comes into view is already burning. About 13 flames,
// 14 * 0.9, and 25 puffs of smoke, 7 * 3.6, live at once, within their caps of 24 and 30.
Node& AddBurningWreck(Node& parent, float size)
{
    Node& wreck = parent.AddChild("Burning");
    AddSystem(wreck, "Flames",
              {
                  .Sprite = Billow(),
                  .Blending = Blend::Additive,
                  .Order = FlameOrder,
                  .Rate = 14,
                  .Prewarm = true,
                  .MaxParticles = 24,
                  .Box = Vec3(1.2f * size, 0, 1.2f * size),
                  .Cone = 15,
                  .Lifetime = {0.5f, 0.9f},
                  .Speed = {2 * size, 4 * size},
                  .Size = {1.4f * size, 2.2f * size},
                  .Spin = {-90, 90},
                  .Colors = {{0, Flame.WithAlpha(0)}, {0.15f, Flame}, {0.6f, Ember}, {1, Ember.WithAlpha(0)}},
                  .Growth = Curve::Linear({{0, 1}, {1, 0.4f}}),
              });
    // Starts `size` above the wreck, the last argument, so that the column rises out of the flames
    // and does not cover their foot.
    AddSystem(wreck, "Smoke",
              {
                  .Sprite = Billow(),
                  .Rate = 7,
                  .Prewarm = true,
                  .MaxParticles = 30,
                  .Radius = 0.8f * size,
                  .Cone = 10,
                  .Lifetime = {2.8f, 3.6f},
                  .Speed = {3 * size, 5 * size},
                  .Size = {2.2f * size, 3 * size},
                  .Spin = {-20, 20},
                  .Colors = {{0, DarkSmoke.WithAlpha(0)}, {0.1f, DarkSmoke.WithAlpha(0.75f)}, {1, Smoke.WithAlpha(0)}},
                  .Growth = Curve::Linear({{0, 0.6f}, {1, 2.6f}}),
              },
              Vec3(0, size, 0));
    return wreck;
}

Node& AddSearchlightBeam(Node& lamp, float length, float radius)
{
    // Unit-sized, and scaled to fit, so that every searchlight shares one mesh.
    static const MeshPtr cone = [] {
        std::vector<Shape::Points> rows;
        for (const float along : {0.f, 0.5f, 1.f}) {
            Shape::Points& ring = rows.emplace_back();
            // Fifteen points for fourteen sides: the remainder brings the last point back to
            // exactly 0 degrees, so the sheet closes without a gap. The radius runs from 0.06 at
            // the lamp through 0.53 to 1 at the far end.
            for (int i = 0; i <= 14; ++i) {
                const float degrees = 360.f * static_cast<float>(i % 14) / 14;
                const float r = 0.06f + along * 0.94f;
                ring.push_back({r * Sin(degrees), r * Cos(degrees), along});
            }
        }
        // The beam thins with distance: alpha is 0.32 at the lamp and 0.32 * 0.3, about 0.1, at
        // the far end.
        return Shape::Sheet(rows)
            .PaintedByCorner([](Vec3 at, Vec2) { return Color::Hex(0xFFF6D8).WithAlpha(0.32f * (1 - at.z * 0.7f)); })
            .Glowing()
            .TwoSided()
            .Build();
    }();
    Node& beam = lamp.AddChild("Beam");
    beam.SetLocalScale({radius, radius, length});
    auto& renderer = beam.Add<MeshRenderer>(cone, models::craft::Additive());
    renderer.CastsShadow = false;
    // Hung on the lamp and not on the beam, whose uneven scale would stretch it. At 2.2 times the
    // radius it is a little wider than the beam's end, which is twice the radius across.
    auto& spot = lamp.AddChild("Spot")
                     .At({0, 0, length})
                     .Add<SpriteRenderer>(models::Puff(), Vec2(radius * 2.2f), Color::Hex(0xFFF6D8).WithAlpha(0.55f));
    spot.FacesCamera = true;
    spot.Blending = Blend::Additive;
    return beam;
}

Node& AddCloudLayer(Node& parent)
{
    // Between the raid's camera and the plane: born at the far edge of what the camera sees at this height, gone
    // past the near one.
    constexpr float height = 48;
    constexpr float farZ = 75;
    constexpr float nearZ = -115;
    constexpr float speed = 30;
    Node& layer = parent.AddChild("Clouds").At({0, height, farZ});
    // Lifetime follows from distance and speed: (75 + 115) / 30, about 6.3 seconds, so a change of
    // speed still ends the drift at the near edge. Some 4 or 5 wisps live at once, under the cap
    // of 8. Prewarming fills the sky from the start, and Fade keeps clouds from popping in or out
    // at either edge.
    AddSystem(layer, "Wisps",
              {
                  .Sprite = Billow(),
                  .Order = FlameOrder + 1,
                  .Faces = Facing::Up,
                  .Rate = 0.7f,
                  .Prewarm = true,
                  .MaxParticles = 8,
                  .Box = {100, 6, 10},
                  .Direction = -Axis::Forward,
                  .Cone = 0,
                  .Lifetime = (farZ - nearZ) / speed,
                  .Speed = speed,
                  .Size = {26, 44},
                  .Angle = {0, 360},
                  .Colors = Fade(Colors::White, 0.35f, 0.25f),
              });
    return layer;
}

} // namespace larkwing::effects
