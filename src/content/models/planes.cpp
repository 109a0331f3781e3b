/*
 * Builds the five player planes as templates, nose along +z. Each airframe is put together from
 * lofted and turned shapes, coloured face by face and merged into one mesh; a propeller and named
 * fitting nodes are then added around it. The Nakajima sets up its own nodes, and the other four
 * go through Assemble. Templates and airframes are function statics, made on first use and kept,
 * so the pointers that PlayerPlanes hands out stay valid. Stripes follow the edges between
 * sections, so section positions and paint limits have to change together.
 */
#include "content/models/planes.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "engine/core/engine_local.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "foundations/motion/rotators.h"

namespace larkwing::models {
namespace {

constexpr Color Belly = Color::Hex(0xCFCBB0);
constexpr Color Glass = Color::Hex(0x7CC3DE);
constexpr Color Gunmetal = Color::Hex(0x2B3036);
constexpr Color Frame = palette::Olive.Shaded(0.62f);
// Where the Nakajima's propeller turns, within the spinner that Engine runs from z 3.2 to 4.1.
constexpr Vec3 Hub{0, 0, 3.55f};

Shape::Points Section(float z, float y, Vec2 size, float squareness = 0)
{
    // The size is the full width and height, not half of them. The fixed 12 points give all the
    // rings of the fuselage the same count.
    return Shape::Ring({0, y, z}, size, 12, squareness);
}

Shape Fuselage()
{
    const Shape body = Shape::Loft({
        Section(2.3f, 0, {1.5f, 1.55f}),
        Section(1.1f, 0, {1.42f, 1.6f}, 0.15f),
        Section(-0.6f, 0.02f, {1.22f, 1.5f}, 0.15f),
        Section(-1.9f, 0.1f, {0.9f, 1.16f}),
        Section(-2.4f, 0.13f, {0.77f, 1}),
        Section(-2.58f, 0.14f, {0.72f, 0.95f}),
        Section(-3.9f, 0.22f, {0.32f, 0.52f}),
        Section(-4.55f, 0.24f, {0.06f, 0.12f}),
    });
    return body.PaintedByFace([](Vec3 at, Vec3 normal) {
        // The tail bands. The sections at -1.9, -2.4 and -2.58 are their edges: cream between the
        // first two, brass between the last two. Moving a section without its limit here would
        // shift or lose a band.
        if (at.z < -1.9f && at.z > -2.58f)
            return at.z > -2.4f ? palette::Cream : palette::Brass;
        return normal.y < -0.6f ? Belly : palette::Olive;
    });
}

Shape Engine()
{
    // The profile runs forward over the cowling and then turns back inside its mouth, from z 3.42
    // to 3.2, which gives the intake a visible inner wall.
    Shape engine =
        Shape::Lathe({{0.78f, 2.2f}, {0.86f, 2.3f}, {0.86f, 2.95f}, {0.76f, 3.3f}, {0.6f, 3.42f}, {0.55f, 3.2f}}, 12)
            .PaintedByFace([](Vec3 at, Vec3) {
                // Painted before the turn, so y still runs toward the nose and the distance from
                // the axis is taken in x and z.
                const bool inside = Length(Vec2(at.x, at.z)) < 0.6f;
                return inside ? Gunmetal : at.y > 2.95f ? palette::Cream : Frame;
            })
            .Turned({90, 0, 0});
    engine += Shape::Lathe({{0.3f, 3.2f}, {0.32f, 3.6f}, {0.2f, 3.92f}, {0, 4.1f}}, 8)
                  .Turned({90, 0, 0})
                  .Painted(palette::Brass);
    for (const float y : {-0.1f, -0.32f})
        engine += Shape::Rod({0.7f, y, 2.25f}, {0.82f, y - 0.06f, 1.7f}, 0.08f, 0.1f, 5).Painted(Gunmetal).Mirrored();
    return engine;
}

Shape Canopy()
{
    const auto hoop = [](float z, float y, Vec2 size) { return Shape::Ring({0, y, z}, size, 8); };
    // The hoops at 0.82 and 0.72, and at -0.15 and -0.25, lie close together on purpose: the
    // narrow faces between them, centred at 0.77 and -0.2, become the metal frames. Behind -0.9
    // the glass gives way to an olive fairing.
    const Shape glazing = Shape::Loft({
        hoop(1.35f, 0.62f, {0.5f, 0.3f}),
        hoop(0.82f, 0.74f, {0.82f, 1}),
        hoop(0.72f, 0.75f, {0.84f, 1.04f}),
        hoop(-0.15f, 0.75f, {0.82f, 1.04f}),
        hoop(-0.25f, 0.74f, {0.8f, 1}),
        hoop(-0.9f, 0.66f, {0.6f, 0.8f}),
        hoop(-2, 0.52f, {0.2f, 0.3f}),
    });
    const Shape mast = Shape::Rod({0, 0.9f, -1.1f}, {0, 1.65f, -1.25f}, 0.05f, 0.02f, 4).Painted(Gunmetal);
    return mast + glazing.PaintedByFace([](Vec3 at, Vec3) {
        const bool onHoop = std::abs(at.z - 0.77f) < 0.06f || std::abs(at.z + 0.2f) < 0.06f;
        return at.z < -0.9f ? palette::Olive : onHoop ? Frame : Glass;
    });
}

Shape Wings()
{
    // Each station lies on one straight taper, so that the stripes need no faces of their own.
    const auto station = [](float x) {
        // Position, chord and thickness all change evenly with x. At x 4 the section is at y -0.10
        // and z 1.51, with a chord of 1.69 and a thickness of 0.24. Stations can therefore be
        // added for a colour edge without bending the wing; the last two sections round off the
        // tip and leave this taper.
        return Shape::Airfoil({x, -0.48f + x * 0.095f, 1.85f - x * 0.085f}, 2.65f - x * 0.24f, 0.44f - x * 0.05f);
    };
    const Shape wing = Shape::Loft({station(0.3f), station(1.9f), station(3.3f), station(3.85f), station(4),
                                    station(4.2f), station(4.9f), Shape::Airfoil({5.32f, 0.03f, 1.2f}, 1.02f, 0.12f),
                                    Shape::Airfoil({5.5f, 0.05f, 0.88f}, 0.42f, 0.05f)});
    const Shape painted = wing.PaintedByFace([](Vec3 at, Vec3 normal) {
        // Cream from 3.3 to 3.85 and brass from 4 to 4.2. The faces between, centred at 3.925, are
        // excluded and stay in the wing's own colours. This test comes before the one for the
        // underside, so the stripes wrap right around the wing.
        if (at.x > 3.3f && at.x < 4.2f && std::abs(at.x - 3.925f) > 0.07f)
            return at.x < 4 ? palette::Cream : palette::Brass;
        return normal.y < -0.2f ? Belly : at.x < 1.9f ? palette::Olive.Shaded(0.9f) : palette::Olive;
    });
    // The gun barrel ends at (2.2, -0.24, 2.3), the same point that Nakajima gives AddFittings for
    // its guns; change both together. Mirroring last gives the left wing its barrel and stripes
    // too.
    return (painted + Shape::Rod({2.2f, -0.24f, 1.5f}, {2.2f, -0.24f, 2.3f}, 0.08f, 0.055f, 5).Painted(Gunmetal))
        .Mirrored();
}

Shape Tail()
{
    const Shape stabiliser =
        Shape::Loft({Shape::Airfoil({0, 0.28f, -3}, 1.3f, 0.16f), Shape::Airfoil({1.65f, 0.3f, -3.45f}, 0.8f, 0.09f),
                     Shape::Airfoil({1.95f, 0.3f, -3.7f}, 0.4f, 0.04f)})
            .PaintedByFace([](Vec3 at, Vec3 normal) {
                return at.x > 1.65f ? palette::Cream : normal.y < -0.2f ? Belly : palette::Olive;
            });
    // Shaped flat like a wing, with x as its height, and stood up by the quarter turn at the end.
    // The colour limits are therefore read in x, not y.
    const Shape fin =
        Shape::Loft({Shape::Airfoil({0.25f, 0, -2.8f}, 1.7f, 0.17f), Shape::Airfoil({1.15f, 0, -3.42f}, 1.12f, 0.12f),
                     Shape::Airfoil({1.65f, 0, -3.68f}, 0.78f, 0.08f),
                     Shape::Airfoil({1.85f, 0, -3.92f}, 0.36f, 0.04f)})
            .PaintedByFace([](Vec3 at, Vec3) {
                return at.x > 1.65f ? palette::Brass : at.x > 1.15f ? palette::Cream : palette::Olive;
            });
    // The stabiliser starts at x 0, so its mirrored halves meet in the middle. The fin stands on
    // the centre line and is not mirrored.
    return stabiliser.Mirrored() + fin.Turned({0, 0, 90});
}

MeshPtr Blades()
{
    // Drawn along x, then turned about its own length to give it pitch; at 0 degrees it would lie
    // edge on to the airflow. The copies are turned about z, the axis that the propeller spins on.
    const Shape blade =
        Shape::Extrude({{0.2f, -0.06f}, {0.9f, -0.14f}, {1.6f, -0.05f}, {1.6f, 0.05f}, {0.9f, 0.14f}, {0.2f, 0.06f}},
                       -0.02f, 0.02f)
            .Turned({65, 0, 0})
            .Painted(Gunmetal);
    return (blade + blade.Turned({0, 0, 120}) + blade.Turned({0, 0, 240})).Build();
}

/// The haze that a turning propeller leaves, with the ring of its painted tips.
MeshPtr Blur()
{
    std::vector<Shape::Points> rings;
    // The blades end at 1.6, so the outer rings lie around their tips.
    for (const float radius : {0.3f, 1.38f, 1.45f, 1.62f, 1.68f}) {
        rings.push_back(Shape::Ring({}, Vec2(radius * 2), 20));
        // Repeats the first point to close the circle, since a sheet does not join its ends by
        // itself.
        rings.back().push_back(rings.back().front());
    }
    const Shape disc = Shape::Sheet(rings).PaintedByCorner([](Vec3, Vec2 uv) {
        // The colour is chosen per corner, so it blends across the faces: faint grey near the hub,
        // stronger brass toward the tips, and nothing at the outer edge, which avoids a hard rim.
        return uv.x < 0.4f ? Gunmetal.WithAlpha(0.16f) : palette::Brass.WithAlpha(uv.x < 0.9f ? 0.3f : 0);
    });
    return disc.Glowing().TwoSided().Build();
}

/// The empty nodes where the plane's guns, rockets and bombs are fitted.
void AddFittings(Node& root, Vec3 gun, Vec3 pylon)
{
    // Both points are given for the right side, at positive x, and the left ones are made by
    // negating x. The node names are how a fitting is found, so they have to be the same on all
    // the planes.
    root.AddChild("GunLeft").At({-gun.x, gun.y, gun.z});
    root.AddChild("GunRight").At(gun);
    root.AddChild("PylonLeft").At({-pylon.x, pylon.y, pylon.z});
    root.AddChild("PylonRight").At(pylon);
    // The same spot on all five planes, below the body on the centre line.
    root.AddChild("Belly").At({0, -0.9f, 0});
}

Shape WingMarks(float x, float y, float z, float radius)
{
    // The height has to clear the wing's upper surface at that x. On the Nakajima at x 2.5 the
    // wing section lies at y -0.24 and is 0.315 thick, so its top is near -0.09 and the mark goes
    // at -0.02.
    return craft::PlayerMark(radius).Moved({x, y, z}).Mirrored();
}

// The other four share the Nakajima's colours but none of its outline.

MeshPtr KestrelAirframe()
{
    // Long inline nose, slim body, elliptical wings.
    Shape plane = craft::Body({{-4.8f, 0.25f, 0.1f, 0.14f},
                               {-4, 0.22f, 0.4f, 0.6f},
                               {-1.5f, 0.1f, 1, 1.25f},
                               {0.5f, 0, 1.18f, 1.4f, 0.1f},
                               {2.6f, -0.05f, 1.05f, 1.2f, 0.1f},
                               {3.8f, -0.1f, 0.8f, 0.85f},
                               {4.3f, -0.1f, 0.4f, 0.45f}},
                              12)
                      .PaintedByFace([](Vec3 at, Vec3 normal) {
                          if (at.z > 3.3f)
                              return palette::Cream;
                          return normal.y < -0.6f ? Belly : palette::Olive;
                      });
    // The Nakajima's canopy, mast included, made smaller and set further back. It is scaled before
    // it is moved, so the offset is in the plane's own units.
    plane += Canopy().Scaled({0.85f, 0.9f, 0.85f}).Moved({0, 0.02f, -0.4f});
    plane += craft::Wing({{0.4f, -0.35f, 1.8f, 2.7f, 0.4f},
                          {2.2f, -0.2f, 1.7f, 2.45f, 0.32f},
                          {3.6f, -0.08f, 1.35f, 1.85f, 0.22f},
                          {4.5f, 0.02f, 0.9f, 1.05f, 0.13f},
                          {5.05f, 0.08f, 0.4f, 0.35f, 0.05f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) {
                     // The underside is tested first, so the cream tip shows from above while the
                     // wing keeps one colour below.
                     if (normal.y < -0.2f)
                         return Belly;
                     return at.x > 4.5f ? palette::Cream : palette::Olive;
                 })
                 .Mirrored();
    plane += WingMarks(2.9f, 0.08f, 0.6f, 0.42f);
    plane += craft::Wing({{0.1f, 0.3f, -3.4f, 1.2f, 0.14f}, {1.7f, 0.32f, -3.7f, 0.7f, 0.07f}})
                 .Painted(palette::Olive)
                 .Mirrored();
    // Sections are listed as for a wing, with the first number as the height. The result already
    // stands upright, so its paint test reads y, unlike the Nakajima's fin.
    plane += craft::Fin({{0.2f, 0, -3.2f, 1.5f, 0.15f}, {1.3f, 0, -3.65f, 0.95f, 0.1f}, {1.7f, 0, -4, 0.4f, 0.05f}})
                 .PaintedByFace([](Vec3 at, Vec3) { return at.y > 1.35f ? palette::Cream : palette::Olive; });
    plane += Shape::Rod({0, -0.65f, 0.4f}, {0, -0.8f, -0.8f}, 0.25f, 0.15f, 5).Painted(Frame);
    return plane.Build();
}

MeshPtr ShrikeAirframe()
{
    // A barrel of a body behind a huge radial, with short square wings.
    Shape plane = craft::Body({{-4, 0.25f, 0.1f, 0.14f},
                               {-3.3f, 0.22f, 0.5f, 0.7f},
                               {-1.2f, 0.1f, 1.45f, 1.6f},
                               {0.8f, 0, 1.8f, 1.9f, 0.1f},
                               {2.3f, 0, 1.9f, 1.95f},
                               {2.9f, 0, 1.85f, 1.85f}},
                              12)
                      .PaintedByFace([](Vec3 at, Vec3 normal) {
                          if (at.z > 2)
                              return palette::Cream;
                          return normal.y < -0.6f ? Belly : palette::Olive.Shaded(0.85f);
                      });
    // Starts at z 2.85, a little inside the body that ends at 2.9, so that no gap shows at the
    // joint. It is painted after the turn, so the distance from the axis is measured in x and y.
    plane +=
        Shape::Lathe({{0.95f, 2.85f}, {0.98f, 3.4f}, {0.7f, 3.6f}, {0.3f, 3.8f}, {0, 3.95f}}, 12)
            .Turned({90, 0, 0})
            .PaintedByFace([](Vec3 at, Vec3) { return Length(Vec2(at.x, at.y)) < 0.5f ? palette::Brass : Gunmetal; });
    plane += Canopy().Scaled({0.95f, 1, 0.8f}).Moved({0, 0.15f, -0.2f});
    plane += craft::Wing({{0.5f, -0.5f, 1.6f, 2.5f, 0.46f},
                          {3.4f, -0.2f, 1.5f, 2.3f, 0.34f},
                          {3.8f, -0.16f, 1.47f, 2.24f, 0.32f},
                          {4.4f, -0.1f, 1.43f, 2.16f, 0.29f},
                          {4.8f, -0.05f, 1.4f, 2.1f, 0.26f},
                          {4.9f, -0.05f, 1.35f, 2, 0.2f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) {
                     if (normal.y < -0.2f)
                         return Belly;
                     // The sections at 3.8 and 4.4 are there to give this stripe straight edges.
                     return at.x > 3.8f && at.x < 4.4f ? palette::Cream : palette::Olive.Shaded(0.85f);
                 })
                 .Mirrored();
    plane += WingMarks(2.6f, 0.02f, 0.4f, 0.5f);
    plane += craft::Wing({{0.1f, 0.3f, -2.8f, 1.3f, 0.16f}, {1.9f, 0.32f, -3.1f, 1, 0.1f}})
                 .Painted(palette::Olive.Shaded(0.85f))
                 .Mirrored();
    plane += craft::Fin({{0.2f, 0, -2.7f, 1.7f, 0.17f}, {1.6f, 0, -3.2f, 1.1f, 0.1f}}).PaintedByFace([](Vec3 at, Vec3) {
        return at.y > 1.2f ? palette::Brass : palette::Olive.Shaded(0.85f);
    });
    // Written out for both sides instead of mirrored. The wheels are centred 0.1 below the ends of
    // the legs.
    for (const float x : {-1.7f, 1.7f})
        plane += Shape::Rod({x, -0.45f, 1}, {x, -1.3f, 1.2f}, 0.09f, 0.09f, 4).Painted(Gunmetal) +
                 craft::Wheel(0.35f, 0.18f).Moved({x, -1.4f, 1.2f});
    return plane.Build();
}

MeshPtr PetrelAirframe()
{
    // Bent wings, a long glasshouse canopy, and a sting of a tail hook.
    Shape plane = craft::Body({{-5, 0.3f, 0.1f, 0.14f},
                               {-4.2f, 0.26f, 0.45f, 0.65f},
                               {-1.6f, 0.1f, 1.2f, 1.4f},
                               {0.9f, 0, 1.45f, 1.6f, 0.1f},
                               {2.4f, 0, 1.5f, 1.55f},
                               {3, 0, 1.42f, 1.45f}},
                              12)
                      .PaintedByFace([](Vec3 at, Vec3 normal) {
                          if (at.z > 2.4f)
                              return palette::Brass;
                          return normal.y < -0.5f ? palette::Cream : palette::Olive;
                      });
    // The Nakajima's engine, a tenth slimmer and moved back by 0.2. Its propeller therefore
    // belongs at 3.55 - 0.2 = 3.35, which is the hub that Petrel passes; the two offsets have to
    // agree.
    plane += Engine().Scaled({0.9f, 0.9f, 1}).Moved({0, 0, -0.2f});
    plane += craft::Body({{1.2f, 0.6f, 0.3f, 0.2f},
                          {0.7f, 0.72f, 0.72f, 0.9f},
                          {-1.8f, 0.76f, 0.74f, 0.95f},
                          {-2.6f, 0.6f, 0.4f, 0.5f}},
                         8)
                 .PaintedByFace([](Vec3 at, Vec3) {
                     return std::abs(at.z + 0.2f) < 0.1f || std::abs(at.z + 1.1f) < 0.1f ? Frame : Glass;
                 });
    // The bend comes from the heights: the wing drops from -0.45 at the root to -0.85 at x 1.9,
    // then climbs to 0.05 at the tip.
    plane += craft::Wing({{0.5f, -0.45f, 1.9f, 2.6f, 0.42f},
                          {1.9f, -0.85f, 1.75f, 2.35f, 0.36f},
                          {4.4f, -0.35f, 1.4f, 1.75f, 0.22f},
                          {5.6f, 0.05f, 1.05f, 0.95f, 0.1f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) {
                     if (normal.y < -0.2f)
                         return palette::Cream;
                     return at.x > 5 ? palette::Brass : palette::Olive;
                 })
                 .Mirrored();
    plane += WingMarks(3.8f, -0.17f, 0.7f, 0.45f);
    plane += craft::Wing({{0.1f, 0.32f, -3.6f, 1.35f, 0.15f}, {2, 0.34f, -3.95f, 0.75f, 0.07f}})
                 .Painted(palette::Olive)
                 .Mirrored();
    plane +=
        craft::Fin({{0.2f, 0, -3.3f, 1.8f, 0.16f}, {1.9f, 0, -3.9f, 1.05f, 0.08f}}).PaintedByFace([](Vec3 at, Vec3) {
            return at.y > 1.5f ? palette::Brass : palette::Olive;
        });
    // Reaches z -5.2, past the end of the body at -5, which makes it the rearmost point of the
    // plane.
    plane += Shape::Rod({0, -0.1f, -4.4f}, {0, -0.45f, -5.2f}, 0.05f, 0.04f, 4).Painted(Gunmetal);
    return plane.Build();
}

MeshPtr CondorAirframe()
{
    // A short pod with the engine behind, two booms and a tailplane between them.
    Shape plane = craft::Body({{-2.4f, 0.1f, 0.7f, 0.8f},
                               {-1.8f, 0.05f, 1.3f, 1.4f},
                               {0.8f, 0, 1.5f, 1.6f, 0.1f},
                               {2.6f, -0.1f, 1.1f, 1.1f},
                               {3.3f, -0.15f, 0.3f, 0.3f}},
                              12)
                      .PaintedByFace([](Vec3 at, Vec3 normal) {
                          if (at.z > 2.3f)
                              return palette::Cream;
                          return normal.y < -0.5f ? Belly : palette::Olive;
                      });
    plane += craft::Body({{1.8f, 0.55f, 0.4f, 0.2f},
                          {1.2f, 0.72f, 0.8f, 0.85f},
                          {-0.6f, 0.72f, 0.8f, 0.85f},
                          {-1.5f, 0.5f, 0.3f, 0.3f}},
                         8)
                 .Painted(Glass);
    // Built around x 0 and moved into place afterwards, so its sections and paint limits are in
    // the boom's own space. The brass edge at 1.6 ends up at z 2.2 on the plane.
    const Shape boom = craft::Body({{2.2f, 0, 0.4f, 0.4f},
                                    {1.4f, 0, 0.7f, 0.75f},
                                    {-1.5f, 0, 0.55f, 0.6f},
                                    {-5.4f, 0.15f, 0.32f, 0.38f},
                                    {-6, 0.2f, 0.1f, 0.1f}},
                                   8)
                           .PaintedByFace([](Vec3 at, Vec3 normal) {
                               if (at.z > 1.6f)
                                   return palette::Brass;
                               return normal.y < -0.6f ? Belly : palette::Olive;
                           });
    // Moved out before mirroring; the other way round, both booms would land on the same side. At
    // x 2.1, and at most 0.35 to either side of that, they leave 1.75 free around the propeller,
    // whose radius is 1.55. A larger propeller or closer booms must keep that gap.
    plane += boom.Moved({2.1f, -0.1f, 0.6f}).Mirrored();
    plane += craft::Wing({{0.5f, -0.2f, 1.6f, 2.5f, 0.4f},
                          {2.1f, -0.1f, 1.55f, 2.4f, 0.36f},
                          {3.7f, 0.04f, 1.25f, 1.85f, 0.26f},
                          {4.5f, 0.11f, 1.1f, 1.57f, 0.2f},
                          {5.6f, 0.2f, 0.9f, 1.2f, 0.14f},
                          {6, 0.22f, 0.6f, 0.55f, 0.06f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) {
                     if (normal.y < -0.2f)
                         return Belly;
                     return at.x > 3.7f && at.x < 4.5f ? palette::Cream : palette::Olive;
                 })
                 .Mirrored();
    plane += WingMarks(4.9f, 0.19f, 0.6f, 0.4f);
    // The chord stays the same out to x 2.1, where the booms are, so the mirrored halves form one
    // straight bridge between them.
    plane += craft::Wing({{0, 0.3f, -4.7f, 1.1f, 0.12f}, {2.1f, 0.3f, -4.7f, 1.1f, 0.12f}})
                 .Painted(palette::Cream)
                 .Mirrored();
    // Painted after the move, so the limit of 1.4 is a height on the plane: 1.1 above the fin's
    // own base line. Mirroring comes last and puts a second fin on the other boom.
    plane += craft::Fin({{0.1f, 0, -4.2f, 1.6f, 0.14f}, {1.5f, 0, -4.8f, 0.9f, 0.08f}})
                 .Moved({2.1f, 0.3f, 0})
                 .PaintedByFace([](Vec3 at, Vec3) { return at.y > 1.4f ? palette::Brass : palette::Olive; })
                 .Mirrored();
    return plane.Build();
}

/// A plane's template: its airframe, a propeller turning at `hub`, and the fittings.
void Assemble(Node& root, const MeshPtr& airframe, Vec3 hub, float radius, Vec3 gun, Vec3 pylon, float turn = 2100)
{
    // The airframe is on the root itself, while the propeller is added apart from it so that it
    // can turn.
    root.Add<MeshRenderer>(airframe);
    // Above a radius of 1.5 the propeller gets four blades. The Kestrel, at exactly 1.5, has
    // three; the Shrike, Petrel and Condor, at 1.75, 1.6 and 1.55, have four.
    const MeshPtr blades = craft::Propeller(radius > 1.5f ? 4 : 3, radius);
    craft::AddPropeller(root, hub, blades, craft::PropellerBlur(radius, palette::Brass), turn);
    AddFittings(root, gun, pylon);
}

} // namespace

const Template& Kestrel()
{
    static const Template plane("Kestrel", [](Node& root) {
        static const MeshPtr airframe = KestrelAirframe();
        // The hub is 0.15 ahead of the nose, which ends at z 4.3, and shares its height of -0.1.
        Assemble(root, airframe, {0, -0.1f, 4.45f}, 1.5f, {2.4f, -0.3f, 2}, {3.2f, -0.45f, 0.8f});
    });
    return plane;
}

const Template& Shrike()
{
    static const Template plane("Shrike", [](Node& root) {
        static const MeshPtr airframe = ShrikeAirframe();
        Assemble(root, airframe, {0, 0, 4}, 1.75f, {2, -0.45f, 1.8f}, {3.4f, -0.55f, 0.5f});
    });
    return plane;
}

const Template& Petrel()
{
    static const Template plane("Petrel", [](Node& root) {
        static const MeshPtr airframe = PetrelAirframe();
        // The pylon hangs lower than on the other planes, because it sits at x 2 beside the lowest
        // part of the bent wing.
        Assemble(root, airframe, {0, 0, 3.35f}, 1.6f, {3, -0.6f, 1.9f}, {2, -1.05f, 0.7f});
    });
    return plane;
}

const Template& Condor()
{
    // The hub is 0.15 behind the pod, which ends at z -2.4. With no propeller in front, the guns
    // can sit close together in the nose, 0.4 either side of the centre line.
    static const Template plane("Condor", [](Node& root) {
        static const MeshPtr airframe = CondorAirframe();
        // The propeller pushes from behind the pod, and so turns the other way.
        Assemble(root, airframe, {0, 0, -2.55f}, 1.55f, {0.4f, -0.2f, 3.2f}, {3.8f, -0.3f, 0.4f}, -2100);
    });
    return plane;
}

const Template& Nakajima()
{
    static const Template fighter("Nakajima", [](Node& root) {
        // All the parts are merged before building, so the airframe is one mesh on one renderer.
        // Being static, it is not built again if the template's function runs more than once.
        static const MeshPtr airframe =
            (Fuselage() + Engine() + Canopy() + Wings() + Tail() + WingMarks(2.5f, -0.02f, 0.95f, 0.42f)).Build();
        static const MeshPtr blades = Blades();
        static const MeshPtr blur = Blur();
        root.Add<MeshRenderer>(airframe);
        craft::AddPropeller(root, Hub, blades, blur);
        AddFittings(root, {2.2f, -0.24f, 2.3f}, {3, -0.45f, 0.6f});
    });
    return fighter;
}

std::span<const Template* const> PlayerPlanes()
{
    // The first call also creates the five templates. The span refers to this static array, so it
    // stays valid after the return. Its order is the order that callers see, and a new plane needs
    // both an entry and a larger array size.
    static const std::array<const Template*, 5> planes{&Nakajima(), &Kestrel(), &Shrike(), &Petrel(), &Condor()};
    return planes;
}

} // namespace larkwing::models
