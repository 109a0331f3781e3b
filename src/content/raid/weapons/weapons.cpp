/*
 * Defines weapons and projectiles as templates, each held in a function's static and filled in by
 * a lambda that adds components to a root node. Small helpers do the shared work: Mounted gives a
 * module its muzzle, Arm and Launcher set how it fires, and Round, BuildRocket and BuildBomb set
 * up what flies. Guns name their round themselves, while launchers leave it to whoever supplies
 * the ammunition. RegisterAll then makes the templates findable by name, and AddPoolRows asks the
 * pool for copies of the projectiles and their effects.
 */
#include "content/raid/weapons/weapons.h"

#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "content/models/scenery.h"
#include "content/raid/stage.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "raid/plane/weapons/bomb.h"
#include "raid/plane/weapons/bullet.h"
#include "raid/plane/weapons/mine.h"
#include "raid/plane/weapons/rocket.h"
#include "raid/plane/weapons/torpedo.h"
#include "raid/plane/weapons/weapon_module.h"

namespace larkwing::content::weapons {
namespace {

inline constexpr Color Steel = Color::Hex(0x5B6168);
inline constexpr Color DarkSteel = Color::Hex(0x30353B);
inline constexpr Color ShellFire = Color::Hex(0xFFB347);

/// A sound that has not been made yet stays silent.
AudioClips Clips(std::string_view name)
{
    // Standard exceptions become an empty set of clips, so one absent sound does not stop a
    // template from being built. Anything not derived from std::exception still gets out.
    try {
        return AudioClip::LoadVariants(std::string(name));
    } catch (const std::exception&) {
        return {};
    }
}

Node& Muzzle(Node& root, float ahead)
{
    return root.AddChild("Muzzle").At({0, 0, ahead});
}

// The child's name is relied on: BuildRocket and BuildBomb find "Model" right after this call to
// scale it, and do not test the result.
void Draw(Node& root, const MeshPtr& mesh)
{
    root.AddChild("Model").Add<MeshRenderer>(mesh).CastsShadow = false;
}

/// A module at a muzzle of its own, at the front of the weapon.
WeaponModule& Mounted(Node& root, float ahead = 0.6f)
{
    WeaponModule& module = root.Add<WeaponModule>();
    // The socket is set for each mounted module, which is why the cannon, bomb bay and torpedo
    // rack can move it without a test.
    module.FireSocket = Muzzle(root, ahead);
    return module;
}

/// A gun: fires while held, and heat alone limits it.
WeaponModule& Arm(WeaponModule& gun, TemplateRef round, int rate, float overheat, float spread)
{
    // Touches only the firing settings and leaves FireSocket alone, so it works on a fresh module
    // as well as on one that an enemy's template has already placed. Flashes and clips are left to
    // the caller.
    gun.TriggerMode = true;
    gun.FireRate = rate;
    gun.BulletTemplate = round;
    gun.MaxCapacity = 0;
    gun.OverheatTime = overheat;
    gun.MaxDeviationHorizontal = spread;
    return gun;
}

/// A launcher: one round of its ammunition for each press.
WeaponModule& Launcher(Node& root, int rate)
{
    // BulletTemplate is not set here, nor by the launchers built on this: the ammunition has to
    // come from outside before there is anything to fire.
    WeaponModule& launcher = Mounted(root, 0.4f);
    launcher.FireRate = rate;
    launcher.OverheatTime = 0;
    return launcher;
}

/// A round that flies straight and bursts on what it meets. A gun's carries a tiny radius.
Rocket& Round(Node& root, BulletData data, LayerMask targets)
{
    // Bullets, laser shots, flak and rockets alike run on the Rocket component and differ in their
    // data. The mask decides whose side a round is on, so a wrong one would let it pass through
    // its targets or strike its own side.
    Rocket& round = root.Add<Rocket>();
    round.data = data;
    round.raycastMask = targets;
    return round;
}

// The nose points along +z, the way the muzzles face. The two thin boxes cross at the tail to make
// four fins. The mesh is built on the first call and shared from then on.
MeshPtr RocketBody()
{
    static const MeshPtr mesh = (Shape::Rod({0, 0, -0.8f}, {0, 0, 0.55f}, 0.16f, 0.16f, 8).Painted(palette::Olive) +
                                 Shape::Rod({0, 0, 0.55f}, {0, 0, 0.9f}, 0.16f, 0.03f, 8).Painted(palette::Red) +
                                 Shape::Box({0.62f, 0.04f, 0.3f}).Moved({0, 0, -0.65f}).Painted(DarkSteel) +
                                 Shape::Box({0.04f, 0.62f, 0.3f}).Moved({0, 0, -0.65f}).Painted(DarkSteel))
                                    .Build();
    return mesh;
}

/// The cannon's fire button: two shells side by side, white, for the button to tint.
PicturePtr ShellIcon()
{
    static const PicturePtr icon = Picture::Paint("ShellIcon", {96, 96}, [](Vec2 at) {
        constexpr float pixel = 1.0f / 96;
        // Holds the larger coverage of the two shells, so the second pass cannot erase what the
        // first one drew.
        float inside = 0;
        for (const float centre : {0.37f, 0.63f}) {
            const float x = std::abs(at.x - centre);
            // A straight case under an ogive tip, and a driving band a little proud of the case.
            const float tip = (at.y - 0.6f) / 0.3f;
            // Half the shell's width at this height, with -1 standing for no shell at all. At a
            // height of 0.23 it is the band's 0.105, at 0.5 the case's 0.09, and at 0.75 tip is
            // 0.5 and the width about 0.078. The max guards the root against rounding just past
            // the point.
            const float half = at.y < 0.12f || at.y > 0.9f ? -1
                               : at.y <= 0.6f              ? (at.y > 0.2f && at.y < 0.26f ? 0.105f : 0.09f)
                                                           : 0.09f * std::sqrt(std::max(0.0f, 1 - tip * tip));
            // Softens the edge over one pixel: coverage is 0.5 exactly on the outline, 1 from half
            // a pixel inside and 0 from half a pixel outside. A half of -1 comes out as 0.
            inside = std::max(inside, Clamp01((half - x) / pixel + 0.5f));
        }
        return Colors::White.WithAlpha(inside);
    });
    return icon;
}

/// The cannon's long barrel and its fairing, slung under the wing.
MeshPtr CannonBarrel()
{
    // The muzzle brake ends at z 1.65. Cannon puts its fire socket at 1.6 to match, so the two
    // should change together.
    static const MeshPtr mesh = (Shape::Rod({0, 0, -0.6f}, {0, 0, 0.5f}, 0.2f, 0.16f, 8).Painted(palette::Olive) +
                                 Shape::Rod({0, 0, 0.5f}, {0, 0, 1.6f}, 0.07f, 0.07f, 6).Painted(DarkSteel) +
                                 Shape::Rod({0, 0, 1.45f}, {0, 0, 1.65f}, 0.1f, 0.1f, 6).Painted(DarkSteel))
                                    .Build();
    return mesh;
}

MeshPtr BombBody()
{
    // The sphere is squeezed to 0.35 across and stretched to 0.65 along z, which makes the bomb's
    // body. The tail cone starts at -0.6, just inside it, so no gap shows.
    static const MeshPtr mesh = (Shape::Sphere(0.5f, 10).Scaled({0.7f, 0.7f, 1.3f}).Painted(DarkSteel).Smoothed() +
                                 Shape::Rod({0, 0, -0.6f}, {0, 0, -1.0f}, 0.18f, 0.3f, 6).Painted(Steel) +
                                 Shape::Box({0.8f, 0.04f, 0.28f}).Moved({0, 0, -0.9f}).Painted(Steel) +
                                 Shape::Box({0.04f, 0.8f, 0.28f}).Moved({0, 0, -0.9f}).Painted(Steel) +
                                 Shape::Rod({0, 0, 0.2f}, {0, 0, 0.32f}, 0.36f, 0.36f, 10).Painted(palette::Brass))
                                    .Build();
    return mesh;
}

MeshPtr TorpedoBody()
{
    // The tail ends at z -1.6, which is also where AddWake puts its foam.
    static const MeshPtr mesh = (Shape::Rod({0, 0, -1.6f}, {0, 0, 1.3f}, 0.26f, 0.26f, 10).Painted(Steel).Smoothed() +
                                 Shape::Rod({0, 0, 1.3f}, {0, 0, 1.8f}, 0.26f, 0.05f, 10).Painted(palette::Brass) +
                                 Shape::Box({0.9f, 0.04f, 0.3f}).Moved({0, 0, -1.5f}).Painted(DarkSteel) +
                                 Shape::Box({0.04f, 0.9f, 0.3f}).Moved({0, 0, -1.5f}).Painted(DarkSteel))
                                    .Build();
    return mesh;
}

MeshPtr MineBody()
{
    static const MeshPtr mesh = [] {
        Shape mine = Shape::Sphere(0.9f, 10).Painted(DarkSteel).Smoothed();
        // Horns start at 0.8, inside the 0.9 sphere, so their roots are hidden. The diagonals are
        // normalized to stand out as far as the others, to 1.25. None points straight down.
        for (const Vec3& horn : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1),
                                 Normalized(Vec3(1, 1, 1)), Normalized(Vec3(-1, 1, -1))})
            mine += Shape::Rod(horn * 0.8f, horn * 1.25f, 0.1f, 0.07f, 5).Painted(palette::Red);
        return mine.Build();
    }();
    return mesh;
}

