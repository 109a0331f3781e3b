/*
 * Recognises a gunboat by its enemy model's type; an object that is not an EnemyController is
 * never one.
 */
#include "raid/plane/weapons/raid_link.h"

#include "raid/world/enemy_controller.h"

namespace larkwing::inline WeaponSystem::raid {

bool IsGunboat(const ActiveObject& object)
{
    const auto* enemy = dynamic_cast<const EnemyController*>(&object);
    return enemy && enemy->Model.EnemyType == SaveEnemyType::Gunboat;
}

} // namespace larkwing::inline WeaponSystem::raid
