// The pooled effects of the boosters and the items.
#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/raid/boosters/looks.h"
#include "content/raid/stage.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pool/spawnable_object.h"
#include "raid/modes/items/air_support.h"
#include "raid/modes/items/electric_sphere.h"

namespace larkwing::content::boosters {
namespace {

// The same value as Lightning in boosters.cpp, which colours the coil that these rays leave from.
// Change both together.
constexpr Color Lightning = Color::Hex(0xBFEFFF);
constexpr Color Flame = Color::Hex(0xFFB347);
constexpr Color Smoke = Color::Hex(0x5A5652);

// Returns the system rather than its node, so that a caller can go on to adjust it, as AutoMissile
// does to move its trail.
ParticleSystem& AddSystem(Node& parent, std::string name, ParticleStyle style)
{
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(style));
}

/// A burst that plays once: the pool takes it back when its last particle is gone.
void PlayOnce(Node& root, float life)
{
    // The end is a fixed time and not a count of particles, so life must cover the longest
    // emission plus the longest lifetime, or the effect is cut short. For RestoreGlow that is 0.8
    // + 0.9 = 1.7, within its 1.8.
    auto& spawnable = root.Add<SpawnableObject>();
    spawnable.DespawnAfter = life;
    spawnable.ControlParticleSystemSpeed = true;
    // Collects the systems that exist at this moment, so call PlayOnce after the last AddSystem.
    spawnable.ps = root.GetAllInChildren<ParticleSystem>(Inactive::Include);
}

/// Draws the ray as a jagged bolt from the sphere to the enemy, struck anew a few times a second.
class Bolt final : public Component {
public:
    Ref<Node> From;
    Ref<Node> To;

private:
    static constexpr int Joints = 7;
    static constexpr float RestrikeSeconds = 0.06f;

    void LateUpdate() override
    {
        // Without both ends the line keeps the points it had.
        if (!From || !To)
            return;
        sinceStrike_ += EngineTime::Delta();
        // The empty check makes the first frame strike at once; without it the loop below would
        // index an empty list until 0.06 seconds had passed.
        if (sinceStrike_ >= RestrikeSeconds || offsets_.empty()) {
            sinceStrike_ = 0;
            offsets_.clear();
            for (int i = 0; i <= Joints; ++i)
                offsets_.push_back(CosmeticRandom().InsideUnitSphere() * 2.2f);
        }
        // The ends are read every frame while the offsets hold between strikes, so the bolt stays
        // attached to moving ends without changing its shape each frame.
        const Vec3 from = From->Position();
        const Vec3 to = To->Position();
        auto& line = *node.Get<LineRenderer>();
        line.Points.clear();
        // Seven stretches need eight points, hence the <=, here and where the offsets are made. A
        // ray 21 long gets a point every 3 units; the inner six sway by up to 2.2, and the first
        // and last stay exactly on their ends.
        for (int i = 0; i <= Joints; ++i) {
            const float t = float(i) / Joints;
            const float sway = i == 0 || i == Joints ? 0.f : 1.f;
            line.Points.push_back(Lerp(from, to, t) + offsets_[i] * sway);
        }
    }