/// A long, thin glowing beam.
MeshPtr LaserBeam()
{
    // A white core inside a wider, half-transparent sheath. Nearly all of its length trails behind
    // the origin, so the node's position is close to the beam's front end.
    static const MeshPtr mesh =
        (Shape::Rod({0, 0, -3.5f}, {0, 0, 0.5f}, 0.05f, 0.11f, 6).Painted(Colors::White) +
         Shape::Rod({0, 0, -4.5f}, {0, 0, 0.6f}, 0.16f, 0.22f, 6).Painted(palette::Booster.WithAlpha(0.55f)))
            .Glowing()
            .Build();
    return mesh;
}

// The cap leaves room to spare: 45 puffs a second living at most 1.8 s make about 81 at once,
// under the limit of 90, so the wake does not thin out at its end.
ParticleSystem& AddWake(Node& parent)
{
    Node& wake = parent.AddChild("Wake").At({0, 0.3f, -1.6f});
    return wake.Add<ParticleSystem>(ParticleStyle{
        .Sprite = models::Puff(),
        .Faces = ParticleStyle::Facing::Up,
        .Rate = 45,
        .MaxParticles = 90,
        .Radius = 0.3f,
        .Lifetime = {1.2f, 1.8f},
        .Speed = {0.3f, 1.2f},
        .Size = {0.8f, 1.3f},
        .Colors = {{0, palette::Foam.WithAlpha(0.9f)}, {1, palette::Foam.WithAlpha(0)}},
        .Growth = Curve::Linear({{0, 0.6f}, {1, 2.6f}}),
    });
}

