/*
 * Builds the swipe battles: four scenes made by the same code from BattleDesign tables. AddBattle
 * sets up the core, the pools, the room with the plane and camera, the HUD, the enemy groups, the
 * chosen control scheme and the slot machine, in that order, because later parts are wired to
 * nodes and components of earlier ones. What hangs under the room's cage travels with the plane,
 * while groups, islands and the finish have fixed places in the field. Enemies, bombs and blasts
 * are templates made once and registered with the scene's pool. The small components defined here
 * follow the state of other objects by looking at it each frame, so nothing has to notify them.
 */
#include "base/buildings.h"
#include "base/resources.h"
#include "campaign/actors.h"
#include "campaign/mission_result.h"
#include "campaign/products.h"
#include "campaign/skill_components.h"
#include "campaign/slot_machine.h"
#include "campaign/swipe_controls.h"
#include "campaign/treasures.h"
#include "content/campaign/campaign.h"
#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/models/campaign.h"
#include "content/models/craft.h"
#include "content/models/enemies.h"
#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/text/text_mesh.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "foundations/pages/opening_page.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/resources_load_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::content {
namespace {

namespace layer = stage::layer;

// The height shared by the plane, the flying groups, the help planes' sockets and the floor that
// the finger's rays land on. They have to agree for rounds and rays to meet their targets.
constexpr float FlightY = stage::FlightLevel;
// Gun posts, gunboats and the finish buoys stand here. Parts of ground enemies that must work at
// the plane's height are raised by FlightY - GroundY from their root.
constexpr float GroundY = 0.2f;
/// The room moves at this, so a field of FieldLength takes about 85 s.
constexpr float RoomSpeed = 12;
// The plane's place in the cage, behind its origin. The choice pads are placed 18 ahead of it,
// which puts their column's middle at the cage's own zero.
constexpr float PlaneLocalZ = -18;
/// The layer of the evade's choice buttons, which only pointer rays meet.
constexpr int ChoiceLayer = 20;
constexpr LayerMask ChoiceMask = LayerMask::Of({ChoiceLayer});

// Skills gives a battle one controller per skill, all fed by a ControlInterpreter, and the
// products' row in the HUD. SingleComponent puts the skills into one SwipeWeaponSystem driven by a
// SwipeController, and leaves the row out.
enum class Controls { Skills, SingleComponent };

// Index is the number by which a group's EnemyTypeID and the map generator's list refer to the
// same enemy. Source points at a template held in a static, so the pointer does not go stale.
struct EnemyKind {
    int Index;
    const Template* Source;
};

// One row of a battle's table. Kind is a position in Catalogue(), and X and Z are places in the
// field, not in the moving room. So {0, 130, -12, M::Line, A::Forward, 3} is three fighters on a
// line, 12 left of the middle and 130 up the field.
struct Group {
    int Kind;
    float Z;
    float X;
    MoveType Move;
    AttackType Attack;
    int Count = 1;
    float Speed = -1;
};

// The tables below fill this by position, so the order of the fields is part of their format. A
// new field belongs at the end with a default, like Stragglers, or the numbers in the existing
// tables shift to other meanings.
struct BattleDesign {
    const char* Name;
    Controls Input;
    float FieldLength;
    std::vector<Group> Groups;
    /// What the plane's shield regains each second; what harder battles give less of.
    float ShieldRegen;
    /// Of each enemy round.
    int FireDamage;
    /// At most this many stragglers of the random spawner at a time; none without.
    int Stragglers = 0;
};

// What the battle's skills and blasts sound like

/// Heard once each time its node is shown, though not again within `Gap` seconds of the same sound: a flight of four
/// help planes roars once, and a laser that finds a target again does not start over.
class SoundOnShow final : public Component {
public:
    AudioClips Clips;
    float Volume = 1;
    // Measured in seconds from the last time the sound was really played; a showing that is
    // dropped does not extend it.
    float Gap = 0.25f;

private:
    // Only marks the sound as due. AddSound sets the clips after adding the component, so they may
    // not be there yet when it is enabled; Update plays once they are.
    void OnEnable() override { due_ = true; }
    void Update() override
    {
        if (!due_ || Clips.empty())
            return;
        due_ = false;
        // One table for the whole engine, keyed by the address of the first clip, so different
        // nodes with the same clip share the gap.
        auto& heard = PerEngine([] { return std::map<const void*, double>{}; });
        const double now = EngineTime::Now();
        // With a gap of 0.25, showings at 0, 0.2 and 0.3 seconds play, stay silent and play. The
        // second returns before the time is written, so the third is measured from 0. A dropped
        // sound is not made up for later, as due_ is already cleared.
        const auto last = heard.find(Clips.front().get());
        if (last != heard.end() && now - last->second < Gap)
            return;
        heard[Clips.front().get()] = now;
        if (const Ref<SFXManager> sound = SFXManager::Instance())
            sound->PlaySound(SFXManager::PickClip(Clips), Volume);
    }

    bool due_ = false;
};

// Loads the variants of the named clip, one of which is picked at each playing. Give sounds that
// many nodes start at once a longer gap, and those that should overlap, such as blasts, a short
// one.
SoundOnShow& AddSound(Node& node, std::string_view clip, float volume = 1, float gap = 0.25f)
{
    auto& sound = node.Add<SoundOnShow>();
    sound.Clips = AudioClip::LoadVariants(std::string(clip));
    sound.Volume = volume;
    sound.Gap = gap;
    return sound;
}

/// A blast of the battle: the raid's fire where it is shown, and its sound.
class BlastOnShow final : public Component {
public:
    TemplateRef Fx;

private:
    // Put off to Update for the same reason as in SoundOnShow: Fx is assigned only after the
    // component has been added.
    void OnEnable() override { due_ = true; }
    void Update() override
    {
        if (!due_)
            return;
        due_ = false;
        // The fire is a separate object from the pool and not a child, so it can outlast this
        // node. Without a pool, or if the pool gives nothing, the blast is heard but not seen.
        if (const Ref<PoolManager> pool = PoolManager::Instance())
            if (const Ref<Node> fire = pool->Spawn(Fx, node.Position(), node.Rotation()))
                fire->SetPosition(node.Position());
    }

    bool due_ = false;
};

// Both sizes are made on the first call, whichever is asked for, and the same two objects are
// returned from then on. The node itself goes after half a second; the gap of 0.05 lets blasts in
// quick succession be heard one by one.
const Template& Blast(bool big)
{
    static const auto make = [](const char* name, bool large) {
        return Template(name, [large](Node& root) {
            root.Add<SpawnableObject>().DespawnAfter = 0.5f;
            root.Add<BlastOnShow>().Fx = large ? effects::BigExplosion() : effects::Explosion();
            AddSound(root, large ? sounds::BigExplosion : sounds::Explosion, large ? 1 : 0.8f, 0.05f);
        });
    };
    static const Template small = make("BattleBlast", false);
    static const Template large = make("BattleBigBlast", true);
    return big ? large : small;
}

/// A bomb of the bombers' run: it falls from above the field onto the point where it bursts, whistling.
class FallingBomb final : public Component {
public:
    // The visible part, a child that moves while the bomb's own node stays at the point of impact.
    // Drop is the height above that point where it starts.
    Ref<Node> Body;
    float Drop = 36;

private:
    // Bombs come from a pool, so a node shown again must begin its fall anew.
    void OnEnable() override { fallen_ = 0; }
    void Update() override
    {
        const Ref<SwipeBombController> bomb = node.Get<SwipeBombController>();
        if (!Body || !bomb)
            return;
        fallen_ += GameDelta();
        // What is left of the fall runs from 1 to 0 over the bomb's ExplosionDelay, and the height
        // is Drop times its square. With a delay of 0.6 s the body starts at 36, is at 9 after 0.3
        // s and is hidden at 0.6 s. The floor of 0.05 keeps a zero delay from dividing by zero.
        const float left = 1 - std::min(1.0f, fallen_ / std::max(0.05f, bomb->ExplosionDelay));
        Body->SetActive(left > 0);
        Body->SetLocalPosition({0, Drop * left * left, 0});
    }

    float fallen_ = 0;
};

/// The EMP's sphere swells out from the plane to its reach and thins as it goes.
class BurstSwell final : public Component {
public:
    float Reach = 30;
    float Swell = 0.35f;

private:
    // Each showing starts again from a tenth of the reach, whatever scale the last one ended with
    // or the node was given.
    void OnEnable() override
    {
        grown_ = 0;
        node.SetLocalScale(Vec3(Reach * 0.1f));
    }
    void Update() override
    {
        grown_ += EngineTime::Delta();
        const float f = std::min(1.0f, grown_ / Swell);
        // The growth is fast at first and eases out. Halfway through Swell f is 0.5, the eased
        // part 0.75 and the scale 0.775 of the reach: 23.25 of 30. The sphere it is used on has a
        // radius of 1, so the scale is the radius in the field.
        node.SetLocalScale(Vec3(Reach * (0.1f + 0.9f * (1 - (1 - f) * (1 - f)))));
        // The fade takes two and a half times as long as the swelling: with Swell at 0.35 s the
        // sphere has its full size at an alpha of 0.3 and vanishes after 0.875 s.
        if (const Ref<MeshRenderer> renderer = node.Get<MeshRenderer>())
            renderer->OwnMaterial()->Tint.a = 0.5f * (1 - std::min(1.0f, grown_ / (Swell * 2.5f)));
    }

    float grown_ = 0;
};

/// A strafe banks the plane into its slide and is heard as the air it pushes aside. An evade flies the model itself, so
/// the bank gives way to it.
class StrafeBank final : public Component {
public:
    Ref<Node> Model;
    AudioClips Clips;

private:
    void LateUpdate() override
    {
        // Looked for here and not when the component is made, because AddBattle adds the bank to
        // the plane before it adds the skills.
        if (!evade_)
            evade_ = Scenes::Find<EvadeController>();
        const float x = node.LocalPosition().x;
        const float dt = EngineTime::Delta();
        // While an evade has the model, or no time passes, the angles are left alone but the
        // position is still noted. Otherwise the first frame afterwards would take the whole
        // distance moved as one burst of speed. The zero delta must also be caught before the
        // division below.
        if (!Model || dt <= 0 || (evade_ && evade_->makingEvade)) {
            lastX_ = x;
            roll_ = 0;
            sliding_ = false;
            return;
        }
        const float speed = (x - lastX_) / dt;
        lastX_ = x;
        // The target is 0.45 degrees for each unit per second, against the slide and at most 35: a
        // speed of 20 to the right gives -9, and the limit is met near 78. The roll closes on it
        // by dt * 8 of what remains, capped at 1 so that a long frame cannot overshoot.
        roll_ += (std::clamp(-speed * 0.45f, -35.0f, 35.0f) - roll_) * std::min(1.0f, dt * 8);
        Model->SetLocalEulerAngles({0, 0, roll_});
        // Two thresholds keep a slide from sounding again and again: it is heard when the speed
        // passes 20 and can be heard anew only after falling below 2. A slide that wavers between
        // 15 and 25 sounds once.
        if (std::abs(speed) > 20 && !sliding_) {
            sliding_ = true;
            if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && !Clips.empty())
                sound->PlaySound(SFXManager::PickClip(Clips), 0.5f);
        }
        if (std::abs(speed) < 2)
            sliding_ = false;
    }

