#pragma once

#include "engine/graphics/atmosphere.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/quality.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// Where a frame is seen from.
struct View {
    Vec3 Position;
    Quat Rotation;
    Mat4 Projection{1};
    bool Orthographic = false;

    Mat4 ViewProjection() const { return Projection * glm::inverse(Pose{Position, Rotation}.Matrix()); }
};

struct MeshDraw {
    const Mesh* Model = nullptr;
    const Material* Surface = nullptr;
    Mat4 World{1};
    bool CastsShadow = true;
    /// Takes the place of the material's texture, with its scale in x, y and its offset in z, w.
    const Picture* Lightmap = nullptr;
    Vec4 LightmapScaleOffset;
};

/// A flat piece of a picture. Its corners run bottom left, top left, top right, bottom right.
struct Quad {
    std::array<Vec3, 4> Corners;
    const Picture* Image = nullptr;
    /// Of the left and of the right edge, as made by QuadTint.
    std::array<Color32, 2> Tints;
    Rect Uv{{0, 0}, {1, 1}};

    static std::array<Vec3, 4> Around(Vec3 center, Vec3 halfRight, Vec3 halfUp)
    {
        return {center - halfRight - halfUp, center - halfRight + halfUp, center + halfRight + halfUp,
                center + halfRight - halfUp};
    }
};

/// Premultiplied; an additive colour is one that covers nothing. So both kinds go in one batch.
constexpr Color32 QuadTint(Color color, Blend blending)
{
    const Color light = color.WithAlpha(Clamp01(color.a)).Premultiplied();
    return Color32::From(blending == Blend::Additive ? light.WithAlpha(0) : light);
}

/// The quads of one renderer, which are sorted as one: from `First` up to the next group's.
struct QuadGroup {
    size_t First = 0;
    Vec3 Center;
    int Order = 0;
    bool OverAll = false;
    /// Texture coordinates may leave 0..1.
    bool Repeats = false;
};

/// A piece of the interface, in screen pixels. A triangle repeats its last corner.
struct WidgetQuad {
    std::array<Vec2, 4> Corners;
    std::array<Vec2, 4> Uvs;
    const Picture* Image = nullptr;
    /// The pixels that a scalable picture should be rasterised with.
    Int2 RasterSize;
    /// One for each corner, which the colour blends between.
    std::array<Color32, 4> Tints;
    Rect Clip;
};

/// A level, opaque surface that hides all beyond it for `Reach` around `Center`, as the open sea does.
struct Floor {
    Vec3 Center;
    float Reach = 0;
};

/// All that the renderer is told about one frame. Its pointers are good until the scene next runs.
struct DrawList {
    Int2 ScreenSize;
    QualityLevel Level = QualityLevel::High;
    float Time = 0;
    /// Without a camera only the widgets are drawn.
    std::optional<View> Eye;
    Atmosphere Air;
    PostProfile Post;
    /// How far the water's two layers of ripples have drifted, in x, z and x, z.
    Vec4 WaveOffset;
    /// Where one of these fills the view, the world's meshes leave no pixel bare.
    std::vector<Floor> Floors;

    std::vector<MeshDraw> Meshes;
    std::vector<Quad> Quads;
    std::vector<QuadGroup> Groups;
    /// Level with the ground. An alpha-blended one shades what is there, an additive one lights it.
    std::vector<Quad> Projections;
    std::vector<WidgetQuad> Widgets;

    /// Empties the list and keeps its memory.
    void Clear();
    /// One mesh at many places; it is drawn in as few calls as MaxInstances allows.
    void AddInstances(const Mesh& mesh, const Material& material, std::span<const Mat4> places,
                      bool castShadows = false);
    /// The quads added from now on belong to this group.
    void BeginGroup(Vec3 center, int order, bool overAll, bool repeats = false);

    static constexpr size_t MaxInstances = 1000;
};

} // namespace engine