/// A rocket of the player's rails: they differ in the head and in how large they are drawn.
Rocket& BuildRocket(Node& root, float damage, float radius, float scale)
{
    // Drawn larger than life, or from the raid's height it would be a speck.
    Draw(root, RocketBody());
    // Only the drawing grows. The blast radius and the place of the smoke are set on their own and
    // do not follow the scale.
    root.Find("Model")->SetLocalScale(Vec3(scale));
    // Flies up to 330 units, 110 a second for 3 s, and with EndDestroy set it bursts there if it
    // has met nothing.
    Rocket& round = Round(root,
                          {.Speed = 110,
                           .Type = BulletType::Rocket,
                           .BulletDamage = damage,
                           .ExplosionRadius = radius,
                           .LifeTime = 3,
                           .EndDestroy = true},
                          stage::ShotByPlayer);
    // Close to the drawn tail at both scales in use: the body ends at -1.44 when drawn at 1.8 and
    // at -1.76 when drawn at 2.2.
    Node& tail = root.AddChild("Tail").At({0, 0, -1.6f});
    round.ps = effects::AddSmokeTrail(tail, 1.2f);
    // Dense enough to read as one trail at the rocket's speed.
    round.ps->Style.Rate = 140;
    // At 140 puffs a second this cap comes into play only if a puff lives longer than about 1.4 s.
    // Raise the two together.
    round.ps->Style.MaxParticles = 200;
    round.pss = {round.ps};
    round.hitFx = {effects::Explosion()};
    round.hitSound = Clips(sounds::Explosion);
    return round;
}

