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

/// The roof and trim of each level: timber and tar, then slate, then brass.
Color RoofOf(int level)
{
    return level == 1 ? Roof : level == 2 ? palette::Slate : palette::Brass.Shaded(0.8f);
}

Shape Block(Vec3 size, Vec3 at, Color color)
{
    return Shape::Box(size).Moved(at + Vec3(0, size.y / 2, 0)).Painted(color);
}

/// A half-round hall along z.
Shape Vault(float width, float length, float height, Color color)
{
    return Shape::Cylinder(width / 2, length, 10)
        .Turned({90, 0, 0})
        .Scaled({1, height * 2 / width, 1})
        .Moved({0, 0, 0})
        .Without([](Vec3 center, Vec3) { return center.y < -0.01f; })
        .Painted(color);
}

Shape Flag(Vec3 at, Color color)
{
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
    if (level >= 2)
        for (int side = 0; side < 4; ++side)
            shape += Block({size + 0.3f, 0.25f, 0.3f}, {0, 0, size / 2}, Concrete.Shaded(0.75f))
                         .Turned({0, 90.f * static_cast<float>(side), 0});
    if (level >= 3)
        for (int corner = 0; corner < 4; ++corner) {
            const Vec3 at = Euler({0, 45.f + 90.f * static_cast<float>(corner), 0}) * Vec3(0, 0, size * 0.68f);
            shape += Shape::Rod(at, at + Vec3(0, 3, 0), 0.09f, 0.07f).Painted(Roof) +
                     Shape::Sphere(0.22f, 6).Moved(at + Vec3(0, 3.1f, 0)).Painted(palette::Fuel).Glowing();
        }
    return shape;
}

Shape Hangar(int level, Color door)
{
    const float scale = 0.8f + 0.15f * static_cast<float>(level);
    Shape shape = Vault(6.5f * scale, 7 * scale, 3.4f * scale, RoofOf(level)).Moved({0, 0.15f, 0});
    shape += Block({4.4f * scale, 2.4f * scale, 0.1f}, {0, 0.15f, 3.5f * scale}, door);
    if (level >= 2)
        shape += Block({2.2f, 2, 3}, {4 * scale, 0.15f, -1}, Timber);
    if (level >= 3)
        shape += Flag({-3.5f * scale, 0.15f, 3.6f * scale}, palette::Red) +
                 Block({1.2f, 4, 1.2f}, {4 * scale, 0.15f, 2.4f}, Concrete) +
                 Block({1.8f, 1, 1.8f}, {4 * scale, 4.15f, 2.4f}, Glass);
    return shape;
}

Shape House(float width, float depth, float height, Color walls, int level)
{
    const Shape roof = Shape::Extrude({{-width / 2 - 0.2f, 0}, {width / 2 + 0.2f, 0}, {0, height * 0.55f}},
                                      -depth / 2 - 0.2f, depth / 2 + 0.2f)
                           .Turned({90, 0, 0})
                           .Moved({0, height, 0})
                           .Painted(RoofOf(level));
    return Block({width, height, depth}, {}, walls) + roof;
}

Shape Laboratory(int level)
{
    Shape shape = House(4.5f, 3.5f, 2.2f + 0.4f * static_cast<float>(level), palette::Cream, level);
    shape += Shape::Sphere(1.1f, 10).Moved({2.8f, 1.1f, 1.6f}).Painted(Glass);
    if (level >= 2)
        shape += Shape::Cylinder(0.9f, 3.2f, 10).Moved({-2.9f, 1.75f, -1.2f}).Painted(palette::Booster.Shaded(0.8f));
    if (level >= 3)
        shape += Shape::Sphere(1.5f, 12).Moved({-2.9f, 3.6f, -1.2f}).Painted(Glass) + Chimney({2.8f, 0, -1.6f}, 4);
    return shape;
}

Shape Academy(int level)
{
    Shape shape = House(6, 3.6f, 2.4f, palette::Cream.Shaded(0.95f), level);
    for (int k = 0; k < 3 + level; ++k)
        shape += Block({0.25f, 2.6f, 0.25f},
                       {-2.5f + 5.f * static_cast<float>(k) / static_cast<float>(2 + level), 0, 2.1f}, palette::Paper);
    if (level >= 2)
        shape += Flag({0, 3.8f, 0}, palette::Booster);
    if (level >= 3)
        shape += House(2.4f, 2.4f, 4.5f, palette::Cream, level).Moved({-3.8f, 0, -1});
    return shape;
}

Shape Barracks(int level)
{
    Shape shape;
    for (int row = 0; row < level; ++row)
        shape += House(6.4f, 2.2f, 1.8f, palette::Olive.Shaded(1 + 0.08f * static_cast<float>(row)), level)
                     .Moved({0, 0, 2.8f - 2.8f * static_cast<float>(row)});
    if (level >= 3)
        shape +=
            Block({0.8f, 4.2f, 0.8f}, {3.8f, 0, 3.6f}, Timber) + Block({1.6f, 0.9f, 1.6f}, {3.8f, 4.2f, 3.6f}, Roof);
    return shape;
}

