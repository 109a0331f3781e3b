/*
 * Makes the lofted, extruded and turned parts from which whole machines are put together. Most
 * functions hand back an open Shape, so the caller can still paint, move, mirror and add it to
 * others before one Build turns the sum into a mesh; the propeller, its blur and the wake come
 * back already built. The two materials are shared by the renderers that take them, and
 * AddPropeller alone touches the node tree.
 */
#include "content/models/craft.h"

#include "content/kit/palette.h"
#include "engine/core/engine_local.h"
#include "engine/graphics/renderers.h"
#include "foundations/motion/rotators.h"

namespace larkwing::models::craft {

// Width and Height are full sizes, not radii. Loft joins the rings in list order, so the stations
// must run steadily along z, from either end.
Shape Body(std::initializer_list<Station> stations, int sides)
{
    std::vector<Shape::Points> rings;
    for (const Station& s : stations)
        rings.push_back(Shape::Ring({0, s.Y, s.Z}, {s.Width, s.Height}, sides, s.Squareness));
    return Shape::Loft(rings);
}

Shape Wing(std::initializer_list<WingStation> stations)
{
    std::vector<Shape::Points> sections;
    for (const WingStation& s : stations)
        sections.push_back(Shape::Airfoil({s.X, s.Y, s.Lead}, s.Chord, s.Thickness));
    return Shape::Loft(sections);
}

// The quarter turn about z sends x up to y and y over to -x. Negating Y first cancels that sign: a
// station at (1.5, 0.2) ends at height 1.5 and x +0.2.
Shape Fin(std::initializer_list<WingStation> stations)
{
    std::vector<Shape::Points> sections;
    for (const WingStation& s : stations)
        sections.push_back(Shape::Airfoil({s.X, -s.Y, s.Lead}, s.Chord, s.Thickness));
    return Shape::Loft(sections).Turned({0, 0, 90});
}

Shape Hull(float length, float beam, float freeboard, float draught, float bowShare)
{
    // Each section runs round from the port gunwale, under the keel, to the starboard one.
    const auto section = [&](float z, float halfBeam, float sheer) {
        // Sheer lifts only the gunwale; the waterline and keel points stay level along the ship.
        const float top = freeboard + sheer;
        return Shape::Points{
            {-halfBeam, top, z},
            {-halfBeam * 0.96f, 0, z},
            {-halfBeam * 0.62f, -draught * 0.75f, z},
            {0, -draught, z},
            {halfBeam * 0.62f, -draught * 0.75f, z},
            {halfBeam * 0.96f, 0, z},
            {halfBeam, top, z},
            {0, top + 0.02f, z},
        };
    };
    const float half = length / 2;
    const float b = beam / 2;
    // With length 12 and a share of 0.3 the bow starts at z 2.4. The share must stay between about
    // 0.05 and 0.8, or the sections below fall out of order along z.
    const float bowStart = half - length * bowShare;
    return Shape::Loft({
        section(-half, b * 0.55f, 0),
        section(-half + length * 0.05f, b * 0.88f, 0),
        section(-half + length * 0.2f, b, 0),
        section(bowStart, b, freeboard * 0.05f),
        section(bowStart + (half - bowStart) * 0.55f, b * 0.72f, freeboard * 0.18f),
        section(half - length * 0.02f, b * 0.12f, freeboard * 0.35f),
        section(half, 0.01f, freeboard * 0.4f),
    });
}

MeshPtr Propeller(int blades, float radius, Color color)
{
    const float r = radius;
    const Shape blade = Shape::Extrude({{r * 0.12f, -0.06f * r},
                                        {r * 0.55f, -0.09f * r},
                                        {r, -0.03f * r},
                                        {r, 0.03f * r},
                                        {r * 0.55f, 0.09f * r},
                                        {r * 0.12f, 0.04f * r}},
                                       -0.02f, 0.02f)
                            .Turned({65, 0, 0})
                            .Painted(color);
    Shape all = Shape::Lathe({{0.16f * r, -0.1f}, {0.14f * r, 0.2f}, {0, 0.35f}}, 6).Turned({90, 0, 0}).Painted(color);
    // Three blades stand at 0, 120 and 240 degrees. With none the loop is skipped and just the
    // spinner remains.
    for (int i = 0; i < blades; ++i)
        all += blade.Turned({0, 0, 360.f * static_cast<float>(i) / static_cast<float>(blades)});
    return all.Build();
}

MeshPtr PropellerBlur(float radius, Color tips)
{
    std::vector<Shape::Points> rings;
    for (const float share : {0.18f, 0.82f, 0.86f, 0.96f, 1.f}) {
        rings.push_back(Shape::Ring({}, Vec2(radius * share * 2), 18));
        // A sheet does not close on itself, so the first point is repeated to join the ring's
        // ends.
        rings.back().push_back(rings.back().front());
    }
    const Shape disc = Shape::Sheet(rings).PaintedByCorner([&](Vec3, Vec2 uv) {
        // uv.x runs from the innermost ring to the rim. The rim gets alpha 0, so the disc fades
        // out instead of ending in a hard edge.
        return uv.x < 0.4f ? Gunmetal.WithAlpha(0.16f) : tips.WithAlpha(uv.x < 0.9f ? 0.3f : 0);
    });
    return disc.Glowing().TwoSided().Build();
}

const MaterialPtr& Translucent()
{
    // One material serves all callers on an engine, so changing it for one renderer changes it for
    // the others too.
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Alpha;
        return material;
    });
}

