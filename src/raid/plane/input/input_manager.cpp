/*
 * Chooses the input source for the device and the save, owns it and ticks it. Awake provides a
 * placeholder so that events can be subscribed to early; BaseInstall replaces it with the real
 * source, and Reinit replaces that again. Each replacement destroys the old events, so listeners
 * have to subscribe anew after it.
 */
#include "raid/plane/input/input_manager.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/plane/input/gyro_input.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/input/pc_input.h"

namespace larkwing::inline InputManagerModule {

void InputManager::Awake()
{
    Singleton::Awake();
    if (!currentInput)
        currentInput = std::make_unique<BaseInput>();
}

BaseInput& InputManager::Source()
{
    // Made on demand as well, because another object may ask for an event before this one's Awake
    // has run.
    if (!currentInput)
        currentInput = std::make_unique<BaseInput>();
    return *currentInput;
}

void InputManager::BaseInstall()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        ControlCanvas = pages->node;
    // A ControlType other than 0 asks for tilt. Without a data manager the flag keeps the value it
    // had.
    if (const Ref<DataManager> data = DataManager::Instance())
        GyroscopeInput = data->saveData.ControlType != 0;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial)
        Log::Write("Tutorial manager instance == null!", LogColors::Red);
    else if (tutorial->Passed)
        Log::Write("Tutorialmanager instance passed = true!", LogColors::Red);

    // The first lessons are taught on the stick whatever the save asks.
    const bool tilt = GyroscopeInput && Input::HasTiltSensor() && !TutorialManager::Runs();
    std::unique_ptr<BaseInput> source;
    // The touch screen is asked about first, so a desktop gets the mouse even when the save wants
    // tilt.
    if (!Input::HasTouchScreen()) {
        // A desktop steers and fires with the mouse; the keys do the rest.
        Log::Write("Creation mouse input");
        source = std::make_unique<PCInputMouse>();
        CurrentInp = InputType::PCMouse;
    } else if (tilt) {
        Log::Write("Creation gyro input");
        source = std::make_unique<MobileGyroInput>();
        CurrentInp = InputType::MobileGyro;
    } else {
        Log::Write(Concat("Creation mobile input. GyroscopeInput value:", GyroscopeInput));
        source = std::make_unique<MobileInput>();
        CurrentInp = InputType::MobileStick;
    }
    // The old source goes with its events and their listeners.
    currentInput = std::move(source);
    // The new source starts only after it has become the current one and the old one is destroyed.
    currentInput->Start();
}

void InputManager::Reinit()
{
    // The stick must be put back before BaseInstall destroys the source that knows its resting
    // place. For other sources the cast gives null and there is nothing to reset.
    if (auto* stick = dynamic_cast<MobileInput*>(currentInput.get()))
        stick->ResetAll();
    BaseInstall();
}

void InputManager::Update()
{
    if (currentInput)
        currentInput->Tick();
}

} // namespace larkwing::inline InputManagerModule