Bomb& BuildBomb(Node& root, float damage, float radius, float scale)
{
    root.Layer = stage::layer::Ordnance;
    Draw(root, BombBody());
    root.Find("Model")->SetLocalScale(Vec3(scale));
    // Unlike a rocket, which finds its targets by mask alone, a bomb has a body of its own. It
    // scales with the drawing: 0.6 for the full bomb, 0.42 for the small one at 0.7.
    root.Add<SphereCollider>(0.6f * scale);
    Bomb& drop = root.Add<Bomb>();
    drop.data = {.Type = BulletType::Bomb, .BulletDamage = damage, .ExplosionRadius = radius, .LifeTime = 3};
    drop.raycastMask = stage::BombedByPlayer;
    drop.hitFx = {effects::BigExplosion()};
    drop.hitSound = Clips(sounds::BigExplosion);
    return drop;
}

} // namespace

// Weapons of the player's plane

const Template& LightGun()
{
    static const Template gun("LightGun", [](Node& root) {
        // The round is named here, so this gun needs no ammunition from outside. Its 600 rate and
        // 4 damage make many light hits.
        WeaponModule& module = Arm(Mounted(root), LightRound(), 600, 6, 1.2f);
        module.AvailableMuzzleflashes = {effects::MuzzleFlash()};
        module.AvailableShotClips = Clips(sounds::Gun);
    });
    return gun;
}

const Template& HeavyGun()
{
    static const Template gun("HeavyGun", [](Node& root) {
        // Half the light gun's rate but 14 damage against 4, so rate times damage comes to 4200
        // against 2400. The smaller overheat value, 4 against 6, is the price.
        WeaponModule& module = Arm(Mounted(root), HeavyRound(), 300, 4, 0.6f);
        module.OverheatRechargeCoef = 1.5f;
        // Mounted as a secondary weapon, it shows on the rocket button.
        module.WeaponButtonSprite = Picture::Load("icons/rocket");
        module.AvailableMuzzleflashes = {effects::MuzzleFlash()};
        module.AvailableShotClips = Clips(sounds::Cannon);
    });
    return gun;
}

const Template& Cannon()
{
    static const Template cannon("Cannon", [](Node& root) {
        Draw(root, CannonBarrel());
        WeaponModule& module = Launcher(root, 150);
        // Moves the socket from the launcher's usual 0.4 to the end of the long barrel, or shells
        // and flashes would appear inside it.
        module.FireSocket->SetLocalPosition({0, 0, 1.6f});
        module.AvailableMuzzleflashes = {effects::MuzzleFlash()};
        module.AvailableShotClips = Clips(sounds::Cannon);
        module.WeaponButtonSprite = ShellIcon();
    });
    return cannon;
}

const Template& RocketLauncher()
{
    static const Template launcher("RocketLauncher", [](Node& root) {
        WeaponModule& module = Launcher(root, 100);
        module.AvailableShotClips = Clips(sounds::Rocket);
        module.WeaponButtonSprite = Picture::Load("icons/rocket");
    });
    return launcher;
}

const Template& BombBay()
{
    static const Template bay("BombBay", [](Node& root) {
        WeaponModule& module = Launcher(root, 120);
        // Below the mount instead of ahead of it, so the bomb starts clear of the plane.
        module.FireSocket->SetLocalPosition({0, -0.8f, 0});
        module.AvailableShotClips = Clips(sounds::BombDrop);
        module.WeaponButtonSprite = Picture::Load("icons/bomb");
    });
    return bay;
}

const Template& TorpedoRack()
{
    static const Template rack("TorpedoRack", [](Node& root) {
        // The slowest of the launchers, at 40 against 100 to 150 for the rest, for a weapon whose
        // single hit does 120 damage.
        WeaponModule& module = Launcher(root, 40);
        module.FireSocket->SetLocalPosition({0, -0.8f, 0});
        module.AvailableShotClips = Clips(sounds::Torpedo);
        module.WeaponButtonSprite = Picture::Load("icons/bomb");
    });
    return rack;
}

