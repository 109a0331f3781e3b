#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
}

namespace larkwing::content {

/// The player's plane as a raid scene needs it: the controller with its plane, model and booster holders, the shadow,
/// the defence sphere, the collider relay, the weapon sockets, and the camera rig that follows it with the raid camera.
/// Also the input hub. The plane's model and weapons come at its start, from the balance and the save. The first
/// lessons' plane is the tutorial's own, which their pickups look for.
PlayerController& AddPlayerPlane(Node& scene, bool lessons = false);
/// At night the plane's own colours are lifted, as if the moon caught its wings, so that it reads against the dark
/// sea while the world around it stays dark.
void LightForNight(PlayerController& plane);

} // namespace larkwing::content
