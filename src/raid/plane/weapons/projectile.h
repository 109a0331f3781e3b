#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline WeaponSystem {

enum class BulletType { Bullet, Rocket, Bomb, Laser, SmartRocket, Torpedo, Mine };

/// What a projectile carries. Each instance has its own.
struct BulletData {
    Ref<Node> BulletTransform;
    /// Units a game second.
    float Speed = 0;
    BulletType Type = BulletType::Bullet;
    float BulletDamage = 0;
    float ExplosionRadius = 0;
    /// Game seconds.
    float LifeTime = 5;
    /// It explodes at the end of its life instead of vanishing.
    bool EndDestroy = true;
    /// Who fired it.
    Ref<Node> Owner;
};

/// Every projectile. A weapon spawns one, reads its record, hands the record back changed, and launches it.
class IBullet {
public:
    virtual ~IBullet() = default;

    virtual void Launch() = 0;
    virtual void SetData(const BulletData& data) = 0;
    virtual Ref<Node> GetTransform() const = 0;
    /// Null for a projectile without a record.
    virtual const BulletData* GetData() const = 0;
};

/// The flight of every projectile kind.
enum class ProjectileState { Idle, Flying, Hited };

/// The tag of the hittable object on `owner` or above it, or `current` when there is none. A projectile spares
/// everything that carries its creator's tag.
std::string CreatorTagOf(Ref<Node> owner, const std::string& current);

/// Back to the pool it came from, or only hidden where the scene has none.
void ReturnToPool(Node& projectile, TemplateRef source);

/// The player's shots and hits go to the save's statistics and to the raid's counters. `kind` says which counter;
/// both do nothing unless the creator is the player.
void BookFired(const std::string& creatorTag);
void BookHit(const std::string& creatorTag, BulletType kind);

/// A dropped or launched projectile takes its record, and its creator's side from it; the player's shot is counted.
template <class Projectile>
void TakeRecord(Projectile& projectile, const BulletData& record)
{
    projectile.data = record;
    projectile.lifeTime = record.LifeTime;
    projectile.creatorTag = CreatorTagOf(record.Owner, projectile.creatorTag);
    BookFired(projectile.creatorTag);
}

} // namespace larkwing::inline WeaponSystem
