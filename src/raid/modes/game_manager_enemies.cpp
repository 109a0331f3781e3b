// Apart, because the enemy's header and the sound's cannot yet be read together.
#include "raid/modes/game_manager.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {

void GameManager::AddEnemy(EnemyController& enemy)
{
    for (const Ref<EnemyController>& known : CurrentEnemyCount)
        if (known.Get() == &enemy)
            return;
    CurrentEnemyCount.emplace_back(&enemy);
}

void GameManager::RemoveEnemy(EnemyController& enemy)
{
    // Also drops the entries of enemies that are gone.
    CurrentEnemyCount.remove_if([&](const Ref<EnemyController>& known) { return !known || known.Get() == &enemy; });
}

} // namespace larkwing
