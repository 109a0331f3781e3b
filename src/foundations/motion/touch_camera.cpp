/*
 * Each frame compares the touches with those stored the frame before and moves the camera by the
 * difference. Lifting all fingers forgets them, so a new touch starts without a jump.
 */
#include "foundations/motion/touch_camera.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace larkwing {
namespace {

constexpr float PanSpeed = 20;

} // namespace

void TouchCamera::Update()
{
    const std::span touches = Input::Touches();
    if (touches.empty())
        oldTouchPositions = {};
    else if (touches.size() == 1)
        Pan(touches[0].Position);
    else
        Pinch(touches[0].Position, touches[1].Position);
}

void TouchCamera::Pan(Vec2 position)
{
    // Skips the first frame after a pinch, when the stored pair says nothing about how this finger
    // moved.
    if (oldTouchPositions[0] && !oldTouchPositions[1])
        node.TranslateLocal(
            {(*oldTouchPositions[0] - position) * camera->OrthographicSize / Screen::Height() * PanSpeed, 0});
    oldTouchPositions = {position, std::nullopt};
}

void TouchCamera::Pinch(Vec2 first, Vec2 second)
{
    const Vec2 vector = first - second;
    const float distance = Length(vector);
    // Two fingers on one spot have no direction, and would zoom to nothing or to infinity for good.
    if (oldTouchPositions[1] && distance > 0 && oldTouchDistance > 0) {
        // The cross product over both lengths is the sine of the turn from the new direction back
        // to the old, so the camera rolls against the fingers.
        const float sine = (oldTouchVector.y * vector.x - oldTouchVector.x * vector.y) / oldTouchDistance / distance;
        // Moves to the old middle, rolls and zooms there, then steps back by the new middle. In
        // this order the ground between the fingers stays under them.
        node.TranslateLocal(OffsetOfMiddle(*oldTouchPositions[0], *oldTouchPositions[1]));
        node.RotateLocal({0, 0, Degrees(std::asin(std::clamp(sine, -1.f, 1.f)))});
        camera->OrthographicSize *= oldTouchDistance / distance;
        node.TranslateLocal(-OffsetOfMiddle(first, second));
    }
    oldTouchPositions = {first, second};
    oldTouchVector = vector;
    oldTouchDistance = distance;
}

Vec3 TouchCamera::OffsetOfMiddle(Vec2 first, Vec2 second) const
{
    // The sum less the screen size is twice the middle's offset, which suits a size that is half
    // the view's height.
    return {(first + second - Vec2(Screen::Size())) * camera->OrthographicSize / Screen::Height(), 0};
}

} // namespace larkwing
