/*
 * Builds the six emblems and the sea mine from simple solids. An emblem's colour is painted into
 * its mesh, and all six meshes are made together on the first request and then shared. AddEmblem
 * puts one on a spinning node in front of a halo that stays still; the halo is a single white
 * mesh, coloured per pickup by a tint. Adding an emblem means extending the enum, both switches,
 * and the array and loop in EmblemMesh.
 */
#include "content/models/pickups.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "engine/graphics/renderers.h"
#include "foundations/motion/rotators.h"

namespace larkwing::models {
namespace {

constexpr float Depth = 0.7f;

/// A flat outline of (x, y) points, given a body along z and centred on it.
Shape Plate(const Shape::Outline& outline, float depth = Depth)
{
    // Extrude thickens along y. The turn takes the outline's second axis up to y and lays the
    // thickness along z, so outlines here can be written as seen from the front.
    return Shape::Extrude(outline, -depth / 2, depth / 2).Turned({-90, 0, 0});
}

Shape::Outline Circle(float radius, int sides, float from = 0)
{
    Shape::Outline points;
    for (int i = 0; i < sides; ++i) {
        // Sin and Cos take degrees here, unlike the std functions in Heart. The points start at
        // the top and go toward +x; the first is not repeated at the end.
        const float degrees = from + 360.f * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({radius * Sin(degrees), radius * Cos(degrees)});
    }
    return points;
}

/// A can with a handle and a spout.
Shape FuelCan(Color color)
{
    // The can is 0.9 deep and the cross bars 1.02, so one pair of bars stands 0.06 proud of both
    // faces.
    Shape can = Plate({{-1, -1.3f}, {1, -1.3f}, {1, 0.9f}, {0.6f, 1.3f}, {-1, 1.3f}}, 0.9f).Painted(color);
    can += Plate({{-0.85f, 1.3f}, {0.2f, 1.3f}, {0.2f, 1.75f}, {-0.85f, 1.75f}}, 0.35f).Painted(color.Shaded(0.7f));
    can += Shape::Rod({0.55f, 1.2f, 0}, {0.95f, 1.7f, 0}, 0.16f, 0.14f, 5).Painted(craft::Gunmetal);
    // The embossed cross on each face.
    for (const float degrees : {45.f, -45.f})
        can += Shape::Box({0.28f, 2.2f, 1.02f}).Turned({0, 0, degrees}).Painted(color.Shaded(0.8f));
    return can;
}

/// A cog: a repaired engine.
Shape Cog(Color color)
{
    Shape::Outline teeth;
    for (int i = 0; i < 8; ++i) {
        // Four points make a tooth: up from radius 1.05 to 1.55 and back down. The tooth at 45
        // degrees has its points at 30, 36, 54 and 60, which leaves a 15 degree gap before the
        // next one starts at 75.
        const float at = 45.f * static_cast<float>(i);
        for (const auto& [offset, radius] :
             {std::pair(-15.f, 1.05f), std::pair(-9.f, 1.55f), std::pair(9.f, 1.55f), std::pair(15.f, 1.05f)})
            teeth.push_back({radius * Sin(at + offset), radius * Cos(at + offset)});
    }
    Shape cog = Plate(teeth).Painted(color);
    // Slightly deeper than the cog, so that the hub shows on both sides instead of lying in the
    // same plane.
    cog += Plate(Circle(0.5f, 8), Depth + 0.1f).Painted(palette::Cream);
    return cog;
}

/// A crate with bands: ammunition without looking like a round.
Shape Crate(Color color)
{
    Shape crate = Shape::Box({2.4f, 1.7f, 1.2f}).Painted(color);
    crate += Shape::Box({2.5f, 0.3f, 1.3f}).Moved({0, 0.5f, 0}).Painted(color.Shaded(0.65f));
    crate += Shape::Box({2.5f, 0.3f, 1.3f}).Moved({0, -0.5f, 0}).Painted(color.Shaded(0.65f));
    // As deep as the bands but clear of them: it reaches y 0.3, and they begin at 0.35.
    crate += Shape::Box({0.5f, 0.6f, 1.3f}).Moved({0, 0, 0}).Painted(palette::Cream);
    return crate;
}

Shape Heart(Color color)
{
    Shape::Outline heart;
    for (int i = 0; i <= 16; ++i) {
        const float t = Pi * 2 * static_cast<float>(i) / 16;
        // The classic curve, scaled to about 3 across.
        const float x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Step 16 would land on the first point again, so it is left out. The shift of 0.2 centres
        // the heart: its lowest point, at half a turn, is -17 * 0.095 + 0.2, about -1.4, against
        // about 1.3 at the top.
        if (i < 16)
            heart.push_back({x * 0.095f, y * 0.095f + 0.2f});
    }
    return Plate(heart).Painted(color);
}

Shape Bolt(Color color)
{
    return Plate({{0.3f, 1.7f},
                  {-0.9f, -0.1f},
                  {-0.05f, -0.1f},
                  {-0.5f, -1.7f},
                  {0.95f, 0.35f},
                  {0.1f, 0.35f},
                  {0.7f, 1.7f}})
        .Painted(color);
}

Shape Coin(Color color)
{
    // Two profiles, one for each side. The rim rises to 0.28 around a face sunk to 0.2, and the
    // chevron reaches 0.3, so it shows above both on either side.
    Shape coin =
        Shape::Lathe({{1.3f, -0.25f}, {1.3f, 0.25f}, {1.05f, 0.28f}, {1.0f, 0.2f}, {0, 0.2f}}, 14).Painted(color);
    coin += Shape::Lathe({{1.05f, 0.25f}, {1.3f, 0.25f}, {1.3f, -0.25f}, {1.05f, -0.28f}, {1, -0.2f}, {0, -0.2f}}, 14)
                .Painted(color);
    // A lark's chevron struck on its face.
    coin += Shape::Extrude({{0, 0.2f}, {0.7f, -0.3f}, {0.7f, 0}, {0, 0.5f}, {-0.7f, 0}, {-0.7f, -0.3f}}, -0.3f, 0.3f)
                .Painted(color.Shaded(0.75f));
    return coin.Turned({-90, 0, 0});
}

Shape EmblemShape(Emblem emblem)
{
    const Color color = EmblemColor(emblem);
    switch (emblem) {
    case Emblem::Fuel:
        return FuelCan(color);
    case Emblem::Repair:
        return Cog(color);
    case Emblem::Ammunition:
        return Crate(color);
    case Emblem::Life:
        return Heart(color);
    case Emblem::Booster:
        return Bolt(color);
    case Emblem::Gold:
        return Coin(color);
    }
    return Coin(color);
}

/// A ring of light behind the emblem, the same for all, so that any pickup reads as one from afar.
MeshPtr Halo()
{
    std::vector<Shape::Points> rings;
    for (const float radius : {1.6f, 1.9f, 2.4f}) {
        Shape::Points& ring = rings.emplace_back();
        for (int i = 0; i <= 20; ++i) {
            // The remainder brings the last point back to exactly the first, which closes the ring
            // without a seam.
            const float degrees = -18.f * static_cast<float>(i % 20);
            ring.push_back({radius * Sin(degrees), radius * Cos(degrees), 0});
        }
    }
    return Shape::Sheet(rings)
        .PaintedByCorner([](Vec3, Vec2 uv) { return Colors::White.WithAlpha(uv.x < 0.5f ? 0.8f : 0); })
        .Glowing()
        .TwoSided()
        .Build();
}

} // namespace

Color EmblemColor(Emblem emblem)
{
    switch (emblem) {
    case Emblem::Fuel:
        return palette::Fuel;
    case Emblem::Repair:
        return palette::Repair;
    case Emblem::Ammunition:
        return palette::Ammunition;
    case Emblem::Life:
        return palette::Life;
    case Emblem::Booster:
        return palette::Booster;
    case Emblem::Gold:
        return palette::Brass;
    }
    return palette::Brass;
}

MeshPtr EmblemMesh(Emblem emblem)
{
    // Indexed by the enum's value, so the emblem has to be one of the six.
    static const std::array<MeshPtr, 6> shapes = [] {
        std::array<MeshPtr, 6> built;
        for (int i = 0; i < 6; ++i)
            built[i] = EmblemShape(static_cast<Emblem>(i)).Build();
        return built;
    }();
    return shapes[static_cast<int>(emblem)];
}

Node& AddEmblem(Node& parent, Emblem emblem)
{
    static const MeshPtr halo = Halo();

    // Leant back toward the raid's camera, which looks down on it from behind.
    Node& root = parent.AddChild("Emblem").Scaled(1.8f);
    // The spin happens inside the tilt, so the emblem turns about the leaning axis while the halo
    // keeps facing one way.
    Node& tilt = root.AddChild("Tilt").Turned({40, 0, 0});
    auto& ring = tilt.AddChild("Halo").Add<MeshRenderer>(halo, craft::Translucent());
    ring.CastsShadow = false;
    ring.OwnMaterial()->Tint = EmblemColor(emblem);
    tilt.AddChild("Spin").With<Rotator1>(Vec3(0, 110, 0)).Add<MeshRenderer>(EmblemMesh(emblem));
    return root;
}

Node& AddSeaMine(Node& parent)
{
    static const MeshPtr mine = [] {
        Shape ball = Shape::Sphere(1.2f, 10).Painted(Color::Hex(0x33373C));
        // Up, out to four sides, and four slanting upward; none points down.
        const Vec3 spikes[] = {{0, 1, 0}, {1, 0, 0},  {-1, 0, 0}, {0, 0, 1},  {0, 0, -1},
                               {1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        for (const Vec3& spike : spikes) {
            // Brought to length 1, since the slanted directions are longer. The rods start at 1.1,
            // inside the ball's 1.2, so that no gap shows at the base.
            const Vec3 out = spike / Length(spike);
            ball += Shape::Rod(out * 1.1f, out * 1.65f, 0.16f, 0.08f, 4).Painted(palette::Red);
        }
        ball += Shape::Cylinder(1.25f, 0.25f, 10).Painted(palette::Red.Shaded(0.8f));
        return ball.Build();
    }();
    Node& root = parent.AddChild("SeaMine").At({0, 0.3f, 0});
    root.Add<MeshRenderer>(mine);
    return root;
}

} // namespace larkwing::models
