#include "engine/backend/frame_uniforms.h"

namespace engine {
namespace {

/// The ground maps reach past the screen's edges, because a hill in view is shaded by ground that is not.
constexpr float GroundMapReach = 1.2f;

Mat4 GroundProjectionOf(const View& eye, Vec3 sun, float groundLevel)
{
    const Vec3 slide = SlideAlong(sun);
    Mat4 toGround(1);
    toGround[1] = Vec4(slide.x, 0, slide.z, 0);
    toGround[3] = Vec4(-slide.x * groundLevel, groundLevel, -slide.z * groundLevel, 1);

    // Points on one sunbeam share x, y and w, so any depth that falls with height orders them rightly. The factor
    // keeps the highest casters within the clip range.
    const float depthPerUnit = eye.Orthographic ? 0.004f : 0.03f;
    Mat4 rows = glm::transpose(eye.ViewProjection() * toGround);
    rows[0] /= GroundMapReach;
    rows[1] /= GroundMapReach;
    rows[2] = Vec4(0, -1, 0, groundLevel) * depthPerUnit;
    return glm::transpose(rows);
}

} // namespace

Vec3 SlideAlong(Vec3 sunDirection)
{
    return sunDirection / -std::min(sunDirection.y, -0.05f);
}

FrameUniforms::FrameUniforms(const DrawList& list)
{
    const View eye = list.Eye.value_or(View());
    const Atmosphere& air = list.Air;
    ViewProjection = eye.ViewProjection();
    ClipToWorld = glm::inverse(ViewProjection);
    GroundProjection = GroundProjectionOf(eye, air.SunDirection, air.GroundLevel);
    Eye = Vec4(eye.Position, list.Time);
    SunDirection = Vec4(Normalized(air.SunDirection), 0);
    SunColor = air.Sun.Rgba();
    SkyLight = air.SkyLight.Rgba();
    GroundLight = air.GroundLight.Rgba();
    HazeColor = air.Haze.Rgba();
    ZenithColor = air.Zenith.Rgba();
    HazeRange = Vec4(air.HazeStart, 1 / std::max(air.HazeEnd - air.HazeStart, 1e-3f), 0, 0);
    WaveOffset = list.WaveOffset;
    Screen = Vec4(list.ScreenSize, 0, 0);
}

} // namespace engine
