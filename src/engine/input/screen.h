#pragma once

#include "engine/core/math.h"

/// The part of the window that the game fills. Points are pixels from its bottom left.
namespace engine::Screen {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

Int2 Size();
inline float Width()
{
    return static_cast<float>(Size().x);
}
inline float Height()
{
    return static_cast<float>(Size().y);
}
/// 0 when the display does not say.
float Dpi();
Orientation GetOrientation();

/// For the backend.
void SetSize(Int2 size);
void SetDpi(float dpi);
void SetOrientation(Orientation orientation);

/// The largest centred part of a window whose shape lies between 9:21 and 3:4.
Rect FitInto(Int2 window);

} // namespace engine::Screen
