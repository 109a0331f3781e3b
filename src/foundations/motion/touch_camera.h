#pragma once

#include "engine/graphics/camera.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Pans its node's orthographic camera with one finger, and zooms and rolls it with two.
class TouchCamera final : public Component {
    void Start() override { camera = node.Get<Camera>(); }
    void Update() override;
    void Pan(Vec2 position);
    void Pinch(Vec2 first, Vec2 second);
    /// From the middle of the screen to the middle of two touches, in world units.
    Vec3 OffsetOfMiddle(Vec2 first, Vec2 second) const;

    Ref<Camera> camera;
    std::array<std::optional<Vec2>, 2> oldTouchPositions;
    Vec2 oldTouchVector;
    float oldTouchDistance = 0;
};

} // namespace larkwing
