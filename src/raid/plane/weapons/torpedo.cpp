/*
 * Runs a torpedo through two phases, told apart by missileLogic: a fall through the air, then a
 * powered run on the water. Launch resets the flight and starts the fall; OnContactEnter either
 * turns it into a run through ProcessWaterHit or sets off the explosion. Update moves it by the
 * rule of the current phase and ends it when its life runs out. Destroy deals the damage, shows
 * the effects and despawns, and OnDisable clears the flight's state.
 */
#include "raid/plane/weapons/torpedo.h"

#include "engine/graphics/water.h"
#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"

namespace larkwing::inline WeaponSystem {

namespace {

// A WaterSurface on or above the node is enough, and so is a name containing Water. The name test
// is case-sensitive.
bool IsWater(const Node& node)
{
    return node.GetInParent<WaterSurface>() || node.Name.find("Water") != std::string::npos;
}

// Keeps the heading and drops pitch and roll: local angles of (15, 90, 5) become (0, 90, 0).
void Level(Node& node)
{
    node.SetLocalEulerAngles({0, node.LocalEulerAngles().y, 0});
}

} // namespace

void Torpedo::Awake()
{
    baseDamage = ToInt(data.BulletDamage);
}

void Torpedo::OnEnable()
{
    StartRoutine(CheckForPlaybackSpeed());
}

void Torpedo::SetData(const BulletData& record)
{
    TakeRecord(*this, record);
}

void Torpedo::Launch()
{
    // Every flight starts in the air, whatever the last one ended as.
    missileLogic = false;
    speed = 0;
    if (ps)
        ps->SetEnabled(false);

    curState = State::Flying;
    // At world speed 30 and a multiplier of 0.3 it drifts back at 21 while the ground scrolls back
    // at 30, so it still gains 9 units a second over the ground.
    moveDirection = -Axis::Forward * raid::WorldSpeed() * (1 - forwardSpeedMultiplier);
    data.BulletTransform = node;
    // Without this reset a reused torpedo would skip its damage, because MakeExplosion returns at
    // once when the flag is set.
    alreadyHited = false;
    raid::LaunchedTorpedo(node, CameraSocket);
    Level(node);
}

void Torpedo::Update()
{
    if (curState != State::Flying)
        return;
    const float delta = GameDelta();
    if (!missileLogic) {
        // Gravity builds up in the stored velocity: with GiConst at 20, half a second of fall
        // gives 10 units a second downward.
        moveDirection += -Axis::Up * GiConst * delta;
        node.Translate(moveDirection * delta);
    } else {
        UpdateParticlesPosition();
        node.Translate(node.Forward() * delta * speed - Axis::Forward * delta * raid::WorldSpeed());
    }

    // One life covers both phases, so a long fall leaves less time for the run. The phase at its
    // end also picks the water's or the ground's effects.
    lifeTime -= delta;
    if (lifeTime > 0)
        return;
    if (data.EndDestroy)
        Destroy(missileLogic);
    else
        Despawn();
}

void Torpedo::UpdateParticlesPosition()
{
    for (const Ref<ParticleSystem>& system : Pss)
        if (IsShown(system))
            DriftParticles(*system, raid::WorldSpeed(), GameDelta());
}

void Torpedo::OnContactEnter(Collider& other)
{
    if (curState != State::Flying)
        return;
    Node& struck = other.node;
    const Ref<ActiveObject> object = struck.GetInParent<ActiveObject>();

    if (missileLogic) {
        // It runs just over the surface: touching the sea again is no reason to go off.
        if (!object && IsWater(struck))
            return;
        // While running it passes its own side and anything not grounded, such as a target in the
        // air. A solid without an ActiveObject that is not water still sets it off.
        if (object && (object->node.Tag == creatorTag || !object->Grounded))
            return;
        if (object)
            Log::Write("Hited to:" + object->node.Name, LogColors::Green, 20);
        // Leaving Flying before the explosion makes further contacts of this flight return at the
        // top.
        curState = State::Hited;
        Destroy(true);
        return;
    }

    // Water is tested first in the air, since touching it starts the run instead of an explosion.
    if (IsWater(struck)) {
        ProcessWaterHit();
        return;
    }
    Log::Write("Hit to:" + struck.Name, LogColors::Red);
    if (object && object->node.Tag == creatorTag)
        return;
    curState = State::Hited;
    if (struck.Tag == "Terrain") {
        Log::Write("PROCCESSING GROUND EXPLOSION! WOAW!", LogColors::White, 18);
        Destroy(false);
    } else {
        Log::Write("PROCCESSING water EXPLOSION! WOAW!" + struck.Name, LogColors::White, 18);
        Destroy(true);
    }
}

void Torpedo::ProcessWaterHit()
{
    const Vec3 at = node.Position();
    // Only the height changes; the torpedo goes on from where it entered the water.
    node.SetPosition({at.x, positionAfterHit, at.z});
    missileLogic = true;
    if (ps) {
        ps->SetEnabled(true);
        ps->Restart();
    }
    // Launch left speed at 0, so the run starts from a standstill and only drifts with the world
    // until this routine raises it.
    StartRoutine(IncreaseSpeed());
    Level(node);
}

Routine Torpedo::IncreaseSpeed()
{
    float coefficient = 0;
    while (coefficient < 1) {
        co_await EndOfFrame();
        coefficient += GameDelta() / SpeedUpTime;
        // With a data.Speed of 50, 0.3 game seconds give a coefficient of 0.5 and a speed of 25.
        // The cap keeps a last step to 1.05 from overshooting full speed.
        speed = Lerp(0.0f, data.Speed, std::min(coefficient, 1.0f));
    }
}

// Damage and effects both read the node's position, so the despawn has to come last.
void Torpedo::Destroy(bool water)
{
    MakeExplosion();
    if (CosmeticRandom().Pick(hitSound) && SFXManager::Instance())
        SFXManager::Instance()->PlaySound(hitSound);
    const TemplateRef effect = CosmeticRandom().Pick(water ? hitFxWater : hitFx);
    if (effect && PoolManager::Instance())
        PoolManager::Instance()->Spawn(effect, node.Position(), node.Rotation());
    Despawn();
}

void Torpedo::MakeExplosion()
{
    // One flight deals its damage once, however often Destroy is called.
    if (alreadyHited)
        return;
    alreadyHited = true;
    bool naval = false;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(node.Position(), data.ExplosionRadius, explosionMask)) {
        const Ref<ActiveObject> object = collider ? collider->node.GetInParent<ActiveObject>() : nullptr;
        if (!object || object->node.Tag == creatorTag || !object->node.IsActive())
            continue;
        Log::Write(Concat("Hitting :", object->node.Name, " by :", data.BulletDamage), LogColors::Green);
        // Only the gunboat test needs the enemy as it was; the hit may send it back to the pool.
        const bool gunboat = raid::IsGunboat(*object);
        object->OnHit(Ref<IBullet>(this), true);
        BookHit(creatorTag, BulletType::Torpedo);
        if (gunboat) {
            Log::Write("Kileld enemy is of type: GunBoat! Calling needable method in GameManager!", LogColors::Blue,
                       18);
            raid::HitedNavalAction(inAction);
            naval = true;
        }
    }
    // Only gunboats count here: a blast that hits other targets alone is still reported as a miss.
    if (!naval) {
        Log::Write("We missed by torpedo!", LogColors::Grey, 18);
        raid::MissedNaval();
    }
}

void Torpedo::Despawn()
{
    ReturnToPool(node, Template);
}

Routine Torpedo::CheckForPlaybackSpeed()
{
    while (node.IsActive() && InstalledInPool) {
        FollowGameClock(currentPlaybackSpeed, PssSpeed);
        co_await Seconds(0.1f);
    }
}

// Puts the template's damage back after a weapon's override and returns to the air phase at rest.
void Torpedo::OnDisable()
{
    data.BulletDamage = static_cast<float>(baseDamage);
    curState = State::Idle;
    missileLogic = false;
    speed = 0;
}

} // namespace larkwing::inline WeaponSystem
