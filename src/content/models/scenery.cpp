/*
 * Builds sea, island and cloud meshes from noise and seeded random draws, with the materials and
 * the soft spot picture that go with them. For an island, one object answers for outline and
 * relief: the ground rings, the trees and the shallow water all ask it, so they agree on where the
 * shore lies. MakeIsland makes only the meshes, and AddIsland hangs them on nodes with their
 * materials. The sea's mesh and the spot are made once and then shared.
 */
#include "content/models/scenery.h"

#include "content/kit/palette.h"
#include "engine/core/engine_local.h"

namespace larkwing::models {
namespace {

/// An island's outline and relief.
class IslandForm {
public:
    IslandForm(uint32_t seed, float radius, float height) : seed_(seed), radius_(radius), height_(height) {}

    /// The point of the waterline in that direction, moved out to sea by `offshore`.
    Vec2 Coast(float degrees, float offshore = 0) const
    {
        const Vec2 outward(Sin(degrees), Cos(degrees));
        // Noise is sampled at points on a circle, not by the angle, so the outline closes without
        // a step between 360 and 0 degrees.
        return outward *
               (radius_ * (1 + 0.3f * Noise(outward * 1.3f, seed_) + 0.08f * Noise(outward * 3.7f, seed_ + 1)) +
                offshore);
    }

    /// `inland` runs from 0 at the waterline to 1 in the middle.
    Vec3 Ground(float degrees, float inland) const
    {
        const Vec2 at = Coast(degrees) * (1 - inland);
        // The beach climbs to 1.1 at `inland` 0.13 and stays level, and the hill starts from
        // there. A negative `inland` lies out at sea and below it: -0.05 gives about -0.42.
        const float beach = 1.1f * std::min(inland / 0.13f, 1.f);
        const float hill = SmoothStep((inland - 0.13f) / 0.95f) * (1 + 0.5f * Noise(at * (3.1f / radius_), seed_ + 2));
        return {at.x, beach + height_ * hill, at.y};
    }

    Color ColorAt(Vec3 at, Vec3 normal) const
    {
        const float patch = Noise(Vec2(at.x, at.z) * (4 / radius_), seed_ + 3);
        // Just above the beach's level top of 1.1, so the whole beach is sand, and the first rise
        // of the hill is not.
        if (at.y < 1.12f)
            return palette::Sand.Shaded(1 + 0.04f * patch);
        if (normal.y < 0.7f || at.y > height_ * (0.95f + 0.2f * patch))
            return palette::Rock.Shaded(1.08f + 0.08f * patch);
        return Lerp(palette::Field, palette::Wood, 0.25f + 0.5f * patch);
    }

private:
    uint32_t seed_;
    float radius_;
    float height_;
};

/// A surface over closed rings, given from the outermost in.
Shape Rings(std::initializer_list<float> steps, int sides, const std::function<Vec3(float degrees, float step)>& point)
{
    std::vector<Shape::Points> rows;
    for (const float step : steps) {
        Shape::Points& row = rows.emplace_back();
        // One point more than there are sides: `i % sides` makes the last the same as the first,
        // so the ring closes exactly.
        for (int i = 0; i <= sides; ++i)
            row.push_back(point(-360.f * static_cast<float>(i % sides) / static_cast<float>(sides), step));
    }
    return Shape::Sheet(rows);
}

Shape Woods(const IslandForm& form, uint32_t seed, int trees)
{
    RandomSource random(seed);
    const Shape fir = Shape::Lathe({{1, -0.5f}, {0.5f, 1.3f}, {0.75f, 1.2f}, {0, 3.2f}}, 5);
    Shape woods;
    for (int i = 0; i < trees; ++i) {
        const float degrees = random.Range(0.f, 360.f);
        const Vec3 at = form.Ground(degrees, random.Range(0.2f, 0.52f));
        const Color needles = palette::Wood.Shaded(random.Range(0.72f, 1.05f));
        const float size = random.Range(1.f, 1.7f);
        // The noise leaves clearings, so `trees` counts tries. The draws come before this test, so
        // a tree left out doesn't shift the next ones.
        if (Noise(Vec2(at.x, at.z) * 0.06f, seed) > -0.25f)
            woods += fir.Scaled(size).Turned({0, degrees * 7, 0}).Moved(at).Painted(needles);
    }
    return woods;
}

} // namespace

const MaterialPtr& LandMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->IsGround = true;
        return material;
    });
}

