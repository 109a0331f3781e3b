#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// Destroys its node some time after it starts.
class DelayedDestroy final : public Component {
public:
    explicit DelayedDestroy(float delay = 0) : Delay(delay) {}

    /// Seconds of engine time.
    float Delay;
    /// Only the body and the collider go; the node stays in view.
    bool PhysicsOnly = false;

    void DestroyObject();

private:
    void Start() override { StartRoutine(CountDown()); }
    Routine CountDown();
};

} // namespace larkwing