const MaterialPtr& Additive()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Additive;
        return material;
    });
}

Node& AddPropeller(Node& parent, Vec3 at, const MeshPtr& blades, const MeshPtr& blur, float speed)
{
    // The hub itself stands still and just the blades turn, so the haze beside them does not spin.
    // The sign of the speed sets the direction.
    Node& hub = parent.AddChild("Propeller").At(at);
    hub.AddChild("Blades").With<Rotator1>(Vec3(0, 0, speed)).Add<MeshRenderer>(blades);
    hub.AddChild("Blur").Add<MeshRenderer>(blur, Translucent()).CastsShadow = false;
    return hub;
}

Shape EnemyMark(float radius)
{
    // A red wedge pointing forward round a slate one: the enemy's own sign, like no nation's.
    const auto wedge = [](float r) {
        return Shape::Outline{{0, r}, {r * 0.9f, -r * 0.6f}, {0, -r * 0.25f}, {-r * 0.9f, -r * 0.6f}};
    };
    const Shape outer = Shape::Extrude(wedge(radius), 0, 0.02f).Painted(palette::Red);
    // Twice as thick as the outer wedge, so the slate stands 0.02 clear of the red and the two
    // faces do not flicker.
    const Shape inner =
        Shape::Extrude(wedge(radius * 0.5f), 0, 0.04f).Moved({0, 0, -radius * 0.08f}).Painted(palette::Slate);
    return (outer + inner).Turned({-90, 0, 0});
}

Shape PlayerMark(float radius)
{
    // A cream lozenge with a brass chevron: the wings of a lark.
    const Shape lozenge = Shape::Extrude({{0, radius}, {radius * 0.7f, 0}, {0, -radius}, {-radius * 0.7f, 0}}, 0, 0.02f)
                              .Painted(palette::Cream);
    const float r = radius * 0.55f;
    const Shape chevron =
        Shape::Extrude(
            {{0, r * 0.2f}, {r, -r * 0.5f}, {r, -r * 0.05f}, {0, r * 0.7f}, {-r, -r * 0.05f}, {-r, -r * 0.5f}}, 0,
            0.04f)
            .Painted(palette::Brass.Shaded(0.85f));
    return lozenge + chevron;
}

Shape Wheel(float radius, float width, int sides)
{
    // Painted before it is turned, because the distance from the axle is measured in x and z while
    // the axle still lies along y.
    return Shape::Lathe({{radius * 0.55f, -width / 2 - 0.02f},
                         {radius, -width / 2},
                         {radius, width / 2},
                         {radius * 0.55f, width / 2 + 0.02f},
                         {0, width / 2 + 0.02f}},
                        sides)
        .PaintedByFace([&](Vec3 at, Vec3) { return Length(Vec2(at.x, at.z)) < radius * 0.7f ? Gunmetal : Tyre; })
        .Turned({0, 0, 90});
}

MeshPtr Wake(float length, float width)
{
    std::vector<Shape::Points> rows;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        const float z = -length * t;
        // Half the V's width: 0.3 of `width` at the point and the whole of it at the far end, so
        // the foam spans twice `width` there.
        const float w = width * (0.3f + 0.7f * std::sqrt(t));
        rows.push_back({{-w, 0.05f, z}, {-w * 0.7f, 0.05f, z}, {0, 0.05f, z}, {w * 0.7f, 0.05f, z}, {w, 0.05f, z}});
    }
    return Shape::Sheet(rows)
        .PaintedByCorner([](Vec3, Vec2 uv) {
            // 0 on the middle line and 1 at either arm. At the ship the alpha is thus 0.08 inside
            // and 0.63 at the arms, and it falls to 0 at the tail.
            const float edge = std::abs(uv.y - 0.5f) * 2;
            const float fade = 1 - uv.x;
            // Foam gathers at the arms of the V and thins to clear water inside it.
            return palette::Foam.WithAlpha(fade * fade * (0.08f + 0.55f * edge * edge));
        })
        .Glowing()
        .TwoSided()
        .Build();
}

} // namespace larkwing::models::craft
