#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

/// The way along the sunlight that goes one unit down, from its direction; the sun is never let lie flatter than
/// about three degrees above the horizon.
Vec3 SlideAlong(Vec3 sunDirection);

/// The block `Frame` of common.glsl, member for member.
struct FrameUniforms {
    explicit FrameUniforms(const DrawList& list);

    Mat4 ViewProjection;
    Mat4 ClipToWorld;
    /// The space of the shadow map and of the projections. A point is carried along the sunlight to the ground and
    /// seen there through the camera, so both maps are as fine as the screen, near and far, and need no fitting.
    Mat4 GroundProjection;
    /// w: the time.
    Vec4 Eye;
    Vec4 SunDirection;
    Vec4 SunColor;
    Vec4 SkyLight;
    Vec4 GroundLight;
    Vec4 HazeColor;
    Vec4 ZenithColor;
    /// The start, and one over the length.
    Vec4 HazeRange;
    Vec4 WaveOffset;
    /// The size in pixels.
    Vec4 Screen;
    /// x: how much the world darkens towards the corners, where its shaders do it (VIGNETTED).
    Vec4 Vignette;
    /// x: what the depth in the shadow map is scaled by, in the slice of its range that this frame is drawn in.
    Vec4 ShadowSlice{0.25f, 0, 0, 0};
};

} // namespace engine
