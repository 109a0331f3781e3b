#pragma once

#include "engine/core/color.h"

namespace engine {

/// A scene's light and air. The defaults are a fair afternoon.
struct Atmosphere {
    /// The way the sunlight travels; it must point downwards.
    Vec3 SunDirection{0.42f, -0.82f, 0.3f};
    Color Sun{0.66f, 0.58f, 0.44f};
    /// What a surface gets without sun when it faces up, and when it faces down.
    Color SkyLight{0.5f, 0.56f, 0.68f};
    Color GroundLight{0.38f, 0.38f, 0.42f};

    /// Things fade into it between the two distances, and the sky runs from it at the horizon up to the zenith.
    /// Lit surfaces take it at their corners, so cut large ones into faces that are short against those distances.
    Color Haze = Color::Hex(0xC9DFE3);
    Color Zenith = Color::Hex(0x4F94C9);
    float HazeStart = 150;
    float HazeEnd = 700;

    /// The height of the sea or the lowland. Shadows and projectors are sharpest near it.
    float GroundLevel = 0;
};

/// Effects on the finished 3D picture, each from 0 to 1. Widgets are not touched.
struct PostProfile {
    float ChromaticAberration = 0;
    /// How much of the last frame stays.
    float MotionBlur = 0;
    float BlackAndWhite = 0;
    /// Sepia, grain and scratches.
    float OldPhoto = 0;
    float Vignette = 0;

    bool operator==(const PostProfile&) const = default;
};

} // namespace engine
