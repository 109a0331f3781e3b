/*
 * Drops a bomb under simple gravity and damages what lies in its radius when it touches something
 * or its time runs out. SetData must come before Launch, which reads the owner from the record.
 * The flying state gates both movement and contacts, and disabling the node resets it for the next
 * use from the pool.
 */
#include "raid/plane/weapons/bomb.h"

#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"

namespace larkwing::inline WeaponSystem {

void Bomb::Awake()
{
    baseDamage = ToInt(data.BulletDamage);
}

void Bomb::SetData(const BulletData& record)
{
    TakeRecord(*this, record);
}

void Bomb::Launch()
{
    curState = State::Flying;
    // At a world speed of 50 and a multiplier of 0.3 the bomb slides back at 35 while the ground
    // slides back at 50, so it still gains 15 on the ground.
    moveDirection = -Axis::Forward * raid::WorldSpeed() * (1 - forwardSpeedMultiplier);
    // Half the plane's sideways speed, measured over the real frame. Without a plane above there is none to keep.
    const std::optional<float> side = data.Owner ? raid::SideStepAbove(*data.Owner) : std::nullopt;
    // A sideways step of 0.2 in a 0.02 second frame is a speed of 10, of which the bomb gets 5.
    // The test for a positive delta prevents a division by zero.
    if (side && EngineTime::UnscaledDelta() > 0)
        moveDirection += Axis::Right * (*side / EngineTime::UnscaledDelta()) * 0.5f;
    data.BulletTransform = node;
}

void Bomb::Update()
{
    if (curState != State::Flying)
        return;
    const float delta = GameDelta();
    // Speed changes before position, so this frame's move already includes this frame's pull.
    moveDirection += -Axis::Up * GiConst * delta;
    node.Translate(moveDirection * delta);
    lifeTime -= delta;
    if (lifeTime > 0)
        return;
    if (data.EndDestroy)
        Destroy();
    else
        Despawn();
}

void Bomb::OnContactEnter(Collider& other)
{
    // Once it has gone off, further contacts of the same step are late.
    if (curState != State::Flying)
        return;
    // Contacts with the creator's own tag are ignored, but a collider with no active object above
    // it still sets the bomb off.
    const Ref<ActiveObject> object = other.node.GetInParent<ActiveObject>();
    if (object && object->node.Tag == creatorTag)
        return;
    curState = State::Hited;
    Destroy();
}

void Bomb::Destroy()
{
    MakeExplosion();
    Despawn();
    if (const AudioClipPtr clip = CosmeticRandom().Pick(hitSound); clip && SFXManager::Instance())
        SFXManager::Instance()->PlaySoundInSpace(clip, node.Position());
    if (const TemplateRef effect = CosmeticRandom().Pick(hitFx); effect && PoolManager::Instance())
        PoolManager::Instance()->Spawn(effect, node.Position(), node.Rotation());
}

void Bomb::MakeExplosion()
{
    int hits = 0;
    int kills = 0;
    // The search runs once, before the loop moves the node, so those moves do not shift the
    // blast's centre.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(node.Position(), data.ExplosionRadius, raycastMask)) {
        const Ref<ActiveObject> object = collider ? collider->node.GetInParent<ActiveObject>() : nullptr;
        // The activity test skips a victim that an earlier collider's hit has already switched
        // off.
        if (!object || object->node.Tag == creatorTag || !object->node.IsActive())
            continue;
        // Each victim sees the bomb at its own place; the blast then shows at the last of them.
        node.SetPosition(object->node.Position());
        ++hits;
        if (object->OnHit(Ref<IBullet>(this), false))
            ++kills;
        BookHit(creatorTag, BulletType::Bomb);
    }
    raid::MultiKill(kills);
    Log::Write(Concat("Killed by rocket:", kills, " hited :", hits), LogColors::Blue, 18);
}

void Bomb::Despawn()
{
    ReturnToPool(node, Template);
}

void Bomb::OnDisable()
{
    data.BulletDamage = static_cast<float>(baseDamage);
    curState = State::Idle;
}

} // namespace larkwing::inline WeaponSystem
