#pragma once

#include "foundations/singleton.h"
#include "raid/plane/input/base_input.h"

#include <memory>

namespace larkwing::inline InputManagerModule {

/// The raid's controls: makes one input source and ticks it. Each Reinit makes a new one, whose events are new too.
class InputManager final : public Singleton<InputManager> {
public:
    Ref<Node> ControlCanvas;
    /// The save asks for tilt control.
    bool GyroscopeInput = false;
    InputType CurrentInp = InputType::MobileStick;

    // The current source's events; game code subscribes here.
    FloatEvent& MovingAxisX() { return Source().MovingAxisX; }
    FloatEvent& MovingAxisY() { return Source().MovingAxisY; }
    ExampleEvent& Button1() { return Source().Button1; }
    ExampleEvent& Button1Up() { return Source().Button1Up; }
    ExampleEvent& Button2() { return Source().Button2; }
    ExampleEvent& Button2Up() { return Source().Button2Up; }
    ExampleEvent& Button3() { return Source().Button3; }
    ExampleEvent& SwipeLeft() { return Source().SwipeLeft; }
    ExampleEvent& SwipeRight() { return Source().SwipeRight; }
    ExampleEvent& SwipeTop() { return Source().SwipeTop; }
    ExampleEvent& PauseCall() { return Source().Pause; }
    std::array<ExampleEvent, 3>& ActiveItems() { return Source().Activeitems; }

    /// Empty before the hub starts.
    Ref<BaseInput> CurrentInput() const { return currentInput.get(); }

    /// Chooses a source for this device and the save, and starts it.
    void BaseInstall();
    /// A fresh source for a continue or a new try.
    void Reinit();
    RoutineHandle Execute(Routine routine) { return StartRoutine(std::move(routine)); }

private:
    void Awake() override;
    void Start() override { BaseInstall(); }
    void Update() override;
    /// Before the hub has chosen, a placeholder that nothing raises, so that early subscriptions are harmless.
    BaseInput& Source();

    std::unique_ptr<BaseInput> currentInput;
};

} // namespace larkwing::inline InputManagerModule
