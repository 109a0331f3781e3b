#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
}

namespace larkwing::inline BoostersSystem::driver {

/// The player's plane; empty outside a raid.
Ref<PlayerControllerSystem::PlayerController> Plane();
/// Shakes the raid's camera, the big shake only when `touched` belongs to the plane. False when it does not.
bool ShakeCamera(const Node* touched = nullptr);

} // namespace larkwing::inline BoostersSystem::driver