    Ref<EvadeController> evade_;
    float lastX_ = 0;
    float roll_ = 0;
    bool sliding_ = false;
};

// Enemy templates

/// What flashes on a hit and pales under the burst: all of an enemy's look but its shield plates, which flash alone.
void AddViews(Node& root)
{
    // Needs the finished look, since it collects the renderers that exist at this moment; inactive
    // ones count too, so that parts shown later also flash.
    EnemyView& view = root.Add<EnemyView>();
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
        if (!renderer->node.GetInParent<HitShieldObject>())
            view.Rends.push_back(renderer);
    for (const Ref<HitShieldObject>& shield : root.GetAllInChildren<HitShieldObject>(Inactive::Include)) {
        // A shield's renderers go into a view of its own, linked through BorderView, and were
        // passed over above. A hit on the plate therefore does not flash the craft behind it.
        EnemyView& plate = shield->node.Add<EnemyView>();
        plate.Rends = shield->node.GetAllInChildren<MeshRenderer>(Inactive::Include);
        shield->BorderView = plate;
    }
}

/// Every battle enemy is built through here, once the rest of it stands, so that no part of its look is left out.
Template::Builder Enemy(Template::Builder build)
{
    // Wraps a builder so that AddViews runs last. A mesh added to the root after this wrapper has
    // run would be missing from Rends.
    return [build = std::move(build)](Node& root) {
        build(root);
        AddViews(root);
    };
}

Node& ArmAt(Node& at)
{
    Node& gun = weapons::EnemyGun().Instantiate(at);
    return gun;
}

// Sets up what the flying enemies have in common. The caller builds the look on the same root
// first and passes it in, as the collider's size and the guns' places are taken from it. Treasure
// is a chance from 0 to 1, and ram is the damage of a touch.
void Flyer(Node& root, models::EnemyLook look, float hp, float treasure, float ram)
{
    root.Tag = "Enemy";
    root.Layer = layer::Aircraft;
    auto& enemy = root.Add<SwipeEnemyController>();
    enemy.HP = enemy.curHp = hp;
    enemy.TreasureChance = treasure;
    enemy.TouchDamage = ram;
    enemy.DeathFX = Blast(false);
    // The radius follows the look but does not go below 3, so a slim craft can still be hit.
    root.Add<SphereCollider>(std::max(look.Extent.x, 3.0f));
    // One gun for each muzzle of the look, listed in Weapons so that the enemy's controller can
    // reach it.
    for (const Ref<Node>& muzzle : look.Muzzles)
        if (Ref<WeaponModule> gun = ArmAt(*muzzle).GetInChildren<WeaponModule>()) {
            gun->TriggerMode = true;
            enemy.Weapons.push_back(gun);
        }
}

// Like the other templates here, a local static made on first use. Its address goes into the
// catalogue and the pool, so it must outlive both.
const Template& FighterEnemy()
{
    static const Template made("BattleFighter",
                               Enemy([](Node& root) { Flyer(root, models::AddFighter(root), 12, 0.45f, 18); }));
    return made;
}

/// No group sets a straggler up, so it takes a group of its own and flies straight on at its speed, guns firing.
class StragglerFlight final : public Component {
private:
    void Update() override
    {
        const Ref<SwipeEnemyController> enemy = node.Get<SwipeEnemyController>();
        if (!enemy)
            return;
        // Setting up is retried each frame until a MapController exists and has taken the enemy;
        // till then it stays where it was put. The frame that sets it up does not move it.
        if (!enemy->inited) {
            if (const Ref<MapController> map = MapController::Instance())
                enemy->InitEnemy(group, *map, -1);
            return;
        }
        node.Translate(node.Forward() * enemy->Speed * GameDelta());
    }

    // Stands in for the group that MakeGroup would have built, with just a name and an attack; the
    // rest keeps the defaults of EnemyStruct.
    EnemyStruct group{.TrajectoryName = "Straggler", .AttackTyper = AttackType::Forward};
};

// The common fighter with StragglerFlight added. It is a template of its own and not in
// Catalogue(), because the random spawner brings it and the battle tables do not.
const Template& StragglerEnemy()
{
    static const Template made("BattleStraggler", Enemy([](Node& root) {
                                   Flyer(root, models::AddFighter(root), 12, 0.45f, 18);
                                   root.Add<StragglerFlight>();
                               }));
    return made;
}

const Template& BomberEnemy()
{
    static const Template made("BattleBomber",
                               Enemy([](Node& root) { Flyer(root, models::AddBomber(root), 36, 0.6f, 26); }));
    return made;
}

/// A bomber behind a plate that takes a share of every hit.
const Template& ArmouredBomber()
{
    static const Template made("BattleArmouredBomber", Enemy([](Node& root) {
                                   Flyer(root, models::AddBomber(root), 30, 0.6f, 26);
                                   // The plate hangs 9 ahead of the bomber's middle and carries
                                   // the enemy tag and layer itself, so that rounds strike it as
                                   // they would the craft.
                                   Node& plate = root.AddChild("Shield").At({0, 0, 9});
                                   plate.Tag = "Enemy";
                                   plate.Layer = layer::Aircraft;
                                   auto& shield = plate.Add<HitShieldObject>();
                                   shield.Type = ShieldType::DamageMultiplier;
                                   // The controller is found on the root, so Flyer must have run
                                   // before this line.
                                   shield.EController = root.Get<SwipeEnemyController>();
                                   shield.Rends.push_back(&plate.Add<MeshRenderer>(models::ShieldPlate()));
                                   plate.Add<BoxCollider>(Vec3(8, 4, 1));
                               }));
    return made;
}

// The ground counterpart of Flyer: on the target layer, marked as landed, with the big blast and
// one gun. The muzzle is given from the root, which MakeGroup puts at GroundY. The collider is 40
// high around a middle at 18, so it reaches from 2 below the root to 38 above it.
void Grounded(Node& root, float hp, Vec3 muzzle)
{
    root.Tag = "Enemy";
    root.Layer = layer::Target;
    auto& enemy = root.Add<SwipeEnemyController>();
    enemy.Landed = true;
    enemy.HP = enemy.curHp = hp;
    enemy.TreasureChance = 0.5f;
    enemy.DeathFX = Blast(true);
    // Tall enough to meet the rounds at the flight level.
    root.Add<BoxCollider>(Vec3(7, 40, 7), Vec3(0, 18, 0));
    if (Ref<WeaponModule> gun = ArmAt(root.AddChild("Muzzle").At(muzzle)).GetInChildren<WeaponModule>()) {
        gun->TriggerMode = true;
        enemy.Weapons.push_back(gun);
    }
}

const Template& GunPostEnemy()
{
    static const Template made("BattleGunPost", Enemy([](Node& root) {
                                   root.Add<MeshRenderer>(models::GunPost());
                                   Grounded(root, 24, {0, FlightY - GroundY, 3});
                               }));
    return made;
}

/// A gunboat behind a plate that must be broken first.
const Template& ShieldedGunboat()
{
    static const Template made("BattleGunboat", Enemy([](Node& root) {
                                   models::AddGunboat(root);
                                   Grounded(root, 40, {0, FlightY - GroundY, 10});
                                   // Raised to the flight level and set at 16, ahead of the muzzle
                                   // at 10, so that rounds coming up the field meet the plate
                                   // first. It has 30 points of its own, apart from the hull's 40.
                                   Node& plate = root.AddChild("Shield").At({0, FlightY - GroundY, 16});
                                   plate.Tag = "Enemy";
                                   plate.Layer = layer::Target;
                                   auto& shield = plate.Add<HitShieldObject>();
                                   shield.Type = ShieldType::DamageBlocker;
                                   shield.MaxHP = shield.curHP = 30;
                                   shield.EController = root.Get<SwipeEnemyController>();
                                   shield.ExplosionTemplate = Blast(false);
                                   shield.Rends.push_back(&plate.Add<MeshRenderer>(models::ShieldPlate()));
                                   plate.Add<BoxCollider>(Vec3(8, 5, 1));
                               }));
    return made;
}

// The order matters twice: a group's Kind is a position in this list, and MakeGroup takes
// positions from 3 up as ground enemies. A new flying kind put at the end would be placed on the
// ground unless that test changes as well.
const std::array<EnemyKind, 5>& Catalogue()
{
    static const std::array<EnemyKind, 5> kinds = {{{0, &FighterEnemy()},
                                                    {1, &BomberEnemy()},
                                                    {2, &ArmouredBomber()},
                                                    {3, &GunPostEnemy()},
                                                    {4, &ShieldedGunboat()}}};
    return kinds;
}

// Friendly objects

const Template& HelpPlane()
{
    static const Template made("HelpPlane", [](Node& root) {
        root.Tag = "PlayerSupport";
        // On the player's layer, it rams enemies and crosses the borders; enemy rounds pass it by its tag.
        root.Layer = layer::Player;
        models::Kestrel().Instantiate(root).SetLocalScale(Vec3(0.8f));
        auto& help = root.Add<SwipeHelpController>();
        help.DeathFX = Blast(false);
        AddSound(root, "sounds/flyby", 0.9f, 1.0f);
        root.Add<SphereCollider>(3.0f);
        if (Ref<WeaponModule> gun =
                weapons::LightGun().Instantiate(root.AddChild("Gun").At({0, 0, 3})).GetInChildren<WeaponModule>()) {
            // The rate is changed on this instance of the gun, and RecalculateParams is called
            // afterwards so that what depends on the rate follows it.
            gun->FireRate = 300;
            gun->RecalculateParams();
            gun->TriggerMode = true;
            help.WModule.push_back(gun);
        }
    });
    return made;
}

const Template& Treasure()
{
    static const Template made("Treasure", [](Node& root) {
        root.Tag = "Bonus";
        root.Layer = layer::Touch;
        // The collider sits on the root and not on the chest, so the chest's scale of 1.6 does not
        // enlarge it.
        root.Add<TreasureController>().PickFx = effects::PickupFlash(palette::Brass);
        root.AddChild("Chest").Scaled(1.6f).With<MeshRenderer>(models::TreasureChest());
        root.Add<SphereCollider>(4.0f);
    });
    return made;
}

// Despite its name this is a whole plane model. It gets no collider or weapon here; the damage of
// the run comes from the AirBomb objects.
const Template& BomberShadow()
{
    static const Template made("BomberShadow", [](Node& root) {
        auto& fade = root.Add<SpawnableObject>();
        fade.DespawnAfter = 12;
        // The player's side: the heavy twin-boom fighter, larger, in its olive and cream.
        models::Condor().Instantiate(root).SetLocalScale(Vec3(1.5f));
        AddSound(root, "sounds/flyby", 1, 0.5f);
    });
    return made;
}

