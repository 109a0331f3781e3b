#include "support/fixtures.h"

#include "engine/backend/level_cover.h"
#include "engine/graphics/shape.h"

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

TEST_F(LevelCoverTest, OnlyWhatStandsOverTheGroundCanShadeIt)
{
    // The sun comes from the left at 45 degrees over ground at height 0.
    LevelCover under(viewProjection, {1, -1, 0}, 0, 0);
    under.Add(Bounds{{-10.5f, -9, 5}, {-9.5f, -1, 6}}, LevelCover::Shadows);
    ASSERT_EQ(under.Areas().size(), 1u);
    EXPECT_EQ(under.Areas().front().Reach, LevelCover::Nothing);

    // A caster reaching from 10 below to 2 over x = 0: its deep corners would reach back to x = -10, but only what
    // stands between the ground and 2 over it can shade, from x = 0 to x = 2.
    LevelCover through(viewProjection, {1, -1, 0}, 0, 0);
    through.Add(Bounds{{-0.5f, -10, 5}, {0.5f, 2, 6}}, LevelCover::Shadows);
    EXPECT_EQ(ReachAt(through, CellOf({1, 0, 5.5f})), LevelCover::Shadows);
    EXPECT_EQ(ReachAt(through, CellOf({-10, 0, 5.5f})), LevelCover::Nothing);
}

TEST(MeshPartsTest, TheirBoxesHoldEveryTriangleAndAreEachFarSmallerThanALongMesh)
{
    const MeshPtr land =
        Shape::Terrain({{0, 0}, {40, 400}}, {8, 80}, [](Vec2 at) { return std::sin(at.y * 0.1f); }).Build();
    const std::span<const Bounds> parts = land->Parts();
    ASSERT_GT(parts.size(), 1u);
    for (const Bounds& part : parts)
        EXPECT_LT(part.Size().z, 0.3f * land->GetBounds().Size().z);
    const std::vector<uint32_t>& indices = land->Indices();
    for (size_t i = 0; i < indices.size(); i += 3) {
        Bounds triangle;
        for (size_t k = 0; k < 3; ++k)
            triangle.Include(land->Vertices()[indices[i + k]].Position);
        EXPECT_TRUE(std::ranges::any_of(parts,
                                        [&](const Bounds& part) {
                                            return glm::all(glm::lessThanEqual(part.Min, triangle.Min)) &&
                                                   glm::all(glm::greaterThanEqual(part.Max, triangle.Max));
                                        }))
            << "triangle " << i / 3;
    }
}

} // namespace
} // namespace larkwing
