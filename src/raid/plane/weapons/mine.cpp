/*
 * Carries a mine back with the scrolling sea and returns it to the pool once it is far behind or
 * has hit the plane.
 */
#include "raid/plane/weapons/mine.h"

#include "engine/physics/collider.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"

namespace larkwing::inline WeaponSystem {

void Mine::Update()
{
    ActiveObject::Update();
    // Laid loose on the sea, it goes by with the water.
    node.Translate(-Axis::Forward * raid::WorldSpeed() * GameDelta());
    // The activity test keeps a mine that is already switched off from being despawned again.
    if (node.IsActive() && node.Position().z < FarBehind)
        Despawn();
}

void Mine::OnContactEnter(Collider& other)
{
    const Ref<Node> plane = raid::PlaneAbove(other.node);
    // Anything but the plane is ignored, as is a late contact after the mine has gone.
    if (!plane || !node.IsActive())
        return;
    Log::Write("Hited player's collider ", LogColors::Red);
    if (const Ref<ActiveObject> body = plane->Get<ActiveObject>())
        body->OnHit(Ref<IBullet>(this), false);
    SpawnExplosion();
    Despawn();
}

} // namespace larkwing::inline WeaponSystem