const Template& AirBomb()
{
    static const Template made("AirBomb", [](Node& root) {
        auto& bomb = root.Add<SwipeBombController>();
        bomb.DespawnAfter = 3;
        bomb.ExplosionRadius = 9;
        bomb.ExplosionDamage = 20;
        // FallingBomb reads this same delay for its fall, so the body lands as the bomb bursts
        // even if the number changes. It must stay below DespawnAfter, or the node would be gone
        // before the burst.
        bomb.ExplosionDelay = 0.6f;
        bomb.Layers = LayerMask::Of({layer::Aircraft, layer::Target});
        bomb.ExplosionFx = Blast(false);
        // One mesh shared by all the bombs: a ball stretched along its height, with two crossed
        // fins above it, so that it hangs nose down.
        static const MeshPtr body = (Shape::Sphere(0.7f, 10).Scaled({1, 1.9f, 1}).Painted(models::craft::Gunmetal) +
                                     Shape::Box({1.6f, 0.7f, 0.08f}).Moved({0, 1.3f, 0}).Painted(palette::Olive) +
                                     Shape::Box({0.08f, 0.7f, 1.6f}).Moved({0, 1.3f, 0}).Painted(palette::Olive))
                                        .Build();
        Node& shown = root.AddChild("Body");
        shown.Add<MeshRenderer>(body);
        root.Add<FallingBomb>().Body = shown;
        AddSound(root, sounds::BombDrop, 0.7f, 0.2f);
    });
    return made;
}

// Registers what this battle spawns, in a pool that belongs to the scene. The templates themselves
// are statics and serve the next battle's pool too.
void AddPoolRows(PoolManager& pool)
{
    for (const EnemyKind& kind : Catalogue())
        pool.Register({*kind.Source, 10, "", -1, false, true});
    pool.Register({StragglerEnemy(), 4, "", -1, false, true});
    pool.Register({HelpPlane(), 8, "", -1, false, true});
    pool.Register({Treasure(), 6, "", -1, false, true});
    pool.Register({BomberShadow(), 2, "", -1, false, true});
    pool.Register({AirBomb(), 6, "", -1, false, true});
    // The weapons' rows may already hold some of these effects, so each is looked up before it is
    // added. For that to work, weapons::AddPoolRows has to run on the pool before this function.
    for (const Template* fx : {&effects::Explosion(), &effects::BigExplosion(), &effects::PickupFlash(palette::Brass),
                               &Blast(false), &Blast(true)})
        if (!pool.Lists(*fx))
            pool.Register({*fx, 6, "", -1, false, true});
}

// The room: the plane, the camera and everything that travels with them.

struct Room {
    // The node that moves up the field. The plane and the camera are its children and the model
    // stands under the plane, so their places are given in the cage's frame.
    Ref<Node> Cage;
    Ref<Node> Plane;
    Ref<Node> Model;
    Ref<Camera> Eye;
};

// Builds the moving frame of the battle. Nothing here moves it; AddBattle hands the cage to
// SwipeGameManager together with its speed.
Room AddRoom(Node& scene)
{
    Room room;
    Node& cage = scene.AddChild("PlayerRoom");
    room.Cage = cage;
    // High above and behind the plane, looking down at a point ahead of the cage's origin, so more
    // of the field in front is seen than behind. As a child of the cage it needs no code to
    // follow.
    Node& eye = cage.AddChild("Camera").At({0, 92, -70});
    eye.LookAt({0, 0, 16});
    room.Eye = eye.Add<Camera>();
    room.Eye->FieldOfView = 50;
    eye.Add<AudioListener>();

    Node& plane = cage.AddChild("Plane").At({0, FlightY, PlaneLocalZ});
    plane.Tag = "Player";
    plane.Layer = layer::Player;
    room.Plane = plane;
    Node& model = models::LightFighter().Instantiate(plane);
    room.Model = model;
    plane.Add<SphereCollider>(4.0f);

    // The unseen floor that the finger's rays land on.
    Node& floor = cage.AddChild("AimSurface").At({0, FlightY, 60});
    // A thin slab at the flight level, on a layer of its own. A ray from the finger that meets it
    // yields a point at the plane's height, and the steering masks in AddBattle name this layer
    // alone.
    floor.Layer = layer::Steering;
    floor.Add<BoxCollider>(Vec3(400, 0.5f, 400));

    // Borders: one part for enemies, one for help planes.
    const auto border = [&cage](const char* name, Vec3 at, Vec3 size) {
        // A node has one layer, so each edge needs two children of the same size to meet both
        // sides' craft. The despawner on them clears away what leaves the room.
        Node& edge = cage.AddChild(name).At(at);
        edge.AddChild("Enemies").With<SwipeDespawner>().With<BoxCollider>(size).Layer = layer::Sensor;
        edge.AddChild("Support").With<SwipeDespawner>().With<BoxCollider>(size).Layer = layer::Touch;
    };
    // What is spawned in the room has to start inside these edges. The inner faces are at z -66
    // and 186 and at x -76 and 76; the sockets nearest to them are the help planes' at z -60 and x
    // 62 and the stragglers' at z 160.
    border("BorderBack", {0, 0, -70}, {260, 120, 8});
    border("BorderFront", {0, 0, 190}, {260, 120, 8});
    border("BorderLeft", {-80, 0, 60}, {8, 120, 300});
    border("BorderRight", {80, 0, 60}, {8, 120, 300});
    return room;
}

// Makes one node for each point, named from 1 up, and returns them in the order given. As children
// of the cage they travel with the room, so a craft sent from one starts at the same distance from
// the plane wherever the room has got to.
std::vector<Ref<Node>> Sockets(Node& cage, const char* name, std::initializer_list<Vec3> points, Vec3 heading)
{
    std::vector<Ref<Node>> made;
    int i = 0;
    for (const Vec3& point : points)
        made.emplace_back(cage.AddChild(std::string(name) + std::to_string(++i)).At(point).Turned(heading));
    return made;
}

struct HelpSockets {
    std::vector<Ref<Node>> Top, Bot, Left, Right;
};

HelpSockets AddHelpSockets(Node& cage)
{
    const float y = FlightY;
    // Each side faces into the room: the top is turned by 180 degrees to come down the screen, the
    // bottom flies up it, the left heads right and the right heads left.
    return {Sockets(cage, "TopSocket", {{-16, y, 130}, {-5, y, 135}, {5, y, 135}, {16, y, 130}}, {0, 180, 0}),
            Sockets(cage, "BotSocket", {{-16, y, -55}, {-5, y, -60}, {5, y, -60}, {16, y, -55}}, {0, 0, 0}),
            Sockets(cage, "LeftSocket", {{-62, y, 20}, {-62, y, 45}, {-62, y, 70}}, {0, 90, 0}),
            Sockets(cage, "RightSocket", {{62, y, 20}, {62, y, 45}, {62, y, 70}}, {0, -90, 0})};
}

// A new material at each call, so that a controller which changes the tint of one line or marker
// does not change the others.
MaterialPtr GlowMaterial(Color color)
{
    auto material = std::make_shared<Material>();
    material->Blending = Blend::Additive;
    material->Tint = color;
    return material;
}

LineRenderer& AddLine(Node& parent, const char* name, Color color, float width)
{
    auto& line = parent.AddChild(name).Add<LineRenderer>(GlowMaterial(Colors::White));
    // The points are places in the world and not relative to the parent, so whoever moves the line
    // writes both ends. It starts with two points at the origin, enough for a single segment.
    line.WorldSpace = true;
    line.StartColor = line.EndColor = color;
    line.StartWidth = line.EndWidth = width;
    line.Points = {{}, {}};
    return line;
}

struct ChoiceButtons {
    Ref<Node> Group;
    Ref<Node> Cancel;
    /// Each choice with its emblem and caption.
    struct Choice {
        Ref<Node> Pad;
        const char* Icon;
        const char* Caption;
        kit::Finish Metal;
    };
    std::vector<Choice> Choices;
};

/// The choice after an evade is three pads in the field, in a column beside the plane, which a pointer ray must meet;
/// the player sees kit buttons over them.
ChoiceButtons AddChoiceButtons(Node& cage, bool single)
{
    // The scale of 4 applies to the pads beneath: their steps of 3 become 12 in the field, and the
    // colliders, 3 deep, become 12 as well and meet without gaps. The pads lie at z 12, 0 and -12
    // in the cage.
    Node& anchor = cage.AddChild("ChoiceAnchor").At({0, FlightY + 2, PlaneLocalZ + 18}).Scaled(4);
    Node& group = anchor.AddChild("SkillButtons").Hidden();
    ChoiceButtons made{group, {}, {}};
    const auto button = [&](const char* name, float z, EvadeSkillType type, const char* icon, kit::Finish metal) {
        Node& pad = group.AddChild(name).At({0, 0, z});
        pad.Layer = ChoiceLayer;
        // Each as deep as the column's step, so that the pads tile it and the buttons over them are covered.
        pad.Add<BoxCollider>(Vec3(4.5f, 0.5f, 3));
        // The same choice is stored under two enum types, depending on which control scheme reads
        // it. The cast relies on SkillType and EvadeSkillType having equal numbers for the EMP,
        // the laser and none.
        if (single)
            pad.Add<SwipeSkillButton>().CurrentSkill = static_cast<SkillType>(type);
        else
            pad.Add<EvadeButtonData>().currentSkill = type;
        made.Choices.push_back({pad, icon, name, metal});
        return Ref<Node>(pad);
    };
    button("EMP", 3, EvadeSkillType::EMP, "power", kit::Finish::Brass);
    button("LASER", 0, EvadeSkillType::Laser, "laser", kit::Finish::Brass);
    // Kept apart from the list as well, since SkillManager wants to know which of the pads
    // cancels.
    made.Cancel = button("CANCEL", -3, EvadeSkillType::None, "back", kit::Finish::Steel);
    return made;
}

/// Keeps each kit button of the choice over its pad, and gives it a kit button's feel: it sinks and clicks under the
/// finger. The buttons catch no press themselves, so the press goes on to the field's ray, which takes the choice.
class ChoiceFaces final : public Component {
public:
    struct Face {
        Ref<Node> Pad;
        Ref<Node> Button;
        Ref<RectTransform> Top;
        // Where the button's top stands when not pressed, noted as it is built so that it can
        // return there exactly.
        Vec2 Rest;
    };
    Ref<Node> Group;
    Ref<Node> Column;
    std::vector<Face> Faces;

private:
    void LateUpdate() override
    {
        const bool shown = Group && Group->IsActive();
        // The column simply mirrors the group, which the controls switch. This component sits on
        // the canvas and not on the column; on the column it would stop with it and could not show
        // it again.
        if (Column && Column->IsActiveSelf() != shown)
            Column->SetActive(shown);
        const Ref<Camera> camera = Camera::Main();
        if (!shown || !camera) {
            pressed_ = nullptr;
            return;
        }
        const Vec2 pointer = Input::PointerPosition();
        const bool down = Input::Pressed(MouseButton::Left);
        // Letting go anywhere raises the button, even if the finger has slid off it.
        if (!Input::Held(MouseButton::Left))
            pressed_ = nullptr;
        // One column on the screen: the pads' perspective would stagger it.
        float x = 0;
        // The mean of the pads' places on the screen. The division stands inside the loop, so an
        // empty list divides by nothing.
        for (const Face& face : Faces)
            if (face.Pad)
                x += camera->WorldToScreenPoint(face.Pad->Position()).x / static_cast<float>(Faces.size());
        for (Face& face : Faces) {
            if (!face.Pad || !face.Button)
                continue;
            const Vec3 screen = camera->WorldToScreenPoint(face.Pad->Position());
            // The button takes the shared x but its own pad's height. It is moved before the test
            // below, so the press is compared with where the button stands in this frame.
            face.Button->SetPosition(Vec3(x, screen.y, 0));
            const bool under = face.Button->Get<RectTransform>()->ScreenRect().Contains(pointer);
            // Only a press that begins on the button counts; a finger held down elsewhere and slid
            // onto it does not sink it.
            if (down && under) {
                pressed_ = face.Button;
                if (const Ref<SFXManager> sound = SFXManager::Instance())
                    sound->PlaySound(clicks_);
            }
            if (face.Top)
                face.Top->SetAnchoredPosition(pressed_ == face.Button ? face.Rest - Vec2(0, 8) : face.Rest);
        }
    }

