/*
 * Picks a weighted random gesture, carries it out on the game and steps through a pause. Every
 * choice draws from one random source, so adding, removing or reordering a draw changes all that
 * follows for a given seed.
 */
#include "support/monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace larkwing {
namespace {

constexpr Key Keys[] = {Key::Escape, Key::P, Key::Space, Key::Digit1, Key::Digit2, Key::Digit3, Key::Return, Key::Tab};

} // namespace

int Monkey::Act()
{
    const int pause = random_.Range(2, 30);
    const float roll = random_.Value();
    // The bounds are cumulative: 0.4 to 0.55 is a 15% chance of a tap anywhere, and a roll of 0.9
    // or more holds a finger.
    if (roll < 0.4f)
        TapSomething();
    else if (roll < 0.55f)
        game_.Tap(RandomPoint());
    else if (roll < 0.7f)
        return Drag() + Wait(pause);
    else if (roll < 0.8f)
        game_.Type(random_.Pick(Keys));
    else if (roll < 0.85f)
        return Unfocus() + Wait(pause);
    else if (roll < 0.9f)
        MoveClock();
    else
        return Hold() + Wait(pause);
    return 3 + Wait(pause);
}

bool Monkey::SeesAWayOut() const
{
    const StateReport state = game_.State();
    // A raid being played is enough without any reachable widget; in other states one must be in
    // view.
    if (state.raid && state.raid->state == "Playing")
        return true;
    return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) { return widget.IsReachable; });
}

int Monkey::Wait(int frames)
{
    game_.Step(frames);
    return frames;
}

void Monkey::TapSomething()
{
    std::vector<WidgetReport> pressable;
    for (WidgetReport& widget : Widgets::Visible())
        if (widget.IsReachable)
            pressable.push_back(std::move(widget));
    // With nothing reachable, it taps anywhere rather than skip its turn.
    game_.Tap(pressable.empty() ? RandomPoint() : random_.Pick(pressable).Area.Center());
}

int Monkey::Drag()
{
    const int steps = random_.Range(3, 40);
    Vec2 at = RandomPoint();
    const Vec2 to = RandomPoint();
    game_.Down(0, at);
    for (int i = 0; i < steps; ++i) {
        // Dividing by the steps left keeps the pace even: with 4 steps it covers 1/4, 1/3, 1/2 and
        // then all of the remaining way, so the last move lands on the target.
        at = Lerp(at, to, 1.0f / static_cast<float>(steps - i));
        game_.Move(0, at);
        game_.Step();
    }
    game_.Up(0);
    game_.Step();
    // The extra frame is the one stepped after the release.
    return steps + 1;
}

/// A finger held still, as a pilot steering.
int Monkey::Hold()
{
    const int frames = random_.Range(25, 250);
    game_.Down(0, RandomPoint());
    game_.Step(frames);
    game_.Up(0);
    game_.Step();
    return frames + 1;
}

int Monkey::Unfocus()
{
    const int frames = random_.Range(1, 100);
    InputFeed::SetFocus(false);
    game_.Step(frames);
    InputFeed::SetFocus(true);
    return frames;
}

/// By minutes to days, and now and then back.
void Monkey::MoveClock()
{
    const double hours = random_.Chance(0.15f) ? -random_.Range(0.1f, 30.0f) : random_.Range(0.01f, 60.0f);
    game_.Clock().Skip(hours * 3600);
}

Vec2 Monkey::RandomPoint()
{
    const Vec2 size(Screen::Size());
    // Braces draw x before y in a fixed order, which function arguments would not promise.
    return {random_.Range(0.0f, size.x - 1), random_.Range(0.0f, size.y - 1)};
}

} // namespace larkwing
