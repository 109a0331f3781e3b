/*
 * Builds the rocket, bomb and torpedo as small node trees. Each body is shaped standing along y
 * with its nose up, laid along +z by a 90 degree turn about x, and painted after that turn, so the
 * colour tests read z. The meshes are function statics, built on the first call and shared from
 * then on, while the nodes are new for each call.
 */
#include "content/models/ordnance.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "engine/graphics/renderers.h"
#include "foundations/motion/rotators.h"

namespace larkwing::models {
namespace {

constexpr Color Steel = Color::Hex(0x5C636B);
constexpr Color Flame = Color::Hex(0xFFC061);

/// Four fins at the tail, about z.
Shape Fins(float z, float span, float chord, Color color)
{
    // The outline lies flat in x and z with its root on the axis, so the inner part hides inside
    // the body. The quarter turn about z stands it up before the rolls spread the copies. The
    // rocket passes z -0.8 and chord 0.4, which ends its fins at z -1.2, level with its tail.
    const Shape fin = Shape::Extrude({{0, 0}, {span, -chord * 0.3f}, {span, -chord}, {0, -chord}}, -0.03f, 0.03f)
                          .Turned({0, 0, 90})
                          .Moved({0, 0, z});
    Shape fins;
    for (const float roll : {45.f, 135.f, 225.f, 315.f})
        fins += fin.Turned({0, 0, roll});
    return fins.Painted(color);
}

} // namespace

Node& AddRocket(Node& parent)
{
    static const MeshPtr body = [] {
        Shape rocket = Shape::Lathe({{0, -1.2f}, {0.16f, -1.1f}, {0.16f, 0.8f}, {0.12f, 1.05f}, {0, 1.25f}}, 6)
                           .Turned({90, 0, 0})
                           .PaintedByFace([](Vec3 at, Vec3) {
                               return at.z > 0.75f ? palette::Cream : palette::Olive.Shaded(0.8f);
                           });
        return (rocket + Fins(-0.8f, 0.32f, 0.4f, craft::Gunmetal)).Build();
    }();
    static const MeshPtr flame =
        Shape::Cone(0.14f, 0, 0.9f, 5).Turned({-90, 0, 0}).Moved({0, 0, -1.6f}).Painted(Flame).Glowing().Build();
    Node& root = parent.AddChild("Rocket");
    root.Add<MeshRenderer>(body);
    root.AddChild("Flame").Add<MeshRenderer>(flame, craft::Additive()).CastsShadow = false;
    // Just behind the body, which ends at z -1.2.
    root.AddChild("Tail").At({0, 0, -1.3f});
    return root;
}

Node& AddBomb(Node& parent)
{
    static const MeshPtr body = [] {
        Shape bomb =
            Shape::Lathe({{0, -1}, {0.14f, -0.95f}, {0.3f, -0.3f}, {0.34f, 0.3f}, {0.24f, 0.8f}, {0, 1}}, 8)
                .Turned({90, 0, 0})
                .PaintedByFace([](Vec3 at, Vec3) { return std::abs(at.z - 0.45f) < 0.18f ? palette::Brass : Steel; });
        bomb += Fins(-0.55f, 0.34f, 0.5f, Steel.Shaded(0.8f));
        return bomb.Build();
    }();
    Node& root = parent.AddChild("Bomb");
    root.Add<MeshRenderer>(body);
    return root;
}

Node& AddTorpedo(Node& parent)
{
    static const MeshPtr body = [] {
        Shape torpedo =
            Shape::Lathe({{0, -2.2f}, {0.22f, -1.9f}, {0.28f, -1.2f}, {0.28f, 1.8f}, {0.2f, 2.15f}, {0, 2.3f}}, 8)
                .Turned({90, 0, 0})
                .PaintedByFace([](Vec3 at, Vec3) { return at.z > 1.6f ? palette::Red : Steel; });
        torpedo += Fins(-1.8f, 0.36f, 0.35f, Steel.Shaded(0.8f));
        return torpedo.Build();
    }();
    static const MeshPtr screw = craft::Propeller(3, 0.3f, palette::Brass);
    Node& root = parent.AddChild("Torpedo");
    root.Add<MeshRenderer>(body);
    // A node of its own, just behind the tail at z -2.2, so that the rotator turns the screw and
    // not the body.
    root.AddChild("Propeller").At({0, 0, -2.25f}).With<Rotator1>(Vec3(0, 0, 1400)).Add<MeshRenderer>(screw);
    return root;
}

} // namespace larkwing::models
