/*
 * Queues what the platform reports and plays it into one state at the start of each frame, so that
 * answers hold still until the next. A report that would hide an earlier change in the same frame
 * waits, and so do those behind it, which keeps quick taps visible and the order intact. The left
 * mouse button and the mouse's motion are played as a finger, and the left button's state is then
 * derived from the touches. Sensors and device flags skip the queue.
 */
#include "engine/input/input.h"

#include "engine/core/engine_local.h"
#include "engine/scene/world.h"
#include "engine/services/application.h"

#include <bitset>
#include <variant>

namespace engine {
namespace {

constexpr int MouseFinger = 0;

// On and off states for this frame and the last. A difference between the two marks a press or a
// release.
template <class Control, size_t Count>
struct Switches {
    std::bitset<Count> Now;
    std::bitset<Count> Before;

    bool Held(Control c) const { return Now[static_cast<size_t>(c)]; }
    bool Changed(Control c) const { return Held(c) != Before[static_cast<size_t>(c)]; }

    /// False when the switch has already changed in this frame.
    bool Set(Control c, bool down)
    {
        // Down and up in one frame would cancel out, so the second change is refused. Repeating
        // the present state is accepted and does nothing.
        if (Changed(c) && Held(c) != down)
            return false;
        Now[static_cast<size_t>(c)] = down;
        return true;
    }
};

// clang-format off
struct FingerPress { int Id; Vec2 Position; };
struct FingerMotion { int Id; Vec2 Position; };
struct FingerLift { int Id; };
struct MouseMotion { Vec2 Position; };
struct ButtonChange { MouseButton Button; bool Down; };
struct WheelTurn { float Notches; };
struct KeyChange { Key Which; bool Down; };
struct FocusChange { bool Focused; };
// clang-format on

using Report =
    std::variant<FingerPress, FingerMotion, FingerLift, MouseMotion, ButtonChange, WheelTurn, KeyChange, FocusChange>;

/// Each Apply returns false when its report has to wait for the next frame, and with it all later ones.
struct State {
    // Oldest first. Reports that had to wait stay at the front for the next frame.
    std::vector<Report> Reports;
    std::vector<Touch> Touches;
    Switches<Key, 256> Keys;
    Switches<MouseButton, 3> Buttons;
    Vec2 Mouse;
    Vec2 Pointer;
    Vec2 PointerDelta;
    float Wheel = 0;
    Vec3 Acceleration{0, 0, -1};
    bool Focused = true;
    bool FocusChanged = false;
    bool TouchScreen = false;
    bool TiltSensor = false;
    bool CursorLocked = false;
    Event<const Touch&> FingerDown;
    Event<const Touch&> FingerUp;

    Touch* Find(int id)
    {
        const auto found = std::ranges::find(Touches, id, &Touch::FingerId);
        return found == Touches.end() ? nullptr : &*found;
    }

    bool Apply(FingerPress press)
    {
        // A finger that is already down only moves. One that was lifted in this frame must first
        // be forgotten, so its new press waits.
        if (const Touch* touch = Find(press.Id))
            return !touch->IsLifted() && Apply(FingerMotion{press.Id, press.Position});
        // Next to a lifting finger the new one would hide that the left button was released.
        if (std::ranges::any_of(Touches, &Touch::IsLifted))
            return false;
        Touches.push_back({press.Id, press.Position});
        return true;
    }

    bool Apply(FingerMotion motion)
    {
        Touch* touch = Find(motion.Id);
        if (!touch || touch->IsLifted() || touch->Position == motion.Position)
            return true;
        // The frame in which a finger lands shows it where it landed, with no motion.
        if (touch->Phase == TouchPhase::Began)
            return false;
        // Several motions in a frame add up: from x = 10 to 14 and then 13 gives a delta of 4 - 1
        // = 3.
        touch->Delta += motion.Position - std::exchange(touch->Position, motion.Position);
        touch->Phase = TouchPhase::Moved;
        return true;
    }

    bool Apply(FingerLift lift)
    {
        Touch* touch = Find(lift.Id);
        // A tap within one frame is spread over two, so that both its beginning and its end are
        // seen.
        if (touch && touch->Phase == TouchPhase::Began)
            return false;
        if (touch && !touch->IsLifted())
            touch->Phase = TouchPhase::Ended;
        return true;
    }

    bool Apply(MouseMotion motion)
    {
        // If the motion has to wait, this runs again with the same value next frame, which does no
        // harm.
        Mouse = motion.Position;
        return Apply(FingerMotion{MouseFinger, Mouse});
    }

    bool Apply(ButtonChange change)
    {
        // The left button becomes a finger at the mouse's last position; the others are plain
        // switches.
        if (change.Button != MouseButton::Left)
            return Buttons.Set(change.Button, change.Down);
        return change.Down ? Apply(FingerPress{MouseFinger, Mouse}) : Apply(FingerLift{MouseFinger});
    }

    bool Apply(WheelTurn turn) { return Wheel += turn.Notches, true; }
    bool Apply(KeyChange change) { return Keys.Set(change.Which, change.Down); }

    bool Apply(FocusChange change)
    {
        if (change.Focused == Focused)
            return true;
        // One focus change a frame, and not in a frame where a touch began, which would otherwise
        // turn from Began to Canceled unseen.
        if (FocusChanged || std::ranges::count(Touches, TouchPhase::Began, &Touch::Phase) > 0)
            return false;
        Focused = change.Focused;
        FocusChanged = true;
        if (!Focused)
            ReleaseAll();
        return true;
    }

