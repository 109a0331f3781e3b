/*
 * Turns hits into lost hit points and, once none are left, into an explosion and a return to the
 * pool. Bullets and other damage meet in one private step, while the virtual destroy and despawn
 * steps let subclasses change the ending. Separately, each physics step checks whether the plane
 * has passed the object.
 */
#include "foundations/pool/active_object.h"

#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing {

void ActiveObject::OnEnable()
{
    SpawnableObject::OnEnable();
    // Set afresh on each enable, since a pooled instance is used again and must be able to report
    // its key again.
    moveRandom = false;
    AlreadyProcessed = false;
}

void ActiveObject::FixedUpdate()
{
    SpawnableObject::FixedUpdate();
    if (AlreadyProcessed || ObjectKey.empty() || !IRaidDriver::Current)
        return;
    const Ref<Node> plane = IRaidDriver::Current->GetPlane();
    // Measured along z only: with a distance of 30, an object at 100 is reported once the plane
    // reaches 130.
    if (plane && plane->Position().z - node.Position().z >= DespawnAfterDistance) {
        // Set before the call, so the key goes out once per enable.
        AlreadyProcessed = true;
        IRaidDriver::Current->PassedObjectKey(ObjectKey);
    }
}

bool ActiveObject::OnHit(Ref<IBullet> bullet, bool)
{
    if (!bullet)
        return false;
    if (const WeaponSystem::BulletData* data = bullet->GetData())
        return TakeDamage(data->BulletDamage);

    const Ref<Node> transform = bullet->GetTransform();
    Log::Write(transform ? "There is no BulletData in bullet!" + transform->Name
                         : "Bullet doent contain Transform. Fix it!",
               LogColors::Yellow);
    return false;
}

void ActiveObject::OnDamaged(float damage)
{
    TakeDamage(damage);
}

bool ActiveObject::TakeDamage(float damage)
{
    Hp -= damage;
    // Reaching exactly 0 destroys: 10 points and 10 damage are enough.
    if (Hp > 0)
        return false;
    Destroy();
    return true;
}

void ActiveObject::SpawnExplosion()
{
    // Despite its name, this list holds sounds. They play at the node, while the effect prefers
    // the socket.
    if (const AudioClipPtr clip = CosmeticRandom().Pick(destroyVFXs); clip && SFXManager::Instance())
        SFXManager::Instance()->PlaySoundInSpace(clip, node.Position());

    const TemplateRef effect = CosmeticRandom().Pick(destroyFXs);
    if (!effect || !PoolManager::Instance())
        return;
    // An object made without a socket blows up where it stands.
    const Vec3 at = hitSocket ? hitSocket->Position() : node.Position();
    if (const Ref<Node> explosion = PoolManager::Instance()->Spawn(effect, at, Quat()))
        explosion->SetLocalEulerAngles({0, node.LocalEulerAngles().y, 0});
}

void ActiveObject::Destroy()
{
    // Comes first because it reads the node's place and heading, which the pool may change once it
    // has the node back.
    SpawnExplosion();
    Despawn();
}

void ActiveObject::Despawn()
{
    moveRandom = false;
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->Despawn(node, GetTemplate());
    else
        node.SetActive(false);
}

void ActiveObject::MoveSide(float speed)
{
    moveRandom = true;
    // A speed of 0 is kept as it is: the node turns to a new heading but does not move.
    StartRoutine(Drift(speed >= 0 ? speed : RandomMoveDistance));
}

Routine ActiveObject::Drift(float speed)
{
    float current = speed * Random().Range(0.8f, 1.2f);
    node.SetLocalEulerAngles({0, Random().Value() * 360, 0});
    while (current > 0) {
        node.Translate(node.Forward() * current * GameDelta());
        // Slows by 0.3 of the nominal speed per second, so it rests after about 2.7 to 4 seconds
        // of game time, whatever the speed. At 5 it starts between 4 and 6 and loses 1.5 each
        // second.
        current -= 0.3f * speed * GameDelta();
        co_await EndOfFrame();
    }
}

} // namespace larkwing
