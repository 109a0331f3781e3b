#pragma once

#include "raid/plane/input/base_input.h"

namespace larkwing::inline InputManagerModule {

/// Arrows steer; left Control, Shift and Alt are the three buttons.
class PCInputKeyBoard final : public BaseInput {
public:
    void Tick() override
    {
        ProcessDirection();
        ProcessButtons();
    }

    void ProcessDirection();
    void ProcessButtons();
};

/// The mouse's motion steers and its buttons fire, for a machine without a touch screen.
class PCInputMouse final : public BaseInput {
public:
    float Sensitivity = 1.3f;
    /// The motion summed up, each axis within -1..1.
    Vec2 CurrentDirection;

    void Tick() override
    {
        ProcessDirection();
        ProcessButtons();
    }

    void ProcessDirection();
    void ProcessButtons();
};

} // namespace larkwing::inline InputManagerModule
