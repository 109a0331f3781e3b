// A searchlight's beam, which reaches down to what it shines on, and its trigger, which tells the raid that the
// plane has been seen while it is near.
#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/prelude.h"

namespace larkwing::inline EnemyControllerSystem {

class RayController : public Component {
public:
    /// What the beam stops on.
    LayerMask Mask;
    /// Scaled by its length.
    Ref<Node> ray;
    /// Holds the beam's trigger.
    Ref<Node> Triggers;
    Ref<Node> playerTransform;
    float DistanceToActivate = 100;
    /// Shown only with the detailed water.
    Ref<Node> AdditionalLightProjector;

    /// The beam's scale for a ground hit that far away.
    static Vec3 BeamScale(float distance) { return {0.02f * distance + 0.115f, 1, 0.06f * distance + 2.89f}; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

class FlashlightTrigger : public Component {
protected:
    void OnContactStay(Collider& other) override;
};

} // namespace larkwing::inline EnemyControllerSystem
