#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// Turns its node about the world's y axis, in engine time.
class Rotate final : public Component {
    static constexpr float DegreesPerSecond = 100;

    void Start() override { angles_ = node.EulerAngles(); }

    void Update() override
    {
        angles_.y = Repeat(angles_.y + DegreesPerSecond * EngineTime::Delta(), 360);
        node.SetEulerAngles(angles_);
    }

    Vec3 angles_;
};

/// Spins its node, in engine time.
class Rotator1 final : public Component {
public:
    enum class Space { Self, World };

    explicit Rotator1(Vec3 degreesPerSecond = {}, Space about = Space::Self) : rotSpeed(degreesPerSecond), space(about)
    {
    }

    Vec3 rotSpeed;
    Space space;

private:
    void Update() override
    {
        const Vec3 turn = rotSpeed * EngineTime::Delta();
        space == Space::Self ? node.RotateLocal(turn) : node.Rotate(turn);
    }
};

} // namespace larkwing