// Weapons of the enemies

void ArmEnemyGun(WeaponModule& module)
{
    // An overheat of 0 is the value Launcher uses too: enemy weapons are not held back by heat.
    Arm(module, EnemyRound(), 90, 0, 0.8f);
    module.AvailableMuzzleflashes = {effects::EnemyMuzzleFlash()};
    module.AvailableShotClips = Clips(sounds::EnemyGun);
}

// Fires at the enemy gun's rate of 90 but spreads 10 where that gun spreads 0.8. No flash or clips
// are set, since the module works beside a gun that has its own.
void ArmEnemyTracers(WeaponModule& module)
{
    // Wider than the tripled band, so the spread is even across the cone.
    Arm(module, EnemyTracer(), 90, 0, 10);
}

void ArmFlak(WeaponModule& module)
{
    Arm(module, FlakShell(), 30, 0, 4);
    // The other weapons here leave the vertical spread as it is. Flak sets it as well, so that its
    // bursts are scattered in height and not strung along one level.
    module.MaxDeviationVertical = 3;
    module.AvailableMuzzleflashes = {effects::EnemyMuzzleFlash()};
    module.AvailableShotClips = Clips(sounds::Cannon);
}

void ArmMineLayer(WeaponModule& module)
{
    // No spread, so a mine leaves exactly along the muzzle. No flash or sound is set for laying
    // one.
    Arm(module, SeaMine(), 12, 0, 0);
}

const Template& EnemyGun()
{
    // Goes through the same function that arms a ready-placed module, so a change there reaches
    // both ways of building an enemy gun.
    static const Template gun("EnemyGun", [](Node& root) { ArmEnemyGun(Mounted(root)); });
    return gun;
}

const Template& EnemyTracers()
{
    static const Template tracers("EnemyTracers", [](Node& root) { ArmEnemyTracers(Mounted(root)); });
    return tracers;
}

const Template& Flak()
{
    static const Template flak("Flak", [](Node& root) { ArmFlak(Mounted(root)); });
    return flak;
}

const Template& MineLayer()
{
    static const Template layer("MineLayer", [](Node& root) { ArmMineLayer(Mounted(root)); });
    return layer;
}

// Projectiles

const Template& LightRound()
{
    static const Template round("LightRound", [](Node& root) {
        effects::AddPlayerTracer(root);
        // Reaches 390 units, 260 a second for 1.5 s. With EndDestroy off, a miss ends without the
        // burst that rockets and flak shells make.
        Rocket& rocket = Round(root,
                               {.Speed = 260,
                                .Type = BulletType::Bullet,
                                .BulletDamage = 4,
                                .ExplosionRadius = 0.6f,
                                .LifeTime = 1.5f,
                                .EndDestroy = false},
                               stage::ShotByPlayer);
        rocket.hitFx = {effects::HitSpark()};
    });
    return round;
}

const Template& HeavyRound()
{
    static const Template round("HeavyRound", [](Node& root) {
        effects::AddPlayerTracer(root).SetLocalScale({1.6f, 1.6f, 1.3f});
        // Reaches 374 units, nearly as far as the light round, but its 1.5 radius forgives a wider
        // miss than 0.6 does.
        Rocket& rocket = Round(root,
                               {.Speed = 220,
                                .Type = BulletType::Bullet,
                                .BulletDamage = 14,
                                .ExplosionRadius = 1.5f,
                                .LifeTime = 1.7f,
                                .EndDestroy = false},
                               stage::ShotByPlayer);
        rocket.hitFx = {effects::HitSpark()};
        rocket.hitSound = Clips(sounds::Hit);
    });
    return round;
}

const Template& LaserRound()
{
    static const Template round("LaserRound", [](Node& root) {
        Draw(root, LaserBeam());
        // The fastest round here, at 420 a second. It lives just 1 s, which still takes it farther
        // than the guns' own rounds.
        Rocket& rocket = Round(root,
                               {.Speed = 420,
                                .Type = BulletType::Laser,
                                .BulletDamage = 10,
                                .ExplosionRadius = 0.8f,
                                .LifeTime = 1,
                                .EndDestroy = false},
                               stage::ShotByPlayer);
        rocket.hitFx = {effects::HitSpark()};
    });
    return round;
}

