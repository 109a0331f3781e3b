#include "engine/backend/level_cover.h"

namespace engine {

void LevelCover::Add(std::span<const Vec3> points, Reach reach)
{
    // The footprints on the lowest and the highest of the ground; between them lies all that they shade.
    // Sunlight falls, so a caster shades nothing above it: of one that reaches below the ground only what stands over
    // it counts, as if cut off there.
    const bool falls = reach == Shadows;
    if (falls && std::ranges::all_of(points, [&](const Vec3& point) { return point.y < heights_[0]; }))
        return;
    std::array<Vec4, 32> feet;
    size_t count = 0;
    for (const Vec3& point : points)
        for (const float height : heights_) {
            const float over = falls ? std::max(point.y - height, 0.f) : point.y - height;
            const Vec2 foot = Vec2(point.x, point.z) + Vec2(slide_.x, slide_.z) * over;
            if (count < feet.size())
                feet[count++] = viewProjection_ * Vec4(foot.x, height, foot.y, 1);
        }
    // What lies behind the eye is cut off where it crosses the plane just before it.
    constexpr float near = 1e-3f;
    Vec2 least(Infinity);
    Vec2 most(-Infinity);
    const auto include = [&](Vec4 clip) {
        least = glm::min(least, Vec2(clip) / clip.w);
        most = glm::max(most, Vec2(clip) / clip.w);
    };
    for (size_t a = 0; a < count; ++a) {
        if (feet[a].w <= near)
            continue;
        include(feet[a]);
        for (size_t b = 0; b < count; ++b)
            if (feet[b].w <= near)
                include(glm::mix(feet[a], feet[b], (feet[a].w - near) / (feet[a].w - feet[b].w)));
    }
    if (least.x > most.x)
        return;
    // The maps are filtered, and a little coarser than the screen.
    constexpr float margin = 0.02f;
    if (most.x < -1 - margin || most.y < -1 - margin || least.x > 1 + margin || least.y > 1 + margin)
        return;
    const auto cellOf = [](Vec2 ndc) {
        return glm::clamp(Int2(glm::floor((ndc * 0.5f + 0.5f) * Vec2(Grid))), Int2(0), Grid - 1);
    };
    const Int2 first = cellOf(least - margin);
    const Int2 last = cellOf(most + margin);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            cells_[y * Grid.x + x] |= reach;
}

void LevelCover::Add(const Bounds& box, Reach reach)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? box.Max.x : box.Min.x, i & 2 ? box.Max.y : box.Min.y, i & 4 ? box.Max.z : box.Min.z};
    Add(corners, reach);
}

std::vector<LevelCover::Area> LevelCover::Areas() const
{
    std::vector<Area> areas;
    size_t rowStart = 0;
    size_t lastRowStart = 0;
    for (int y = 0; y < Grid.y; ++y) {
        rowStart = areas.size();
        for (int x = 0; x < Grid.x;) {
            const uint8_t reach = cells_[y * Grid.x + x];
            int length = 1;
            while (x + length < Grid.x && cells_[y * Grid.x + x + length] == reach)
                ++length;
            areas.push_back({{x, y}, {length, 1}, reach});
            x += length;
        }
        const auto alike = [&](size_t a, size_t b) {
            return areas[a].Cell.x == areas[b].Cell.x && areas[a].Cells.x == areas[b].Cells.x &&
                   areas[a].Reach == areas[b].Reach;
        };
        const size_t count = areas.size() - rowStart;
        bool same = y > 0 && rowStart - lastRowStart == count;
        for (size_t i = 0; same && i < count; ++i)
            same = alike(lastRowStart + i, rowStart + i);
        if (same) {
            areas.resize(rowStart);
            for (size_t i = 0; i < count; ++i)
                ++areas[lastRowStart + i].Cells.y;
        } else {
            lastRowStart = rowStart;
        }
    }
    return areas;
}

} // namespace engine