    Ref<Node> pressed_;
    AudioClips clicks_ = AudioClip::LoadVariants("sounds/click");
};

void AddChoiceFaces(Node& canvas, const ChoiceButtons& choices)
{
    Node& column = canvas.AddChild("Choices").With<RectTransform>(Place::Fill());
    auto& faces = canvas.Add<ChoiceFaces>();
    faces.Group = choices.Group;
    faces.Column = column;
    for (const ChoiceButtons::Choice& choice : choices.Choices) {
        // Centred on the point it is moved to.
        Button& button = kit::AddButton(column, choice.Caption,
                                        Place::At(Anchor::BottomLeft, {}, {208, 88}).PivotedAt(Anchor::Center),
                                        {choice.Caption, choice.Icon, choice.Metal, 30});
        // Includes the images of inactive children, so that no part of the button stops the press
        // before it reaches the field.
        for (const Ref<Image>& image : button.node.GetAllInChildren<Image>(Inactive::Include))
            image->RaycastTarget = false;
        // Relies on the kit naming the movable part of a button "Face". If there is none the rest
        // still works, but the button does not sink.
        const Ref<Node> top = button.node.Find("Face");
        const Ref<RectTransform> rect = top ? top->Get<RectTransform>() : nullptr;
        faces.Faces.push_back({choice.Pad, button.node, rect, rect ? rect->AnchoredPosition() : Vec2()});
    }
    column.SetActive(false);
}

// The HUD

struct Hud {
    Ref<SwipeUIController> Ui;
    Ref<Node> Windows;
    Ref<Node> Canvas;
    /// What gives way to the slot machine.
    std::vector<Ref<Node>> Parts;
};

/// A slot of the products' row. The laser and the EMP cost nothing and never run out, so they show no count, only
/// their mark of being ready.
void AddProduct(Node& bar, SwipeUIController& ui, RaidProductType type, const char* icon, const char* caption, float x,
                bool counted)
{
    Node& slot = kit::AddSlot(bar, caption, Place::At(Anchor::Left, {x, 0}, {176, 88}));
    // Gathers the parts of the slot that the HUD's controller updates, and is added to its Skills
    // at the end, once they are filled in. An uncounted product leaves Amount unset.
    HudSkillModelUI entry;
    entry.ProductType = type;
    Image& fill = kit::AddBar(slot, "Fill", Place::At(Anchor::Bottom, {0, 8}, {160, 12}), palette::Brass);
    entry.ProductIcon = fill;
    kit::AddIcon(slot, icon, Place::At(Anchor::Left, {10, 6}, {44, 44}));
    // With a count, the caption and the figure share the height, one over the other; without one,
    // the caption has the slot to itself in a larger size.
    if (counted) {
        kit::AddLabel(slot, "Caption", Place::Inset(58, 40, 8, 6), caption, kit::Strong(22, Align::Start));
        entry.Amount = kit::AddLabel(slot, "Amount", Place::Inset(58, 12, 8, 36), "0", kit::Figures(30, Align::Start));
    } else {
        kit::AddLabel(slot, "Caption", Place::Inset(58, 20, 8, 14), caption, kit::Strong(24, Align::Start));
    }
    // On the corner, clear of the caption.
    Node& ready = kit::AddBadge(slot, "Ready", Place::At(Anchor::TopRight, {10, 10}, {26, 26}), "", palette::Brass);
    entry.CanUseIcon = ready;
    ui.Skills.push_back(entry);
}

/// Alone on a won mission's window, the way back to the map takes the middle.
class ResultButtons final : public Component {
public:
    Ref<Node> Restart;
    /// Beside the restart after a loss; alone after a win, in brass, as a page's one main action is.
    Ref<Node> ToMap;
    Ref<Node> ToMapAlone;

private:
    void Update() override
    {
        if (!Restart || !ToMap || !ToMapAlone)
            return;
        // Whether a restart is offered tells a loss from a win, and it is read from the button's
        // own switch, so a hidden parent does not change the answer. With the restart on, ToMap is
        // on and ToMapAlone off; with it off, the reverse.
        const bool both = Restart->IsActiveSelf();
        if (ToMap->IsActiveSelf() != both)
            ToMap->SetActive(both);
        if (ToMapAlone->IsActiveSelf() == both)
            ToMapAlone->SetActive(!both);
    }
};

Node& WinWindow(Node& parent)
{
    Node& window = parent.AddChild("ResultWindow").With<RectTransform>(Place::Fill());
    auto& shown = window.Add<MissionWinWindow>();
    Node& panel = kit::AddPanel(window, "Panel", Place::Centered({680, 600}));
    shown.Background = panel.Get<Image>();
    shown.Title = kit::AddLabel(panel, "Title", Place::At(Anchor::Top, {0, -64}, {600, 72}), "", kit::Heading(52));
    // The three stars stand at -90, 0 and 90 from the middle.
    for (int i = 0; i < 3; ++i)
        shown.Stars.emplace_back(
            kit::AddIcon(panel, "star", Place::At(Anchor::Top, {(i - 1) * 90.0f, -150}, {72, 72}), palette::Brass)
                .node);
    Node& reward = kit::AddSlot(panel, "Reward", Place::At(Anchor::Center, {0, 10}, {560, 120}));
    shown.RewardParent = reward;
    shown.RewarIcon = kit::AddIcon(reward, "coin", Place::At(Anchor::Left, {16, 0}, {72, 72}), Colors::White);
    shown.RewardImage = shown.RewarIcon->node;
    shown.RewardText = kit::AddLabel(reward, "Text", Place::Inset(100, 0, 16, 0), "Collect it on the map",
                                     kit::Strong(28, Align::Start));
    Button& restart = kit::AddButton(panel, "Restart", Place::At(Anchor::Bottom, {-150, 84}, {280, 104}),
                                     {"RESTART", "play", kit::Finish::Brass, 36});
    restart.OnClick.Bind(shown, [&shown] { shown.RestartClicked(); });
    shown.RestartButton = restart.node;
    // The restart and this one are 280 wide at -150 and 150, which leaves 20 between them. The
    // third button stands at 0 and would cover parts of both, so ResultButtons must keep it from
    // being shown along with them.
    Button& toMap = kit::AddButton(panel, "ToMap", Place::At(Anchor::Bottom, {150, 84}, {280, 104}),
                                   {"MAP", "back", kit::Finish::Steel, 36});
    toMap.OnClick.Bind(shown, [&shown] { shown.Hide(); });
    Button& toMapAlone = kit::AddButton(panel, "ToMap", Place::At(Anchor::Bottom, {0, 84}, {280, 104}),
                                        {"MAP", "back", kit::Finish::Brass, 36});
    // Both map buttons do the same; they differ in place and metal only.
    toMapAlone.OnClick.Bind(shown, [&shown] { shown.Hide(); });
    auto& layout = window.Add<ResultButtons>();
    layout.Restart = restart.node;
    layout.ToMap = toMap.node;
    layout.ToMapAlone = toMapAlone.node;
    return window;
}

/// The key to the controls stands while a battle opens, fades, and comes back with a restart; never once it is over.
class KeyWhileOpening final : public Component {
public:
    // Held from outside: this component sits on the HUD's canvas, so it goes on running while the
    // key is switched off and can bring it back.
    Ref<Node> Key;
    static constexpr float Shown = 7;
    static constexpr float Fade = 0.6f;

private:
    void Update() override
    {
        if (!Key)
            return;
        const Ref<SwipePlayerController> player = SwipePlayerController::Instance();
        // Full strength and alive. The change from not fresh to fresh is what counts as a restart,
        // so a first hit must come before the key can show again.
        const bool fresh = player && player->curHp >= player->HpCount && !player->IsDead();
        // A restart fills the hull again: the key shows once more.
        if (fresh && !wasFresh_ && GameScale() > 0)
            flown_ = 0;
        // Starts as true, so the first full frame of a battle is not taken for a restart.
        wasFresh_ = fresh;
        if (GameScale() > 0)
            flown_ += GameDelta();
        // Full until 6.4 seconds, half at 6.7 and gone at 7. While the game stands still the key
        // is hidden and its time does not run, so afterwards it has as long left as before.
        const float alpha = GameScale() > 0 ? std::clamp((Shown - flown_) / Fade, 0.0f, 1.0f) : 0.0f;
        if (Key->IsActiveSelf() != (alpha > 0))
            Key->SetActive(alpha > 0);
        Key->GetOrAdd<CanvasGroup>().Alpha = alpha;
    }

    float flown_ = 0;
    bool wasFresh_ = true;
};

struct KeyLine {
    const char* Icon;
    const char* Text;
};

/// One control a line, each with its emblem, on a card low on the screen. It catches no press: the field is beneath.
Node& AddControlsKey(Node& canvas, std::span<const KeyLine> lines)
{
    constexpr float Row = 48;
    // Sixteen free above and below the lines: four lines make the card 224 high, three make it
    // 176.
    const float height = Row * static_cast<float>(lines.size()) + 32;
    Node& key = kit::AddPanel(canvas, "ControlsKey", Place::At(Anchor::Bottom, {0, kit::Margin}, {736, height}));
    for (size_t i = 0; i < lines.size(); ++i) {
        const float top = -16 - Row * static_cast<float>(i);
        // The icon is 40 high in a row of 48, so 4 more from the top centres it on its line.
        kit::AddIcon(key, lines[i].Icon, Place::At(Anchor::TopLeft, {32, top - 4}, {40, 40}), palette::Brass);
        kit::AddLabel(key, "Line", Place::At(Anchor::TopLeft, {88, top}, {616, Row}), lines[i].Text,
                      kit::Body(24, Align::Start));
    }
    for (const Ref<Image>& image : key.GetAllInChildren<Image>(Inactive::Include))
        image->RaycastTarget = false;
    return key;
}

