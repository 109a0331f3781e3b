#include "content/models/planes.h"

#include "content/kit/palette.h"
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
constexpr Vec3 Hub{0, 0, 3.55f};

Shape::Points Section(float z, float y, Vec2 size, float squareness = 0)
{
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
        if (at.z < -1.9f && at.z > -2.58f)
            return at.z > -2.4f ? palette::Cream : palette::Brass;
        return normal.y < -0.6f ? Belly : palette::Olive;
    });
}

Shape Engine()
{
    Shape engine =
        Shape::Lathe({{0.78f, 2.2f}, {0.86f, 2.3f}, {0.86f, 2.95f}, {0.76f, 3.3f}, {0.6f, 3.42f}, {0.55f, 3.2f}}, 12)
            .PaintedByFace([](Vec3 at, Vec3) {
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
        return Shape::Airfoil({x, -0.48f + x * 0.095f, 1.85f - x * 0.085f}, 2.65f - x * 0.24f, 0.44f - x * 0.05f);
    };
    const Shape wing = Shape::Loft({station(0.3f), station(1.9f), station(3.3f), station(3.85f), station(4),
                                    station(4.2f), station(4.9f), Shape::Airfoil({5.32f, 0.03f, 1.2f}, 1.02f, 0.12f),
                                    Shape::Airfoil({5.5f, 0.05f, 0.88f}, 0.42f, 0.05f)});
    const Shape painted = wing.PaintedByFace([](Vec3 at, Vec3 normal) {
        if (at.x > 3.3f && at.x < 4.2f && std::abs(at.x - 3.925f) > 0.07f)
            return at.x < 4 ? palette::Cream : palette::Brass;
        return normal.y < -0.2f ? Belly : at.x < 1.9f ? palette::Olive.Shaded(0.9f) : palette::Olive;
    });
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
    const Shape fin =
        Shape::Loft({Shape::Airfoil({0.25f, 0, -2.8f}, 1.7f, 0.17f), Shape::Airfoil({1.15f, 0, -3.42f}, 1.12f, 0.12f),
                     Shape::Airfoil({1.65f, 0, -3.68f}, 0.78f, 0.08f),
                     Shape::Airfoil({1.85f, 0, -3.92f}, 0.36f, 0.04f)})
            .PaintedByFace([](Vec3 at, Vec3) {
                return at.x > 1.65f ? palette::Brass : at.x > 1.15f ? palette::Cream : palette::Olive;
            });
    return stabiliser.Mirrored() + fin.Turned({0, 0, 90});
}

MeshPtr Blades()
{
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
    for (const float radius : {0.3f, 1.38f, 1.45f, 1.62f, 1.68f}) {
        rings.push_back(Shape::Ring({}, Vec2(radius * 2), 20));
        rings.back().push_back(rings.back().front());
    }
    const Shape disc = Shape::Sheet(rings).PaintedByCorner([](Vec3, Vec2 uv) {
        return uv.x < 0.4f ? Gunmetal.WithAlpha(0.16f) : palette::Brass.WithAlpha(uv.x < 0.9f ? 0.3f : 0);
    });
    return disc.Glowing().TwoSided().Build();
}

const MaterialPtr& Translucent()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Alpha;
        return material;
    });
}

} // namespace

const Template& Nakajima()
{
    static const Template fighter("Nakajima", [](Node& root) {
        static const MeshPtr airframe = (Fuselage() + Engine() + Canopy() + Wings() + Tail()).Build();
        static const MeshPtr blades = Blades();
        static const MeshPtr blur = Blur();
        root.Add<MeshRenderer>(airframe);
        root.AddChild("Propeller").At(Hub).With<Rotator1>(Vec3(0, 0, 2100)).With<MeshRenderer>(blades);
        root.AddChild("Blur").At(Hub).With<MeshRenderer>(blur, Translucent());
    });
    return fighter;
}

// Declared so that the other planes can be fitted; each gets its own airframe next.
const Template& Kestrel()
{
    return Nakajima();
}

const Template& Shrike()
{
    return Nakajima();
}

const Template& Petrel()
{
    return Nakajima();
}

const Template& Condor()
{
    return Nakajima();
}

std::span<const Template* const> PlayerPlanes()
{
    static const std::array<const Template*, 5> planes{&Nakajima(), &Kestrel(), &Shrike(), &Petrel(), &Condor()};
    return planes;
}

} // namespace larkwing::models
