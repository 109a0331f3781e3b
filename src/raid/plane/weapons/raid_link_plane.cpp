/*
 * Links the weapons to the player's plane through its PlayerController, searched for above a
 * weapon's node or taken from the plane's own node. The controller supplies the sideways step and
 * the laser round, and it is told of near misses.
 */
#include "raid/plane/weapons/raid_link.h"

#include "raid/plane/player_controller.h"

namespace larkwing::inline WeaponSystem::raid {

namespace {

Ref<PlayerController> ControllerAbove(const Node& node)
{
    return node.GetInParent<PlayerController>();
}

} // namespace

Ref<Node> PlaneAbove(const Node& node)
{
    const Ref<PlayerController> plane = ControllerAbove(node);
    return plane ? Ref<Node>(plane->node) : nullptr;
}

std::optional<float> SideStepAbove(const Node& node)
{
    const Ref<PlayerController> plane = ControllerAbove(node);
    return plane ? std::optional(plane->LastXDifference) : std::nullopt;
}

TemplateRef LaserBullet(Ref<Node> plane)
{
    const Ref<PlayerController> controller = plane ? plane->Get<PlayerController>() : nullptr;
    // The controller's laser round is handed out only while LaserGunMode is on; otherwise the
    // empty reference tells the caller there is none.
    return controller && controller->LaserGunMode ? controller->LaserBullet : TemplateRef();
}

void NearMiss(Ref<Node> plane, IBullet& bullet)
{
    if (const Ref<PlayerController> controller = plane ? plane->Get<PlayerController>() : nullptr)
        controller->BulletMissed(Ref<IBullet>(&bullet));
}

} // namespace larkwing::inline WeaponSystem::raid