Hud AddHud(Node& scene, SwipeGameManager& manager, Controls controls)
{
    Node& canvas = scene.AddChild("BattleHud").With<Canvas>(50);
    Hud hud;
    hud.Canvas = canvas;
    auto& ui = canvas.Add<SwipeUIController>();
    hud.Ui = ui;
    Node& top = canvas.AddChild("Top").With<RectTransform>(Place::Row(Anchor::Top, -kit::Margin - 44, 88, kit::Margin));
    ui.HpImg = kit::AddBar(top, "Hull", Place::At(Anchor::Left, {120, 18}, {380, 30}), palette::Red);
    ui.ShieldImg = kit::AddBar(top, "Shield", Place::At(Anchor::Left, {120, -20}, {380, 30}), Color::Hex(0x5BA6D9));
    kit::AddIcon(top, "heart", Place::At(Anchor::Left, {40, 0}, {64, 64}), palette::Red);
    kit::AddButton(top, "Exit", Place::At(Anchor::Right, {-60, 0}, {120, 88}), {"", "pause"})
        .OnClick.Bind(manager, [&manager] { manager.ExitPressed(); });

    Ref<Node> products;
    // The row goes with the Skills scheme because only there does AddBattle add the
    // RaidProductManager that works with it. In the other scheme the reference stays empty.
    if (controls == Controls::Skills) {
        Node& bar = canvas.AddChild("Products")
                        .With<RectTransform>(Place::Row(Anchor::Top, -kit::Margin - 150, 88, kit::Margin));
        products = bar;
        AddProduct(bar, ui, RaidProductType::AirSupport, "plane", "Fighters", 0, true);
        AddProduct(bar, ui, RaidProductType::ArtillerySupport, "bomb", "Bombers", 184, true);
        AddProduct(bar, ui, RaidProductType::Laser, "laser", "Laser", 368, false);
        AddProduct(bar, ui, RaidProductType::EMP, "power", "EMP", 552, false);
    }
    static constexpr KeyLine skills[] = {{"tap", "Tap: bombers strike there"},
                                         {"swipe", "Swipe: fighters sweep in"},
                                         {"strafe", "Drag along the bottom: strafe"},
                                         {"plane", "Press the plane: evade, then EMP or laser"}};
    static constexpr KeyLine single[] = {{"tap", "Tap: an air strike there"},
                                         {"swipe", "Swipe: fighters sweep in"},
                                         {"plane", "Press the plane and drag: evade, then EMP or laser"}};
    Node& key = controls == Controls::Skills ? AddControlsKey(canvas, skills) : AddControlsKey(canvas, single);
    canvas.Add<KeyWhileOpening>().Key = key;
    // SlotFront copies this list, so whatever should vanish under the slot machine must be in it
    // before AddSlotFront runs. The result windows are left out on purpose of that list's use:
    // they are not part of the battle's HUD.
    hud.Parts = {top, key};
    if (products)
        hud.Parts.push_back(products);
    Node& windows = canvas.AddChild("Windows").With<RectTransform>(Place::Fill());
    // A function and not a template: it builds the window under whichever parent the builder
    // passes.
    windows.Add<MissionResultWindowBuilder>()._winWindowTemplate = [](Node& parent) -> Node& {
        return WinWindow(parent);
    };
    hud.Windows = windows;
    return hud;
}

// The slot machine

/// What the machine spans in its cabinet's frame, the lever's swing included: it is fitted to the screen by this.
constexpr Rect SlotBounds{{-7.0f, -6.9f}, {13.4f, 7.7f}};
/// The share of the screen's height left to the machine; the payout board keeps the bottom.
constexpr float SlotHeightShare = 0.66f;

/// Brings the machine before the camera whenever it is shown, near enough to fill the screen's width and height as far
/// as they allow and a little above the middle, with a shade behind it over the battle it stops.
class SlotStage final : public Component {
public:
    Ref<Node> Cabinet;
    Ref<Node> Shade;

private:
    // Worked out anew at each showing from the camera and the screen as they are then. It does not
    // follow them while the machine stays up.
    void OnEnable() override
    {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || !Cabinet)
            return;
        const Node& eye = camera->node;
        const float tangent = std::tan(Radians(camera->FieldOfView * 0.5f));
        const float aspect = static_cast<float>(Screen::Width()) / std::max(1.0f, static_cast<float>(Screen::Height()));
        // The larger of two distances: where the width fits with 14 percent to spare, and where
        // the height fills its share. With a field of view of 50 a 3:4 screen needs about 33 for
        // the width and 24 for the height, so the width decides; at 16:9 the width needs only
        // about 14 and the height decides.
        const float distance = std::max(SlotBounds.Size().x * 1.14f / (2 * tangent * aspect),
                                        SlotBounds.Size().y / (SlotHeightShare * 2 * tangent));
        const Quat facing = LookRotation(eye.Forward(), eye.Up());
        // Seven percent of the height that the camera sees at this distance, so the shift looks
        // the same on every shape of screen.
        const float lift = 2 * tangent * distance * 0.07f;
        const Vec3 centre = eye.Position() + eye.Forward() * distance + eye.Up() * lift;
        Cabinet->SetRotation(facing);
        // Takes off the turned middle of the bounds, because that point, and not the cabinet's
        // origin, should end up before the camera. The lever makes the bounds lopsided, so the two
        // differ.
        Cabinet->SetPosition(centre - facing * Vec3(SlotBounds.Center(), 0));
        if (Shade) {
            // Eight farther from the camera than the machine, along the same line of sight, so it
            // covers the battle but not the cabinet.
            Shade->SetRotation(facing);
            Shade->SetPosition(eye.Position() + eye.Forward() * (distance + 8));
        }
    }
};

TextMesh& AddText(Node& parent, const char* name, Vec3 at, const std::string& text, float size, Color color)
{
    auto& mesh = parent.AddChild(name).At(at).Add<TextMesh>(text, kit::Figures(size));
    mesh.Tint = color;
    mesh.OutlineColor = Colors::Black;
    return mesh;
}

// One material for each engine, shared by the machines built in it, unlike GlowMaterial, which
// makes a new one for each caller.
MaterialPtr ShadeMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Alpha;
        material->Tint = palette::Ink.WithAlpha(0.62f);
        return material;
    });
}

Node& AddSlotMachine(Node& scene, RaidStuffManager& stuff)
{
    Node& machine = scene.AddChild("SlotMachine");
    auto& controller = machine.Add<SlotMachineController>();
    // The raid's manager gets both the node and its controller; SlotFront later watches the same
    // node's switch to know when the machine is up.
    stuff.SlotMachineObject = machine;
    stuff.SWC = controller;
    Node& cabinet = machine.AddChild("Cabinet");
    auto& stage = machine.Add<SlotStage>();
    stage.Cabinet = cabinet;
    Node& shade = machine.AddChild("Shade");
    static const MeshPtr sheet = Shape::Box({400, 400, 0.1f}).Painted(Colors::White).Glowing().Build();
    shade.Add<MeshRenderer>(sheet, ShadeMaterial()).CastsShadow = false;
    stage.Shade = shade;
    // The cabinet's +z looks away from the camera, so its back, where the text reads, faces the player.
    Node& body = cabinet.AddChild("Body");
    // It stands in the air before the camera; a shadow on the sea would only puzzle.
    body.Add<MeshRenderer>(models::SlotCabinet()).CastsShadow = false;
    body.SetLocalPosition({0, -5, 0});

    // Few stops on wide drums, so that the symbol in the row that pays reads at a glance.
    constexpr int Stops = 9;
    // Nine stops give 40 degrees each. The barrel's mesh is made from the same count, so the
    // symbols seen and the stops read cannot drift apart.
    controller.AnglePerItem = 360.0f / Stops;
    static const MeshPtr barrelMesh = models::SlotBarrel(Stops, -360.0f / Stops);
    for (int i = 0; i < 3; ++i) {
        Node& holder = cabinet.AddChild("Barrel" + std::to_string(i + 1)).At({(i - 1) * 3.7f, 0, -1.0f});
        // The axle lies across the cabinet, so the barrel rolls like a reel; the barrel's own rotation is its turn
        // about its up axis alone, which is what the machine reads its stop from.
        Node& barrel = holder.AddChild("Axle").Turned({0, 0, 90}).AddChild("Reel");
        Node& shown = barrel.AddChild("Drum").Turned({0, 180, 0});
        shown.Add<MeshRenderer>(barrelMesh).CastsShadow = false;
        controller.SlotBarrel.emplace_back(barrel);
        controller.DummyBarrel.emplace_back(holder.AddChild("Dummy"));
        // The barrels roll for 1.2, 1.7 and 2.2 seconds before the random part, so they tend to
        // stop from left to right.
        controller.RollTime.push_back(1.2f + 0.5f * static_cast<float>(i));
        controller.RollRandoming.push_back(0.6f);
    }
    // Ten entries for nine stops: gold, iron and rebels in turn, with the first repeated at the
    // end, since a full turn is the same place as none. The line after the loop keeps that true
    // should the count of stops no longer divide by three.
    for (int i = 0; i <= Stops; ++i)
        controller.BarrelItemTypes.push_back(i % 3 == 0 ? "gold" : i % 3 == 1 ? "iron" : "rebels");
    controller.BarrelItemTypes.back() = controller.BarrelItemTypes.front();
    controller.RotationSpeed = 540;
    controller.RotationSpeedByTime = [](float p) { return 1.0f - 0.8f * p; };
    // Four entries each, for none to three of a symbol, as three barrels can show. Three pieces of
    // gold stand at 300, none at 0.
    controller.GoldCount = {0, 40, 120, 300};
    controller.IronCount = {0, 30, 90, 240};
    controller.RebelCount = {0, 2, 6, 15};
    controller.TimePerPoints = {0.4f, 0.4f, 0.5f};
    // The counters stay legible from the pull on, and grow with each symbol they count.
    controller.MinSize = 0.75f;
    controller.SizeLabels = {0.9f, 1.05f, 1.25f};

    // The lever stands out of the cabinet's side and swings down across its face, from 30 degrees above level to 30
    // below, so that its knob goes down with the finger that pulls it.
    const Vec3 pivot(7.4f, 0.5f, 0);
    Node& socket = cabinet.AddChild("HandleSocket").At(pivot).Turned({0, 0, -60});
    Node& handle = socket.AddChild("Handle").Turned({0, 90, 90});
    handle.Tag = "SlotHand";
    handle.Add<MeshRenderer>(models::SlotHandle()).CastsShadow = false;
    handle.Add<BoxCollider>(Vec3(7, 2.6f, 2.6f), Vec3(3.4f, 0, 0));
    controller.HandRoller = handle;
    // The rest and end poses are siblings of the handle, so they keep still while it turns. They
    // differ by 60 degrees about one axis, and the rest pose equals the one the handle is built
    // in.
    controller.BaseSocket = socket.AddChild("Rest").Turned({0, 90, 90});
    controller.EndSocket = socket.AddChild("End").Turned({60, 90, 90});
    // The knob's track behind it: steel where a pull is too short to spin, brass from where it spins.
    static const MeshPtr short_ = Shape::Box({0.34f, 0.62f, 0.2f}).Painted(Color::Hex(0x55626E)).Build();
    static const MeshPtr spins = Shape::Box({0.34f, 0.62f, 0.2f}).Painted(palette::Brass).Glowing().Build();
    // Taken from the controller's own limits, so the colours of the track stay true to where a
    // pull begins to count.
    const float minimum = controller.MaxAngle * controller.MinFillerToRoll;
    // A mark at every 5 degrees of the pull. The extra 0.1 makes sure that the last mark, at
    // MaxAngle itself, is not lost to rounding.
    for (float a = 0; a <= controller.MaxAngle + 0.1f; a += 5) {
        // The pull is counted from 30 degrees above level: at 0 the mark lies up there, at 30 it
        // is level with the pivot, 5.6 out, and at 60 it is 30 degrees below.
        const float toward = Radians(30 - a);
        const Vec3 at = pivot + Vec3(std::cos(toward), std::sin(toward), 0) * 5.6f + Vec3(0, 0, 1.1f);
        Node& mark = cabinet.AddChild("Track").At(at).Turned({0, 0, 30 - a});
        mark.Add<MeshRenderer>(a >= minimum ? spins : short_).CastsShadow = false;
        // The mark at the threshold is drawn larger. It shows only if the threshold falls on one
        // of the 5 degree steps.
        if (std::abs(a - minimum) < 0.1f)
            mark.SetLocalScale({2.6f, 1.3f, 1});
    }

    // Two pointers at the row that pays.
    static const MeshPtr pointer = Shape::Cone(0.55f, 0.0f, 1.1f, 3).Painted(palette::Brass).Glowing().Build();
    cabinet.AddChild("PointerLeft").At({-5.7f, 0, -2.5f}).Turned({0, 0, -90}).With<MeshRenderer>(pointer);
    cabinet.AddChild("PointerRight").At({5.7f, 0, -2.5f}).Turned({0, 0, 90}).With<MeshRenderer>(pointer);
    Node& face = cabinet.AddChild("Face");
    // The sign on top: a chest for each spin left.
    face.AddChild("Chest")
        .At({-1.9f, 5.85f, -1.6f})
        .Turned({10, 180, 0})
        .Scaled(0.62f)
        .With<MeshRenderer>(models::TreasureChest());
    controller.tMesh = AddText(face, "Spins", {0.9f, 6.4f, -1.5f}, "0", 1.5f, palette::Brass);
    AddText(face, "PullHint", {3.1f, -6.2f, -2.2f}, "Pull the handle down", 1.0f, palette::Paper);
    // Label points at the controller's own field, so the loop below can fill three different
    // fields with the same code.
    struct Counter {
        const char* Name;
        int Symbol;
        Color Tint;
        Ref<TextMesh>* Label;
    };
    const Counter counters[] = {{"Gold", 0, palette::Brass, &controller.GoldText},
                                {"Iron", 1, Color::Hex(0xC9D2DB), &controller.IronText},
                                {"Rebels", 2, Color::Hex(0xF08A7A), &controller.RebelsText}};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 4.1f;
        face.AddChild(std::string(counters[i].Name) + "Symbol")
            .At({x - 1.05f, -3.85f, -2.3f})
            .Turned({0, 180, 0})
            .Scaled(0.8f)
            .Add<MeshRenderer>(models::SlotSymbol(counters[i].Symbol))
            .CastsShadow = false;
        TextMesh& label = AddText(face, counters[i].Name, {x + 0.75f, -3.85f, -2.3f}, "0", 1.3f, counters[i].Tint);
        // Starts at the controller's smallest size, from which the counters are meant to grow.
        label.node.SetLocalScale(Vec3(controller.MinSize));
        *counters[i].Label = label;
    }
    return machine;
}