    std::vector<Vec3> offsets_;
    float sinceStrike_ = 0;
};

MeshPtr MissileMesh()
{
    static const MeshPtr mesh = [] {
        Shape body = Shape::Rod({0, 0, -1.6f}, {0, 0, 1.2f}, 0.28f, 0.28f, 8).Painted(palette::Cream);
        body += Shape::Cone(0.28f, 0.02f, 0.8f, 8).Turned({90, 0, 0}).Moved({0, 0, 1.2f}).Painted(palette::Red);
        // Each fin is moved out from the axis first and turned about it afterwards, which spreads
        // the four round the body. Turned first, they would all end up crossed at the same spot.
        for (const float degrees : {0.f, 90.f, 180.f, 270.f})
            body += Shape::Box({0.05f, 0.7f, 0.6f})
                        .Moved({0, 0.45f, -1.3f})
                        .Turned({0, 0, degrees})
                        .Painted(palette::Olive);
        return body.Build();
    }();
    return mesh;
}

// Size scales the sprites, the spread and nearly all the speeds, but not the counts or lifetimes,
// so the time given to PlayOnce holds for any size. At 1.6 the flash is 14 * 1.6 = 22.4 across.
void AddBlast(Node& root, float size)
{
    AddSystem(root, "Flash",
              {.Sprite = Glow(),
               .Blending = Blend::Additive,
               .Order = 5,
               .Burst = 2,
               .Duration = 0,
               .MaxParticles = 2,
               .Lifetime = {0.08f, 0.12f},
               .Size = 14 * size,
               .Colors = {{0, Colors::White}, {1, Flame.WithAlpha(0)}}});
    AddSystem(root, "Fire",
              {.Sprite = Glow(),
               .Blending = Blend::Additive,
               .Order = 5,
               .Burst = 14,
               .Duration = 0,
               .MaxParticles = 14,
               .Radius = size,
               .Lifetime = {0.3f, 0.6f},
               .Speed = {4 * size, 10 * size},
               .Size = {3 * size, 6 * size},
               .Drag = 2,
               .Colors = {{0, Colors::White}, {0.2f, Flame}, {1, palette::Red.WithAlpha(0)}}});
    // Not additive, unlike the flash and the fire, since added light could not darken what is
    // behind it. It begins transparent and has a lower order, so the fire shows first and the
    // smoke remains: up to 1.4 seconds against 0.6.
    AddSystem(root, "Smoke",
              {.Sprite = Glow(),
               .Order = 2,
               .Burst = 8,
               .Duration = 0,
               .MaxParticles = 8,
               .Radius = size,
               .Lifetime = {0.8f, 1.4f},
               .Speed = {1, 4 * size},
               .Size = {4 * size, 8 * size},
               .Acceleration = {0, 3, 0},
               .Drag = 1,
               .Colors = {{0, Smoke.WithAlpha(0)}, {0.2f, Smoke.WithAlpha(0.7f)}, {1, Smoke.WithAlpha(0)}}});
}

} // namespace

const Template& MissileBlast()
{
    // Built on the first call and the same object from then on, as with the other templates here,
    // so the missile that names this blast and the pool row in AddPoolRows mean one template.
    static const Template blast("MissileBlast", [](Node& root) {
        AddBlast(root, 1.6f);
        PlayOnce(root, 1.5f);
        // Has to follow PlayOnce, which adds the SpawnableObject that is fetched here.
        root.Get<SpawnableObject>()->ControllerByGameSpeed = true;
    });
    return blast;
}

const Template& PickFlash()
{
    static const Template flash("BoosterPickFlash", [](Node& root) {
        AddSystem(root, "Ring",
                  {.Sprite = Glow(),
                   .Blending = Blend::Additive,
                   .Order = 5,
                   .Burst = 24,
                   .Duration = 0,
                   .MaxParticles = 24,
                   .Direction = Axis::Up,
                   .Cone = 90,
                   .Lifetime = {0.3f, 0.5f},
                   .Speed = {12, 20},
                   .Size = {1, 1.8f},
                   .Drag = 3,
                   .Colors = {{0, Colors::White}, {0.3f, palette::Booster}, {1, palette::Booster.WithAlpha(0)}}});
        AddSystem(root, "Flash",
                  {.Sprite = Glow(),
                   .Blending = Blend::Additive,
                   .Order = 5,
                   .Burst = 1,
                   .Duration = 0,
                   .MaxParticles = 1,
                   .Lifetime = 0.25f,
                   .Size = 14,
                   .Colors = {{0, palette::Booster}, {1, palette::Booster.WithAlpha(0)}},
                   .Growth = Curve::Linear({{0, 0.4f}, {1, 1.3f}})});
        // The ring's particles live up to 0.5 seconds and the flash 0.25, so 0.6 covers both.
        PlayOnce(root, 0.6f);
        root.Add<SoundOnShow>(sounds::Booster);
    });
    return flash;
}

