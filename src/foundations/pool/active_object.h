#pragma once

#include "engine/audio/audio_clip.h"
#include "foundations/pool/spawnable_object.h"

namespace larkwing::inline WeaponSystem {
class IBullet;
}

namespace larkwing::inline PoolManagerModule {

/// The base of everything in a raid that can be hit. Spawning does not restore its hit points.
class ActiveObject : public SpawnableObject {
public:
    /// One of each is drawn when it is destroyed.
    std::vector<TemplateRef> destroyFXs;
    std::vector<AudioClipPtr> destroyVFXs;
    float Hp = 10;
    /// Where hits aim and the destroy effect appears.
    Ref<Node> hitSocket;
    /// It sits on the ground or the water, where a torpedo can hit it.
    bool Grounded = true;

    /// Reported to the raid driver once the plane is DespawnAfterDistance past the object.
    std::string ObjectKey;
    bool AlreadyProcessed = false;

    /// It has drifted sideways since it was spawned.
    bool moveRandom = false;
    float RandomMoveDistance = 5;

    Ref<Node> GetHitSocket() const { return hitSocket; }

    /// True when this hit destroyed it. What `canKill` means is up to the subclass.
    virtual bool OnHit(Ref<IBullet> bullet, bool canKill);
    virtual void OnDamaged(float damage);
    virtual void SpawnExplosion();
    /// Explodes and goes back to the pool.
    virtual void Destroy();
    virtual void Despawn();
    /// Drifts off in a random direction and comes to rest. A negative speed means RandomMoveDistance.
    void MoveSide(float speed);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    /// True when that destroyed it.
    bool TakeDamage(float damage);
    Routine Drift(float speed);
};

} // namespace larkwing::inline PoolManagerModule
