#include "support/fixtures.h"

#include "engine/backend/level_cover.h"

#include <glm/gtc/matrix_transform.hpp>

namespace larkwing {
namespace {

/// An eye high over level ground at height 0, looking straight down.
class LevelCoverTest : public ::testing::Test {
protected:
    const Mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(60.f), 0.5625f, 0.3f, 1000.f) *
                                glm::lookAtLH(Vec3(0, 50, 0), Vec3(0), Vec3(0, 0, 1));

    static uint8_t ReachAt(const LevelCover& cover, Int2 cell)
    {
        for (const LevelCover::Area& area : cover.Areas())
            if (glm::all(glm::greaterThanEqual(cell, area.Cell)) &&
                glm::all(glm::lessThan(cell, area.Cell + area.Cells)))
                return area.Reach;
        ADD_FAILURE() << "no area holds the cell";
        return 0;
    }

    Int2 CellOf(Vec3 point) const { return CellOf(viewProjection, point); }
    static Int2 CellOf(const Mat4& seen, Vec3 point)
    {
        const Vec4 clip = seen * Vec4(point, 1);
        return Int2(glm::floor((Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(LevelCover::Grid)));
    }
};

TEST_F(LevelCoverTest, AShadowIsLookedForWhereTheSunlightThroughTheCasterMeetsTheGround)
{
    // The sun comes from the left at 45 degrees, so what hangs 10 over x = -10 shades the ground at x = 0.
    LevelCover cover(viewProjection, {1, -1, 0}, 0, 0);
    cover.Add(Bounds{{-10.5f, 9.5f, 5}, {-9.5f, 10.5f, 6}}, LevelCover::Shadows);
    EXPECT_EQ(ReachAt(cover, CellOf({0, 0, 5.5f})), LevelCover::Shadows);
    EXPECT_EQ(ReachAt(cover, CellOf({-10, 0, 5.5f})), LevelCover::Nothing);
    EXPECT_EQ(ReachAt(cover, CellOf({0, 0, -20})), LevelCover::Nothing);

    // A projection on the ground at one height reaches the ground at another along the sunlight too.
    LevelCover lower(viewProjection, {1, -1, 0}, -10, -10);
    const std::array<Vec3, 4> blob{Vec3(-10.5f, 0, -20), Vec3(-10.5f, 0, -19), Vec3(-9.5f, 0, -19),
                                   Vec3(-9.5f, 0, -20)};
    lower.Add(blob, LevelCover::Projections);
    EXPECT_EQ(ReachAt(lower, CellOf({0, -10, -19.5f})), LevelCover::Projections);
}

TEST_F(LevelCoverTest, WhatCannotReachTheScreenMarksNothingAndWhatReachesBehindTheEyeIsCutThere)
{
    LevelCover aside(viewProjection, {0, -1, 0}, 0, 0);
    aside.Add(Bounds{{500, 0, 0}, {510, 5, 10}}, LevelCover::Shadows);
    ASSERT_EQ(aside.Areas().size(), 1u);
    EXPECT_EQ(aside.Areas().front().Reach, LevelCover::Nothing);

    // Looking ahead and down at 45 degrees, over a long caster that reaches from behind the eye into its view.
    const Mat4 ahead = glm::perspectiveLH_NO(glm::radians(60.f), 0.5625f, 0.3f, 1000.f) *
                       glm::lookAtLH(Vec3(0, 30, -30), Vec3(0), Vec3(0, 1, 0));
    LevelCover cover(ahead, {0, -1, 0}, 0, 0);
    cover.Add(Bounds{{-1, 0, -100}, {1, 1, -15}}, LevelCover::Shadows);
    EXPECT_EQ(ReachAt(cover, CellOf(ahead, {0, 0, -18})), LevelCover::Shadows);
    EXPECT_EQ(ReachAt(cover, CellOf(ahead, {0, 0, 60})), LevelCover::Nothing);
}

} // namespace
} // namespace larkwing
