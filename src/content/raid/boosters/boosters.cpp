/*
 * Builds the effects of the boosters and items once, while the scene is set up, and hands them to
 * the two managers that show them. AddBoostersAndItems runs the helpers in turn: pool rows, camera
 * looks, time bar, then the storm coil, heavy bomb and air strike as inactive nodes under the
 * raid. Activating a node is what starts it: small components such as BlastOnShow and StrikeOnShow
 * react in OnEnable, so the same node can serve again after it has been switched off. The storm
 * coil is one node shared by both managers.
 */
#include "content/raid/boosters/boosters.h"

#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/models/planes.h"
#include "content/raid/boosters/looks.h"
#include "content/raid/stage.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "foundations/motion/rotators.h"
#include "raid/modes/items/air_support.h"
#include "raid/modes/items/atom_sphere.h"
#include "raid/modes/items/electric_sphere.h"

namespace larkwing::content {
namespace {

using namespace boosters;

constexpr Color Lightning = Color::Hex(0xBFEFFF);
constexpr Color Blast = Color::Hex(0xFFE2A0);

/// How far the storm coil reaches from the plane: over the corridor, and down to the ships and tanks below.
constexpr float CoilReach = 24;
/// The bomb bursts this far ahead of the plane's lane and grows to BombReach.
constexpr float BombZ = 40;
// The shell's radius at scale 1. The blast animates the scale up to BombGrowth, so the full reach
// is 10 * 15 = 150.
constexpr float BombCoreRadius = 10;
constexpr float BombGrowth = 15;

// Looks of the camera

ComponentDictionary& AddCameraEffects(Camera& camera)
{
    auto& post = camera.node.Add<PostProcessing>();
    auto& looks = camera.node.Add<ComponentDictionary>();
    looks.PostProc = post;
    // Each look gets a profile of its own on the heap, so changing one at run time leaves the
    // others as they are.
    const auto look = [&](std::string key, PostProfile profile) {
        looks.Pairs.push_back({std::move(key), std::make_shared<PostProfile>(profile), nullptr});
    };
    look("OptionsGood", {.Vignette = 0.25f});
    look("OptionsBad", {});
    look("OldPhotoEffect", {.ChromaticAberration = 0.2f, .OldPhoto = 1, .Vignette = 0.6f});
    look("UsualEffect", {.Vignette = 0.25f});
    // The first pair is the look that the camera starts with, here "OptionsGood". Putting another
    // look ahead of it changes the start.
    post.Profile = looks.Pairs.front().Component;
    return looks;
}

// A second PostProcessing on the camera's node, apart from the one that the looks switch, so a
// change of look does not overwrite the frost. It starts disabled, and the boosters manager gets
// it as BWEffect.
Ref<PostProcessing> AddFrostLook(Camera& camera)
{
    auto& frost = camera.node.Add<PostProcessing>(PostProfile{.BlackAndWhite = 1, .Vignette = 0.4f});
    frost.SetEnabled(false);
    return frost;
}

// The time bar

const PicturePtr& Segment()
{
    static const PicturePtr segment = Picture::Paint("BoosterSegment", {32, 16}, [](Vec2 at) {
        // The distance to the nearest edges in pixels, not in fractions, so the border is equally
        // wide on the long and the short sides. Alpha is 0 up to 1.5 pixels from the edge and full
        // from 2.5.
        const Vec2 edge = glm::min(at, Vec2(1) - at) * Vec2(32, 16);
        return Colors::White.WithAlpha(Clamp01(std::min(edge.x, edge.y) - 1.5f));
    });
    return segment;
}

Ref<BoosterTimelineController> AddTimeBar(Node& raid)
{
    constexpr int segments = 8;
    constexpr float step = 1.8f;
    Node& bar = raid.AddChild("BoosterBar").With<KeepOnPlane>(Vec3(0, 2, -17));
    auto& timeline = bar.Add<BoosterTimelineController>();
    for (int i = 0; i < segments; ++i) {
        // Centres the row on the bar and lays it out from +x to -x: segment 0 is at -3.5 * -1.8 =
        // 6.3, segment 7 at -6.3. Sprites is filled in the same order, so its first entry is the
        // +x end.
        Node& piece = bar.AddChild(Concat("Segment", i)).At({(float(i) - (segments - 1) / 2.f) * -step, 0, 0});
        auto& sprite = piece.Add<SpriteRenderer>(Segment(), Vec2(1.6f, 0.8f), timeline.DeselectedColor);
        sprite.Order = 30;
        timeline.Sprites.push_back(sprite);
    }
    timeline.DecolorizeColors = {Colors::White.WithAlpha(0.3f), Colors::White.WithAlpha(0.55f),
                                 Colors::White.WithAlpha(0.8f)};
    return timeline;
}

std::vector<ColorDict> BoosterColors()
{
    // Tesla uses the colour of the coil's shell and arcs, so changing Lightning changes all three.
    return {
        {"Defence", Color::Hex(0x7FD8FF)}, {"Invize", Color::Hex(0xC9D6E3)},
        {"LaserGun", palette::PlayerFire}, {"Tesla", Lightning},
        {"Freeze", Color::Hex(0xE3F6FF)},  {"FuelAdditive", palette::Fuel},
        {"MoneySmall", palette::Brass},
    };
}

// The storm coil

Ref<Node> AddStormCoil(Node& raid)
{
    static const MeshPtr shell = Shape::Sphere(CoilReach, 24).Glowing().Painted(Lightning.WithAlpha(0.05f)).Build();
    Node& coil = raid.AddChild("StormCoil").With<KeepOnPlane>();
    coil.Layer = stage::layer::Sensor;
    // The collider and the drawn shell both take CoilReach, so what the player sees is what the
    // coil touches. The turning is left to the Shell child, and this node keeps its orientation.
    coil.Add<SphereCollider>(CoilReach);
    coil.Add<ElectricSphere>().RayTemplate = ElectricRay();

    coil.AddChild("Shell").With<MeshRenderer>(shell, LightMaterial()).With<Rotator1>(Vec3(0, 40, 12));
    // The sparks stay inside the shell: from a radius of 5, the fastest and longest-lived go 45 *
    // 0.25 = 11.25 further, well short of 24.
    coil.AddChild("Arcs").Add<ParticleSystem>(
        ParticleStyle{.Sprite = Glow(),
                      .Blending = Blend::Additive,
                      .Order = 6,
                      .Faces = ParticleStyle::Facing::Motion,
                      .Stretch = 0.08f,
                      .Rate = 30,
                      .MaxParticles = 40,
                      .Radius = 5,
                      .LocalSpace = true,
                      .Lifetime = {0.1f, 0.25f},
                      .Speed = {20, 45},
                      .Size = {0.4f, 0.8f},
                      .Colors = {{0, Colors::White}, {1, Lightning.WithAlpha(0)}}});
    coil.SetActive(false);
    return coil;
}

// The heavy bomb

/// Starts the blast as soon as the items manager shows the bomb.
class BlastOnShow final : public Component {
    void OnEnable() override
    {
        // Launch runs at every activation, not just the first. The AtomSphere is looked up on this
        // component's own node, so the two must stay together; without one, nothing happens.
        if (const Ref<AtomSphere> bomb = node.Get<AtomSphere>())
            bomb->Launch();
    }
};

/// The shell thins out as it grows, so that the field stays readable through it.
class FadeAsItGrows final : public Component {
public:
    float FullScale = BombGrowth;

private:
    void LateUpdate() override
    {
        // Scale 1 gives 0 and FullScale gives 1, so FullScale must not be 1. The root makes the
        // shell thin out early: at scale 4.5, grown is 3.5 / 14 = 0.25 and alpha 1 - 0.9 * 0.5 =
        // 0.55; at 15 it is 0.1.
        const float grown = Clamp01((node.LocalScale().x - 1) / (FullScale - 1));
        node.Get<MeshRenderer>()->OwnMaterial()->Tint = Colors::White.WithAlpha(1 - 0.9f * std::sqrt(grown));
    }
};

// The two nodes that the items manager needs: the whole bomb, and the group inside it that holds
// the collider.
struct Bomb {
    Ref<Node> root;
    Ref<Node> blastGroup;
};

Bomb AddHeavyBomb(Node& raid)
{
    static const MeshPtr shell = Shape::Sphere(BombCoreRadius, 28).Glowing().Painted(Blast.WithAlpha(0.3f)).Build();
    Node& root = raid.AddChild("HeavyBomb").At({0, stage::SeaLevel + 4, BombZ});
    Node& group = root.AddChild("Blast");
    Node& sphere = group.AddChild("Sphere");
    sphere.Layer = stage::layer::Sensor;
    sphere.Add<SphereCollider>(BombCoreRadius);
    sphere.Add<MeshRenderer>(shell, LightMaterial());
    sphere.Add<FadeAsItGrows>();

    Node& fire = root.AddChild("Fire");
    fire.AddChild("Core").Add<ParticleSystem>(ParticleStyle{
        .Sprite = Glow(),
        .Blending = Blend::Additive,
        .Order = 6,
        .Burst = 30,
        .Rate = 20,
        .Duration = 1.5f,
        .MaxParticles = 80,
        .Radius = 12,
        .Lifetime = {0.8f, 1.6f},
        .Speed = {10, 30},
        .Size = {14, 26},
        .Drag = 1.2f,
        .Colors = {{0, Colors::White}, {0.25f, Blast}, {0.6f, palette::Red}, {1, palette::Red.WithAlpha(0)}}});
    // Smoke outlasts the fire: it is emitted for 3 seconds and lives up to 3.5, so the last of it
    // goes after 6.5, against 3.1 for the core. The root has to stay active that long for the
    // column to play out.
    fire.AddChild("Column").Add<ParticleSystem>(ParticleStyle{.Sprite = Glow(),
                                                              .Order = 3,
                                                              .Rate = 25,
                                                              .Duration = 3,
                                                              .MaxParticles = 120,
                                                              .Radius = 8,
                                                              .Direction = Axis::Up,
                                                              .Cone = 15,
                                                              .Lifetime = {2, 3.5f},
                                                              .Speed = {15, 25},
                                                              .Size = {14, 24},
                                                              .Drag = 0.3f,
                                                              .Colors = {{0, Color::Hex(0x6A5E55).WithAlpha(0)},
                                                                         {0.15f, Color::Hex(0x6A5E55).WithAlpha(0.75f)},
                                                                         {1, Color::Hex(0x3A3634).WithAlpha(0)}}});

    auto& bomb = root.Add<AtomSphere>();
    bomb.AnimationTime = 1.6f;
    bomb.ToScale = Vec3(BombGrowth);
    bomb.SphereTransform = sphere;
    bomb.BoomFx = fire;
    bomb.BData.Type = BulletType::Bomb;
    bomb.BData.BulletDamage = 400;
    // Equal to the radius of the sphere at full scale, 150, so the bullet's data and the collider
    // agree when either constant changes.
    bomb.BData.ExplosionRadius = BombCoreRadius * BombGrowth;
    // The collider is on the sphere while the AtomSphere is on the root, so this component sits
    // beside the collider and holds the way back.
    sphere.Add<AtomSphereRegister>().AtomSphereController = bomb;
    root.Add<BlastOnShow>();
    root.Add<SoundOnShow>(sounds::BigExplosion);

    // The group and the fire are off in their own right, so activating the root alone shows
    // neither. The root goes off last, once all its components are in place.
    group.SetActive(false);
    fire.SetActive(false);
    root.SetActive(false);
    return {root, group};
}

// The air strike

/// The wingmen sweep in from behind and over the plane, and fire on the way.
class StrikeOnShow final : public Component {
public:
    std::vector<Ref<Node>> Wingmen;

private:
    static constexpr float FromZ = -110;
    static constexpr float ToZ = 260;
    static constexpr float Seconds = 2.4f;
    static constexpr float LaunchAfter = 0.45f;

