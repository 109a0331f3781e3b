/*
 * Builds the campaign's props and the parts of a slot machine from painted solids. Most of the
 * public functions keep static meshes made on the first call and hand the same ones to each
 * caller, while SlotCabinet and SlotBarrel build anew on each call, so their result is worth
 * keeping. Models with levels make all three at once and clamp the level to pick one. The barrel
 * and the single symbols are drawn by the same SymbolShape, so the two match.
 */
#include "content/models/campaign.h"

#include "content/models/craft.h"
#include "engine/graphics/shape.h"

namespace larkwing::models {
namespace {

constexpr Color Stone = Color::Hex(0x8C8577);
// Timber and Roof have namesakes with other values in buildings.cpp. Both sets are local to their
// file, so a change here leaves the base's buildings as they are.
constexpr Color Timber = Color::Hex(0x7A5233);
constexpr Color Roof = Color::Hex(0xA8452E);
constexpr Color GoldOre = Color::Hex(0xE2B23A);
constexpr Color IronOre = Color::Hex(0x6F7A86);

// The given point is the middle of the foot. The roof is a cone with four sides, turned 45 degrees
// to line them up with the walls.
Shape Hut(Vec3 at, float size)
{
    return Shape::Box({size, size * 0.8f, size}).Moved(at + Vec3(0, size * 0.4f, 0)).Painted(Color::Hex(0xD8C9A3)) +
           Shape::Cone(size * 0.85f, 0.05f, size * 0.7f, 4)
               .Turned({0, 45, 0})
               .Moved(at + Vec3(0, size * 0.8f, 0))
               .Painted(Roof);
}

// Four legs start at the corners of a square 2.4 wide and lean in to one point at the given
// height, where the wheel sits with its axle along z.
Shape Headframe(float height)
{
    Shape frame;
    for (float x : {-1.2f, 1.2f})
        frame += Shape::Rod({x, 0, -1.2f}, {0, height, 0}, 0.25f, 0.2f).Painted(Timber) +
                 Shape::Rod({x, 0, 1.2f}, {0, height, 0}, 0.25f, 0.2f).Painted(Timber);
    frame += Shape::Cylinder(0.9f, 0.4f, 10).Turned({90, 0, 0}).Moved({0, height, 0}).Painted(craft::Gunmetal);
    return frame;
}

Shape OrePile(Color ore, int level)
{
    Shape pile;
    for (int i = 0; i < 2 + level; ++i) {
        // 2.1 radians is close to a third of a turn, so the three heaps of level 1 spread evenly.
        // At level 3 a heap reaches 3.2 + 1.5 = 4.7 from the middle, still within the stone disc
        // of radius 5.
        const float a = static_cast<float>(i) * 2.1f;
        pile += Shape::Sphere(0.9f + 0.2f * static_cast<float>(level), 6)
                    .Scaled({1, 0.6f, 1})
                    .Moved({3.2f * std::cos(a), 0.3f, 3.2f * std::sin(a)})
                    .Painted(ore);
    }
    return pile;
}

MeshPtr Mine(Color ore, int level)
{
    // Gives 5, 6.5 and 8 for the three levels. The headframe and the ore are made at y 0 and
    // lifted by 0.6 as they are joined; the hut takes the same 0.6 in its position.
    const float height = 3.5f + 1.5f * static_cast<float>(level);
    Shape mine = Shape::Cylinder(5, 0.6f, 14).Painted(Stone) + Headframe(height).Moved({0, 0.6f, 0}) +
                 OrePile(ore, level).Moved({0, 0.6f, 0});
    if (level >= 2)
        mine += Hut({-3.5f, 0.6f, 2.5f}, 2.2f);
    if (level >= 3)
        mine += Shape::Cylinder(0.5f, 6, 8).Moved({3.5f, 0.6f, -2.5f}).Painted(Color::Hex(0x44403B));
    return mine.Build();
}

} // namespace

MeshPtr MapMarker()
{
    // The flag is a flat triangle, so it is made two-sided to show from behind as well. It spans y
    // 5.2 to 6.8, just under the pole's top at 7.
    static const MeshPtr marker = (Shape::Cylinder(3.2f, 0.8f, 16).Painted(Colors::White) +
                                   Shape::Rod({0, 0.8f, 0}, {0, 7, 0}, 0.18f, 0.14f).Painted(craft::Gunmetal) +
                                   Shape::Polygon({{0, 0, 0}, {2.8f, 0.8f, 0}, {0, 1.6f, 0}})
                                       .TwoSided()
                                       .Moved({0.1f, 5.2f, 0})
                                       .Painted(Colors::White))
                                      .Build();
    return marker;
}

MeshPtr GoldMineModel(int level)
{
    static const MeshPtr levels[3] = {Mine(GoldOre, 1), Mine(GoldOre, 2), Mine(GoldOre, 3)};
    // Level 0 gives the first model and level 7 the last, where a bare index would read outside
    // the array.
    return levels[std::clamp(level, 1, 3) - 1];
}

MeshPtr IronMineModel(int level)
{
    static const MeshPtr levels[3] = {Mine(IronOre, 1), Mine(IronOre, 2), Mine(IronOre, 3)};
    return levels[std::clamp(level, 1, 3) - 1];
}

MeshPtr VillageModel(int level)
{
    static const auto build = [](int huts) {
        Shape village = Shape::Cylinder(5.5f, 0.5f, 14).Painted(Color::Hex(0x7E8F4E));
        for (int i = 0; i < huts; ++i) {
            // Shares a full turn among the huts. Seven of them on a radius of 3.2 still have
            // centres about 2.8 apart, more than their width of 1.8.
            const float a = static_cast<float>(i) * 6.2832f / static_cast<float>(huts);
            village += Hut({3.2f * std::cos(a), 0.5f, 3.2f * std::sin(a)}, 1.8f);
        }
        return village.Build();
    };
    static const MeshPtr levels[3] = {build(3), build(5), build(7)};
    return levels[std::clamp(level, 1, 3) - 1];
}

MeshPtr TreasureChest()
{
    static const MeshPtr chest = (Shape::Box({2.4f, 1.4f, 1.6f}).Moved({0, 0.7f, 0}).Painted(Timber) +
                                  Shape::Cylinder(0.8f, 2.4f, 8)
                                      .Turned({0, 0, 90})
                                      .Scaled({1, 0.7f, 1})
                                      .Moved({1.2f, 1.4f, 0})
                                      .Painted(Color::Hex(0x8E6238)) +
                                  Shape::Box({2.5f, 0.3f, 0.3f}).Moved({0, 1.0f, 0.75f}).Painted(GoldOre) +
                                  Shape::Box({0.4f, 0.5f, 0.2f}).Moved({0, 1.3f, 0.85f}).Painted(GoldOre).Glowing())
                                     .Build();
    return chest;
}

MeshPtr SlotCabinet()
{
    // A riveted instrument case with brass trim, its window sunk into the face (-z), a brass sign on top.
    constexpr Color Case = Color::Hex(0x27343F);
    constexpr Color Trim = Color::Hex(0xD9A441);
    // Depth along -z decides what shows: the case ends at -2, the dark panel at -2.2 and the
    // strips above and below it at -2.275. Moving one can hide it behind another.
    Shape cabinet = Shape::Box({13, 10, 4}).Moved({0, 5, 0}).Painted(Case) +
                    Shape::Box({13.6f, 0.7f, 4.6f}).Moved({0, 10.1f, 0}).Painted(Trim) +
                    Shape::Box({13.6f, 0.7f, 4.6f}).Moved({0, 0.35f, 0}).Painted(Trim) +
                    Shape::Box({11.4f, 5.4f, 0.3f}).Moved({0, 5, -2.05f}).Painted(Color::Hex(0x10161C)) +
                    Shape::Box({11.8f, 0.25f, 0.35f}).Moved({0, 7.8f, -2.1f}).Painted(Trim) +
                    Shape::Box({11.8f, 0.25f, 0.35f}).Moved({0, 2.2f, -2.1f}).Painted(Trim) +
                    Shape::Box({8, 2, 2.4f}).Moved({0, 11.4f, 0}).Painted(Trim) +
                    Shape::Box({6.8f, 1.5f, 0.2f}).Moved({0, 11.4f, -1.2f}).Painted(Color::Hex(0x1B2530));
    // Rivets round the face.
    for (float x : {-6.1f, 6.1f})
        for (float y : {1.3f, 4.0f, 6.7f, 9.3f})
            cabinet += Shape::Sphere(0.18f, 6).Moved({x, y, -2.05f}).Painted(Color::Hex(0x8C97A0));
    // The bracket the handle turns in, on the right side.
    cabinet += Shape::Cylinder(1.0f, 0.9f, 12).Turned({0, 0, 90}).Moved({6.9f, 5.5f, 0}).Painted(Trim);
    return cabinet.Build();
}

namespace {

/// Facing +z, about 1.2 across: a coin, an ingot and a rebels' pennant, each its own outline and colour.
Shape SymbolShape(int kind)
{
    // SlotBarrel and SlotSymbol use the same numbers. Whatever is not 0 or 1 becomes the pennant.
    switch (kind) {
    case 0:
        // The parts share a centre and get deeper as they get smaller, 0.18, 0.22 and 0.26, so
        // each stands 0.02 above the last on both faces of the coin.
        return Shape::Cylinder(0.62f, 0.18f, 16).Turned({90, 0, 0}).Painted(GoldOre).Glowing() +
               Shape::Cylinder(0.42f, 0.22f, 16).Turned({90, 0, 0}).Painted(Color::Hex(0xB0811E)) +
               Shape::Box({0.16f, 0.5f, 0.26f}).Painted(Color::Hex(0xFBE29A)).Glowing();
    case 1:
        return Shape::Extrude({{-0.7f, -0.32f}, {0.7f, -0.32f}, {0.7f, 0.32f}, {-0.7f, 0.32f}}, -0.1f, 0.3f, 0.7f)
                   .Turned({-90, 0, 0})
                   .Painted(Color::Hex(0x8D9AA8)) +
               Shape::Box({0.9f, 0.08f, 0.32f}).Moved({0, 0.12f, 0}).Painted(Color::Hex(0xC9D2DB));
    default:
        // Seen from +z, +x is to the left: the pennant flies to the right.
        return Shape::Rod({0.5f, -0.65f, 0}, {0.5f, 0.65f, 0}, 0.07f, 0.06f).Painted(Color::Hex(0x5A3E26)) +
               Shape::Polygon({{0.45f, 0.62f, 0}, {-0.65f, 0.3f, 0}, {0.45f, -0.02f, 0}})
                   .TwoSided()
                   .Moved({0, 0, 0.02f})
                   .Painted(Color::Hex(0xC8402F)) +
               Shape::Sphere(0.11f, 6).Moved({0.5f, 0.7f, 0}).Painted(GoldOre);
    }
}

} // namespace

MeshPtr SlotBarrel(int stops, float anglePerStop)
{
    // The barrel turns about its own up axis; its symbols run round it, each standing upright on the face it shows.
    constexpr float Radius = 2.3f;
    Shape barrel = Shape::Cylinder(Radius, 3.0f, 36).Painted(Color::Hex(0xF1E6C8)) +
                   Shape::Cylinder(Radius + 0.08f, 0.18f, 36).Moved({0, 1.45f, 0}).Painted(Color::Hex(0xD9A441)) +
                   Shape::Cylinder(Radius + 0.08f, 0.18f, 36).Moved({0, -1.45f, 0}).Painted(Color::Hex(0xD9A441));
    for (int i = 0; i < stops; ++i) {
        // Turned takes degrees, the sine and cosine need radians. With 12 stops of 30 degrees,
        // stop 4 is kind 1 and sits at 120 degrees, out along (0.87, 0, -0.5), while stop 0 faces
        // +z. The ring closes evenly when stops times angle come to 360.
        const float a = Radians(static_cast<float>(i) * anglePerStop);
        // A symbol is first turned about its own facing axis, then round the barrel, and only then
        // moved out along this direction. In another order it would be tipped over or swung away
        // from its stop.
        const Vec3 out(std::sin(a), 0, std::cos(a));
        // The reel lies across the cabinet, so a symbol turns a quarter to stand upright.
        barrel += SymbolShape(i % 3)
                      .Turned({0, 0, 90})
                      .Turned({0, static_cast<float>(i) * anglePerStop, 0})
                      .Moved(out * (Radius + 0.05f));
    }
    return barrel.Build();
}

MeshPtr SlotSymbol(int kind)
{
    static const MeshPtr symbols[3] = {SymbolShape(0).Build(), SymbolShape(1).Build(), SymbolShape(2).Build()};
    // Clamped, so -1 gives the coin and 5 the pennant.
    return symbols[std::clamp(kind, 0, 2)];
}

// The pivot is the origin, so turning the handle's node swings the knob round it. The knob is
// centred at 5.6 with a radius of 0.85 and covers the lever's end at 5.2.
MeshPtr SlotHandle()
{
    // Along x from its pivot: a steel lever and a red knob.
    static const MeshPtr handle = (Shape::Rod({0, 0, 0}, {5.2f, 0, 0}, 0.28f, 0.2f).Painted(Color::Hex(0xC9CED4)) +
                                   Shape::Sphere(0.85f, 12).Moved({5.6f, 0, 0}).Painted(Color::Hex(0xC8402F)) +
                                   Shape::Cylinder(0.75f, 0.9f, 12).Turned({90, 0, 0}).Painted(Color::Hex(0x3A3A3A)))
                                      .Build();
    return handle;
}

// The barrel points along +z and rises 0.2 over 3.2, about 3.6 degrees, so a post is aimed by
// turning its +z to the target.
MeshPtr GunPost()
{
    static const MeshPtr post =
        (Shape::Cylinder(2.2f, 1.2f, 10).Painted(Stone) +
         Shape::Sphere(1.3f, 8).Scaled({1, 0.7f, 1}).Moved({0, 1.4f, 0}).Painted(craft::Gunmetal) +
         Shape::Rod({0, 1.6f, 0}, {0, 1.8f, 3.2f}, 0.25f, 0.2f).Painted(craft::Gunmetal))
            .Build();
    return post;
}

// Centred on the origin and thin along z, so half of its height lies below the point it is placed
// at.
MeshPtr ShieldPlate()
{
    static const MeshPtr plate =
        Shape::Box({6, 3, 0.5f}).Painted(Color::Hex(0x5BA6D9).WithAlpha(0.9f)).Glowing().Build();
    return plate;
}

} // namespace larkwing::models