/// While the slot machine stands over the battle, the battle's HUD gives way to a board of the base's stocks, which
/// count up as each spin is paid into them, a gain beside each.
class SlotFront final : public Component {
public:
    Ref<Node> Machine;
    std::vector<Ref<Node>> BattleParts;
    Ref<Node> Board;
    std::array<Ref<Label>, 3> Stocks;
    std::array<Ref<Node>, 3> Gains;
    static constexpr float CountTime = 0.6f;
    static constexpr float GainTime = 1.8f;

private:
    void Update() override
    {
        const bool shown = Machine && Machine->IsActiveSelf();
        // Each part is switched to the opposite of the machine, and only when it differs, so the
        // loop costs little in the frames where nothing changes.
        for (const Ref<Node>& part : BattleParts)
            if (part && part->IsActiveSelf() == shown)
                part->SetActive(!shown);
        if (Board && Board->IsActiveSelf() != shown)
            Board->SetActive(shown);
        const ResourcesController* resources = FarmFacade::ResourcesController();
        if (!shown || !resources) {
            // Forgets the last figures, so the next showing begins from the stock as it is then.
            // Without this, what was earned or spent in between would be counted up as a gain.
            started_ = false;
            return;
        }
        const std::map<Resources, int> amounts = resources->GetAmount();
        const float dt = EngineTime::Delta();
        for (int i = 0; i < 3; ++i) {
            // The numbers 0 to 2 are taken as members of Resources and as places in the board's
            // lists, so both must keep the same order. A resource that the base does not list
            // counts as 0.
            const int now = amounts.contains(Resources(i)) ? amounts.at(Resources(i)) : 0;
            Kind& kind = kinds_[static_cast<size_t>(i)];
            // Begins at rest on the present stock. Written is -1, a figure that no stock shows, so
            // the label is written in the first frame.
            if (!started_)
                kind = {now, -1, static_cast<float>(now), static_cast<float>(now), 0};
            if (now != kind.Target) {
                // Only a rise gets the badge and the coin's sound; a fall just counts down. From
                // 100 to 140 the badge says +40, and a second payment while it is up replaces the
                // text with its own amount and starts the time again.
                if (now > kind.Target) {
                    kind.Gain = GainTime;
                    if (Gains[i])
                        if (const Ref<Label> text = Gains[i]->GetInChildren<Label>())
                            text->Text = "+" + std::to_string(now - kind.Target);
                    if (const Ref<SFXManager> sound = SFXManager::Instance())
                        sound->PlaySound(coin_, 1);
                }
                // Counting starts from the figure on show and not from the old target, so a
                // payment that arrives midway causes no jump.
                kind.From = kind.Shown;
                kind.Target = now;
            }
            // The step is scaled by the whole distance, so large and small payments both take 0.6
            // seconds: from 100 to 220 a frame of 0.1 s adds 20. The clamps below stop it exactly
            // on the target from either side.
            const float step = std::abs(static_cast<float>(kind.Target) - kind.From) * dt / CountTime;
            kind.Shown = kind.Shown < static_cast<float>(kind.Target)
                             ? std::min(kind.Shown + step, static_cast<float>(kind.Target))
                             : std::max(kind.Shown - step, static_cast<float>(kind.Target));
            const int figure = ToInt(kind.Shown);
            // The text is set only when the whole number changes, not in each frame of the count.
            if (Stocks[i] && figure != kind.Written) {
                Stocks[i]->Text = std::to_string(figure);
                kind.Written = figure;
            }
            kind.Gain = std::max(0.0f, kind.Gain - dt);
            if (Gains[i] && Gains[i]->IsActiveSelf() != (kind.Gain > 0))
                Gains[i]->SetActive(kind.Gain > 0);
        }
        started_ = true;
    }

    struct Kind {
        int Target = 0;
        int Written = -1;
        float From = 0;
        float Shown = 0;
        float Gain = 0;
    };
    std::array<Kind, 3> kinds_{};
    bool started_ = false;
    AudioClipPtr coin_ = AudioClip::Load("sounds/coin");
};

// Must follow AddHud, because the list of parts is copied from it. The component goes on the
// canvas, where it keeps running while its board is hidden.
void AddSlotFront(Hud& hud, Node& machine)
{
    Node& board =
        kit::AddPanel(*hud.Canvas, "PayoutBoard", Place::At(Anchor::Bottom, {0, kit::Margin + 16}, {736, 216}));
    kit::AddLabel(board, "Title", Place::At(Anchor::Top, {0, -16}, {672, 40}), "Paid into the base", kit::Heading(28),
                  palette::Faded);
    auto& front = hud.Canvas->Add<SlotFront>();
    front.Machine = machine;
    front.BattleParts = hud.Parts;
    front.Board = board;
    // Icons and names are in the order in which SlotFront walks through Resources; change them
    // together.
    static constexpr const char* Icons[3] = {"coin", "ingot", "pennant"};
    static constexpr const char* Names[3] = {"Gold", "Iron", "Rebels"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 232;
        Node& slot = kit::AddSlot(board, Names[i], Place::At(Anchor::Bottom, {x, 24}, {216, 104}));
        kit::AddPicture(slot, "icons/" + std::string(Icons[i]), Place::At(Anchor::Left, {12, 0}, {64, 64}));
        front.Stocks[static_cast<size_t>(i)] =
            kit::AddLabel(slot, "Stock", Place::Inset(84, 8, 12, 8), "0", kit::Figures(48, Align::Start));
        // Placed on the board and not in the slot: the slot ends 128 above the board's foot and
        // the badge starts at 120, so it overlaps the slot's upper edge by 8.
        Node& gain = kit::AddBadge(board, std::string(Names[i]) + "Gain",
                                   Place::At(Anchor::Bottom, {x + 64, 120}, {96, 40}), "+0", palette::Brass);
        gain.SetActive(false);
        front.Gains[static_cast<size_t>(i)] = gain;
    }
    // It only shows; the machine above takes the presses.
    for (const Ref<Image>& image : board.GetAllInChildren<Image>(Inactive::Include))
        image->RaycastTarget = false;
    board.SetActive(false);
}

// Groups

EnemyStruct MakeGroup(const Group& group, const BattleDesign& design, MapController& map, Node& anchors, int n)
{
    // Turns a row of a battle's table into what the map works with, and makes the nodes it refers
    // to under the anchors. The number n names the group and, for circles, chooses the length of
    // the path.
    EnemyStruct es;
    es.TrajectoryName = "Group" + std::to_string(n);
    es.EnemyTypeID = Catalogue()[static_cast<size_t>(group.Kind)].Index;
    es.MoveTyper = group.Move;
    es.AttackTyper = group.Attack;
    es.EnemiesCount = group.Count;
    es.FlySpeed = group.Speed;
    es.FireSpeed = 70;
    es.FireDamage = design.FireDamage;
    // Kinds from 3 up are the gun post and the gunboat. This has to match the order of
    // Catalogue().
    const bool ground = group.Kind >= 3;
    const float y = ground ? GroundY : FlightY;
    // Turned by half a circle, so that the enemies look down the field at the plane that comes
    // towards them.
    Node& base = anchors.AddChild(es.TrajectoryName).At({group.X, y, group.Z}).Turned({0, 180, 0});
    es.BaseSocket = base;
    // The same place once more as plain numbers, measured from the map's node.
    es.BaseSocketPosition = Vec3(group.X, y, group.Z) - map.node.Position();
    if (group.Move == MoveType::Line) {
        Node& aim = base.AddChild("Aim").At({-group.X * 0.8f, 0, 40});
        es.Sockets.emplace_back(aim);
        es.SocketsPositions.push_back(Vec3(-group.X * 0.6f, y, group.Z - 40));
    }
    if (group.Move == MoveType::Circle) {
        const float r = 14;
        // Five points at steps of 90 degrees, the last on top of the first so that the ring
        // closes. Around a middle 20 nearer the plane they begin 6 before the group's own z, go to
        // 14 on the right and on to 34 before it.
        for (int i = 0; i < 5; ++i) {
            const float a = Radians(static_cast<float>(i) * 90.0f);
            es.CircleSockets.emplace_back(anchors.AddChild(es.TrajectoryName + "Way" + std::to_string(i))
                                              .At({group.X + r * std::sin(a), y, group.Z - 20 + r * std::cos(a)}));
        }
        // Groups at even places in the table fly the full circle, those at odd places half of it.
        // Inserting a group therefore changes the circles of the ones after it.
        es.CirclePath = n % 2 == 0 ? 360 : 180;
    }
    return es;
}