const Template& RestoreGlow()
{
    static const Template glow("RestoreGlow", [](Node& root) {
        AddSystem(root, "Rising",
                  {.Sprite = Glow(),
                   .Blending = Blend::Additive,
                   .Order = 5,
                   .Rate = 60,
                   .Duration = 0.8f,
                   .MaxParticles = 80,
                   .Radius = 6,
                   .Direction = Axis::Up,
                   .Cone = 10,
                   .LocalSpace = true,
                   .Lifetime = {0.5f, 0.9f},
                   .Speed = {4, 9},
                   .Size = {0.8f, 1.6f},
                   .Colors = {{0, palette::Repair.WithAlpha(0)},
                              {0.3f, palette::Repair},
                              {0.7f, palette::Fuel},
                              {1, palette::Fuel.WithAlpha(0)}}});
        PlayOnce(root, 1.8f);
        // Lets the glow follow a node without being its child, so it can remain the pool's own
        // object. Lerp is off so that it keeps up exactly instead of easing after it, and the
        // particles, in local space, go along.
        auto& follow = root.Add<FakeChildren>();
        follow.Lerp = false;
    });
    return glow;
}

const Template& ElectricRay()
{
    static const Template ray("ElectricRay", [](Node& root) {
        auto& controller = root.Add<EletricRayController>();
        controller.DespawnAfter = 2.5f;
        controller.DPS = 100;
        controller.BData.Type = BulletType::Laser;
        // The controller and the bolt share these two nodes: wherever the sockets are placed, the
        // drawn ray runs between them. They must exist before the lines below use them.
        controller.CenterSocket = root.AddChild("Center");
        controller.TargetSocket = root.AddChild("Target");

        auto& line = root.Add<LineRenderer>(LightMaterial());
        // Bolt writes world positions into the line, so in local space the ray would be shifted by
        // the root's own position.
        line.WorldSpace = true;
        line.StartWidth = 0.9f;
        line.EndWidth = 0.5f;
        line.StartColor = Colors::White;
        line.EndColor = Lightning;
        auto& bolt = root.Add<Bolt>();
        bolt.From = controller.CenterSocket;
        bolt.To = controller.TargetSocket;

        // Sits on the target socket, so the glow marks the end that strikes the enemy.
        auto& spark = controller.TargetSocket->Add<SpriteRenderer>(Glow(), Vec2(5), Lightning);
        spark.FacesCamera = true;
        spark.Blending = Blend::Additive;
    });
    return ray;
}

const Template& AutoMissile()
{
    static const Template missile("AutoMissile", [](Node& root) {
        root.AddChild("Body").Add<MeshRenderer>(MissileMesh());
        // Just behind the tail of the body, which ends at z -1.6; the trail starts a little
        // further back, at -2.
        auto& flame = root.AddChild("Flame").At({0, 0, -1.9f}).Add<SpriteRenderer>(Glow(), Vec2(2.2f), Flame);
        flame.FacesCamera = true;
        flame.Blending = Blend::Additive;
        AddSystem(root, "Trail",
                  {.Sprite = Glow(),
                   .Order = 2,
                   .Rate = 40,
                   .MaxParticles = 80,
                   .Lifetime = {0.4f, 0.7f},
                   .Size = {1, 2.2f},
                   .Colors = {{0, Colors::White.WithAlpha(0.6f)}, {1, Colors::White.WithAlpha(0)}},
                   .Growth = Curve::Linear({{0, 0.5f}, {1, 1.6f}})})
            .node.SetLocalPosition({0, 0, -2});

        auto& controller = root.Add<AutoMissileController>();
        // At the tip of the mesh: the body ends at z 1.2 and the nose cone adds 0.8.
        controller.RaycastSocket = root.AddChild("Nose").At({0, 0, 2});
        // The Sensor layer is left out, so the ray ignores the storm coil and the bomb's sphere,
        // which are on it. A new kind of target on another layer has to be added here to be hit.
        controller.RaycastMask = LayerMask::Of({stage::layer::Aircraft, stage::layer::Target, stage::layer::Terrain});
        controller.Data.Type = BulletType::SmartRocket;
        controller.Data.BulletDamage = 60;
        controller.Data.ExplosionRadius = 14;
        // Copies the speed as it is now, so a different MissileSpeed would have to be set above
        // this line for the two to agree.
        controller.Data.Speed = controller.MissileSpeed;
        controller.DespawnAfter = 6;
        controller.Hp = 1000;
        controller.hitSocket = root;
        // This blast is spawned from the pool too, so an effect put in its place wants a row of
        // its own in AddPoolRows.
        controller.destroyFXs = {MissileBlast()};
        controller.destroyVFXs = {AudioClip::Load(std::string(sounds::Explosion))};
        root.Add<SoundOnShow>(sounds::Rocket);
    });
    return missile;
}

} // namespace larkwing::content::boosters
