#include "content/raid/world/enemies.h"

#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/models/enemies.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/enemy_part.h"
#include "raid/world/enemy_view.h"
#include "raid/world/searchlight.h"

namespace larkwing::content::world {
namespace {

/// The beam's mesh, which its searchlight stretches: about as long as the way to the ground it meets.
constexpr float BeamLength = 11.2f;

/// A sound that has not been made yet stays silent.
AudioClipPtr Clip(std::string_view name)
{
    try {
        return AudioClip::Load(std::string(name));
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// How the look meets the rules.
struct Build {
    EnemyController& Enemy;
    WeaponManager& Weapons;
    models::EnemyLook Look;
    Node& Hittable;
};

Build Dress(Node& root, models::EnemyLook (*addLook)(Node&), SaveEnemyType type, std::string name)
{
    EnemyController& enemy = root.Add<EnemyController>();
    enemy.EnemyName = std::move(name);
    enemy.Model.EnemyType = type;
    enemy.destroyFXs = {effects::Explosion()};
    if (const AudioClipPtr blast = Clip(sounds::Explosion))
        enemy.destroyVFXs = {blast};
    enemy.hitSocket = root;
    WeaponManager& weapons = root.Add<WeaponManager>();
    enemy.Weapons = weapons;

    models::EnemyLook look = addLook(root);
    EnemyView& view = root.Add<EnemyView>();
    for (const Ref<MeshRenderer>& renderer : look.Body->GetAllInChildren<MeshRenderer>(Inactive::Include))
        view.Rends.push_back(renderer);
    view.RotatingObjects = look.Propellers;
    view.RotatingObjectsSpeed = 1400;
    if (look.Wake) {
        view.MovingObjects = {look.Wake};
        look.Wake->SetActive(false);
    }
    enemy.View = view;

    Node& hittable = root.AddChild("Hittable");
    enemy.ColliderParent = hittable;
    Node& smoke = root.AddChild("Smoke").At({0, look.Extent.y, 0}).Hidden();
    effects::AddBurningWreck(smoke, std::max(look.Extent.x, look.Extent.z) * 0.4f);
    enemy.SmokeOnDeath = {smoke};

    // The wreck's feel for the ground and the water.
    Node& relay = root.AddChild("Relay");
    relay.Layer = stage::layer::Wreck;
    relay.Add<SphereCollider>(std::max(0.5f, look.Extent.y * 0.5f));
    relay.Add<PlayerTrigger>().controllerEnemy = enemy;
    return {enemy, weapons, std::move(look), hittable};
}

/// A flyer is hit and rammed through one body.
void AirBody(Build& build)
{
    Node& body = build.Hittable.AddChild("Body");
    body.Layer = stage::layer::Aircraft;
    body.Tag = "Enemy";
    body.Add<BoxCollider>(build.Look.Extent * 2.f);
    build.Enemy.AllColliders = {body.Get<Collider>()};
}

/// A ship or a tank: a tall volume up past the flight level for guns and rockets, and its body for bombs and
/// torpedoes. Flying over it is no ram. A volume may be wider than the body, so that guns in the corridor reach what
/// stands on the shore beside it.
void GroundBody(Build& build, float halfWidth = 0)
{
    const Vec3 extent = build.Look.Extent;
    const float top = stage::FlightLevel + 4 - stage::SeaLevel;
    Node& target = build.Hittable.AddChild("Target");
    target.Layer = stage::layer::Target;
    target.Tag = "Enemy";
    const float width = 2 * std::max(extent.x, halfWidth);
    target.Add<BoxCollider>(Vec3(width, top, std::max(extent.z * 2, width)), Vec3(0, top / 2, 0));
    Node& hull = build.Hittable.AddChild("Hull");
    hull.Layer = stage::layer::Hull;
    hull.Tag = "Enemy";
    hull.Add<BoxCollider>(extent * 2.f, Vec3(0, extent.y, 0));
    build.Enemy.AllColliders = {target.Get<Collider>(), hull.Get<Collider>()};
}

/// A weapon at the muzzle, driven by the behaviour of the same index. It fires for as long as its behaviour holds it
/// on, so a turret that stays on the plane keeps firing.
WeaponInfo& Mount(Build& build, Ref<Node> muzzle, WeaponType kind, const Template& weapon)
{
    WeaponModule& module = *weapon.Instantiate(muzzle).Get<WeaponModule>();
    module.TriggerMode = true;
    module.weapManager = build.Weapons;
    module.WeapType = kind;
    auto& group = kind == WeaponType::Secondary ? build.Weapons.SecondaryWeapons : build.Weapons.PrimaryWeapons;
    group.emplace_back(module);
    // Nothing fills an enemy's shared stock of secondary rounds: each of its secondary weapons fires its own.
    if (kind == WeaponType::Secondary)
        build.Weapons.GeneralAmmoSecondary = false;

    WeaponInfo& info = build.Enemy.Model.WeapInfos.emplace_back();
    info.FiringSocket = muzzle;
    info.WeapType = static_cast<int>(kind);
    info.WeapIndex = static_cast<int>(group.size()) - 1;
    // Harder raids bring harder hitting, faster guns, and soon: what wears a plane down late in a raid is its fire,
    // which armour holds off longer.
    info.DamageMultiplier = Curve::Linear({{0, 1}, {3, 1.8f}, {10, 3.2f}});
    info.FireRateMultiplier = Curve::Linear({{0, 1}, {10, 1.5f}});
    return info;
}

void Drop(EnemyController& enemy, const Template& item, int count)
{
    enemy.AllItems.push_back({.Item = item, .Count = count});
}

void Toughen(EnemyModel& model)
{
    model.HPMultiplier = Curve::Linear({{0, 1}, {10, 3}});
    model.ScoreMultiplier = Curve::Linear({{0, 1}, {10, 2}});
    model.MoneyMultiplier = Curve::Linear({{0, 1}, {10, 2}});
}

} // namespace

const Template& Balloon()
{
    static const Template balloon("Balloon", [](Node& root) {
        Build build = Dress(root, models::AddBalloon, SaveEnemyType::Baloon, "Balloon");
        AirBody(build);
        EnemyModel& model = build.Enemy.Model;
        for (const Ref<Node>& muzzle : build.Look.Muzzles) {
            Mount(build, muzzle, WeaponType::Primary, weapons::EnemyGun()).AngleToFire = 10;
            build.Enemy.AILogicAttackNames.emplace_back("auto");
        }
        if (model.WeapInfos.empty())
            model.WeapInfos.emplace_back();
        model.DistanceToActivateAttack = 160;
        model.VerticalLoop = true;
        model.VerticalLoopFrom = stage::FlightLevel - 1.5f;
        model.VerticalLoopTo = stage::FlightLevel + 1.5f;
        model.VerticalLoopTime = 2.5f;
        build.Enemy.AILogicMoveNames = {"idle"};
        build.Enemy.NeedFall = true;
        build.Enemy.PassCrossTerrain = true;
        Drop(build.Enemy, FuelPickup(), 1);
    });
    return balloon;
}

const Template& Fighter()
{
    static const Template fighter("Fighter", [](Node& root) {
        Build build = Dress(root, models::AddFighter, SaveEnemyType::Fighter, "Fighter");
        AirBody(build);
        Toughen(build.Enemy.Model);
        for (const Ref<Node>& muzzle : build.Look.Muzzles) {
            WeaponInfo& gun = Mount(build, muzzle, WeaponType::Primary, weapons::EnemyGun());
            gun.AngleToFire = 12;
        }
        build.Enemy.AILogicMoveNames = {"follow"};
        build.Enemy.Model.DistanceToActivateAttack = 200;
        build.Enemy.AILogicAttackNames.assign(build.Enemy.Model.WeapInfos.size(), "auto");
        // It holds a line a wing's length outboard of the plane on its own side, firing as it closes, and strafes
        // past: a plane that holds its course is shot at, not rammed. Its last key lies beyond any spawn, so that the
        // far-off swing across never applies.
        build.Enemy.Model.XOffsetOnYPosition = Curve::Linear({{0, -0.4f}, {1000, -0.4f}});
        build.Enemy.WorkingClip = Clip(sounds::EngineEnemy);
        build.Enemy.NeedFall = true;
        build.Enemy.PassCrossTerrain = true;
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return fighter;
}

/// Turrets that lead the plane, each on its own rotater.
void Turrets(Build& build, float angleToFire, std::vector<const Template*> weapons)
{
    const size_t count = std::min({build.Look.Turrets.size(), build.Look.Muzzles.size(), weapons.size()});
    for (size_t i = 0; i < count; ++i) {
        WeaponInfo& gun = Mount(build, build.Look.Muzzles[i], WeaponType::Primary, *weapons[i]);
        gun.Aiming = true;
        gun.Prediction = true;
        gun.DoubleAiming = true;
        gun.HorizontalRotater = build.Look.Turrets[i];
        gun.VerticalRotater = build.Look.Muzzles[i];
        gun.TurnMaxSpeed = 70;
        gun.AngleToFire = angleToFire;
        gun.BulletSpeed = 120;
        build.Enemy.AILogicAttackNames.emplace_back("auto");
    }
    if (build.Enemy.Model.WeapInfos.empty())
        build.Enemy.Model.WeapInfos.emplace_back();
}

void Warship(Build& build)
{
    GroundBody(build);
    Toughen(build.Enemy.Model);
    build.Enemy.NeedSink = true;
    build.Enemy.destroyFXs = {effects::BigExplosion()};
    if (const AudioClipPtr blast = Clip(sounds::BigExplosion))
        build.Enemy.destroyVFXs = {blast};
    build.Enemy.AILogicMoveNames = {"patrol"};
}

const Template& Gunboat()
{
    static const Template gunboat("Gunboat", [](Node& root) {
        Build build = Dress(root, models::AddGunboat, SaveEnemyType::Gunboat, "Gunboat");
        Warship(build);
        Turrets(build, 25, {&weapons::Flak(), &weapons::EnemyGun()});
        build.Enemy.Model.DistanceToActivateAttack = 190;
        Drop(build.Enemy, RepairPickup(), 1);
    });
    return gunboat;
}

const Template& Minelayer()
{
    static const Template minelayer("Minelayer", [](Node& root) {
        Build build = Dress(root, models::AddMinelayer, SaveEnemyType::Minelayer, "Minelayer");
        Warship(build);
        Turrets(build, 30, {&weapons::EnemyGun()});
        // Its mines go over the stern while the plane is anywhere ahead of it.
        if (build.Look.Muzzles.size() > build.Look.Turrets.size()) {
            WeaponInfo& rack = Mount(build, build.Look.Muzzles.back(), WeaponType::Secondary, weapons::MineLayer());
            rack.AngleToFire = 180;
            build.Enemy.AILogicAttackNames.emplace_back("auto");
        }
        build.Enemy.Model.DistanceToActivateAttack = 200;
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return minelayer;
}

namespace {

/// A killed tank's turret is blown up off its ring and lands askew, still facing where it last aimed; a tank lent out
/// again has it back in place.
void BlowTurretOff(Build& build)
{
    if (build.Look.Turrets.empty())
        return;
    Node& turret = *build.Look.Turrets.front();
    const std::string path = build.Look.Body->Name + "/" + turret.Name;
    const Vec3 home = turret.LocalPosition();
    // Pitch and roll alone: the yaw stays the aim's.
    const auto tilt = [](Node& node, Vec3 angles) {
        node.SetLocalEulerAngles({angles.x, node.LocalEulerAngles().y, angles.z});
    };
    auto blown = std::make_shared<AnimationClip>();
    blown->Move(path,
                VectorCurve::Smooth(
                    {{0, home}, {0.35f, home + Vec3(0.3f, 1.6f, -0.2f)}, {0.8f, home + Vec3(0.6f, 0.25f, -0.5f)}}));
    blown->Track(path, VectorCurve::Smooth({{0, {}}, {0.35f, {-25, 0, 30}}, {0.8f, {-12, 0, 22}}}), tilt);
    auto ready = std::make_shared<AnimationClip>();
    ready->Move(path, VectorCurve::Linear({{0, home}}));
    ready->Track(path, VectorCurve::Linear({{0, {}}}), tilt);

    auto& animator = build.Enemy.node.Add<Animator>();
    animator.AddTrigger("Blown", blown, Animator::AfterEnd::Hold);
    animator.AddTrigger("Ready", ready, Animator::AfterEnd::Hold);
    build.Enemy.EnemyAnim = animator;
    build.Enemy.NeedAnimation = true;
    build.Enemy.TriggerKey = "Blown";
    build.Enemy.InitKey = "Ready";
}

} // namespace

const Template& Tank()
{
    static const Template tank("Tank", [](Node& root) {
        Build build = Dress(root, models::AddTank, SaveEnemyType::Tank, "Tank");
        // The shore begins some way outside the corridor.
        GroundBody(build, 10);
        Toughen(build.Enemy.Model);
        Turrets(build, 20, {&weapons::Flak()});
        BlowTurretOff(build);
        build.Enemy.AILogicMoveNames = {"idle"};
        build.Enemy.Model.DistanceToActivateAttack = 180;
        Drop(build.Enemy, FuelPickup(), 1);
    });
    return tank;
}

const Template& Searchlight()
{
    static const Template post("Searchlight", [](Node& root) {
        Build build = Dress(root, models::AddFirePoint, SaveEnemyType::Firepoint, "Searchlight");
        GroundBody(build, 10);
        Toughen(build.Enemy.Model);
        Turrets(build, 25, {&weapons::EnemyGun()});

        // The lamp swings its beam up and down across the corridor, which lies east of the shore.
        static const MeshPtr housing = Shape::Cylinder(0.7f, 1.2f, 10).Turned({90, 0, 0}).Painted(Color(0.2f)).Build();
        static const MeshPtr cone = Shape::Cone(0.2f, 2, BeamLength, 12)
                                        .Moved({0, BeamLength / 2, 0})
                                        .Turned({90, 0, 0})
                                        .Painted(Color(1, 0.95f, 0.7f))
                                        .Build();
        Node& lamp = root.AddChild("Lamp").At({0, build.Look.Extent.y * 2 + 1.5f, 0});
        // Into an empty sky it reaches as far as over the corridor's far side.
        constexpr Vec3 aim(-14, 90, 0);
        lamp.AddChild("Housing").Turned(aim).Add<MeshRenderer>(housing);
        Node& beam = lamp.AddChild("Beam").Turned(aim).Scaled(RayController::BeamScale(80));
        auto light = std::make_shared<Material>();
        light->Blending = Blend::Additive;
        light->Tint = Color(0.35f, 0.33f, 0.25f, 1);
        light->Order = 5;
        MeshRenderer& glow = beam.AddChild("Light").Add<MeshRenderer>(cone, light);
        glow.CastsShadow = false;

        Node& trigger = beam.AddChild("Trigger");
        trigger.Layer = stage::layer::Touch;
        trigger.Add<BoxCollider>(Vec3(5, 5, BeamLength), Vec3(0, 0, BeamLength / 2));
        trigger.Add<FlashlightTrigger>();

        RayController& ray = root.Add<RayController>();
        ray.Mask = stage::Ground;
        ray.ray = beam;
        ray.Triggers = trigger;

        WeaponInfo& sweep = build.Enemy.Model.WeapInfos.emplace_back();
        sweep.FiringSocket = lamp;
        // No weapon of its own, so the balance's tuning passes it by.
        sweep.WeapType = static_cast<int>(WeaponType::Additional);
        sweep.WaveAngleMax = 50;
        sweep.TurnMaxSpeed = 18;
        build.Enemy.AILogicAttackNames.emplace_back("flashlight");
        build.Enemy.AILogicMoveNames = {"idle"};
        build.Enemy.Model.DistanceToActivateAttack = 260;
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return post;
}

const Template& AirCastle()
{
    static const Template castle("AirCastle", [](Node& root) {
        Build build = Dress(root, models::AddAirCastle, SaveEnemyType::Zeppeling, "AirCastle");
        AirBody(build);
        EnemyController& enemy = build.Enemy;
        enemy.destroyFXs = {effects::BigExplosion()};
        if (const AudioClipPtr blast = Clip(sounds::BigExplosion))
            enemy.destroyVFXs = {blast};
        Turrets(build, 30, std::vector<const Template*>(build.Look.Turrets.size(), &weapons::Flak()));
        for (const Ref<Node>& piece : build.Look.Parts) {
            Node& holder = *piece;
            EnemyPart& part = holder.Add<EnemyPart>();
            part.HPCount = 60;
            part.EController = enemy;
            part.hitSocket = holder;
            part.destroyFXs = {effects::Explosion()};
            Node& body = holder.AddChild("Hit");
            body.Layer = stage::layer::Aircraft;
            body.Tag = "Enemy";
            body.Add<SphereCollider>(2.2f);
            part.OnDestroyed.Bind(enemy, [&enemy] { enemy.PartDestroyed(); });
            part.OnDestroyed.Bind(part, [&part] { part.ReduceHP(); });
            enemy.Parts.emplace_back(part);
        }
        enemy.AILogicMoveNames = {"moveToCenter"};
        enemy.Model.DistanceToActivateAttack = 200;
        enemy.Model.HPMultiplier = Curve::Linear({{0, 1}, {10, 1.5f}});
        enemy.NeedFall = true;
        enemy.PassCrossTerrain = true;
        Drop(enemy, RepairPickup(), 1);
        Drop(enemy, AmmoPickup(), 2);
    });
    return castle;
}

namespace {

/// A gun that swings from side to side across the plane's way while it fires.
WeaponInfo& Sweep(Build& build, Ref<Node> muzzle, float width, const Template& weapon)
{
    WeaponInfo& gun = Mount(build, muzzle, WeaponType::Primary, weapon);
    gun.WaveAngleMax = width;
    gun.TurnMaxSpeed = 60;
    build.Enemy.AILogicAttackNames.emplace_back("waveFire");
    return gun;
}

/// What stands on the land burns where it stood.
void Vehicle(Build& build)
{
    GroundBody(build, 10);
    Toughen(build.Enemy.Model);
    build.Enemy.AILogicMoveNames = {"idle"};
}

void Flyer(Build& build)
{
    AirBody(build);
    Toughen(build.Enemy.Model);
    build.Enemy.NeedFall = true;
    build.Enemy.PassCrossTerrain = true;
    build.Enemy.WorkingClip = Clip(sounds::EngineEnemy);
}

} // namespace

const Template& Zeppelin()
{
    static const Template zeppelin("Zeppelin", [](Node& root) {
        Build build = Dress(root, models::AddZeppelin, SaveEnemyType::Zeppeling, "Zeppelin");
        Flyer(build);
        build.Enemy.WorkingClip = nullptr;
        Turrets(build, 25, {&weapons::EnemyGun(), &weapons::EnemyGun()});
        // Moored over the sea lanes like a great balloon, nose to the plane, it rides up and down while its gunners
        // fire from the top and the gondola.
        EnemyModel& model = build.Enemy.Model;
        model.VerticalLoop = true;
        model.VerticalLoopFrom = stage::FlightLevel - 1;
        model.VerticalLoopTo = stage::FlightLevel + 1;
        model.VerticalLoopTime = 4;
        build.Enemy.AILogicMoveNames = {"idle"};
        model.DistanceToActivateAttack = 200;
        Drop(build.Enemy, FuelPickup(), 1);
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return zeppelin;
}

const Template& Bomber()
{
    static const Template bomber("Bomber", [](Node& root) {
        Build build = Dress(root, models::AddBomber, SaveEnemyType::Bomber, "Bomber");
        Flyer(build);
        // The tail gunner leads the plane; the nose gun hoses the way ahead.
        Turrets(build, 30, {&weapons::EnemyGun()});
        if (build.Look.Muzzles.size() > build.Look.Turrets.size())
            Sweep(build, build.Look.Muzzles.back(), 40, weapons::EnemyGun()).AngleToFire = 40;
        build.Enemy.AILogicMoveNames = {"patrol"};
        build.Enemy.Model.DistanceToActivateAttack = 190;
        Drop(build.Enemy, RepairPickup(), 1);
    });
    return bomber;
}

const Template& StormPlane()
{
    static const Template storm("StormPlane", [](Node& root) {
        Build build = Dress(root, models::AddStormPlane, SaveEnemyType::Stormplane, "StormPlane");
        Flyer(build);
        for (const Ref<Node>& muzzle : build.Look.Muzzles)
            Sweep(build, muzzle, 24, weapons::EnemyGun());
        build.Enemy.AILogicMoveNames = {"follow"};
        build.Enemy.Model.DistanceToActivateAttack = 170;
        // Wider than a fighter: its guns sweep in across the plane's way as it passes.
        build.Enemy.Model.XOffsetOnYPosition = Curve::Linear({{0, -0.45f}, {1000, -0.45f}});
        Drop(build.Enemy, AmmoPickup(), 1);
        Drop(build.Enemy, FuelPickup(), 1);
    });
    return storm;
}

const Template& Boat()
{
    static const Template boat("Boat", [](Node& root) {
        Build build = Dress(root, models::AddBoat, SaveEnemyType::Boat, "Boat");
        Warship(build);
        build.Enemy.destroyFXs = {effects::Explosion()};
        Turrets(build, 25, {&weapons::EnemyGun()});
        build.Enemy.Model.DistanceToActivateAttack = 180;
        Drop(build.Enemy, FuelPickup(), 1);
    });
    return boat;
}

const Template& Dreadnought()
{
    static const Template dreadnought("Dreadnought", [](Node& root) {
        Build build = Dress(root, models::AddDreadnought, SaveEnemyType::Dreadnought, "Dreadnought");
        Warship(build);
        Turrets(build, 25, std::vector<const Template*>(build.Look.Turrets.size(), &weapons::Flak()));
        for (WeaponInfo& gun : build.Enemy.Model.WeapInfos)
            gun.TurnMaxSpeed = 40;
        build.Enemy.Model.DistanceToActivateAttack = 220;
        Drop(build.Enemy, RepairPickup(), 1);
        Drop(build.Enemy, AmmoPickup(), 1);
        Drop(build.Enemy, FuelPickup(), 1);
    });
    return dreadnought;
}

const Template& FirePoint()
{
    static const Template post("FirePoint", [](Node& root) {
        Build build = Dress(root, models::AddFirePoint, SaveEnemyType::Firepoint, "FirePoint");
        Vehicle(build);
        // Its machine gun traverses across the water in front of it, pitched up at the plane.
        for (size_t i = 0; i < std::min(build.Look.Turrets.size(), build.Look.Muzzles.size()); ++i) {
            WeaponInfo& gun = Sweep(build, build.Look.Muzzles[i], 50, weapons::EnemyGun());
            gun.DoubleAiming = true;
            gun.HorizontalRotater = build.Look.Turrets[i];
            gun.VerticalRotater = build.Look.Muzzles[i];
        }
        build.Enemy.Model.DistanceToActivateAttack = 170;
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return post;
}

const Template& Artillery()
{
    static const Template gun("Artillery", [](Node& root) {
        Build build = Dress(root, models::AddArtillery, SaveEnemyType::Artillery, "Artillery");
        Vehicle(build);
        Turrets(build, 15, {&weapons::Flak()});
        build.Enemy.Model.WeapInfos.front().TurnMaxSpeed = 35;
        build.Enemy.Model.DistanceToActivateAttack = 230;
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return gun;
}

const Template& Carrier()
{
    static const Template carrier("Carrier", [](Node& root) {
        Build build = Dress(root, models::AddCarrier, SaveEnemyType::Carrier, "Carrier");
        Vehicle(build);
        Turrets(build, 25, {&weapons::EnemyGun()});
        build.Enemy.AILogicMoveNames = {"patrol"};
        build.Enemy.Model.DistanceToActivateAttack = 170;
        Drop(build.Enemy, RepairPickup(), 1);
    });
    return carrier;
}

const Template& ArmouredTrain()
{
    static const Template train("ArmouredTrain", [](Node& root) {
        Build build = Dress(root, models::AddArmouredTrain, SaveEnemyType::ArmorTrain, "ArmouredTrain");
        Vehicle(build);
        Turrets(build, 25, {&weapons::EnemyGun(), &weapons::Flak(), &weapons::Flak(), &weapons::EnemyGun()});
        build.Enemy.AILogicMoveNames = {"patrol"};
        build.Enemy.Model.DistanceToActivateAttack = 210;
        Drop(build.Enemy, FuelPickup(), 2);
        Drop(build.Enemy, AmmoPickup(), 1);
    });
    return train;
}

const Template& FuelCharger()
{
    static const Template charger("FuelCharger", [](Node& root) {
        Build build = Dress(root, models::AddFuelCharger, SaveEnemyType::FuelCharger, "FuelCharger");
        Vehicle(build);
        // A gunner on the cab's roof, sweeping.
        const Vec3 roof(0, build.Look.Extent.y * 2 + 0.3f, build.Look.Extent.z * 0.6f);
        Sweep(build, root.AddChild("RoofGun").At(roof).Turned({0, 180, 0}), 60, weapons::EnemyGun());
        build.Enemy.AILogicMoveNames = {"patrol"};
        build.Enemy.Model.DistanceToActivateAttack = 160;
        Drop(build.Enemy, FuelPickup(), 3);
    });
    return charger;
}

std::vector<EnemyGeneratorSystem::EnemyDatasDictionary> Registry()
{
    return {
        {"Air",
         {{"Balloon", Balloon()},
          {"Zeppelin", Zeppelin()},
          {"Fighter", Fighter()},
          {"Bomber", Bomber()},
          {"StormPlane", StormPlane()},
          {"AirCastle", AirCastle()},
          {"AIR_CASTLE_BOSS", AirCastle()}}},
        {"Sea", {{"Boat", Boat()}, {"Gunboat", Gunboat()}, {"Minelayer", Minelayer()}, {"Dreadnought", Dreadnought()}}},
        {"Land",
         {{"FirePoint", FirePoint()},
          {"Searchlight", Searchlight()},
          {"Artillery", Artillery()},
          {"Carrier", Carrier()},
          {"Tank", Tank()},
          {"ArmouredTrain", ArmouredTrain()},
          {"FuelCharger", FuelCharger()}}},
    };
}

void AddRow(PoolManager& pool, const Template& source, int count)
{
    if (pool.Lists(source))
        return;
    if (pool.IsRunning())
        pool.AddToPool(source, count);
    else
        pool.Register({.Source = source, .Count = count});
}

void AddEnemyPools(PoolManager& pool)
{
    // Sized from ten-minute raids: the commonest kinds come in every slot of their ground, and the rows that reached
    // none free there have two to spare.
    for (const Template* enemy : {&Balloon(), &Fighter(), &Boat(), &Gunboat()})
        AddRow(pool, *enemy, 10);
    for (const Template* enemy : {&Minelayer(), &FuelCharger()})
        AddRow(pool, *enemy, 8);
    for (const Template* enemy :
         {&Tank(), &FirePoint(), &Searchlight(), &Artillery(), &Carrier(), &StormPlane(), &Bomber()})
        AddRow(pool, *enemy, 6);
    for (const Template* enemy : {&Zeppelin(), &Dreadnought(), &ArmouredTrain()})
        AddRow(pool, *enemy, 4);
    // A fortress holds its station until it falls, and the next may be on its way before.
    AddRow(pool, AirCastle(), 2);
    weapons::AddPoolRows(pool);
    AddPickupPools(pool);
}

} // namespace larkwing::content::world