void AddBattle(Node& scene, const BattleDesign& design)
{
    // The core goes in first, as the steps below ask for managers through their Instance() calls.
    Core().Instantiate(scene);
    LoadCampaignAssets();
    scene.AddChild("Farm").Add<larkwing::Farm::FarmModule>().Facade = FarmFacade::Instance();
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.3f, -0.78f, 0.5f},
        .Sun{0.78f, 0.68f, 0.52f},
        .HazeStart = 200,
        .HazeEnd = 640,
    });
    models::AddSea(scene);
    Node& land = scene.AddChild("Islands");
    // Islands on alternate sides, 80 apart, at 46, 54 or 62 from the middle: the fifth, i = 4,
    // stands at x -54 and z 320. The first number given to each is fixed by its place, so a battle
    // has the same coast each time.
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        models::AddIsland(land, models::MakeIsland(static_cast<uint32_t>(300 + i * 13), 18, 3, models::Shallows::None))
            .SetLocalPosition({side * (46 + 8 * static_cast<float>(i % 3)), -1.5f, 80.0f * static_cast<float>(i)});
    }

    auto& pool = scene.AddChild("Pool").Add<PoolManager>();
    // Without this manager the weapons are not registered with it, but the pool's rows are still
    // added.
    if (const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance())
        weapons::RegisterAll(*registry);
    weapons::AddPoolRows(pool);
    // After the weapons' rows, since it adds only those shared effects that are not listed yet.
    AddPoolRows(pool);

    Node& battle = scene.AddChild("Battle");
    auto& stuff = battle.Add<RaidStuffManager>();
    stuff.TreasureTemplate = Treasure();
    auto& progress = battle.Add<MissionProgress>();

    Room room = AddRoom(scene);
    auto& manager = battle.Add<SwipeGameManager>();
    manager.PlayerRoom = room.Cage;
    manager.TerrainMoverSpeed = RoomSpeed;

    // Made before the player, which is given the HUD's controller, and after the manager, which
    // the exit button calls.
    Hud hud = AddHud(scene, manager, design.Input);
    auto& bank = room.Plane->Add<StrafeBank>();
    bank.Model = room.Model;
    bank.Clips = AudioClip::LoadVariants("sounds/evade");
    auto& player = room.Plane->Add<SwipePlayerController>();
    player.UiController = hud.Ui;
    player.HitSocket = room.Plane;
    player.DeathFx = Blast(true);
    player.ShieldRegen = design.ShieldRegen;
    if (Ref<WeaponModule> gun =
            weapons::LightGun().Instantiate(room.Plane->AddChild("Gun").At({0, 0, 3})).GetInChildren<WeaponModule>()) {
        gun->FireRate = 420;
        gun->RecalculateParams();
        gun->TriggerMode = true;
        gun->MaxCapacity = 0;
        gun->OverheatTime = 0;
        player.Weapon = gun;
    }
    // The other half of the link set above: the player knows its HUD, and the HUD its player.
    hud.Ui->Swc = player;

    // The finish line, and a row of buoys that marks it.
    Node& finish = scene.AddChild("Finish").At({0, FlightY, design.FieldLength});
    // Watches the plane itself and not the room, and reports to the MissionProgress made with the
    // battle's managers.
    auto& trigger = finish.Add<FinishTrigger>();
    trigger.PlayerTransform = room.Plane;
    trigger.Progress = progress;
    static const MeshPtr buoy = Shape::Cone(1.6f, 0.4f, 4, 10).Painted(palette::Brass).Build();
    // The finish node is at the flight level, so the buoys are lowered by the difference to stand
    // on the sea: nine of them, from -40 to 40.
    for (float x = -40; x <= 40; x += 10)
        finish.AddChild("Buoy").At({x, GroundY - FlightY, 0}).With<MeshRenderer>(buoy);

    // Enemies
    Node& enemies = scene.AddChild("EnemyMap");
    auto& catalogue = enemies.Add<EnemyMapGenerator>();
    // Gives the generator the same templates and numbers that MakeGroup writes into EnemyTypeID.
    for (const EnemyKind& kind : Catalogue())
        catalogue.Structs.push_back({*kind.Source, kind.Index});
    auto& map = enemies.Add<MapController>();
    map.Player = room.Plane;
    map.YPositionToGenerateLand = GroundY;
    map.ZPositionDifferenceToGenerate = 120;
    Node& anchors = enemies.AddChild("Anchors");
    // Counts the groups in table order; MakeGroup uses the number for the name, which keeps the
    // anchors' names distinct.
    int n = 0;
    for (const Group& group : design.Groups)
        map.Enemies.push_back(MakeGroup(group, design, map, anchors, n++));
    if (design.Stragglers > 0) {
        // Ahead of the plane, travelling with it, headed back at it.
        auto& spawner = enemies.Add<SwipeEnemiesGenerator>();
        // Three things must go together for a straggler: this template, its row in the pool and
        // the sockets in the cage, which are turned to face the plane.
        spawner.Templates = {StragglerEnemy()};
        spawner.Sockets =
            Sockets(*room.Cage, "StragglerSocket",
                    {{-20, FlightY, 150}, {-7, FlightY, 160}, {7, FlightY, 160}, {20, FlightY, 150}}, {0, 180, 0});
        spawner.TimeTick = 9;
        spawner.MaxCount = design.Stragglers;
    }

    const HelpSockets sockets = AddHelpSockets(*room.Cage);
    // The pads carry the component that suits the control scheme, so this flag must agree with the
    // branch taken further down.
    const ChoiceButtons choices = AddChoiceButtons(*room.Cage, design.Input == Controls::SingleComponent);
    AddChoiceFaces(*hud.Canvas, choices);
    Node& dotted = room.Cage->AddChild("AimMarker").Hidden();
    static const MeshPtr ring = Shape::Cylinder(2.2f, 0.2f, 16).Build();
    dotted.Add<MeshRenderer>(ring, GlowMaterial(Color(1, 1, 1, 0.7f)));
    AddSound(dotted, "sounds/evade", 1, 0.5f);
    Node& emp = scene.AddChild("EmpBurst").Hidden();
    static const MeshPtr burst = Shape::Sphere(1, 28).Build();
    emp.Add<MeshRenderer>(burst, GlowMaterial(Color(0.4f, 0.7f, 1, 0.35f))).CastsShadow = false;
    emp.SetLocalScale(Vec3(30));
    // Kept equal to the radius that the EMP controller gets below, so that the sphere ends where
    // the effect does.
    emp.Add<BurstSwell>().Reach = 30;
    AddSound(emp, "sounds/emp", 1, 0.5f);
    Node& beams = scene.AddChild("Laser");
    LineRenderer& aimLine = AddLine(beams, "Aim", Color(1, 0.3f, 0.3f, 0.5f), 0.4f);
    // A wide beam and a thin, paler core along it. Both start with an alpha of 0, so they are in
    // the scene but not seen until the laser changes their colour.
    std::vector<Ref<LineRenderer>> laserBeams = {AddLine(beams, "Beam", Color(1, 0.25f, 0.2f, 0), 1.6f),
                                                 AddLine(beams, "Core", Color(1, 0.9f, 0.8f, 0), 0.6f)};
    Node& aimEnd = beams.AddChild("AimEnd");
    Node& hitter = beams.AddChild("Hitter").Hidden();
    hitter.Add<MeshRenderer>(burst, GlowMaterial(Color(1, 0.6f, 0.3f, 0.8f)));
    hitter.SetLocalScale(Vec3(2.5f));
    AddSound(hitter, "sounds/laser", 1, 1.6f);
    Node& rays = room.Plane->AddChild("LaserRays");
    // Two rays side by side, 2.4 apart, which turn with their common parent.
    std::vector<Ref<Node>> casters = {rays.AddChild("Ray1").At({-1.2f, 0, 0}), rays.AddChild("Ray2").At({1.2f, 0, 0})};
    LineRenderer& evadeLine = AddLine(*room.Cage, "EvadeLine", Color(1, 1, 1, 0.8f), 0.35f);
    // The layers of the flying and of the ground enemies; the player's own layer is left out, so
    // the laser passes the help planes.
    const LayerMask shot = LayerMask::Of({layer::Aircraft, layer::Target});

    // The two branches use the same sockets, lines, markers and pads and differ in who drives
    // them. A new shared part has to be wired in both.
    if (design.Input == Controls::Skills) {
        Node& skills = battle.AddChild("Skills");
        // Added first, because the controllers below are given it as their source of gestures.
        auto& input = skills.Add<ControlInterpreter>();
        input.raycastMaskPlayerPlane = LayerMask::Of({layer::Steering});
        auto& products = skills.Add<RaidProductManager>();
        products.raidProducts = {{RaidProductType::AirSupport},
                                 {RaidProductType::ArtillerySupport},
                                 {RaidProductType::Laser},
                                 {RaidProductType::EMP}};
        products.uiController = hud.Ui;
        auto& air = skills.Add<AirSupportController>();
        air.control = input;
        air.HelpTemplate = HelpPlane();
        air.TopSockets = sockets.Top;
        air.BotSockets = sockets.Bot;
        air.LeftSockets = sockets.Left;
        air.RightSockets = sockets.Right;
        auto& artillery = skills.Add<ArtillerySupportController>();
        artillery.control = input;
        artillery.AirAttackShadow = BomberShadow();
        artillery.airAttackObject = AirBomb();
        artillery.playerCage = room.Cage;
        artillery.centerSocket = room.Plane;
        artillery.model.YPositionExplosion = FlightY;
        artillery.model.AirAttackRadiusMultiple = {5, 9};
        artillery.model.FlightSpeed = 60;
        artillery.singleMode = false;
        auto& evade = skills.Add<EvadeController>();
        evade.playerCage = room.Cage;
        evade.playerTransform = room.Plane;
        evade.control = input;
        evade.lRend = evadeLine;
        evade.planeModel = room.Model;
        evade.dottedLine = dotted;
        // Empty nodes that serve as poses: the plane rolled by 35 degrees to either side. They are
        // in the cage, so they keep their bearing to it as it moves.
        evade.leftPlaneSocket = room.Cage->AddChild("LeftAttitude").Turned({0, 0, 35});
        evade.rightPlaneSocket = room.Cage->AddChild("RightAttitude").Turned({0, 0, -35});
        auto& pulse = skills.Add<EMPController>();
        pulse.EmpObject = emp;
        pulse.planeTransf = room.Plane;
        pulse.empRadius = 30;
        auto& laser = skills.Add<LaserController>();
        laser.control = input;
        laser.planeTransf = room.Plane;
        laser.LaserLRendEnd = aimEnd;
        laser.LaserLRendTemp = aimLine;
        laser.LaserLRends = laserBeams;
        laser.LaserLineMat = laserBeams.front()->SharedMaterial();
        laser.LaserDotMat = aimLine.SharedMaterial();
        laser.LaserRaycastParent = rays;
        laser.LaserRaycasters = casters;
        laser.LaserMask = shot;
        laser.LaserHitter = hitter;
        auto& move = skills.Add<MoveController>();
        move.control = input;
        move.moveModel.Player = room.Plane;
        auto& skillManager = skills.Add<SkillManager>();
        skillManager.controller = input;
        skillManager.raycastMaskPlayer = LayerMask::Of({layer::Player});
        skillManager.raycastMaskEvadeButtons = ChoiceMask;
        skillManager.SkillButtons = choices.Group;
        skillManager.CancelButton = choices.Cancel;
        // Set here and not with the other fields of the evade, because the skill manager is made
        // after it.
        evade.sManager = skillManager;
    } else {
        Node& skills = battle.AddChild("SwipeControls");
        auto& weapons = skills.Add<SwipeWeaponSystem>();
        weapons.HelpTemplate = HelpPlane();
        weapons.TopSockets = sockets.Top;
        weapons.BotSockets = sockets.Bot;
        weapons.LeftSockets = sockets.Left;
        weapons.RightSockets = sockets.Right;
        weapons.AirAttackShadow = BomberShadow();
        weapons.AirAttackObject = AirBomb();
        // At the left of the room, turned to face across it, and inside the left border's inner
        // face at -76.
        weapons.AirAttackSocket = room.Cage->AddChild("AirAttackSocket").At({-70, FlightY, 20}).Turned({0, 90, 0});
        // Its bombers set out from near the field's start however far the room has come, so they fly fast enough
        // to reach the far end of the field in a few seconds.
        weapons.FlightSpeed = 160;
        weapons.Mask = LayerMask::Of({layer::Steering});
        weapons.AirAttackRadiusMultiple = {5, 9};
        weapons.YPositionExplosion = FlightY;
        weapons.LRend = evadeLine;
        weapons.Plane = room.Plane;
        weapons.PlaneModel = room.Model;
        weapons.DottedLine = dotted;
        weapons.LaserLRendEnd = aimEnd;
        weapons.LaserLRendTemp = aimLine;
        weapons.LaserLRends = laserBeams;
        weapons.LaserLineMat = laserBeams.front()->SharedMaterial();
        weapons.LaserDotMat = aimLine.SharedMaterial();
        weapons.LaserRaycastParent = rays;
        weapons.LaserRaycasters = casters;
        weapons.LaserMask = shot;
        weapons.LeftPlaneSocket = room.Cage->AddChild("LeftAttitude").Turned({0, 0, 35});
        weapons.RightPlaneSocket = room.Cage->AddChild("RightAttitude").Turned({0, 0, -35});
        weapons.EvadeButtons = choices.Group;
        weapons.EmpObject = emp;
        weapons.PlaneCage = room.Cage;
        auto& input = skills.Add<SwipeController>();
        // The controller reads the finger and passes what it means to the weapon system, which
        // holds everything that acts.
        input.Sws = weapons;
        input.RaycastMaskPlayer = LayerMask::Of({layer::Player});
        input.RaycastMaskPlayerPlane = LayerMask::Of({layer::Steering});
        input.RaycastMastSkills = ChoiceMask;
    }
    // Comes last, since it needs the raid's manager and the finished list of the HUD's parts.
    AddSlotFront(hud, AddSlotMachine(scene, stuff));
    // The name must be the one that AddMissionBattlePage registers.
    scene.AddChild("Opening").Add<OpeningPage>("MissionBattleUI");
}