const Template& EnemyRound()
{
    static const Template round("EnemyRound", [](Node& root) {
        effects::AddEnemyTracer(root);
        // Slow beside the player's 260, which gives time to dodge. It still crosses up to 380
        // units in its 4 s.
        Rocket& rocket = Round(root,
                               {.Speed = 95,
                                .Type = BulletType::Bullet,
                                .BulletDamage = 5,
                                .ExplosionRadius = 1.2f,
                                .LifeTime = 4,
                                .EndDestroy = false},
                               stage::ShotByEnemy);
        rocket.hitFx = {effects::HitSpark()};
    });
    return round;
}

const Template& EnemyTracer()
{
    static const Template tracer("EnemyTracer", [](Node& root) {
        // A Bullet and not a Rocket, with no damage set and no hit effects. Speed and lifetime
        // match EnemyRound, so the streaks keep pace with the real fire beside them.
        Bullet& bullet = root.Add<Bullet>();
        bullet.data = {.Speed = 95, .Type = BulletType::Bullet, .LifeTime = 4, .EndDestroy = false};
        bullet.PlayerBullet = false;
        bullet.TrailBack = true;
        bullet.LineLength = {3, 4, 5};
        bullet.LineWidth = {0.25f, 0.35f};
        // Borders are on the plain layer; everything else in the raid is left alone.
        bullet.raycastMask = LayerMask::Of({0});
        // This line is all that is seen of the tracer. It fades to nothing at its end and must be
        // handed to the bullet, which has no other Trail.
        LineRenderer& trail = root.Add<LineRenderer>();
        trail.StartColor = palette::EnemyFire;
        trail.EndColor = palette::EnemyFire.WithAlpha(0);
        bullet.Trail = trail;
    });
    return tracer;
}

const Template& FlakShell()
{
    static const Template shell("FlakShell", [](Node& root) {
        effects::AddEnemyTracer(root).SetLocalScale(Vec3(0.7f));
        // The lifetime works as a fuse: after 1.6 s at 70 a second, or 112 units, the shell goes
        // off and its radius of 5 covers a near miss.
        Rocket& rocket = Round(root,
                               {.Speed = 70,
                                .Type = BulletType::Rocket,
                                .BulletDamage = 9,
                                .ExplosionRadius = 5,
                                .LifeTime = 1.6f,
                                .EndDestroy = true},
                               stage::ShotByEnemy);
        rocket.hitFx = {effects::Explosion()};
        rocket.hitSound = Clips(sounds::Explosion);
    });
    return shell;
}

const Template& SmokeRocket()
{
    static const Template rocket("SmokeRocket", [](Node& root) { BuildRocket(root, 30, 7, 1.8f); });
    return rocket;
}

const Template& HeavyRocket()
{
    static const Template rocket("HeavyRocket", [](Node& root) {
        // Takes the shared rocket and then replaces the ordinary blast and sound, so these two
        // lines must come after BuildRocket has set its own.
        Rocket& round = BuildRocket(root, 45, 9, 2.2f);
        round.hitFx = {effects::BigExplosion()};
        round.hitSound = Clips(sounds::BigExplosion);
    });
    return rocket;
}

const Template& CannonShell()
{
    static const Template shell("CannonShell", [](Node& root) {
        // Brighter and warmer than the guns' tracers, so that a shell reads as one.
        static const MeshPtr glow =
            (Shape::Rod({0, 0, -4.5f}, {0, 0, 0.5f}, 0.1f, 0.7f, 6).Painted(ShellFire.WithAlpha(0.8f)) +
             Shape::Sphere(0.75f, 6).Painted(ShellFire))
                .Glowing()
                .Build();
        // The material is passed explicitly so that the glow is added to what lies behind it. The
        // mesh is static, so all shells share one.
        root.AddChild("Tracer").Add<MeshRenderer>(glow, models::craft::Additive()).CastsShadow = false;
        // Between a gun and a rocket: twice a rocket's speed, with a reach of 391 units, and a
        // burst of 2.5 where rockets have 7 or 9.
        Rocket& round = Round(root,
                              {.Speed = 230,
                               .Type = BulletType::Bullet,
                               .BulletDamage = 24,
                               .ExplosionRadius = 2.5f,
                               .LifeTime = 1.7f,
                               .EndDestroy = false},
                              stage::ShotByPlayer);
        round.hitFx = {effects::Explosion()};
        round.hitSound = Clips(sounds::Hit);
    });
    return shell;
}

