/*
 * Builds the base's meshes out of simple painted solids. Small helpers make parts by their foot or
 * centre, one function for each kind adds them up, and ModelOf picks the function. BuildingModel
 * and BuildingYard clamp the level first, then keep each mesh in a static map under its kind and
 * level, so the shape work runs once for a pair. Airfield and SlotMarker hold one mesh each, made
 * on the first call. The field's bounds, 34 by 60 from the middle, recur in its height, colours
 * and fence and have to change together.
 */
#include "content/models/buildings.h"

#include "content/kit/palette.h"

namespace larkwing::models {
namespace {

constexpr Color Timber = Color::Hex(0x8A6A45);
constexpr Color Canvas = Color::Hex(0xB9B08A);
constexpr Color Roof = Color::Hex(0x5B4E44);
constexpr Color Concrete = Color::Hex(0xA7A49A);
constexpr Color Tarmac = Color::Hex(0x55585C);
constexpr Color Glass = Color::Hex(0x9FD0DA);

/// The roof of each level: tarred boards, then slate, then fired tiles.
Color RoofOf(int level)
{
    return level == 1 ? Roof : level == 2 ? palette::Slate : Color::Hex(0xA5553A);
}

/// Each level stands larger than the one before.
float Grow(int level)
{
    // Gives 0.84, 0.98 and 1.12 for the three levels. Main masses are multiplied by it while
    // flags, chimneys and sheds keep their size, so many offsets mix scaled and fixed terms.
    return 0.84f + 0.14f * static_cast<float>(level - 1);
}

// The position is the middle of the bottom face, not the centre. A block 2.4 high at y 0 fills 0
// to 2.4, and the next can be put at 2.4.
Shape Block(Vec3 size, Vec3 at, Color color)
{
    return Shape::Box(size).Moved(at + Vec3(0, size.y / 2, 0)).Painted(color);
}

/// A half-round hall along z.
Shape Vault(float width, float length, float height, Color color)
{
    // The quarter turn lays the cylinder along z before the scaling, which then changes only its
    // height. Width 6.4 and height 3.4 give a radius of 3.2 and a factor of 1.0625, so the crown
    // comes to 3.4. Faces centred below the ground are dropped, with a small margin for those
    // right at y 0.
    return Shape::Cylinder(width / 2, length, 10)
        .Turned({90, 0, 0})
        .Scaled({1, height * 2 / width, 1})
        .Moved({0, 0, 0})
        .Without([](Vec3 center, Vec3) { return center.y < -0.01f; })
        .Painted(color);
}

Shape Flag(Vec3 at, Color color)
{
    // The cloth is 1.4 wide and centred 0.75 along x, so it runs from 0.05 to 1.45 and begins at
    // the pole.
    return Shape::Rod(at, at + Vec3(0, 5, 0), 0.08f, 0.06f).Painted(palette::Paper) +
           Block({1.4f, 0.8f, 0.05f}, at + Vec3(0.75f, 4, 0), color);
}

Shape Chimney(Vec3 at, float height)
{
    return Shape::Cylinder(0.45f, height, 8).Moved(at + Vec3(0, height / 2, 0)).Painted(palette::Red.Shaded(0.7f));
}

/// The ground a building stands on: trodden earth, then a concrete apron with a kerb, then one with lamp posts at
/// its corners.
Shape Pad(float size, int level)
{
    const Color ground = level == 1 ? Color::Hex(0xA89A78) : Concrete.Shaded(level == 3 ? 1.06f : 0.95f);
    Shape shape = Block({size, 0.12f, size}, {}, ground);
    // One kerb is laid along +z and turned to the four sides. It is 0.3 longer than the pad, its
    // own thickness, so neighbours fill the corners without a notch.
    if (level >= 2)
        for (int side = 0; side < 4; ++side)
            shape += Block({size + 0.3f, 0.25f, 0.3f}, {0, 0, size / 2}, Concrete.Shaded(0.75f))
                         .Turned({0, 90.f * static_cast<float>(side), 0});
    if (level >= 3)
        for (int corner = 0; corner < 4; ++corner) {
            // A point on +z is swung to 45, 135, 225 and 315 degrees. At 0.68 of the size, x and z
            // both come to about 0.48 of it: on a pad of 10.5 the post stands 5.05 out, just
            // inside the corner at 5.25.
            const Vec3 at = Euler({0, 45.f + 90.f * static_cast<float>(corner), 0}) * Vec3(0, 0, size * 0.68f);
            shape += Shape::Rod(at, at + Vec3(0, 3, 0), 0.09f, 0.07f).Painted(Roof) +
                     Shape::Sphere(0.22f, 6).Moved(at + Vec3(0, 3.1f, 0)).Painted(palette::Fuel).Glowing();
        }
    return shape;
}

Shape House(float width, float depth, float height, Color walls, int level)
{
    // A flat triangle is stretched over the depth and turned so that its point becomes the ridge.
    // It overhangs the walls by 0.2 all round. The ridge is 0.55 of the wall height above them:
    // walls of 1.5 put it at 2.325.
    const Shape roof = Shape::Extrude({{-width / 2 - 0.2f, 0}, {width / 2 + 0.2f, 0}, {0, height * 0.55f}},
                                      -depth / 2 - 0.2f, depth / 2 + 0.2f)
                           .Turned({90, 0, 0})
                           .Moved({0, height, 0})
                           .Painted(RoofOf(level));
    return Block({width, height, depth}, {}, walls) + roof;
}

/// A row of dark panes along x on the face at +z.
Shape Panes(int count, float span, float y, float z, Color color = Color::Hex(0x2B3A44))
{
    Shape shape;
    for (int k = 0; k < count; ++k) {
        // Three panes over a span of 3 sit at -1.5, 0 and 1.5. A single pane goes in the middle,
        // which also avoids dividing by zero.
        const float x = count == 1 ? 0 : -span / 2 + span * static_cast<float>(k) / static_cast<float>(count - 1);
        shape += Block({0.5f, 0.6f, 0.08f}, {x, y, z}, color);
    }
    return shape;
}

// Shaft, glass cab and roof slab each start where the one below ends. The top is 1.3 above the
// height asked for, which matters to a caller that puts something on it.
Shape Tower(Vec3 at, float height, Color walls, int level)
{
    return Block({1.4f, height, 1.4f}, at, walls) + Block({2, 1.1f, 2}, at + Vec3(0, height, 0), Glass) +
           Block({2.3f, 0.2f, 2.3f}, at + Vec3(0, height + 1.1f, 0), RoofOf(level));
}

/// An arched hall along z, its doors at +z.
Shape ArchedHall(float width, float length, float height, int level, Color door)
{
    Shape shape = Vault(width, length, height, RoofOf(level));
    // The end walls, and the great door in the front one.
    const Shape end = Shape::Cylinder(width / 2, 0.1f, 10)
                          .Turned({90, 0, 0})
                          .Scaled({1, height * 2 / width, 1})
                          .Without([](Vec3 center, Vec3) { return center.y < -0.01f; })
                          .Painted(Concrete.Shaded(0.9f));
    // Each end wall is 0.1 thick and set in by half of that, so its outer side is flush with the
    // end of the hall.
    shape += end.Moved({0, 0, length / 2 - 0.05f}) + end.Moved({0, 0, -length / 2 + 0.05f});
    // Centred on the end plane, the door stands out by 0.06 and does not share a surface with the
    // wall.
    shape += Block({width * 0.62f, height * 0.72f, 0.12f}, {0, 0, length / 2}, door);
    return shape;
}

Shape Hangar(int level)
{
    const float g = Grow(level);
    Shape shape = ArchedHall(6.4f * g, 7.2f * g, 3.4f * g, level, Tarmac);
    // The apron before the door.
    shape += Block({5 * g, 0.06f, 2.2f}, {0, 0, 3.6f * g + 1}, Tarmac.Shaded(1.2f));
    // The shed is 2.2 wide and centred 1 beyond the hall's side, so it reaches 0.1 into the hall
    // whatever the scale.
    if (level >= 2)
        shape += House(2.2f, 3.4f, 1.8f, Timber, level).Moved({-3.2f * g - 1, 0, -0.8f});
    // The tower ends at 4.2 + 1.3 = 5.5 and the flagpole starts at 5.4, sunk by 0.1. If the
    // tower's height changes, the flag has to follow.
    if (level >= 3)
        shape += Tower({3.6f * g + 0.6f, 0, 1.6f}, 4.2f, palette::Cream, level) +
                 Flag({3.6f * g + 0.6f, 5.4f, 1.6f}, palette::Fuel);
    return shape;
}

// The halls are 5 wide with centres 4.9 apart, both times the growth, so they overlap a little in
// the middle and leave no slit between them.
Shape BombersHangar(int level)
{
    const float g = Grow(level);
    const Color doors = palette::Red.Shaded(0.62f);
    // Two arches side by side: the bombers need the width.
    Shape shape = ArchedHall(5 * g, 8 * g, 3.8f * g, level, doors).Moved({-2.45f * g, 0, 0}) +
                  ArchedHall(5 * g, 8 * g, 3.8f * g, level, doors).Moved({2.45f * g, 0, 0});
    for (int k = 0; k < level + 1; ++k)
        shape += Shape::Cylinder(0.3f, 1.3f, 8)
                     .Turned({0, 0, 90})
                     .Moved({-2.4f + 1.0f * static_cast<float>(k), 0.3f, 4.2f * g + 0.6f})
                     .Painted(palette::Olive.Shaded(0.8f));
    if (level >= 3)
        shape += Tower({0, 0, -4.2f * g - 0.6f}, 5, palette::Cream, level);
    return shape;
}

// The dome is cut from its sphere before it is moved, because the test is on height about the
// sphere's own centre. After the move all of it would lie above 0 and nothing would be cut.
Shape Laboratory(int level)
{
    const float g = Grow(level);
    Shape shape = Block({4.6f * g, 2.4f * g, 3.6f * g}, {}, palette::Cream) +
                  Block({4.8f * g, 0.2f, 3.8f * g}, {0, 2.4f * g, 0}, RoofOf(level)) +
                  Panes(3, 3 * g, 1.2f, 1.8f * g + 0.02f);
    // The glass dome on the roof is the laboratory's mark.
    shape += Shape::Sphere(1.2f * g, 10)
                 .Without([](Vec3 center, Vec3) { return center.y < 0; })
                 .Moved({-0.6f * g, 2.6f * g, 0})
                 .Painted(Glass);
    shape += Shape::Sphere(0.8f, 8).Moved({2.9f * g, 0.9f, 1.1f}).Painted(palette::Paper) +
             Shape::Rod({2.9f * g, 0, 1.1f}, {2.9f * g, 0.9f, 1.1f}, 0.1f, 0.1f).Painted(Roof);
    if (level >= 2)
        shape += Shape::Cylinder(0.8f, 3.4f, 10).Moved({2.9f * g, 1.7f, -1.1f}).Painted(palette::Booster.Shaded(0.8f));
    // The pipe starts inside the tank, whose top is at 3.4, and ends inside the dome, 0.6 above
    // its centre against a radius of 1.2, both times the growth. Its ends are hidden that way. It
    // needs the tank that level 2 adds.
    if (level >= 3)
        shape += Chimney({-2.8f * g, 0, -1.4f}, 5) +
                 Shape::Rod({2.9f * g, 3, -1.1f}, {-0.6f * g, 3.2f * g, 0}, 0.12f, 0.12f).Painted(Concrete);
    return shape;
}

Shape Academy(int level)
{
    const float g = Grow(level);
    const float wide = 5.6f * g;
    Shape shape = House(wide, 3.4f * g, 2.4f * g, palette::Cream.Shaded(0.96f), level);
    // A portico of columns under a pediment, at the front.
    const int columns = 4 + level;
    // The outer columns stand 0.42 of the width either side of the middle and the rest share the
    // space. At level 1 the front is 4.704 wide, so five columns stand 0.988 apart. There are at
    // least five, so the divisor is not zero.
    for (int k = 0; k < columns; ++k)
        shape += Shape::Cylinder(0.16f, 2.3f * g, 6)
                     .Moved({-wide * 0.42f + wide * 0.84f * static_cast<float>(k) / static_cast<float>(columns - 1),
                             1.15f * g, 1.7f * g + 0.6f})
                     .Painted(palette::Paper);
    // The columns stand on the ground, so the beam starts at their height, 2.3 times the growth.
    // It reaches 0.2 back into the front wall, and the step below reaches 0.3.
    shape += Block({wide * 0.95f, 0.25f, 1.4f}, {0, 2.3f * g, 1.7f * g + 0.5f}, palette::Paper);
    shape += Block({wide * 0.95f, 0.18f, 1.6f}, {0, 0, 1.7f * g + 0.5f}, Concrete);
    if (level >= 2)
        shape += House(2.2f, 2.8f, 1.8f, palette::Cream, level).Moved({-wide / 2 - 1.1f, 0, -0.3f}) +
                 House(2.2f, 2.8f, 1.8f, palette::Cream, level).Moved({wide / 2 + 1.1f, 0, -0.3f});
    // These heights are fixed and depend on each other: the shaft ends at 5.6, the pyramid fills
    // 5.6 to 7.2 and the flag starts at its tip. The brass plate is centred at z 0.31 because the
    // shaft's front is at 0.3.
    if (level >= 3)
        shape += Block({1.4f, 5.6f, 1.4f}, {0, 0, -0.4f}, palette::Cream) +
                 Shape::Cone(1.1f, 0, 1.6f, 4).Turned({0, 45, 0}).Moved({0, 6.4f, -0.4f}).Painted(RoofOf(level)) +
                 Block({0.8f, 0.8f, 0.05f}, {0, 4.4f, 0.31f}, palette::Brass) +
                 Flag({0, 7.2f, -0.4f}, palette::Booster);
    return shape;
}

// The level shows in the number of huts, not in their size, so Grow is not used here.
Shape Barracks(int level)
{
    // Long huts side by side, one more at each level.
    const int huts = level + 1;
    const float pitch = 2.5f;
    Shape shape;
    for (int k = 0; k < huts; ++k) {
        // Centres the row on x 0: two huts stand at -1.25 and 1.25, three at -2.5, 0 and 2.5. The
        // pitch leaves 0.2 between roofs that are 2.3 wide with their overhang.
        const float x = (static_cast<float>(k) - static_cast<float>(huts - 1) / 2) * pitch;
        shape += House(1.9f, 6.2f, 1.5f, palette::Olive.Shaded(0.95f + 0.05f * static_cast<float>(k % 2)), level)
                     .Moved({x, 0, 0}) +
                 Block({0.6f, 1.1f, 0.08f}, {x, 0, 3.12f}, Timber.Shaded(0.7f));
    }
    if (level >= 2)
        shape += Flag({-static_cast<float>(huts) * pitch / 2 - 0.4f, 0, 3.4f}, palette::Olive.Shaded(1.3f));
    // The tower stands beyond the last hut and moves out with the row. Its cabin fills 4.2 to 5.1.
    // The cone is placed by its centre, so a height of 0.9 puts it at 5.55, and the 45 degree turn
    // lines its four sides up with the cabin.
    if (level >= 3)
        shape +=
            Block({0.9f, 4.2f, 0.9f}, {static_cast<float>(huts) * pitch / 2 + 0.6f, 0, 3}, Timber) +
            Block({1.8f, 0.9f, 1.8f}, {static_cast<float>(huts) * pitch / 2 + 0.6f, 4.2f, 3}, Timber.Shaded(0.8f)) +
            Shape::Cone(1.3f, 0, 0.9f, 4)
                .Turned({0, 45, 0})
                .Moved({static_cast<float>(huts) * pitch / 2 + 0.6f, 5.55f, 3})
                .Painted(RoofOf(level));
    return shape;
}

Shape Factory(int level)
{
    const float g = Grow(level);
    // A hall under a sawtooth roof, one more tooth at each level, and a chimney for each level.
    const int teeth = level + 2;
    const float tooth = 1.8f;
    // The width comes from the teeth, 5.4, 7.2 and 9 for the three levels, and only height and
    // depth follow the growth. A tooth keeps its shape that way.
    const float wide = tooth * static_cast<float>(teeth);
    Shape shape = Block({wide, 2.6f * g, 4.6f * g}, {}, Concrete.Shaded(0.82f)) +
                  Panes(teeth + 1, wide - 1, 1.3f, 2.3f * g + 0.02f);
    for (int k = 0; k < teeth; ++k)
        shape +=
            Shape::Extrude({{0, 0}, {tooth, 0}, {tooth, 1.2f}}, -2.3f * g, 2.3f * g)
                .Turned({90, 0, 0})
                .Moved({-wide / 2 + tooth * static_cast<float>(k), 2.6f * g, 0})
                .Painted(RoofOf(level)) +
            Block({0.1f, 1.1f, 4.4f * g}, {-wide / 2 + tooth * static_cast<float>(k + 1) - 0.06f, 2.6f * g, 0}, Glass);
    // Each chimney is 1 taller than the last: 5.5, 6.5 and 7.5 at level 3. With centres 0.7 behind
    // the back wall and a radius of 0.45 they stand clear of it.
    for (int k = 0; k < level; ++k)
        shape += Chimney({-wide / 2 + 0.8f + 1.5f * static_cast<float>(k), 0, -2.3f * g - 0.7f},
                         5.5f + static_cast<float>(k));
    // The tank is placed by its centre: 3 high at 2.6, it fills 1.1 to 4.1. The leg ends at 1.1
    // and the cone, 0.8 high at 4.5, begins at 4.1, so the three heights change together.
    if (level >= 3)
        shape += Shape::Cylinder(1, 3, 10).Moved({wide / 2 + 1.3f, 2.6f, 1.4f}).Painted(Concrete) +
                 Shape::Cone(1.05f, 0.2f, 0.8f, 10).Moved({wide / 2 + 1.3f, 4.5f, 1.4f}).Painted(RoofOf(level)) +
                 Shape::Rod({wide / 2 + 1.3f, 0, 1.4f}, {wide / 2 + 1.3f, 1.1f, 1.4f}, 0.5f, 0.5f).Painted(Timber);
    return shape;
}

// The body is 6 wide at the foot, 4.4 at the top and 2 high, all times the growth. What stands on
// the roof starts at 2 times the growth, not at a fixed height.
Shape BombWorkshop(int level)
{
    const float g = Grow(level);
    // A low bunker under banked earth, with a hazard band over its door.
    Shape shape = Shape::Extrude({{-3 * g, 0}, {3 * g, 0}, {2.2f * g, 2 * g}, {-2.2f * g, 2 * g}}, -2 * g, 2 * g)
                      .Turned({90, 0, 0})
                      .Painted(Color::Hex(0x8E7A52));
    shape += Block({4.2f * g, 0.3f, 3.4f * g}, {0, 2 * g, 0}, Concrete.Shaded(0.85f));
    shape += Block({2 * g, 1.5f * g, 0.3f}, {0, 0, 2 * g}, Tarmac) +
             Block({2.6f * g, 0.3f, 0.32f}, {0, 1.5f * g, 2 * g}, palette::Fuel);
    for (int k = 0; k < 2 + level; ++k)
        shape += Shape::Cylinder(0.32f, 1.4f, 8)
                     .Turned({0, 0, 90})
                     .Moved({-2.6f + 0.75f * static_cast<float>(k), 0.32f, 3.1f * g})
                     .Painted(palette::Olive);
    if (level >= 2)
        shape += Shape::Rod({2.6f * g, 0, 2.6f * g}, {2.6f * g, 3.2f, 2.6f * g}, 0.1f, 0.1f).Painted(Timber) +
                 Shape::Rod({2.6f * g, 3.2f, 2.6f * g}, {1.2f, 3.2f, 2.6f * g}, 0.1f, 0.1f).Painted(Timber);
    if (level >= 3)
        shape += Chimney({-1.6f * g, 2 * g, -0.6f}, 3.5f) +
                 Block({1.4f, 1.2f, 1.4f}, {1.6f * g, 2 * g, -0.6f}, palette::Red.Shaded(0.75f));
    return shape;
}

Shape IronStorage(int level)
{
    const float g = Grow(level);
    // An open shed on posts over stacked ingots.
    const float wide = 5.4f * g;
    const float deep = 3.8f * g;
    Shape shape;
    // Steps of 2 give -1 and 1, hence a post at each corner. The int is multiplied by the float
    // width before it is halved; halved first, it would become 0.
    for (int x = -1; x <= 1; x += 2)
        for (int z = -1; z <= 1; z += 2)
            shape += Shape::Rod({x * wide / 2, 0, z * deep / 2}, {x * wide / 2, 2.6f, z * deep / 2}, 0.12f, 0.12f)
                         .Painted(Timber);
    shape += Shape::Extrude({{-wide / 2 - 0.3f, 0}, {wide / 2 + 0.3f, 0}, {0, 1}}, -deep / 2 - 0.3f, deep / 2 + 0.3f)
                 .Turned({90, 0, 0})
                 .Moved({0, 2.6f, 0})
                 .Painted(RoofOf(level));
    const Color ingot = palette::Slate.Shaded(1.25f);
    // Stacks 0.9 wide stand 1.05 apart, and the second layer starts at 0.35, the height of the
    // first. Level 3 has five, centred from -2.124 to 2.076, between posts at 3.024 either side.
    for (int k = 0; k < 2 + level; ++k)
        for (int layer = 0; layer < 2; ++layer)
            shape += Block({0.9f, 0.35f, 2.2f}, {-wide / 2 + 0.9f + 1.05f * static_cast<float>(k), 0.35f * layer, 0},
                           ingot.Shaded(layer ? 1.1f : 1));
    // The beam's underside is at 4.1 and the shed's ridge at 3.6, so the gantry clears the roof by
    // 0.5.
    if (level >= 3)
        shape +=
            Shape::Rod({wide / 2 + 0.8f, 0, -1}, {wide / 2 + 0.8f, 4.2f, -1}, 0.14f, 0.14f).Painted(palette::Fuel) +
            Shape::Rod({-wide / 2 - 0.8f, 0, -1}, {-wide / 2 - 0.8f, 4.2f, -1}, 0.14f, 0.14f).Painted(palette::Fuel) +
            Block({wide + 1.9f, 0.35f, 0.4f}, {0, 4.1f, -1}, palette::Fuel);
    return shape;
}

Shape GoldStorage(int level)
{
    const float g = Grow(level);
    // A squat strongroom under a brass dome, its door banded.
    Shape shape = Block({4.4f * g, 2.4f * g, 4 * g}, {}, palette::Cream.Shaded(0.88f)) +
                  Block({4.7f * g, 0.3f, 4.3f * g}, {0, 2.4f * g, 0}, RoofOf(level));
    // The lower half is cut away while the sphere is still centred on 0; moved first, it would
    // stay whole.
    shape += Shape::Sphere(1.3f * g, 10)
                 .Without([](Vec3 center, Vec3) { return center.y < 0; })
                 .Moved({0, 2.7f * g, 0})
                 .Painted(palette::Brass);
    shape +=
        Shape::Cylinder(0.8f, 0.2f, 12).Turned({90, 0, 0}).Moved({0, 1, 2 * g + 0.1f}).Painted(Tarmac.Shaded(1.3f));
    for (int k = 0; k < level + 1; ++k)
        shape += Block({0.7f, 0.5f, 0.7f}, {-1.6f * g + 0.8f * static_cast<float>(k), 0, 2 * g + 1}, palette::Fuel);
    if (level >= 2)
        shape += Block({1.2f, 1.8f, 1.2f}, {2.9f * g, 0, 1.6f}, palette::Olive) +
                 Block({1.5f, 0.2f, 1.5f}, {2.9f * g, 1.8f, 1.6f}, RoofOf(level));
    if (level >= 3)
        shape += Flag({-2.4f * g, 2.4f * g, -1.8f * g}, palette::Brass);
    return shape;
}

Shape ModelOf(Building kind, int level)
{
    // Expects a level already held to 1 to 3. With no default case, a compiler can warn of a kind
    // that is added to the enum and not handled here. A value outside the enum ends in the empty
    // shape below.
    switch (kind) {
    case Building::Hangar:
        return Hangar(level);
    case Building::BombersHangar:
        return BombersHangar(level);
    case Building::Laboratory:
        return Laboratory(level);
    case Building::Academy:
        return Academy(level);
    case Building::Barracks:
        return Barracks(level);
    case Building::Factory:
        return Factory(level);
    case Building::BombWorkshop:
        return BombWorkshop(level);
    case Building::IronStorage:
        return IronStorage(level);
    case Building::GoldStorage:
        return GoldStorage(level);
    }
    return {};
}

} // namespace

const MeshPtr& BuildingModel(Building kind, int level)
{
    static std::map<std::pair<Building, int>, MeshPtr> built;
    // The level is clamped in the key too, so levels 0 and 1 share an entry. Indexing adds an
    // empty pointer for a new pair, and the test below fills it. A std::map does not move its
    // entries, so a reference handed out stays valid as others are added.
    MeshPtr& mesh = built[{kind, std::clamp(level, 1, 3)}];
    if (!mesh)
        mesh = ModelOf(kind, std::clamp(level, 1, 3)).Build();
    return mesh;
}

const MeshPtr& BuildingYard(Building kind, int level)
{
    static std::map<std::pair<Building, int>, MeshPtr> built;
    level = std::clamp(level, 1, 3);
    MeshPtr& mesh = built[{kind, level}];
    if (!mesh) {
        const bool large = kind == Building::Hangar || kind == Building::BombersHangar || kind == Building::Factory;
        // Sizes run from 8.5 to 10.5, and from 10 to 12 for the large kinds. SlotMarker's brackets
        // are set just outside the largest.
        mesh = Pad((large ? 10.f : 8.5f) + static_cast<float>(level - 1), level).Build();
    }
    return mesh;
}

namespace {

/// A smooth, repeatable wave over the ground, between -1 and 1.
float Swell(Vec2 at, float scale, float phase)
{
    // Both terms lie between -1 and 1, so half their sum does too. The scale is in radians per
    // unit: 0.07 gives waves about 90 units long in the first sine.
    return 0.5f * (std::sin(at.x * scale + phase) * std::cos(at.y * scale * 0.8f - phase * 1.7f) +
                   std::sin((at.x + at.y) * scale * 0.55f + phase * 2.3f));
}

/// The field the base is laid out on is level; beyond its fence the land rolls up into low hills.
float FieldHeight(Vec2 at)
{
    // The overshoot on both axes is added, and the land is at full height 30 units out, with hills
    // of about 1 to 6. At 15 units the smooth step gives half of that. The field itself lies at
    // -0.02, so flat things laid on y 0 do not share its surface.
    const float beyond = std::max(std::abs(at.x) - 34, 0.f) + std::max(std::abs(at.y) - 60, 0.f);
    const float rise = SmoothStep(Clamp01(beyond / 30));
    return rise * (3.5f + 2.5f * Swell(at, 0.07f, 1.3f)) - 0.02f;
}

Color FieldColor(Vec3 at, Vec3 normal)
{
    const Vec2 place{at.x, at.z};
    const float patch = Swell(place, 0.11f, 4.1f);
    // The bounds match FieldHeight, so the stripes end where the land starts to rise. A stripe is
    // 5 wide: x 2 gives 202 / 5, floored to 40, the lighter shade, and x -3 gives 39, the darker.
    if (std::abs(at.x) < 34 && std::abs(at.z) < 60) {
        // Mown in broad stripes along the runway.
        const bool stripe = static_cast<int>(std::floor((at.x + 200) / 5)) % 2 == 0;
        return palette::Field.Shaded(stripe ? 1.05f : 0.97f);
    }
    const Color green = Lerp(palette::Field, palette::Wood, 0.25f + 0.3f * patch);
    return green.Shaded(0.9f + 0.12f * normal.y);
}

Shape Fir(float size, Color color)
{
    // The profile is pairs of radius and height, spun with five sides. The third point steps out
    // and slightly down, which makes the skirt of the upper tier.
    return Shape::Lathe({{1.1f, -0.4f}, {0.55f, 1.6f}, {0.8f, 1.5f}, {0, 3.6f}}, 5).Scaled(size).Painted(color);
}

Shape RoundTree(float size, Color color)
{
    // Scaling comes after the moves, so the heights scale too and the foot stays at 0. The crown's
    // underside is at 2.1 - 1.275 = 0.825 and hides the trunk's top at 1.2.
    return Shape::Sphere(1.5f, 5).Scaled({1, 0.85f, 1}).Moved({0, 2.1f, 0}).Scaled(size).Painted(color) +
           Shape::Cylinder(0.25f, 1.2f, 4).Moved({0, 0.6f, 0}).Scaled(size).Painted(Color::Hex(0x5B4632));
}

/// Posts and two rails from one point to another.
Shape Fence(Vec3 from, Vec3 to)
{
    const Color wood = Timber.Shaded(0.9f);
    Shape fence = Shape::Rod(from + Vec3(0, 0.55f, 0), to + Vec3(0, 0.55f, 0), 0.05f, 0.05f, 3).Painted(wood) +
                  Shape::Rod(from + Vec3(0, 1.05f, 0), to + Vec3(0, 1.05f, 0), 0.05f, 0.05f, 3).Painted(wood);
    // About one gap for every 4 units, with a post at both ends: a length of 25 gives 6 gaps and 7
    // posts. At least one gap is kept, because the count is a divisor below.
    const int posts = std::max(1, ToInt(Length(to - from) / 4));
    for (int k = 0; k <= posts; ++k) {
        const Vec3 at = Lerp(from, to, static_cast<float>(k) / static_cast<float>(posts));
        fence += Shape::Rod(at, at + Vec3(0, 1.3f, 0), 0.09f, 0.08f, 4).Painted(wood);
    }
    return fence;
}

} // namespace

const MeshPtr& Airfield()
{
    static const MeshPtr field = [] {
        // 260 / 52 and 280 / 56 both give a grid step of 5, the width of a mown stripe, so stripe
        // edges fall on cell edges and a face needs only one colour.
        Shape shape = Shape::Terrain({{-130, -140}, {130, 140}}, {52, 56}, FieldHeight).PaintedByFace(FieldColor);
        // The runway, its edge lines and its thresholds, and the taxiway across it.
        shape += Shape::Box({12, 0.1f, 120}).Moved({0, 0.05f, 0}).Painted(Tarmac);
        for (const float x : {-5.5f, 5.5f})
            shape += Shape::Box({0.25f, 0.02f, 118}).Moved({x, 0.11f, 0}).Painted(palette::Paper.Shaded(0.9f));
        for (int k = -5; k <= 5; ++k)
            shape +=
                Shape::Box({0.6f, 0.02f, 5}).Moved({0, 0.11f, 10.f * static_cast<float>(k)}).Painted(palette::Paper);
        for (const float end : {-57.f, 57.f})
            for (int k = 0; k < 6; ++k)
                shape += Shape::Box({0.9f, 0.02f, 3})
                             .Moved({-4.2f + 1.68f * static_cast<float>(k), 0.11f, end})
                             .Painted(palette::Paper);
        shape += Shape::Box({36, 0.08f, 5}).Moved({-20, 0.04f, 0}).Painted(Tarmac.Shaded(1.1f));
        shape += Shape::Box({36, 0.08f, 5}).Moved({20, 0.04f, 0}).Painted(Tarmac.Shaded(1.1f));
        // A gravel path from each building to the runway, where the taxiway does not reach it.
        const Color gravel = palette::Sand.Shaded(0.88f);
        // The first number is only the side, the second is z. Centred at 9.5 and 7 long, a path
        // runs from the runway's edge at 6 out to 13.
        for (const Vec2& slot :
             {Vec2{-1, -40}, Vec2{1, -40}, Vec2{-1, -20}, Vec2{1, -20}, Vec2{-1, 20}, Vec2{1, 20}, Vec2{-1, 40}})
            shape += Shape::Box({7, 0.06f, 2.2f}).Moved({slot.x * 9.5f, 0.03f, slot.y}).Painted(gravel);
        // The fence round the field, open where the runway runs out.
        for (const float end : {-60.f, 60.f}) {
            shape += Fence({-34, 0, end}, {-9, 0, end}) + Fence({9, 0, end}, {34, 0, end});
        }
        for (const float side : {-34.f, 34.f})
            shape += Fence({side, 0, -60}, {side, 0, 60});
        // Woods on the hills beyond.
        uint32_t seed = 17;
        const auto next = [&seed] {
            // The fixed seed gives the same woods on each run, and the unsigned product wraps by
            // definition. The upper 24 bits fit a float exactly, so the result stays below 1. A
            // draw added in the middle changes the trees after it.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int k = 0; k < 90; ++k) {
            const float angle = next() * 360;
            const float reach = 48 + next() * 70;
            Vec2 at{reach * Sin(angle), reach * Cos(angle) * 1.25f};
            // Keeps the trees 6 units off the fence. Angle 0 with reach 50 lands at z 62.5 and is
            // dropped, so 90 is an upper limit.
            if (std::abs(at.x) < 40 && std::abs(at.y) < 66)
                continue;
            const float size = 1.1f + next() * 0.9f;
            const Color leaves = palette::Wood.Shaded(0.8f + next() * 0.35f);
            // FieldHeight is a curve and the mesh is flat between grid points, so the foot is sunk
            // by 0.2 to hide small gaps.
            const Vec3 foot{at.x, FieldHeight(at) - 0.2f, at.y};
            shape += (next() < 0.55f ? Fir(size * 1.2f, leaves) : RoundTree(size, leaves)).Moved(foot);
        }
        return shape.Build();
    }();
    return field;
}

const MeshPtr& SlotMarker()
{
    static const MeshPtr marker = [] {
        // A bracket at each corner of the yard, as a sight frames its mark.
        Shape corners;
        // One bracket is made at -x, +z and turned to the other corners. Its inner edge is at
        // 6.375, outside the largest yard, which reaches 6.15 with its kerb.
        for (int k = 0; k < 4; ++k) {
            const Shape bracket = Shape::Box({2.4f, 0.14f, 0.45f}).Moved({-6.6f + 1.2f, 0.2f, 6.6f}) +
                                  Shape::Box({0.45f, 0.14f, 2.4f}).Moved({-6.6f, 0.2f, 6.6f - 1.2f});
            corners += bracket.Turned({0, 90.f * static_cast<float>(k), 0});
        }
        return corners.Painted(palette::Brass).Glowing().Build();
    }();
    return marker;
}

} // namespace larkwing::models
