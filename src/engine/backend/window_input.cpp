/*
 * Pump drains SDL's queue through Handle into InputFeed, then passes on a pending signal as a
 * request to quit and measures the window anew. Measure sets the sizes and the game area with
 * which ToScreen turns positions in the window into the game's pixels, so the constructor measures
 * once before the first Pump. Mouse positions come in window points and finger positions as
 * fractions, and both go through ToScreen as fractions.
 */
#include "engine/backend/window_input.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/services/application.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

// Set by the signal handler and never cleared, so each later Pump asks to quit again.
std::atomic<bool> signalled = false;

SDL_Sensor* OpenAccelerometer()
{
    // Takes the first accelerometer found. Null, when sensors do not start or none is an
    // accelerometer, is a normal result that the destructor checks for.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                return SDL_SensorOpen(i);
    return nullptr;
}

/// A laptop's touch screen does not count: its player has a mouse and keys too.
bool IsTouchOnly()
{
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

Screen::Orientation OrientationOf(int display)
{
    switch (SDL_GetDisplayOrientation(display)) {
    case SDL_ORIENTATION_LANDSCAPE:
        return Screen::Orientation::LandscapeLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return Screen::Orientation::LandscapeRight;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return Screen::Orientation::PortraitUpsideDown;
    // Unknown orientations count as portrait too.
    default:
        return Screen::Orientation::Portrait;
    }
}

} // namespace

WindowInput::WindowInput(SDL_Window* window, bool mouseAsFinger)
    : window_(window), accelerometer_(OpenAccelerometer()), mouseAsFinger_(mouseAsFinger)
{
    InputFeed::SetDevices(mouseAsFinger || IsTouchOnly(), accelerometer_);
    SDL_StopTextInput();
    // Very little may be done inside a signal handler, so it only sets the flag and leaves
    // quitting to Pump.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { signalled = true; });

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
    // A monitor's density says nothing about a thumb's reach on the phone that the window stands for.
    Screen::SetDpi(IsTouchOnly() ? dpi : 0);
    Measure();
}

WindowInput::~WindowInput()
{
    if (accelerometer_)
        SDL_SensorClose(accelerometer_);
}

void WindowInput::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    if (signalled)
        Application::Quit();
    // The events above were placed by the previous measurement; the frame that follows sees the
    // new size.
    Measure();

    // A locked cursor is held in the window only while the game has focus, so that the player can
    // still switch away. The grab is set only when it differs.
    const bool confined = Input::IsCursorLocked() && Input::HasFocus();
    if (confined != (SDL_GetWindowMouseGrab(window_) == SDL_TRUE))
        SDL_SetWindowMouseGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
}

void WindowInput::Measure()
{
    Int2 points;
    Int2 pixels;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // At least one point each way, as MoveMouse divides by it.
    points_ = glm::max(points, 1);
    pixels_ = pixels;
    gameArea_ = Screen::FitInto(pixels);
    Screen::SetSize(gameArea_.Size());
    if (IsTouchOnly())
        Screen::SetOrientation(OrientationOf(SDL_GetWindowDisplayIndex(window_)));
}

void WindowInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            InputFeed::SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Key uses SDL's scancode numbers up to the right GUI key; those beyond are dropped, as in
        // KeyFromName.
        if (event.key.keysym.scancode <= SDL_SCANCODE_RGUI)
            InputFeed::SetKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        return;
    case SDL_MOUSEMOTION:
        return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
    case SDL_MOUSEWHEEL:
        return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_SENSORUPDATE:
        // SDL gives metres per second squared and, at rest, an upward push. Negated and divided by
        // gravity, a phone lying face up reads about (0, 0, -1).
        return InputFeed::SetAcceleration(-Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                          SDL_STANDARD_GRAVITY);
    }
}

void WindowInput::MoveMouse(int x, int y) const
{
    // Half a point aims at its centre. In a window 100 points and 200 pixels wide, x 10 becomes
    // 0.105 and then pixel 21, less the game area's left edge.
    InputFeed::MouseMove(ToScreen((Vec2(x, y) + 0.5f) / points_));
}

void WindowInput::HandleButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Moves first, so that the press or release happens at the event's own position.
    MoveMouse(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT)
        InputFeed::SetButton(MouseButton::Left, down);
    else if (!mouseAsFinger_ && (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE))
        InputFeed::SetButton(event.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle, down);
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event)
{
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end()) {
        // Motion or a lift of a finger whose press was not seen has no slot and is ignored.
        if (event.type != SDL_FINGERDOWN)
            return;
        // Reuses the lowest free slot and grows only when there is none. If fingers 0 and 1 are
        // down and 0 lifts, the next finger becomes 0 while 1 keeps its id.
        slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (slot == fingers_.end())
            slot = fingers_.emplace(slot);
    }

    const int id = static_cast<int>(slot - fingers_.begin());
    const Vec2 position = ToScreen({event.x, event.y});
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    if (event.type == SDL_FINGERDOWN)
        InputFeed::FingerDown(id, position);
    else
        InputFeed::FingerMove(id, position);
    if (event.type == SDL_FINGERUP)
        InputFeed::FingerUp(id);
}

} // namespace engine