    void ReleaseAll()
    {
        // Before is left alone, so keys held since the last frame count as released in this one.
        Keys.Now.reset();
        Buttons.Now.reset();
        for (Touch& touch : Touches)
            if (!touch.IsLifted())
                touch.Phase = TouchPhase::Canceled;
    }

    void ForgetLastFrame()
    {
        // Lifted touches have been visible for one frame by now. This has to come before new
        // reports are applied, since a press waits while a lifted touch is still listed.
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
        for (Touch& touch : Touches)
            touch = {touch.FingerId, touch.Position, {}, TouchPhase::Stationary};
        Keys.Before = Keys.Now;
        Buttons.Before = Buttons.Now;
        Wheel = 0;
        FocusChanged = false;
    }

    void FollowPointer()
    {
        // The pointer follows the oldest touch still listed, and the mouse when there is none.
        const Vec2 position = Touches.empty() ? Mouse : Touches.front().Position;
        PointerDelta = position - std::exchange(Pointer, position);
        // Leaves the pointer where the last finger was once the touches are gone, instead of
        // jumping back to an old mouse position.
        if (TouchScreen)
            Mouse = position;
        // Held while at least one finger is down, so a second finger neither presses it again nor
        // releases it by lifting.
        Buttons.Set(MouseButton::Left, !std::ranges::all_of(Touches, &Touch::IsLifted));
    }
};

EngineLocal<State> state;

} // namespace

namespace Input {

// The span views the live list, which the next BeginFrame changes, so it should not be kept across
// frames.
std::span<const Touch> Touches()
{
    return state->Touches;
}
Event<const Touch&>& FingerDown()
{
    return state->FingerDown;
}
Event<const Touch&>& FingerUp()
{
    return state->FingerUp;
}
Vec2 PointerPosition()
{
    return state->Pointer;
}
Vec2 PointerDelta()
{
    return state->PointerDelta;
}
float Wheel()
{
    return state->Wheel;
}

bool Held(MouseButton button)
{
    return state->Buttons.Held(button);
}
bool Pressed(MouseButton button)
{
    // True only in the frame of the change: held now and not in the frame before.
    return Held(button) && state->Buttons.Changed(button);
}
bool Released(MouseButton button)
{
    return !Held(button) && state->Buttons.Changed(button);
}
bool Held(Key key)
{
    return state->Keys.Held(key);
}
bool Pressed(Key key)
{
    return Held(key) && state->Keys.Changed(key);
}
bool Released(Key key)
{
    return !Held(key) && state->Keys.Changed(key);
}
bool DevPressed(Key key)
{
    return Pressed(key) && Application::IsDev();
}

bool HasTouchScreen()
{
    return state->TouchScreen;
}
bool HasTiltSensor()
{
    return state->TiltSensor;
}
Vec3 Acceleration()
{
    return state->Acceleration;
}
bool HasFocus()
{
    return state->Focused;
}
void SetCursorLocked(bool locked)
{
    state->CursorLocked = locked;
}
bool IsCursorLocked()
{
    return state->CursorLocked;
}

} // namespace Input

namespace InputFeed {

void SetDevices(bool touchScreen, bool tiltSensor)
{
    // Takes effect at once, unlike the queued reports below.
    state->TouchScreen = touchScreen;
    state->TiltSensor = tiltSensor;
}

void FingerDown(int fingerId, Vec2 position)
{
    state->Reports.emplace_back(FingerPress{fingerId, position});
}
void FingerMove(int fingerId, Vec2 position)
{
    state->Reports.emplace_back(FingerMotion{fingerId, position});
}
void FingerUp(int fingerId)
{
    state->Reports.emplace_back(FingerLift{fingerId});
}
void MouseMove(Vec2 position)
{
    state->Reports.emplace_back(MouseMotion{position});
}
void SetButton(MouseButton button, bool down)
{
    state->Reports.emplace_back(ButtonChange{button, down});
}
void TurnWheel(float notches)
{
    state->Reports.emplace_back(WheelTurn{notches});
}
void SetKey(Key key, bool down)
{
    state->Reports.emplace_back(KeyChange{key, down});
}
void SetAcceleration(Vec3 acceleration)
{
    state->Acceleration = acceleration;
}
void SetFocus(bool focused)
{
    state->Reports.emplace_back(FocusChange{focused});
}

// Call it once a frame, before anything asks for input. Down, up and down again of one finger, all
// reported before a frame, take three: Began, Ended, Began.
void BeginFrame()
{
    State& input = *state;
    input.ForgetLastFrame();
    auto report = input.Reports.begin();
    // Stops at the first report that has to wait. Those before it are erased, and it is tried
    // again next frame.
    while (report != input.Reports.end() && std::visit([&](auto what) { return input.Apply(what); }, *report))
        ++report;
    input.Reports.erase(input.Reports.begin(), report);
    // Pointer and left button are brought up to date before the events, so handlers find them
    // matching the touches.
    input.FollowPointer();

    // Handlers may feed new reports here, as those go to Reports and leave the list being walked
    // unchanged.
    for (const Touch& touch : input.Touches) {
        if (touch.Phase == TouchPhase::Began)
            input.FingerDown.Invoke(touch);
        else if (touch.IsLifted())
            input.FingerUp.Invoke(touch);
    }
    if (input.FocusChanged)
        World::Current().NotifyFocus(input.Focused);
}

} // namespace InputFeed
} // namespace engine
