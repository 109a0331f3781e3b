#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Where on the screen shadows and projections can fall on ground that lies level, in a grid of cells. Elsewhere such
/// ground is drawn without reading their maps, which spares the open sea two of its five fetches a pixel.
class LevelCover {
public:
    enum Reach : uint8_t { Nothing = 0, Projections = 1, Shadows = 2 };
    struct Area {
        Int2 Cell;
        Int2 Cells;
        uint8_t Reach;
    };
    static constexpr Int2 Grid{4, 8};

    /// For ground between the two heights. `slide` moves a point along the sunlight by one unit of height.
    LevelCover(const Mat4& viewProjection, Vec3 slide, float lowest, float highest)
        : viewProjection_(viewProjection), slide_(slide), heights_{lowest, highest}
    {
    }

    /// The ground that the sunlight through these points reaches.
    void Add(std::span<const Vec3> points, Reach reach);
    void Add(const Bounds& box, Reach reach);
    /// Runs of cells of one reach along each row, rows alike joined into one.
    std::vector<Area> Areas() const;

private:
    Mat4 viewProjection_;
    Vec3 slide_;
    std::array<float, 2> heights_;
    std::array<uint8_t, Grid.x * Grid.y> cells_{};
};

} // namespace engine
