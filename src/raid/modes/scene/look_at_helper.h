#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// Keeps its node facing a target, and spins another node about its own z axis on the game clock.
class LookAtHelper final : public Component {
public:
    Ref<Node> LookAtObject;
    Ref<Node> RotationObject;
    /// Degrees a game second.
    float RotationSpeed = 60;

private:
    void Update() override;
};

} // namespace larkwing
