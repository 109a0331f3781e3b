#pragma once

#include "engine/backend/render_stats.h"
#include "engine/backend/texture_cache.h"
#include "engine/graphics/draw_list.h"

namespace engine {

/// Gathers one pass's quads and draws them in order, with one call for each run that shares a texture and a state.
class QuadBatcher {
public:
    /// A change of any of these ends a run.
    struct State {
        int Order = 0;
        bool OverAll = false;
        /// Empty means none.
        Rect Clip;

        bool operator==(const State&) const = default;
    };

    struct Run {
        State Drawn;
        /// None for plain colour.
        const GlTexture* Texture = nullptr;
        size_t First = 0;
        size_t Count = 0;
    };

    QuadBatcher();

    void Clear();
    void Add(const Quad& quad, TextureRegion region, const State& state);
    void Add(const WidgetQuad& quad, TextureRegion region);
    /// After the last Add and before the first Draw.
    void Upload();

    std::span<const Run> Runs() const { return runs_; }
    /// With the program and the blending that are in force.
    void Draw(const Run& run, RenderStats& stats) const;

private:
    struct Corner {
        Vec3 Position;
        Vec2 Uv;
        Color32 Tint;
    };

    void Extend(const GlTexture* texture, const State& state);

    GlVertexArray layout_;
    GlBuffer cornerBuffer_;
    GlBuffer indexBuffer_;
    size_t indexedQuads_ = 0;
    std::vector<Corner> corners_;
    std::vector<Run> runs_;
};

} // namespace engine
