/*
 * Collects quads as four corners each and notes runs of neighbours that can share a call. A pass
 * goes Clear, Add, Upload, then Draw for each run. The index buffer follows one fixed pattern, so
 * it outlives the pass and is rebuilt only to grow.
 */
#include "engine/backend/quad_batcher.h"

#include <bit>

namespace engine {

QuadBatcher::QuadBatcher()
{
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, Position));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, Uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, Tint));
}

void QuadBatcher::Clear()
{
    corners_.clear();
    runs_.clear();
}

void QuadBatcher::Extend(const GlTexture* texture, const State& state)
{
    // Only the last run is looked at: joining an earlier one would change the order of drawing.
    if (runs_.empty() || runs_.back().Texture != texture || runs_.back().Drawn != state)
        runs_.push_back({state, texture, corners_.size() / 4});
    ++runs_.back().Count;
}

void QuadBatcher::Add(const Quad& quad, TextureRegion region, const State& state)
{
    // The first two corners lie at x = 0 and the last two at x = 1, so i / 2 gives each side its
    // own tint.
    constexpr Vec2 around[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Extend(region.Texture, state);
    for (size_t i = 0; i < 4; ++i)
        corners_.push_back({quad.Corners[i], region.Uv.At(quad.Uv.At(around[i])), quad.Tints[i / 2]});
}

void QuadBatcher::Add(const WidgetQuad& quad, TextureRegion region)
{
    Extend(region.Texture, {.Clip = quad.Clip});
    for (size_t i = 0; i < 4; ++i)
        corners_.push_back({Vec3(quad.Corners[i], 0), region.Uv.At(quad.Uvs[i]), quad.Tints[i]});
}

void QuadBatcher::Upload()
{
    if (corners_.empty())
        return;
    // The index buffer's binding is part of the vertex array, so this one must be bound before
    // indices are uploaded.
    glBindVertexArray(layout_);
    engine::Upload<Corner>(GL_ARRAY_BUFFER, cornerBuffer_, corners_);
    if (corners_.size() / 4 <= indexedQuads_)
        return;

    // Rounding up to a power of two makes growth rare: 300 quads get indices for 512.
    indexedQuads_ = std::bit_ceil(corners_.size() / 4);
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < indexedQuads_ * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    engine::Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices, GL_STATIC_DRAW);
}

void QuadBatcher::Draw(const Run& run, RenderStats& stats) const
{
    glBindVertexArray(layout_);
    if (run.Texture)
        run.Texture->Bind();
    // The offset is in bytes: a run whose First is 10 starts at 10 * 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.Count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.First * 6 * sizeof(uint32_t)));
    stats.CountCall(run.Count * 2);
}

} // namespace engine
