#include "content/raid/camera.h"

#include "engine/input/screen.h"

namespace larkwing::content {
namespace {

constexpr Vec3 Eye{0, 120, -131};

/// A screen taller than 9:16 gets a wider angle, and looks further down so that the far edge stays near.
class ScreenFit final : public Component {
    void OnEnable() override { LateUpdate(); }

    void LateUpdate() override
    {
        constexpr float usualHalfAngle = 25;
        const float tallness = std::max(1.f, Screen::Height() / Screen::Width() * 9 / 16);
        const float halfAngle = glm::degrees(std::atan(std::tan(glm::radians(usualHalfAngle)) * tallness));
        node.Get<Camera>()->FieldOfView = 2 * halfAngle;
        node.SetLocalEulerAngles({45 + 0.6f * (halfAngle - usualHalfAngle), 0, 0});
    }
};

} // namespace

Camera& AddRaidCamera(Node& parent)
{
    Node& eye = parent.AddChild("Camera").At(Eye);
    auto& camera = eye.Add<Camera>();
    camera.Near = 5;
    camera.Far = 1200;
    eye.Add<ScreenFit>();
    return camera;
}

} // namespace larkwing::content