const Template& DropBomb()
{
    static const Template bomb("DropBomb", [](Node& root) { BuildBomb(root, 40, 9, 1); });
    return bomb;
}

const Template& SmallBomb()
{
    static const Template bomb("SmallBomb", [](Node& root) {
        // Lighter in all respects than DropBomb, so BuildBomb's big blast and its sound are
        // swapped for the ordinary ones.
        Bomb& drop = BuildBomb(root, 15, 6, 0.7f);
        drop.hitFx = {effects::Explosion()};
        drop.hitSound = Clips(sounds::Explosion);
    });
    return bomb;
}

const Template& WakeTorpedo()
{
    static const Template torpedo("WakeTorpedo", [](Node& root) {
        root.Layer = stage::layer::Ordnance;
        Draw(root, TorpedoBody());
        // Small enough to clear the sea once it runs at its depth.
        root.Add<SphereCollider>(0.4f);
        Torpedo& run = root.Add<Torpedo>();
        // Runs up to 450 units, 75 a second for 6 s. Here the radius is modest at 6 and the
        // damage, 120, does the work.
        run.data = {.Speed = 75, .Type = BulletType::Torpedo, .BulletDamage = 120, .ExplosionRadius = 6, .LifeTime = 6};
        run.explosionMask = stage::BombedByPlayer;
        // One wake serves three fields. Pss and PssSpeed are lists filled from ps, so ps has to be
        // assigned first.
        run.ps = AddWake(root);
        run.Pss = {run.ps};
        run.PssSpeed = {run.ps};
        // A viewpoint that rides with the torpedo, 6 above it and 16 behind.
        run.CameraSocket = root.AddChild("Camera").At({0, 6, -16}).Turned({18, 0, 0});
        run.hitFx = {effects::Explosion()};
        run.hitFxWater = {effects::BigExplosion(), effects::Splash()};
        run.hitSound = Clips(sounds::BigExplosion);
    });
    return torpedo;
}

const Template& SeaMine()
{
    static const Template mine("SeaMine", [](Node& root) {
        root.Tag = "Enemy";
        // The root's own layer is for the plane's touch. A collider for another purpose needs a
        // child node on its own layer, hence Target and Hull below.
        root.Layer = stage::layer::Touch;
        Node& body = root.AddChild("Body");
        Draw(body, MineBody());
        // It lies on the sea, far below the plane: what the plane flies through, and what guns and rockets hit,
        // stand up past the flight level, as over a pickup or any target on the sea.
        const Vec3 column(2.6f, 24, 2.6f);
        // A height of 24 centred at 10 spans from -2 to 22 above the mine's origin. Raising the
        // flight level past that would let the plane and its shots go over the mine.
        const Vec3 centre(0, 10, 0);
        root.Add<BoxCollider>(column, centre);
        Node& target = root.AddChild("Target");
        target.Layer = stage::layer::Target;
        target.Add<BoxCollider>(column, centre);
        Node& hull = root.AddChild("Hull");
        hull.Layer = stage::layer::Hull;
        // Fits the visible body, between the 0.9 sphere and the horn tips at 1.25, unlike the tall
        // columns above.
        hull.Add<SphereCollider>(1.1f);

        Mine& sea = root.Add<Mine>();
        sea.data = {.Type = BulletType::Mine, .BulletDamage = 25, .EndDestroy = false};
        // Two light rounds at 4 damage each add up to this.
        sea.Hp = 8;
        sea.hitSocket = body;
        // No lifetime is given in the data, so this is what clears away a mine that nobody has
        // touched or shot.
        sea.DespawnAfter = 40;
        sea.destroyFXs = {effects::Splash(), effects::Explosion()};
        // Despite its name this field takes the sound clips; the visible effects go in destroyFXs.
        sea.destroyVFXs = Clips(sounds::Explosion);
    });
    return mine;
}