// The shipped battles, group by group. Every move and attack behaviour appears, with ground enemies and both shields.
// Kinds: 0 fighter, 1 bomber, 2 armoured bomber, 3 gun post, 4 shielded gunboat.

using M = MoveType;
using A = AttackType;

// Seventeen groups in order of their distance, the last at 820, so 80 units are left before the
// finish at 900. At the room's speed of 12 the field takes 75 seconds. The two numbers at the end
// are the shield's regain and the damage of a round.
const BattleDesign& Shoals()
{
    static const BattleDesign design{"BattleShoals",
                                     Controls::Skills,
                                     900,
                                     {{0, 130, -12, M::Line, A::Forward, 3},
                                      {3, 180, 16, M::None, A::Forward},
                                      {0, 220, 10, M::Line, A::None, 2},
                                      {1, 270, -6, M::Line, A::Wave},
                                      {0, 310, 14, M::Circle, A::Forward, 2},
                                      {3, 350, -18, M::None, A::Wave},
                                      {0, 390, -10, M::Line, A::Forward, 3},
                                      {4, 440, 6, M::None, A::Forward},
                                      {1, 490, 12, M::Line, A::Forward},
                                      {0, 530, -4, M::Circle, A::Wave, 2},
                                      {3, 570, 18, M::None, A::Forward},
                                      {0, 610, 8, M::Line, A::Forward, 3},
                                      {2, 660, -8, M::Line, A::Forward},
                                      {0, 700, 12, M::Line, A::None, 3},
                                      {3, 740, -14, M::None, A::Forward},
                                      {1, 780, 0, M::Circle, A::Wave},
                                      {0, 820, -12, M::Line, A::Forward, 2}},
                                     5,
                                     5};
    return design;
}

// Twenty groups in about 88 seconds. The rows at 600 and 605 put gun posts on both sides at nearly
// the same moment, which one row cannot do, as a group has a single place.
const BattleDesign& Narrows()
{
    static const BattleDesign design{"BattleNarrows",
                                     Controls::Skills,
                                     1050,
                                     {{0, 120, 12, M::Line, A::Forward, 3},   {4, 170, -10, M::None, A::Wave},
                                      {1, 220, 0, M::Line, A::Wave},          {3, 260, 18, M::None, A::Forward},
                                      {0, 300, -6, M::Circle, A::Forward, 3}, {2, 350, 10, M::Line, A::Wave},
                                      {3, 390, -18, M::None, A::Wave},        {0, 430, 4, M::Line, A::Forward, 4},
                                      {4, 480, 0, M::None, A::Forward},       {0, 520, 14, M::Line, A::None, 3},
                                      {1, 560, -12, M::Circle, A::Wave},      {3, 600, -14, M::None, A::Forward},
                                      {3, 605, 14, M::None, A::Forward},      {0, 650, -8, M::Line, A::Forward, 3},
                                      {2, 700, 6, M::Line, A::Forward},       {4, 750, -6, M::None, A::Wave},
                                      {0, 800, 10, M::Circle, A::Forward, 3}, {1, 850, -4, M::Line, A::Forward, 2},
                                      {3, 890, 16, M::None, A::Wave},         {2, 940, 0, M::Line, A::Forward}},
                                     8,
                                     4};
    return design;
}

// The longest field, about 104 seconds, with 24 groups and up to four fighters in one. Gun posts
// flank the way at 250 and 255.
const BattleDesign& Citadel()
{
    static const BattleDesign design{"BattleCitadel",
                                     Controls::Skills,
                                     1250,
                                     {{0, 110, -14, M::Line, A::Forward, 4}, {4, 160, 12, M::None, A::Wave},
                                      {2, 210, -6, M::Line, A::Wave},        {3, 250, -18, M::None, A::Forward},
                                      {3, 255, 18, M::None, A::Forward},     {0, 300, 8, M::Circle, A::Forward, 3},
                                      {1, 350, -10, M::Line, A::Wave, 2},    {4, 400, -4, M::None, A::Forward},
                                      {0, 440, 0, M::Line, A::None, 4},      {2, 490, 12, M::Circle, A::Wave},
                                      {3, 530, -16, M::None, A::Wave},       {0, 570, -10, M::Line, A::Forward, 4},
                                      {4, 620, 10, M::None, A::Wave},        {1, 670, -8, M::Line, A::Forward, 2},
                                      {0, 710, 12, M::Circle, A::Wave, 3},   {3, 750, 0, M::None, A::Wave},
                                      {2, 800, -12, M::Line, A::Forward},    {0, 840, 6, M::Line, A::Forward, 4},
                                      {4, 890, -10, M::None, A::Forward},    {3, 930, 16, M::None, A::Forward},
                                      {1, 970, 4, M::Circle, A::Wave, 2},    {0, 1010, -6, M::Line, A::None, 4},
                                      {2, 1060, 0, M::Line, A::Forward, 2},  {4, 1110, 8, M::None, A::Wave}},
                                     7,
                                     5};
    return design;
}

// The one battle with the single component controls, and the one that sets the last field: up to
// two stragglers at a time come in besides the 17 groups.
const BattleDesign& Lighthouse()
{
    static const BattleDesign design{"BattleLighthouse",
                                     Controls::SingleComponent,
                                     950,
                                     {{0, 130, 10, M::Line, A::Forward, 3},
                                      {3, 180, -14, M::None, A::Wave},
                                      {1, 230, 0, M::Circle, A::Forward},
                                      {0, 270, -10, M::Line, A::None, 3},
                                      {4, 320, 12, M::None, A::Forward},
                                      {0, 360, 6, M::Circle, A::Wave, 2},
                                      {2, 410, -6, M::Line, A::Wave},
                                      {3, 450, 16, M::None, A::Forward},
                                      {0, 490, -12, M::Line, A::Forward, 3},
                                      {1, 540, 8, M::Line, A::Forward},
                                      {3, 580, -16, M::None, A::Wave},
                                      {0, 620, 0, M::Circle, A::Wave, 2},
                                      {4, 670, -8, M::None, A::Wave},
                                      {0, 710, 12, M::Line, A::Forward, 3},
                                      {2, 760, 0, M::Line, A::Forward},
                                      {0, 810, -10, M::Line, A::None, 3},
                                      {1, 850, 10, M::Circle, A::Wave}},
                                     5,
                                     5,
                                     2};
    return design;
}

} // namespace

void AddMissionBattlePage(UIManager& pages)
{
    // The battle draws its own HUD; the page brings its music and clears the menus away.
    kit::AddPage(pages, "MissionBattleUI", {.Music = "Battle"});
}

// The span looks into a static array, so it stays good after the call. A battle's table is built
// when its scene is first made, not when the list is asked for. A new battle needs an entry here
// and a larger array size.
std::span<const BattleScene> BattleScenes()
{
    static const std::array<BattleScene, 4> scenes = {{
        {"BattleShoals", [](Node& scene) { AddBattle(scene, Shoals()); }},
        {"BattleNarrows", [](Node& scene) { AddBattle(scene, Narrows()); }},
        {"BattleCitadel", [](Node& scene) { AddBattle(scene, Citadel()); }},
        {"BattleLighthouse", [](Node& scene) { AddBattle(scene, Lighthouse()); }},
    }};
    return scenes;
}

} // namespace larkwing::content