Shape Factory(int level)
{
    Shape shape = Block({6.5f, 3, 4.5f}, {0, 0, 0}, Concrete.Shaded(0.85f));
    for (int k = 0; k < 3; ++k)
        shape += Shape::Extrude({{0, 0}, {2.16f, 0}, {2.16f, 1.1f}}, -2.25f, 2.25f)
                     .Turned({90, 0, 0})
                     .Moved({-3.25f + 2.16f * static_cast<float>(k), 3, 0})
                     .Painted(RoofOf(level));
    for (int k = 0; k < level; ++k)
        shape += Chimney({-2.5f + 1.6f * static_cast<float>(k), 0, -3}, 5 + static_cast<float>(k));
    if (level >= 3)
        shape += Block({2.5f, 1.8f, 2.5f}, {4.2f, 0, 2}, Timber);
    return shape;
}

Shape BombWorkshop(int level)
{
    Shape shape = House(5, 3.4f, 2.2f, Color::Hex(0x9A8F7A), level);
    // Stacked casings by the door.
    for (int k = 0; k < 2 + level; ++k)
        shape += Shape::Cylinder(0.35f, 1.6f, 8)
                     .Turned({0, 0, 90})
                     .Moved({-2 + 0.8f * static_cast<float>(k), 0.5f, 2.6f})
                     .Painted(palette::Olive);
    if (level >= 2)
        shape += Block({1.6f, 1.2f, 1.6f}, {3.2f, 0, -1.5f}, palette::Red.Shaded(0.8f));
    if (level >= 3)
        shape += Chimney({-2, 0, -1.6f}, 4.5f) + Block({1.6f, 1.2f, 1.6f}, {3.2f, 0, 0.5f}, palette::Red.Shaded(0.8f));
    return shape;
}

Shape Storage(int level, Color goods)
{
    Shape shape = House(5.2f, 4, 2 + 0.5f * static_cast<float>(level), Timber, level);
    for (int k = 0; k < level + 1; ++k)
        shape += Block({1, 0.8f, 1}, {-2.4f + 1.2f * static_cast<float>(k), 0, 2.9f}, goods);
    if (level >= 3)
        shape += Block({1, 0.8f, 1}, {-1.8f, 0.8f, 2.9f}, goods) + Flag({3, 0, 2.8f}, goods);
    return shape;
}

Shape ModelOf(Building kind, int level)
{
    switch (kind) {
    case Building::Hangar:
        return Hangar(level, Tarmac);
    case Building::BombersHangar:
        return Hangar(level + 1, palette::Red.Shaded(0.6f)).Scaled({1.15f, 1.05f, 1.1f});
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
        return Storage(level, palette::Slate);
    case Building::GoldStorage:
        return Storage(level, palette::Brass);
    }
    return {};
}

} // namespace

const MeshPtr& BuildingModel(Building kind, int level)
{
    static std::map<std::pair<Building, int>, MeshPtr> built;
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
        mesh = Pad((large ? 10.f : 8.5f) + static_cast<float>(level - 1), level).Build();
    }
    return mesh;
}

const MeshPtr& Airfield()
{
    static const MeshPtr field = [] {
        Shape shape = Shape::Box({140, 0.4f, 140}).Moved({0, -0.2f, 0}).Painted(palette::Field);
        shape += Shape::Box({12, 0.1f, 120}).Moved({0, 0.05f, 0}).Painted(Tarmac);
        for (int k = -5; k <= 5; ++k)
            shape +=
                Shape::Box({0.6f, 0.02f, 5}).Moved({0, 0.11f, 10.f * static_cast<float>(k)}).Painted(palette::Paper);
        shape += Shape::Box({36, 0.08f, 5}).Moved({-20, 0.04f, 0}).Painted(Tarmac.Shaded(1.1f));
        shape += Shape::Box({36, 0.08f, 5}).Moved({20, 0.04f, 0}).Painted(Tarmac.Shaded(1.1f));
        // A few trees round the edge.
        const Shape tree = Shape::Lathe({{1, -0.5f}, {0.5f, 1.3f}, {0.75f, 1.2f}, {0, 3.2f}}, 6).Painted(palette::Wood);
        for (int k = 0; k < 24; ++k) {
            const float angle = 15.f * static_cast<float>(k);
            shape +=
                tree.Scaled(1.4f + 0.3f * static_cast<float>(k % 3)).Moved({60 * Sin(angle), 0.5f, 60 * Cos(angle)});
        }
        return shape.Build();
    }();
    return field;
}

const MeshPtr& SlotMarker()
{
    static const MeshPtr marker = [] {
        Shape ring;
        for (int k = 0; k < 16; ++k)
            ring +=
                Shape::Box({1.2f, 0.12f, 0.5f}).Moved({0, 0.2f, 5.5f}).Turned({0, 22.5f * static_cast<float>(k), 0});
        return ring.Painted(palette::Brass).Glowing().Build();
    }();
    return marker;
}

} // namespace larkwing::models
