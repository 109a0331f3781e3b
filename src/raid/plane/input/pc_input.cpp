#include "raid/plane/input/pc_input.h"

#include "engine/input/input.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/input/hud_wiring.h"

namespace larkwing::inline InputManagerModule {

namespace {

/// What both desktop sources share: the swipes, the pause and the item slots.
void CommonKeys(BaseInput& source)
{
    if (Input::Pressed(Key::Z))
        source.SwipeLeft.Invoke();
    if (Input::Pressed(Key::C))
        source.SwipeRight.Invoke();
    if (Input::Pressed(Key::X))
        source.SwipeTop.Invoke();
    if (Input::Pressed(Key::P))
        source.Pause.Invoke();
    const Key slots[] = {Key::Digit1, Key::Digit2, Key::Digit3};
    for (size_t i = 0; i < source.Activeitems.size(); ++i)
        if (Input::Pressed(slots[i]))
            source.Activeitems[i].Invoke();
}

} // namespace

void PCInputKeyBoard::ProcessDirection()
{
    MovingAxisY.Invoke(Input::Held(Key::UpArrow) ? 1.0f : Input::Held(Key::DownArrow) ? -1.0f : 0.0f);
    MovingAxisX.Invoke(Input::Held(Key::LeftArrow) ? -1.0f : Input::Held(Key::RightArrow) ? 1.0f : 0.0f);
}

void PCInputKeyBoard::ProcessButtons()
{
    if (Input::Pressed(Key::LeftControl))
        Button1.Invoke();
    if (Input::Released(Key::LeftControl))
        Button1Up.Invoke();
    if (Input::Pressed(Key::LeftShift))
        Button2.Invoke();
    if (Input::Released(Key::LeftShift))
        Button2Up.Invoke();
    if (Input::Pressed(Key::LeftAlt))
        Button3.Invoke();
    CommonKeys(*this);
}

void PCInputMouse::ProcessDirection()
{
    CurrentDirection += Input::PointerDelta() * Sensitivity * GameDelta();
    CurrentDirection = glm::clamp(CurrentDirection, Vec2(-1), Vec2(1));
    MovingAxisX.Invoke(CurrentDirection.x);
    MovingAxisY.Invoke(CurrentDirection.y);
}

void PCInputMouse::Start()
{
    WireHudButtons(*this, false, false);
}

void PCInputMouse::ProcessButtons()
{
    // A click on a HUD button is that button's, not a turn toward it. A button held down through a page or a
    // countdown steers as soon as nothing lies under it, as the words on the screen ask.
    if (Input::Held(MouseButton::Left) && !steering_ && !IsOverWidget(Input::PointerPosition())) {
        steering_ = true;
        Button1.Invoke();
    }
    if (!Input::Held(MouseButton::Left) && steering_) {
        steering_ = false;
        Button1Up.Invoke();
    }
    if (Input::Pressed(MouseButton::Right))
        Button2.Invoke();
    if (Input::Released(MouseButton::Right))
        Button2Up.Invoke();
    // Space is the bomb key of a keyboard without a middle button.
    if (Input::Pressed(MouseButton::Middle) || Input::Pressed(Key::Space))
        Button3.Invoke();
    CommonKeys(*this);
}

} // namespace larkwing::inline InputManagerModule
