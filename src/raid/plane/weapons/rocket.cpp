/*
 * Carries a pooled rocket from launch to explosion. SetData supplies the record, Launch sets the
 * state to Flying, and Update then moves the rocket, probes ahead and runs down its life. A hit
 * leads through GoClosestPoint to Destroy, which deals the area damage, plays the effects and
 * despawns it. OnDisable returns it to Idle with its template damage, ready for the next flight.
 */
#include "raid/plane/weapons/rocket.h"

#include "foundations/log.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"

namespace larkwing::inline WeaponSystem {

void Rocket::Awake()
{
    // Has to be read before SetData replaces the whole record, since OnDisable restores the damage
    // from here.
    baseDamage = data.BulletDamage;
}

void Rocket::SetData(const BulletData& record)
{
    TakeRecord(*this, record);
}

void Rocket::Launch()
{
    curState = State::Flying;
    StartRoutine(CheckForPlaybackSpeed());
}

void Rocket::Update()
{
    if (curState != State::Flying)
        return;
    const float delta = GameDelta();
    // Its own flight less the scroll of the world: at Speed 100, world speed 30 and a delta of
    // 0.02, a rocket facing forward moves 2 - 0.6 = 1.4 units.
    node.Translate(node.Forward() * delta * data.Speed - Axis::Forward * delta * raid::WorldSpeed());

    const Node& origin = raycastSocket ? *raycastSocket : node;
    // The ray is twice as long as one frame's flight, 4 units in that example, so a thin collider
    // between two frames' positions is not skipped.
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll({origin.Position(), node.Forward()}, delta * data.Speed * 2, raycastMask);
    // The return after a hit matters: going on to the lifetime check could end the same flight a
    // second time.
    if (GoClosestPoint(hits)) {
        curState = State::Hited;
        Destroy();
        return;
    }

    lifeTime -= delta;
    if (lifeTime <= 0) {
        if (data.EndDestroy)
            Destroy();
        else
            Despawn();
    }
}

bool Rocket::GoClosestPoint(const std::vector<RaycastHit>& hits)
{
    const RaycastHit* nearest = nullptr;
    Ref<ActiveObject> target;
    float nearestDistance = Infinity;
    for (const RaycastHit& hit : hits) {
        if (!hit.Target)
            continue;
        const Ref<ActiveObject> object = hit.Target->node.GetInParent<ActiveObject>();
        // Its own side is flown through. A collider with no ActiveObject still stops the rocket,
        // but offers no socket to snap to.
        if (object && object->node.Tag == creatorTag)
            continue;
        // Squared distances order the hits just as well and save the root.
        const float distance = SqrLength(hit.Point - node.Position());
        if (distance < nearestDistance) {
            nearest = &hit;
            nearestDistance = distance;
            target = object;
        }
    }
    if (!nearest)
        return false;
    // The snap also moves the centre of the blast, as Destroy measures its sphere from the node's
    // position.
    if (target && target->GetHitSocket())
        node.SetPosition(target->GetHitSocket()->Position());
    return true;
}

void Rocket::Destroy()
{
    int hits = 0;
    int kills = 0;
    // A gun's round is a rocket too, and its hits count as the gun's.
    const BulletType kind =
        data.Type == BulletType::Bullet || data.Type == BulletType::Laser ? data.Type : BulletType::Rocket;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(node.Position(), data.ExplosionRadius, raycastMask)) {
        const Ref<ActiveObject> object = collider ? collider->node.GetInParent<ActiveObject>() : nullptr;
        // One that an earlier collider's hit has already sent back to the pool is spared.
        if (!object || object->node.Tag == creatorTag || !object->node.IsActive())
            continue;
        ++hits;
        if (object->OnHit(Ref<IBullet>(this), false))
            ++kills;
        BookHit(creatorTag, kind);
    }
    if (kills >= 2) {
        Log::Write(Concat("Killed by rocket:", kills, " hited :", hits), LogColors::Blue, 18);
        raid::MultiKill(kills);
    }
    // The effects take their place and rotation from the node, so they come before it goes back to
    // the pool.
    MakeExplosion();
    Despawn();
}

void Rocket::MakeExplosion()
{
    if (const AudioClipPtr clip = CosmeticRandom().Pick(hitSound); clip && SFXManager::Instance())
        SFXManager::Instance()->PlaySoundInSpace(clip, node.Position());
    if (const TemplateRef effect = CosmeticRandom().Pick(hitFx); effect && PoolManager::Instance())
        PoolManager::Instance()->Spawn(effect, node.Position(), node.Rotation());
}

void Rocket::Despawn()
{
    ReturnToPool(node, Template);
}

void Rocket::LateUpdate()
{
    if (curState != State::Flying || !ps)
        return;
    const float speed = raid::WorldSpeed();
    // Overwriting the velocity each frame makes smoke already in the air follow a change of the
    // world's speed.
    for (Particle& particle : ps->Particles())
        particle.Velocity = -Axis::Forward * speed;
    lastSpeed = speed;
}

Routine Rocket::CheckForPlaybackSpeed()
{
    // Ends by itself once the node is inactive, and never starts its work for a rocket that no
    // pool has installed.
    while (node.IsActive() && InstalledInPool) {
        FollowGameClock(currentPlaybackSpeed, pss);
        co_await Seconds(0.1f);
    }
}

void Rocket::OnDisable()
{
    // A weapon's damage override lasts one flight.
    data.BulletDamage = baseDamage;
    curState = State::Idle;
}

} // namespace larkwing::inline WeaponSystem
