#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

#include <optional>

namespace engine {

/// Looks along its node's forward axis and fills the screen. Only the main camera draws.
class Camera final : public Component, public ListHook<Camera> {
public:
    /// Of the running cameras the one with the highest priority, and of equals the one enabled last. May be empty.
    static Ref<Camera> Main();

    int Priority = 0;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height seen.
    float OrthographicSize = 5;
    float Near = 1;
    float Far = 2000;

    Ray ScreenPointToRay(Vec2 point) const;
    /// Where the ray through a screen point meets the level ground y = 0; none when it looks level or up.
    std::optional<Vec3> ScreenPointToGround(Vec2 point) const;
    /// In z, how far the point lies in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    View GetView() const;

private:
    void OnEnable() override;
    void OnDisable() override { Unlink(); }
    /// Half the width and height seen, at a distance of 1 for a perspective camera.
    Vec2 HalfExtent() const;
};

/// On a camera's node: applies its profile while that camera draws.
class PostProcessing final : public Component {
public:
    explicit PostProcessing(PostProfile profile = {}) : Profile(std::make_shared<PostProfile>(profile)) {}

    /// May be empty, or shared. Several running components add up, the stronger value winning.
    std::shared_ptr<PostProfile> Profile;

private:
    void Draw(DrawList& list) override;
};

} // namespace engine
