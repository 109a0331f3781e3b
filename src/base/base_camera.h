#pragma once

#include "foundations/prelude.h"

namespace larkwing {
inline namespace Farm {

/// Looks down on the base from an orbit: one finger or the mouse drags the ground, two fingers pinch and the wheel
/// zooms. The ground point under a finger stays under it.
class BaseCamera final : public Component {
public:
    Vec3 Focus{};
    float Distance = 105;
    float MinDistance = 25;
    float MaxDistance = 150;
    /// Degrees below the horizon, and the heading.
    float Pitch = 58;
    float Yaw = 180;
    /// How far the focus may stray from the middle of the base.
    float Bounds = 45;
    /// The width of ground that the first view shows at least, however narrow the screen.
    float FitWidth = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place();
    std::optional<Vec3> GroundUnder(Vec2 screen) const;
    void Zoom(float factor);

    std::optional<Vec2> _lastPointer;
    float _lastSpread = 0;
};

} // namespace Farm
} // namespace larkwing
