/*
 * Flies a round by casting a ray ahead of it each frame and moving it only when that ray removes
 * nothing. SetData fills in the record and lifetime, then Launch draws the trail and makes a first
 * test at once. A counted hit or the end of its life leads to one removal, which returns the round
 * to the pool.
 */
#include "raid/plane/weapons/bullet.h"

#include "engine/physics/physics.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"
#include "raid/plane/weapons/swipe_hit_object.h"

namespace larkwing::inline WeaponSystem {

void Bullet::SetData(const BulletData& record)
{
    data = record;
    lifeTime = data.LifeTime;
    // Unlike the other projectiles, it counts a shot only when it found who fired it.
    if (data.Owner && data.Owner->GetInParent<ActiveObject>()) {
        creatorTag = CreatorTagOf(data.Owner, creatorTag);
        BookFired(creatorTag);
    }
}

void Bullet::Launch()
{
    curState = State::Flying;
    if (Trail) {
        const float length = static_cast<float>(CosmeticRandom().Pick(LineLength));
        // With a drawn length of 6 the tail lies 6 units behind the round. Moving the round 6
        // forward then leaves the tail at the starting point.
        Trail->Points = {{0, 0, 0}, {0, 0, -length}};
        if (!TrailBack)
            node.Translate(node.Forward() * length);
        const float width = CosmeticRandom().Pick(LineWidth);
        Trail->StartWidth = Trail->EndWidth = width;
    }

    // These are cleared on each launch because a pooled round still holds the last flight's
    // values.
    enemyBullet = missedBullet = false;
    if (const Ref<Node> plane = raid::Plane()) {
        player = plane;
        enemyBullet = data.Owner && data.Owner != plane;
    }

    launching_ = true;
    // This catches a target right at the muzzle before the first frame of flight.
    ProcessRaycast();
    launching_ = false;
}

bool Bullet::ProcessRaycast()
{
    const Node& origin = raycastSocket ? *raycastSocket : node;
    // The ray reaches past one frame's travel: at speed 200 and 0.02 seconds the round covers 4
    // units and the ray 6, so neighbouring tests overlap.
    const auto hit =
        Physics::Raycast({origin.Position(), node.Forward()}, GameDelta() * data.Speed * 1.5f, raycastMask);
    if (!hit)
        return false;
    // This comes before the target is judged, so a round whose hit does not count goes on from
    // half a unit beyond the surface.
    node.SetPosition(hit->Point + node.Forward() * 0.5f);

    Node& struck = hit->Target->node;
    const Ref<ISwipeHitObject> target = struck.GetInParent<ISwipeHitObject>();
    if (!target) {
        // A struck body that takes no swipe hits stops the round only if it is tagged as a border.
        if (struck.Tag != "Border")
            return false;
    } else {
        const Ref<Node> body = target->GetTransform();
        const bool sideHit =
            body && ((body->Tag == "Player" && !PlayerBullet) || (body->Tag == "Enemy" && PlayerBullet));
        if (!sideHit || !target->OnHit(data.BulletDamage))
            return false;
    }
    BookHit(creatorTag, BulletType::Bullet);
    curState = State::Hited;
    Remove(!launching_);
    return true;
}

void Bullet::Update()
{
    if (curState != State::Flying || ProcessRaycast())
        return;

    const float delta = GameDelta();
    Vec3 step = node.Forward() * delta * data.Speed - Axis::Forward * delta;
    if (ControllerByGameSpeed)
        step -= Axis::Forward * delta;
    node.Translate(step);

    lifeTime -= delta;
    if (lifeTime <= 0) {
        Remove(data.EndDestroy);
        return;
    }

    // The flag lets a round report at most one near miss per launch, in the first frame that finds
    // it behind the plane.
    if (enemyBullet && !missedBullet && player && node.Position().z < player->Position().z) {
        missedBullet = true;
        raid::NearMiss(player, *this);
    }
}

void Bullet::Remove(bool withEffects)
{
    // A second call in the same flight must not return the node to the pool again; disabling
    // clears the guard for the next flight.
    if (destroyed)
        return;
    destroyed = true;
    if (withEffects) {
        const Ref<SFXManager> sounds = SFXManager::Instance();
        if (CosmeticRandom().Pick(hitSound) && sounds)
            sounds->PlaySound(hitSound);
        const Ref<PoolManager> pool = PoolManager::Instance();
        if (const TemplateRef effect = CosmeticRandom().Pick(hitFx); effect && pool)
            pool->Spawn(effect, node.Position(), node.Rotation());
    }
    ReturnToPool(node, Template);
}

void Bullet::OnDisable()
{
    curState = State::Idle;
    destroyed = false;
}

} // namespace larkwing::inline WeaponSystem
