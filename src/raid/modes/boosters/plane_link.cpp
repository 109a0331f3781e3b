/*
 * Finds the plane's controller from the node the current raid driver gives, and shakes the camera
 * through it. With a touched node the controller is sought from that node instead, so a node
 * outside a plane shakes nothing.
 */
#include "raid/modes/boosters/plane_link.h"

#include "foundations/raid_driver.h"
#include "raid/plane/player_controller.h"

namespace larkwing::inline BoostersSystem::driver {

Ref<PlayerController> Plane()
{
    const Ref<Node> plane = IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
    return plane ? plane->GetInParent<PlayerController>() : nullptr;
}

bool ShakeCamera(const Node* touched)
{
    const Ref<PlayerController> plane = touched ? touched->GetInParent<PlayerController>() : Plane();
    if (!plane)
        return false;
    if (touched)
        plane->MakeCameraShakingBig();
    else
        plane->MakeCameraShaking(1);
    return true;
}

} // namespace larkwing::inline BoostersSystem::driver
