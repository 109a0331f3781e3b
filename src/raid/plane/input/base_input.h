#pragma once

#include "foundations/events.h"

#include <array>

namespace larkwing::inline InputManagerModule {

enum class InputType { MobileStick, MobileGyro, PCKeyBoard, PCMouse };

/// One source of the raid's controls. Its events die with it, so listeners subscribe again to each new source.
class BaseInput : public Object {
public:
    FloatEvent MovingAxisX;
    FloatEvent MovingAxisY;
    ExampleEvent Button1;
    ExampleEvent Button1Up;
    ExampleEvent Button2;
    ExampleEvent Button2Up;
    ExampleEvent Button3;
    std::array<ExampleEvent, 3> Activeitems;
    ExampleEvent SwipeLeft;
    ExampleEvent SwipeRight;
    ExampleEvent SwipeTop;
    ExampleEvent Pause;

    virtual void Start() {}
    virtual void Tick() {}
};

} // namespace larkwing::inline InputManagerModule
