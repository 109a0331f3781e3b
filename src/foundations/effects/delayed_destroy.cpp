/*
 * Waits for Delay, then destroys the node or, with PhysicsOnly, removes whichever of body and
 * collider it has; DestroyObject skips the wait.
 */
#include "foundations/effects/delayed_destroy.h"

#include "engine/physics/collider.h"

namespace larkwing {

Routine DelayedDestroy::CountDown()
{
    co_await Seconds(Delay);
    DestroyObject();
}

void DelayedDestroy::DestroyObject()
{
    if (!PhysicsOnly)
        return node.Destroy();
    if (const Ref<Rigidbody> body = node.Get<Rigidbody>())
        body->Remove();
    if (const Ref<Collider> collider = node.Get<Collider>())
        collider->Remove();
}

} // namespace larkwing
