// The one call the plane's collider relay makes on an enemy plane, in a file of its own that needs no sound headers.
#pragma once

#include <string_view>

namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing::inline PlayerControllerSystem::raid {

void EnemyTouchedTerrain(EnemyControllerSystem::EnemyController& enemy, std::string_view terrain);

} // namespace larkwing::inline PlayerControllerSystem::raid
