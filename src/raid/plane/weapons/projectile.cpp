/*
 * Shared bookkeeping for projectiles: it settles whose side a shot is on, sends a spent one back
 * to its pool and counts the player's shots and hits. TakeRecord resolves the side through
 * CreatorTagOf first and passes the result to BookFired, so a shot is counted for the right
 * creator. BookHit relies on that same tag later, when an explosion finds its targets.
 */
#include "raid/plane/weapons/projectile.h"

#include "data/data_manager.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"
#include "raid/plane/weapons/raid_link.h"

namespace larkwing::inline WeaponSystem {

namespace {

constexpr std::string_view PlayerTag = "Player";

} // namespace

std::string CreatorTagOf(Ref<Node> owner, const std::string& current)
{
    if (owner)
        if (const Ref<ActiveObject> creator = owner->GetInParent<ActiveObject>())
            return creator->node.Tag;
    return current;
}

void ReturnToPool(Node& projectile, TemplateRef source)
{
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->Despawn(projectile, source, false);
    else
        projectile.SetActive(false);
}

void BookFired(const std::string& creatorTag)
{
    if (creatorTag != PlayerTag)
        return;
    if (const Ref<DataManager> data = DataManager::Instance())
        data->AddFiredBullet();
}

void BookHit(const std::string& creatorTag, BulletType kind)
{
    if (creatorTag != PlayerTag)
        return;
    if (const Ref<DataManager> data = DataManager::Instance())
        data->AddHitedBullet();
    // The kinds fold into three counters: a Mine counts as a rocket hit, a Torpedo as a bomb hit.
    switch (kind) {
    case BulletType::Bullet:
    case BulletType::Laser:
        raid::Count(raid::Counter::Hit);
        break;
    case BulletType::Rocket:
    case BulletType::SmartRocket:
    case BulletType::Mine:
        raid::Count(raid::Counter::HitRockets);
        break;
    case BulletType::Bomb:
    case BulletType::Torpedo:
        raid::Count(raid::Counter::HitBombs);
        break;
    }
}

} // namespace larkwing::inline WeaponSystem
