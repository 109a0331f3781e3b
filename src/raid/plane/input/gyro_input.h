#pragma once

#include "raid/plane/input/base_input.h"
#include "raid/plane/input/hud_wiring.h"

namespace larkwing::inline InputManagerModule {

/// Steers by tilting the device away from the pose it had at installation; keeps the HUD's buttons and the swipes.
class MobileGyroInput final : public BaseInput {
public:
    Vec3 StartRotation;
    /// The dead zone, and the tilt that counts as full deflection, in g.
    float minAngle = 0.03f;
    float maxAngle = 0.35f;
    Vec2 currentDirection;
    int rotationMultiplier = 1;
    bool installed = false;
    bool countingSwipe = false;
    int countingSwipeIndex = 0;
    Vec2 countingSwipeStart;

    void Start() override;
    void Tick() override;

    void InstantiateVariables();
    void ProcessGyroscope();
    static float GetDifference(float d) { return (d > 180 ? 360.0f : -0.0f) - d; }
    void CheckForSwipe();

private:
    Routine Install();
    float Axis(float acceleration, float rest) const;
    HeldFingerOnField heldFinger_;
};

} // namespace larkwing::inline InputManagerModule
