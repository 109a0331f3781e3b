#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Drags its node over the ground, so that the point first touched stays under the finger.
class SimpleCamMove final : public Component {
public:
    /// A drag takes hold on the first layer and follows the second.
    static constexpr int GrabLayer = 8;
    static constexpr int DragLayer = 9;

    RaycastHit hit;
    Vec3 InitialHit;
    Vec3 CurrentHit;
    Vec3 DirectionHit;
    bool CamActive = false;

    void OnFingerDown(const Touch& finger);
    void OnFingerUp(const Touch&) { CamActive = false; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Sets `hit` when there is one.
    bool Cast(const Touch& finger, int layer);
};

} // namespace larkwing
