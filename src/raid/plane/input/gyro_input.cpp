/*
 * Turns the device's tilt into the two steering axes and reads swipes from the touches. Start
 * leads to InstantiateVariables, which records the resting pose, hides the stick and wires the
 * buttons; until then Tick does nothing. After that, each tick handles swipes and the held finger
 * before it raises the axis events.
 */
#include "raid/plane/input/gyro_input.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/input/hud_wiring.h"

namespace larkwing::inline InputManagerModule {

// The page manager runs the delayed setup. Without one nothing could carry the routine, so the
// setup is done at once.
void MobileGyroInput::Start()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->StartRoutine(Install());
    else
        InstantiateVariables(), installed = true;
}

Routine MobileGyroInput::Install()
{
    // The hub may drop this source before the routine ends.
    const Ref<MobileGyroInput> self = this;
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The reference is tested after the waits and before any member is touched, since the source
    // may be gone by then.
    if (!self)
        co_return;
    InstantiateVariables();
    installed = true;
}

void MobileGyroInput::InstantiateVariables()
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (hud && hud->StickBaseTransform)
        hud->StickBaseTransform->node.SetActive(false);
    StartRotation = Input::Acceleration();
    WireHudButtons(*this, true);
    Log::Write("Generated mobile");
}

void MobileGyroInput::Tick()
{
    // Before setup StartRotation is still the default, and gravity alone would read as a tilt.
    if (!installed)
        return;
    CheckForSwipe();
    heldFinger_.Tick(*this);
    rotationMultiplier = Screen::GetOrientation() == Screen::Orientation::LandscapeLeft ? 1 : -1;
    MovingAxisX.Invoke(currentDirection.x * static_cast<float>(rotationMultiplier));
    MovingAxisY.Invoke(currentDirection.y * static_cast<float>(rotationMultiplier));
    ProcessGyroscope();
}

// Turns one reading into a deflection from -1 to 1. GetDifference flips the sign of these small
// values and the return flips it back, so the result has the sign of acceleration minus rest. A
// difference of 0.02 lies within the dead zone of 0.03 and gives 0.
float MobileGyroInput::Axis(float acceleration, float rest) const
{
    const float tilt = GetDifference(acceleration - rest);
    const float scaled = std::abs(tilt) <= minAngle ? 0 : std::clamp(tilt / maxAngle, -maxAngle, maxAngle);
    return -scaled / maxAngle;
}

void MobileGyroInput::ProcessGyroscope()
{
    const Vec3 now = Input::Acceleration();
    currentDirection = {Axis(now.x, StartRotation.x), Axis(now.y, StartRotation.y)};
    MovingAxisX.Invoke(currentDirection.x);
    MovingAxisY.Invoke(currentDirection.y);
}

void MobileGyroInput::CheckForSwipe()
{
    for (const Touch& touch : Input::Touches()) {
        // A newer touch outside the widgets takes over the tracking, so one swipe at most is
        // followed at a time.
        if (touch.Phase == TouchPhase::Began && !IsOverWidget(touch.Position)) {
            countingSwipe = true;
            countingSwipeIndex = touch.FingerId;
            countingSwipeStart = touch.Position;
        }
        if (!countingSwipe || touch.FingerId != countingSwipeIndex || !touch.IsLifted())
            continue;
        countingSwipe = false;
        const Vec2 moved = Input::PointerPosition() - countingSwipeStart;
        // Sideways is tried first. On a screen 1000 wide the move must exceed 100; otherwise an
        // upward move of more than 15% of the height counts.
        if (std::abs(moved.x) > 0.1f * Screen::Width())
            (moved.x > 0 ? SwipeRight : SwipeLeft).Invoke();
        else if (moved.y > 0.15f * Screen::Height())
            SwipeTop.Invoke();
    }
}

} // namespace larkwing::inline InputManagerModule
