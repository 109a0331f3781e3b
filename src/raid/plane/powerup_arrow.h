#pragma once

#include "foundations/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace larkwing::inline PlayerControllerSystem {

/// The emblem over a pickup, held at the plane's height so that a pickup on the water is seen from the air.
class PowerupArrowController final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> Rends;
    /// The first is the emblem's opacity.
    std::vector<float> Alphas{1};
    Color ControllerColor = Colors::White;
    Ref<Node> player;
    /// Degrees a game second.
    float RotationSpeed = 80;
    Ref<Node> ObjectToRotate;
    std::vector<Ref<Node>> RotateObjectsHorizontal;
    float RotateObjectsHorizontalSpeed = 0;
    /// Every other part turns the other way at half the speed.
    bool RotateObjectDifferentSides = false;
    bool LookAtRotateObject = false;
    /// Rise to the plane's height instead of being put there.
    bool AnimateMovingUp = false;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    Routine WaitForPlayer();
    Routine AnimationMovingUp();
};

} // namespace larkwing::inline PlayerControllerSystem
