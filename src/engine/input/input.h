#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed for one more frame after it lifts.
struct Touch {
    int FingerId = 0;
    Vec2 Position;
    /// Since the last frame.
    Vec2 Delta;
    TouchPhase Phase = TouchPhase::Began;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The input of the present frame. Points are screen pixels.
///
/// The left mouse button and the first finger stand in for each other, so code may be written for either.
/// A press and its release never fall into one frame. Losing focus releases everything.
namespace Input {

/// In the order in which they came down.
std::span<const Touch> Touches();
Event<const Touch&>& FingerDown();
Event<const Touch&>& FingerUp();

/// The first finger, or else the mouse, or else where the last finger was.
Vec2 PointerPosition();
Vec2 PointerDelta();
/// Notches turned away from the player.
float Wheel();

bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);
bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// As Pressed, but never true outside developer mode.
bool DevPressed(Key key);

bool HasTouchScreen();
bool HasTiltSensor();
/// In g, along the screen's axes.
Vec3 Acceleration();
bool HasFocus();

/// A locked cursor is confined to the window; its position stays readable.
void SetCursorLocked(bool locked);
bool IsCursorLocked();

} // namespace Input

/// The other end of Input: what the window or a script reports here is seen from the next frame on.
namespace InputFeed {

void SetDevices(bool touchScreen, bool tiltSensor);

void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void MouseMove(Vec2 position);
void SetButton(MouseButton button, bool down);
void TurnWheel(float notches);
void SetKey(Key key, bool down);
void SetAcceleration(Vec3 acceleration);
void SetFocus(bool focused);

/// For the frame loop: applies what has been reported, and raises the finger and focus events.
void BeginFrame();

} // namespace InputFeed
} // namespace engine
