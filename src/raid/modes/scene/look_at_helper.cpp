/*
 * Each frame turns its node toward one target and spins another, skipping whichever reference is
 * empty.
 */
#include "raid/modes/scene/look_at_helper.h"

#include "foundations/time_scale_manager.h"

namespace larkwing {

void LookAtHelper::Update()
{
    if (LookAtObject)
        node.LookAt(LookAtObject->Position());
    if (RotationObject)
        RotationObject->RotateLocal({0, 0, RotationSpeed * GameDelta()});
}

} // namespace larkwing
