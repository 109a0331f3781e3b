/*
 * Holds the last reported size, density and orientation, and works out which centred part of a
 * window to fill.
 */
#include "engine/input/screen.h"

#include "engine/core/engine_local.h"

namespace engine::Screen {
namespace {

struct State {
    Int2 Size{540, 960};
    float Dpi = 0;
    Orientation Held = Orientation::Portrait;
};

EngineLocal<State> state;

} // namespace

Int2 Size()
{
    return state->Size;
}
float Dpi()
{
    return state->Dpi;
}
Orientation GetOrientation()
{
    return state->Held;
}
void SetSize(Int2 size)
{
    state->Size = glm::max(size, 1);
}
void SetDpi(float dpi)
{
    state->Dpi = dpi;
}
void SetOrientation(Orientation orientation)
{
    state->Held = orientation;
}

Rect FitInto(Int2 window)
{
    // Width is held to 3/4 of the height and height to 21/9 of the width: a 1920x1080 window gives
    // 810x1080 at (555, 0).
    const Int2 size = glm::max(glm::min(window, Int2(window.y * 3 / 4, window.x * 21 / 9)), 1);
    const Int2 corner = (window - size) / 2;
    return {corner, corner + size};
}

} // namespace engine::Screen
