/*
 * Runs an engine by hand, one frame of fixed length at a time. Step and Draw both go through Run,
 * which moves the manual clock before each frame, so the game's time follows from the frames run
 * and not from the machine's speed. Down, Move and Up only feed input, and a frame must run before
 * the game sees it; Tap and Type run those frames themselves.
 */
#include "drive/rig.h"

#include "engine/core/text.h"
#include "engine/input/input.h"

#include <ranges>

namespace larkwing {

using namespace engine;

// The engine is given the address of clock_, so clock_ must stay declared before engine_: members
// are built in the order of their declaration.
Rig::Rig(const RigOptions& options)
    : mouse_(options.Mouse), clock_(options.Now), engine_({
                                                      .DataDirectory = options.Data,
                                                      .AssetDirectory = options.Assets,
                                                      .Time = &clock_,
                                                      .Seed = options.Seed,
                                                      .ScreenSize = options.Size,
                                                      .TouchScreen = !options.Mouse,
                                                      .TiltSensor = !options.Mouse,
                                                      .Dev = options.Dev,
                                                      .Echo = Console::Echo::Nothing,
                                                  })
{
}

void Rig::Run(int frames, const std::function<void()>& draw)
{
    for (int i = 0; i < frames; ++i) {
        // Begin is virtual and so cannot be reached from the constructor. The flag is set before
        // the call, so Begin is tried only once, even if it throws.
        if (!std::exchange(begun_, true))
            Begin();
        clock_.Advance(FrameLength);
        engine_.RunFrame(draw);
    }
}

bool Rig::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames && !condition(); ++i)
        Step();
    // Asked once more after the loop, so a condition that comes true in the last frame still
    // counts. It must therefore bear being called again after it has held.
    return condition();
}

Offscreen& Rig::Screen()
{
    // Made on first use, so a rig that is only stepped has no offscreen target.
    return screen_ ? *screen_ : screen_.emplace();
}

void Rig::Draw(int frames)
{
    Offscreen& screen = Screen();
    Run(frames, [&] { screen.Draw(engine_.Compose()); });
}

Bitmap Rig::Shoot()
{
    return Screen().Shoot(engine_.Compose());
}

MouseButton Rig::ButtonOf(int finger) const
{
    if (finger < 0 || finger > 2)
        throw std::invalid_argument("the mouse has the buttons 0, 1 and 2");
    return static_cast<MouseButton>(finger);
}

void Rig::Down(int finger, Vec2 point)
{
    if (mouse_) {
        InputFeed::MouseMove(point);
        InputFeed::SetButton(ButtonOf(finger), true);
    } else {
        InputFeed::FingerDown(finger, point);
    }
    fingersDown_.insert(finger);
}

void Rig::Move(int finger, Vec2 point)
{
    mouse_ ? InputFeed::MouseMove(point) : InputFeed::FingerMove(finger, point);
}

void Rig::Up(int finger)
{
    mouse_ ? InputFeed::SetButton(ButtonOf(finger), false) : InputFeed::FingerUp(finger);
    fingersDown_.erase(finger);
}

void Rig::Tap(Vec2 point)
{
    // A finger that is down stays down. The mouse has only the one button, and must let go of it first.
    int finger = 0;
    // Finds the lowest finger that is free: with 0 and 1 down, it taps with 2. With a mouse the
    // loop is skipped and the button stays 0, which remains released after the tap even if it was
    // held before.
    while (!mouse_ && fingersDown_.contains(finger))
        ++finger;
    if (fingersDown_.contains(finger))
        Up(finger);

    Down(finger, point);
    Step();
    Up(finger);
    Step(2);
}

void Rig::Tap(std::string_view widget)
{
    const std::vector<WidgetReport> widgets = Widgets::Visible();
    // Goes from the last widget to the first, because the later one counts as lying on top when
    // two share a name.
    for (const WidgetReport& report : widgets | std::views::reverse)
        if (report.IsReachable && report.Widget->Name == widget)
            return Tap(report.Area.Center());
    throw std::runtime_error(Concat("no pressable widget named \"", widget, "\" can be reached"));
}

void Rig::Type(Key key)
{
    // Each state gets a frame of its own; without the step between them, the release would be fed
    // before any frame had seen the press.
    for (const bool down : {true, false}) {
        InputFeed::SetKey(key, down);
        Step();
    }
}

} // namespace larkwing
