/*
 * Turns touches, the mouse and the wheel into an orbit around a focus on the ground. LateUpdate
 * changes Focus and Distance, and Place then sets the node from them. Between frames it keeps the
 * last pointer for a drag and the last spread for a pinch; each gesture clears the other's, so
 * that changing from one to the other causes no jump.
 */
#include "base/base_camera.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/widgets.h"

namespace larkwing {
inline namespace Farm {

void BaseCamera::Start()
{
    const Vec2 screen(Screen::Size());
    Ref<Camera> camera = node.Get<Camera>();
    if (FitWidth > 0 && camera && screen.y > 0) {
        // Half the width seen at distance 1. With a field of view of 60 degrees on 540 by 960 it
        // is 0.577 * 0.5625 = 0.325, so a FitWidth of 80 needs 40 / 0.325, and a Distance of 105
        // grows to about 123.
        const float halfWide = std::tan(Radians(camera->FieldOfView) / 2) * screen.x / screen.y;
        Distance = std::clamp(std::max(Distance, FitWidth / 2 / halfWide), MinDistance, MaxDistance);
    }
    Place();
}

void BaseCamera::Place()
{
    const Vec3 look = Euler({Pitch, Yaw, 0}) * Axis::Forward;
    node.SetPosition(Focus - look * Distance);
    node.LookAt(Focus);
}

std::optional<Vec3> BaseCamera::GroundUnder(Vec2 screen) const
{
    const Ref<Camera> camera = node.Get<Camera>();
    return camera ? camera->ScreenPointToGround(screen) : std::nullopt;
}

void BaseCamera::Zoom(float factor)
{
    Distance = std::clamp(Distance * factor, MinDistance, MaxDistance);
}

void BaseCamera::LateUpdate()
{
    const std::span touches = Input::Touches();
    std::optional<Vec2> pointer;
    if (touches.size() >= 2) {
        const float spread = Length(touches[0].Position - touches[1].Position);
        // The first frame of a pinch only records the spread. After that, fingers going from 200
        // to 250 apart give a factor of 0.8, and a distance of 100 becomes 80.
        if (_lastSpread > 0 && spread > 0)
            Zoom(_lastSpread / spread);
        _lastSpread = spread;
        _lastPointer.reset();
        Place();
        return;
    }
    _lastSpread = 0;
    if (touches.size() == 1 && !touches[0].IsLifted())
        pointer = touches[0].Position;
    else if (touches.empty() && Input::Held(MouseButton::Left))
        pointer = Input::PointerPosition();
    // Asked only while no drag is under way, so a drag that began on the ground carries on across
    // a button.
    if (pointer && !_lastPointer && Widgets::AnyUnder(*pointer))
        pointer.reset(); // a press on a window or a button is not a drag
    if (pointer && _lastPointer) {
        // Both points are taken through the camera as it was last placed, before Focus moves.
        // Ground dragged from x = 10 to x = 12 moves the focus by -2, which brings the same point
        // back under the finger.
        const std::optional<Vec3> before = GroundUnder(*_lastPointer);
        const std::optional<Vec3> after = GroundUnder(*pointer);
        if (before && after) {
            Focus += *before - *after;
            Focus.y = 0;
            Focus.x = std::clamp(Focus.x, -Bounds, Bounds);
            Focus.z = std::clamp(Focus.z, -Bounds, Bounds);
        }
    }
    _lastPointer = pointer;
    // A wheel step of 1 takes a distance of 100 to 88, and a step of -1 takes it to about 114.
    if (const float wheel = Input::Wheel(); wheel != 0)
        Zoom(std::pow(0.88f, wheel));
    Place();
}

} // namespace Farm
} // namespace larkwing