void RegisterAll(ResourcesLoadManager& registry)
{
    const auto add = [](std::vector<TemplateDictionary>& table, std::string name, const Template& source) {
        // The first entry under a name wins. Rows already in the table are kept, and registering
        // twice adds nothing. The name is moved only after the search has used it.
        if (!FindBy(table, &TemplateDictionary::Name, name))
            table.push_back({std::move(name), source});
    };
    // Keeping pointers is sound because each template is a static inside its function and outlives
    // this loop.
    for (const Template* weapon : {&LightGun(), &HeavyGun(), &Cannon(), &RocketLauncher(), &BombBay(), &TorpedoRack(),
                                   &EnemyGun(), &EnemyTracers(), &Flak(), &MineLayer()})
        add(registry.Weapons, weapon->Name(), *weapon);
    // The plane's upgrades mount weapons by their own names; the ammunition they bring decides what flies.
    for (const char* name : {"MissileRail8x20dmg", "MissileRail2", "MissileRail6x26dmg", "MissileRail8x12dmg-2spMax",
                             "BombRail30x15dmg(small)"})
        add(registry.Weapons, name, RocketLauncher());
    // Names here are only aliases: both give the same Cannon template, and the figures in them
    // change nothing in the weapon itself.
    for (const char* name : {"37mmCannon", "37mmCannonx2-1sp-2spMax-2turn"})
        add(registry.Weapons, name, Cannon());
    for (const char* name : {"BombRail12x20dmg", "BombRail10x18dmg", "BombRail1-2", "BombRail10x20dmg-1sp-1maxSp",
                             "BombRail20x18dmg", "BombRail6x20dmg", "BombRail6x20dmg-2sp-1spMax"})
        add(registry.Weapons, name, BombBay());
    // The rack can now be found both as "TorpedoRack" and under this name.
    add(registry.Weapons, "TorpedoLauncher", TorpedoRack());

    // Bullets is a separate table from Weapons. A new projectile needs an entry here to be found
    // by name and a row in AddPoolRows to be pooled.
    for (const Template* round :
         {&LightRound(), &HeavyRound(), &LaserRound(), &EnemyRound(), &EnemyTracer(), &FlakShell(), &SmokeRocket(),
          &HeavyRocket(), &CannonShell(), &DropBomb(), &SmallBomb(), &WakeTorpedo(), &SeaMine()})
        add(registry.Bullets, round->Name(), *round);
}

void AddPoolRows(PoolManager& pool)
{
    // Counts follow how many are likely to be out at once: 120 for the rounds that guns pour out,
    // 4 for the slow torpedo. Effects are listed too, since many rounds share them.
    const std::pair<const Template*, int> rows[] = {
        {&LightRound(), 120},
        {&HeavyRound(), 30},
        {&LaserRound(), 60},
        {&EnemyRound(), 120},
        {&EnemyTracer(), 40},
        {&FlakShell(), 24},
        {&SmokeRocket(), 24},
        {&HeavyRocket(), 12},
        {&CannonShell(), 24},
        {&DropBomb(), 16},
        {&SmallBomb(), 24},
        {&WakeTorpedo(), 4},
        {&SeaMine(), 16},
        {&effects::MuzzleFlash(), 16},
        {&effects::EnemyMuzzleFlash(), 32},
        {&effects::HitSpark(), 40},
        {&effects::Explosion(), 32},
        {&effects::BigExplosion(), 8},
        {&effects::Splash(), 8},
    };
    for (const auto& [source, count] : rows) {
        // A source that is already listed keeps its own count, even if that differs from the one
        // here.
        if (pool.Lists(*source))
            continue;
        // A running pool has to be given the copies directly, while one that has not started takes
        // a row to work from later.
        if (pool.IsRunning())
            pool.AddToPool(*source, count);
        else
            pool.Register({.Source = *source, .Count = count});
    }
}

} // namespace larkwing::content::weapons
