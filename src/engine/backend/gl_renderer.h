#pragma once

#include "engine/backend/frame_uniforms.h"
#include "engine/backend/mesh_batcher.h"
#include "engine/backend/quad_batcher.h"
#include "engine/backend/shader_library.h"

namespace engine {

/// Draws a DrawList with OpenGL ES 3.0. It knows no node.
class GlRenderer {
public:
    GlRenderer();

    /// Smooth edges at high quality. It starts off where the processor does the drawing, which cannot afford them.
    bool Multisamples;

    /// The target needs a depth buffer. Where the processor draws, it must keep what it holds until the next frame.
    RenderStats Draw(const DrawList& list, const Viewport& target);
    /// The target's buffers are new, and hold nothing of the last frame.
    void TargetRemade();

private:
    /// A model's picture has meshes only, over a clear background.
    enum class Subject { World, Model };
    /// What shows where the meshes leave the picture: the colour it is cleared to, the sky, or nothing, when a floor
    /// fills the view.
    enum class Backdrop { Cleared, Sky, Floor };

    void GatherQuads(const DrawList& list);
    void SetFrame(const FrameUniforms& frame);
    void DrawWorld(const DrawList& list, const Viewport& target);
    int PrepareShadowMap(Int2 screenSize);
    void DrawShadows(const DrawList& list, const Mat4& groundProjection, float depthScale);
    void AddCaster(const Mesh& mesh, const Mat4& world);
    void DrawProjections(const DrawList& list, const Mat4& groundProjection);
    static bool ShowsHorizon(const FrameUniforms& frame);
    void DrawScene(const DrawList& list, const Viewport& target, Subject subject, Backdrop backdrop);
    /// The part of the depth range that the world is drawn in, and whether the last frame's depth is kept.
    struct DepthHalf {
        bool Kept = false;
        bool Upper = false;
        bool Halved = false;
    };
    DepthHalf TakeDepthHalf(const Viewport& target, bool drawsEveryPixel);
    void UseDepthHalf(const DepthHalf& half);
    void HideCovered();
    void DrawMeshes(const MeshBatcher::Batch& batch, const DrawList& list, const Viewport& target);
    void DrawBatch(const MeshBatcher::Batch& batch, const ShaderVariant& variant);
    void DrawSprites(const QuadBatcher::Run& run);
    void DrawPost(const PostProfile& post, const RenderTarget& scene, const Viewport& target);
    void DrawWidgets(const Viewport& target);
    void CoverViewport();
    Bitmap Photograph(const Picture& picture, Int2 size);

    /// The depth is not cleared where every pixel is drawn again, which only the processor is spared work by.
    bool keepsDepth_;
    ShaderLibrary shaders_;
    MeshCache meshes_;
    TextureCache worldTextures_;
    TextureCache widgetTextures_;
    MeshBatcher meshBatcher_;
    QuadBatcher sprites_;
    QuadBatcher projections_;
    QuadBatcher widgets_;
    /// Inside what opaque widgets cover wholly, which the world need not be drawn under.
    QuadBatcher covered_;
    std::vector<WidgetQuad> widgetQuads_;
    std::vector<std::tuple<int, float, size_t>> groupOrder_;
    GlBuffer frameBuffer_;
    GlVertexArray noVertices_;

    std::optional<RenderTarget> shadowMap_;
    /// The slice of the depth range that the shadow map is drawn in next, counted from the far end; at 0 it is cleared.
    int shadowSlice_ = 0;
    std::optional<RenderTarget> projectionMap_;
    std::optional<RenderTarget> sceneTarget_;
    /// The blend of the last frames; absent while there is no motion blur.
    std::optional<RenderTarget> history_;
    /// Where the projection map holds what was drawn on it; the rest of it is clear.
    std::vector<Rect> projectedOn_;
    /// Something projects in this frame, so ground materials read the projections.
    bool projected_ = false;
    /// The world's shaders darken its corners themselves.
    bool vignetted_ = false;
    /// The world is drawn straight to the screen, where nothing reads what widgets cover.
    bool hidesCovered_ = false;
    /// The boxes of what casts a shadow this frame, and the sunlight's way per unit of height.
    std::vector<Bounds> casters_;
    Vec3 slide_;
    /// Where the last frame drew every pixel, and whether in the upper half of the depth range.
    std::optional<std::pair<Viewport, bool>> lastDepth_;
    DepthHalf depthHalf_;
    /// The depth test of the half drawn in.
    GLenum nearer_ = GL_LEQUAL;
    RenderStats stats_;
    uint64_t frame_ = 0;
};

} // namespace engine