    void OnEnable() override
    {
        // Starts the run afresh at each show. Placing the wingmen at once keeps them from
        // appearing for a frame where the last run left them.
        elapsed_ = 0;
        launched_ = false;
        Place();
    }

    void Update() override
    {
        elapsed_ += EngineTime::Delta();
        Place();
        // Fires once per show, on the first frame at or past 0.45 seconds. Place has already run,
        // so the launchers are where this frame draws them: the middle wingman is at z -110 + 370
        // * 0.1875, about -41.
        if (!launched_ && elapsed_ >= LaunchAfter) {
            launched_ = true;
            node.Get<AirSupport>()->LaunchMissiles();
        }
    }

    void Place()
    {
        const float z = Lerp(FromZ, ToZ, elapsed_ / Seconds);
        for (size_t i = 0; i < Wingmen.size(); ++i)
            if (Wingmen[i]) {
                const Vec3 at = Wingmen[i]->LocalPosition();
                // Only z is driven; x and y stay as AddAirSupport set them. The outer wingmen, at
                // x 16 and -16, trail the middle one by 16 * 0.8 = 12.8, which makes a wedge.
                Wingmen[i]->SetLocalPosition({at.x, at.y, z - std::abs(at.x) * 0.8f});
            }
    }

    float elapsed_ = 0;
    bool launched_ = false;
};

Ref<Node> AddAirSupport(Node& raid)
{
    Node& root = raid.AddChild("AirSupport").With<KeepOnPlane>(Vec3(0, 0, 0)).With<AirSupportView>();
    auto& strike = root.Add<AirSupport>();
    strike.AutoMissileTemplate = AutoMissile();
    auto& show = root.Add<StrikeOnShow>();
    for (const float x : {-16.f, 0.f, 16.f}) {
        Node& wingman = root.AddChild("Wingman").At({x, 14, 0});
        models::Kestrel().Instantiate(wingman);
        // Two launchers on each of three wingmen make six sockets. As children of the wingman they
        // move with it.
        for (const float side : {-2.5f, 2.5f})
            strike.MissilesSockets.push_back(wingman.AddChild("Launcher").At({side, -1, 0}));
        show.Wingmen.push_back(wingman);
    }
    root.SetActive(false);
    return root;
}

void AddPoolRows(PoolManager& pool)
{
    const auto row = [&](TemplateRef source, int count) {
        // A template that the pool already lists keeps its row, so a scene that registered one
        // earlier keeps its own count.
        if (!pool.Lists(source))
            pool.Register({.Source = source, .Count = count, .Grows = true});
    };
    for (const TemplateRef pickup : BoosterPickups())
        row(pickup, 2);
    row(PickFlash(), 4);
    row(RestoreGlow(), 2);
    row(ElectricRay(), 10);
    row(AutoMissile(), 8);
    row(MissileBlast(), 8);
}

} // namespace

RaidBoosters AddBoostersAndItems(Node& raid, Camera& camera, PoolManager& pool)
{
    AddPoolRows(pool);
    ComponentDictionary& looks = AddCameraEffects(camera);
    const Ref<PostProcessing> frost = AddFrostLook(camera);
    const Ref<BoosterTimelineController> bar = AddTimeBar(raid);
    const Ref<Node> coil = AddStormCoil(raid);
    const Bomb bomb = AddHeavyBomb(raid);
    const Ref<Node> strike = AddAirSupport(raid);

    Node& managers = raid.AddChild("Boosters");
    auto& boosters = managers.Add<BoostersManager>();
    // The same coil goes to the items manager below, so either manager's switching it on or off is
    // seen by the other.
    boosters.ElectricSphere = coil;
    boosters.BWEffect = frost;
    boosters.BoostController = bar;
    boosters.Colors = BoosterColors();

    auto& items = managers.Add<ActiveItemsManager>();
    items.ElectricSphere = coil;
    items.AirSupport = strike;
    items.AtomSphere = bomb.root;
    items.AtomColliderSphere = bomb.blastGroup;
    items.UltRestore = RestoreGlow();
    return {boosters, items, looks};
}

} // namespace larkwing::content