const MaterialPtr& ShoreMaterial()
{
    return PerEngine([] { return WaterSurface::MakeShoreMaterial(); });
}

Node& AddSea(Node& parent)
{
    constexpr float radius = 1900;
    constexpr int sides = 8;
    static const MeshPtr sea = Shape::Disc(radius, sides).Painted(palette::Sea).Build();
    Node& node = parent.AddChild("Sea").With<WaterSurface>();
    // The largest circle within the polygon.
    node.Get<WaterSurface>()->Reach = radius * std::cos(Pi / sides);
    node.Add<MeshRenderer>(sea, WaterSurface::MakeMaterial()).CastsShadow = false;
    return node;
}

Island MakeIsland(uint32_t seed, float radius, float height, Shallows shallows)
{
    constexpr int sides = 32;
    const IslandForm form(seed, radius, height);
    // The first ring lies under the sea, which hides the land's edge. The ring at 0.13 falls on
    // the crease between beach and hill, and at 1 the ring shrinks to a single point.
    const Shape ground = Rings({-0.05f, 0.06f, 0.13f, 0.22f, 0.33f, 0.45f, 0.58f, 0.72f, 0.86f, 1}, sides,
                               std::bind_front(&IslandForm::Ground, form))
                             .PaintedByFace(std::bind_front(&IslandForm::ColorAt, form));

    const MeshPtr land = (ground + Woods(form, seed, ToInt(radius * 1.1f))).Build();
    if (shallows == Shallows::None)
        return {land, nullptr};
    const float reach = 10 + radius * 0.35f;
    const Shape water = Rings({1, 0.75f, 0.5f, 0.25f, 0}, sides, [&](float degrees, float offshore) {
                            // Starting 0.8 inside the waterline tucks the water's inner edge into
                            // the beach, so that no gap shows along the shore.
                            const Vec2 at = form.Coast(degrees, offshore * reach - 0.8f);
                            return Vec3(at.x, 0.15f, at.y);
                        }).PaintedByCorner([](Vec3, Vec2 uv) {
        // Opaque from uv.x 0.8 upward. The cube holds the sand back: at 0.5 it is under 6 percent.
        return Lerp(palette::Shallows, palette::Sand, uv.x * uv.x * uv.x * 0.45f).WithAlpha(SmoothStep(uv.x * 1.25f));
    });
    return {land, water.Build()};
}

Node& AddIsland(Node& parent, const Island& island)
{
    Node& node = parent.AddChild("Island").With<MeshRenderer>(island.Land, LandMaterial());
    if (island.Shallows)
        node.AddChild("Shallows").Add<MeshRenderer>(island.Shallows, ShoreMaterial());
    return node;
}

MeshPtr MakeCloud(uint32_t seed)
{
    RandomSource random(seed);
    Shape heap;
    for (int i = -3; i <= 3; ++i) {
        const float along = static_cast<float>(i) / 3;
        // The balls shrink from 1.15 of the drawn radius in the middle to 0.5 at both ends, so the
        // heap tapers.
        const float radius = random.Range(0.26f, 0.4f) * (1.15f - 0.65f * std::abs(along));
        const Vec3 center{along * 0.85f, radius * 0.35f, random.Range(-0.2f, 0.2f)};
        heap += Shape::Sphere(radius, 8).Turned({20, random.Range(0.f, 90.f), 0}).Moved(center);
    }
    // Lit from within, as clouds are: by height, and not by the sun.
    return heap.Deformed([](Vec3 p) { return Vec3(p.x, std::max(p.y, 0.f) * 0.8f, p.z); })
        .PaintedByFace([](Vec3 at, Vec3 normal) {
            return Lerp(Color::Hex(0xC5D6E4), Color::Hex(0xFFFAF0),
                        0.3f + at.y * 1.3f + normal.y * 0.3f - normal.x * 0.2f);
        })
        .Glowing()
        .Build();
}

const PicturePtr& Puff()
{
    static const PicturePtr puff = Picture::Paint("Puff", {64, 64}, [](Vec2 at) {
        // This is 1 at the middle of each edge, where the first factor below is 0, so the spot
        // fades out there whatever the noise.
        const float fromMiddle = Distance(at, Vec2(0.5f)) * 2;
        return Colors::White.WithAlpha(SmoothStep((1 - fromMiddle) * (1.15f + 0.35f * Noise(at * 5.f))));
    });
    return puff;
}

} // namespace larkwing::models
