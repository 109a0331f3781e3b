/*
 * Chooses the main camera and converts between screen pixels and the world. Running cameras link
 * themselves into a list that belongs to the engine. Both conversions and the projection rest on
 * HalfExtent, so picking agrees with what is drawn.
 */
#include "engine/graphics/camera.h"

#include "engine/core/engine_local.h"
#include "engine/input/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

EngineLocal<IntrusiveList<Camera>> runningCameras;

} // namespace

Ref<Camera> Camera::Main()
{
    Camera* best = nullptr;
    // The list is in order of enabling, so >= lets the later of two equals win.
    for (Camera& camera : *runningCameras)
        if (!best || camera.Priority >= best->Priority)
            best = &camera;
    return best;
}

void Camera::OnEnable()
{
    runningCameras->PushBack(*this);
}

Vec2 Camera::HalfExtent() const
{
    // At 60 degrees the height is tan 30 = 0.577, and a 540 by 960 screen makes the width 0.325.
    const float height = Orthographic ? OrthographicSize : std::tan(Radians(FieldOfView / 2));
    return {height * Screen::Width() / Screen::Height(), height};
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    // Pixels become -1 to 1 across the screen: x = 405 of 540 gives 0.5.
    const Vec2 across = (point / Vec2(Screen::Size()) * 2.f - 1.f) * HalfExtent();
    if (Orthographic)
        return {node.Position() + node.Rotation() * Vec3(across, 0), node.Forward()};
    return {node.Position(), Normalized(node.Rotation() * Vec3(across, 1))};
}

std::optional<Vec3> Camera::ScreenPointToGround(Vec2 point) const
{
    const Ray ray = ScreenPointToRay(point);
    // A ray this close to level would meet the ground absurdly far off, or divide by zero.
    if (ray.Direction.y >= -1e-4f)
        return std::nullopt;
    return ray.Origin + ray.Direction * (-ray.Origin.y / ray.Direction.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec3 seen = Inverse(node.Rotation()) * (point - node.Position());
    // Keeps the division from zero but also keeps the sign, so z still tells front from back.
    const float depth = Orthographic ? 1 : std::copysign(std::max(std::abs(seen.z), 1e-4f), seen.z);
    return {(Vec2(seen) / depth / HalfExtent() + 1.f) * 0.5f * Vec2(Screen::Size()), seen.z};
}

View Camera::GetView() const
{
    // The frustum is given by its sides at the near plane, so the extent at distance 1 is scaled
    // by Near.
    const Vec2 half = HalfExtent() * (Orthographic ? 1 : Near);
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
    return {node.Position(), node.Rotation(), projection, Orthographic};
}

void PostProcessing::Draw(DrawList& list)
{
    const Ref<Camera> camera = Camera::Main();
    if (!Profile || !camera || &camera->node != &node)
        return;
    for (const auto effect : {&PostProfile::ChromaticAberration, &PostProfile::MotionBlur, &PostProfile::BlackAndWhite,
                              &PostProfile::OldPhoto, &PostProfile::Vignette})
        list.Post.*effect = std::max(list.Post.*effect, Clamp01(*Profile.*effect));
}

} // namespace engine
