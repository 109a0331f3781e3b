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

    /// Ties the HUD's other buttons to it; the left button over the field steers.
    void Start() override;
    void Tick() override
    {
        ProcessDirection();
        ProcessButtons();
    }

    void ProcessDirection();
    void ProcessButtons();

private:
    bool steering_ = false;
};

} // namespace larkwing::inline InputManagerModule
