/*
 * Passes a terrain contact on to the enemy controller, whose full type this call needs.
 */
#include "raid/plane/enemy_link.h"

#include "raid/world/enemy_controller.h"

namespace larkwing::inline PlayerControllerSystem::raid {

void EnemyTouchedTerrain(EnemyControllerSystem::EnemyController& enemy, std::string_view terrain)
{
    enemy.TouchedTerrain(terrain);
}

} // namespace larkwing::inline PlayerControllerSystem::raid
