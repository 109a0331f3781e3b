/*
 * Builds the enemy's machines as nodes under a given parent and tells the caller which nodes turn,
 * fire or trail foam. Private builders sum painted shapes into meshes; each Add function keeps its
 * meshes in statics, made on its first call and shared by later machines of that kind. Begin comes
 * first, since AddTurret, AddGun and AddWake hang nodes under the body that it sets and record
 * them in the EnemyLook. Positions are in the body's unscaled units. Turret heights, muzzle
 * reaches and propeller places repeat numbers from the mesh builders, so both must change
 * together.
 */
#include "content/models/enemies.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "engine/graphics/renderers.h"

namespace larkwing::models {
namespace {

using namespace craft;

constexpr Color Slate = palette::Slate;
constexpr Color DarkSlate = palette::Slate.Shaded(0.72f);
constexpr Color PaleSlate = Color::Hex(0x7A818C);
constexpr Color Red = palette::Red;
constexpr Color Deck = Color::Hex(0x7D7566);
constexpr Color Concrete = Color::Hex(0x9C9A92);
constexpr Color Canvas = Color::Hex(0x8C8A70);
constexpr Color Envelope = Color::Hex(0xA9ADB3);

/// Underside lighter, as the enemy paints its aircraft.
Color Belly(Vec3 normal, Color top)
{
    // A face counts as underside once it leans more than about 17 degrees downward, so upright
    // flanks keep the top colour.
    return normal.y < -0.3f ? PaleSlate : top;
}

// Returns the new child, so that callers can turn it, hang more under it or keep a reference to
// it.
Node& Show(Node& parent, std::string name, const MeshPtr& mesh, Vec3 at = {})
{
    Node& node = parent.AddChild(std::move(name)).At(at);
    node.Add<MeshRenderer>(mesh);
    return node;
}

/// Ground machines are built to their true size and then enlarged, so that they read from the raid's height.
constexpr float LandScale = 1.7f;
// Used by the boat and the minelayer; the gunboat and the dreadnought keep their built size.
constexpr float BoatScale = 1.3f;

/// The start of a look: its body node with the hull mesh on it.
EnemyLook Begin(Node& parent, std::string name, const MeshPtr& body, Vec3 extent, float scale = 1)
{
    EnemyLook look;
    look.Body = Show(parent, std::move(name), body);
    // The scale sits on the body node, so turrets, muzzles, wagons and wakes hung under it grow
    // along with it.
    look.Body->SetLocalScale(Vec3(scale));
    // The extent is plain numbers that no node scales, so it is enlarged by hand: a tank's
    // half-length of 3.4 becomes 5.78 at 1.7. It holds half-sizes, as the fighter's 4.6 is its
    // wing tip's x and its 4 half of its length of 8.
    look.Extent = extent * scale;
    return look;
}

/// A turret under the body at `at`, its muzzle `reach` ahead of its pivot.
Ref<Node> AddTurret(EnemyLook& look, const MeshPtr& mesh, Vec3 at, float reach, float muzzleHeight, float heading = 0)
{
    // The name counts from the list before this turret joins it, so the first is Turret1.
    Node& turret = Show(*look.Body, "Turret" + std::to_string(look.Turrets.size() + 1), mesh, at);
    turret.Turned({0, heading, 0});
    look.Turrets.emplace_back(turret);
    // The muzzle hangs under the turret and swings round with it. Each turret adds one entry to
    // both lists, so Muzzles[i] belongs to Turrets[i] as long as turrets are added before fixed
    // guns, which is the order kept below.
    look.Muzzles.emplace_back(turret.AddChild("Muzzle").At({0, muzzleHeight, reach}));
    return turret;
}

// A fixed gun is a bare node that aims with the body. It lengthens Muzzles but not Turrets, so the
// two lists may differ in size.
void AddGun(EnemyLook& look, Vec3 at)
{
    look.Muzzles.emplace_back(look.Body->AddChild("Gun").At(at));
}

/// The wake behind the stern and the wave that the bow pushes aside, which the rules show and hide together.
void AddWake(EnemyLook& look, float length, float width, float sternZ)
{
    Node& wake = look.Body->AddChild("Wake").At({0, 0, sternZ});
    wake.Add<MeshRenderer>(Wake(length, width), Translucent()).CastsShadow = false;
    // sternZ is negative and the hull is centred on the body, so this is the ship's whole length:
    // -6 gives 12. The bow wave, being a child of the wake at the stern, needs that full length as
    // its offset to reach z +6.
    const float hull = -2 * sternZ;
    wake.AddChild("Bow")
        .At({0, 0, hull})
        .Add<MeshRenderer>(Wake(hull * 0.45f, width * 0.8f), Translucent())
        .CastsShadow = false;
    // Only the stern's node is kept; the bow wave is its child and follows whatever is done to it.
    look.Wake = wake;
}

// Turrets, each with its barrels along +z

MeshPtr GunTurret(float size, int barrels, float length, Color color = Slate)
{
    // The muzzles end at z size + length, and that sum is the reach to pass to AddTurret: the
    // dreadnought's 2 and 4.5 give 6.5, the gunboat's 1.2 and 2.4 give 3.6.
    Shape turret = Shape::Lathe({{size, 0}, {size, size * 0.45f}, {size * 0.7f, size * 0.75f}, {0, size * 0.78f}}, 8)
                       .Painted(color);
    turret += Shape::Box({size * 1.2f, size * 0.35f, size * 0.5f}).Moved({0, size * 0.4f, size * 0.75f}).Painted(color);
    for (int i = 0; i < barrels; ++i) {
        // Barrels are spread evenly over 0.7 of the size: two on a turret of size 2 stand at x
        // -0.7 and +0.7. A single barrel is handled apart, since it would divide by zero.
        const float x =
            barrels == 1 ? 0 : (static_cast<float>(i) / static_cast<float>(barrels - 1) - 0.5f) * size * 0.7f;
        turret +=
            Shape::Rod({x, size * 0.4f, size * 0.8f}, {x, size * 0.45f, size + length}, size * 0.11f, size * 0.08f, 5)
                .Painted(Gunmetal);
    }
    return turret.Build();
}

MeshPtr MachineGunMount(Color color = DarkSlate)
{
    Shape mount = Shape::Cylinder(0.35f, 0.5f, 6).Moved({0, 0.25f, 0}).Painted(color);
    mount += Shape::Box({0.9f, 0.55f, 0.1f}).Moved({0, 0.75f, 0.45f}).Painted(color);
    // One barrel is drawn left of the middle and mirrored into a pair. Both end at z 1.5, the
    // reach that users of this mount pass to AddTurret; their shared muzzle node lies between the
    // two.
    mount += Shape::Rod({-0.15f, 0.7f, 0.2f}, {-0.15f, 0.72f, 1.5f}, 0.07f, 0.05f, 4).Painted(Gunmetal).Mirrored();
    return mount.Build();
}

// Air

MeshPtr BalloonBody()
{
    // The profile is drawn along y and the turn lays it along z with its last point as the nose.
    // Painting comes after the turn, so `at` is in the machine's own axes there.
    Shape envelope =
        Shape::Lathe(
            {{0, -4.2f}, {1.4f, -3.6f}, {2.3f, -2.2f}, {2.6f, -0.4f}, {2.5f, 1.2f}, {2, 2.6f}, {1.1f, 3.5f}, {0, 3.9f}},
            10)
            .Turned({90, 0, 0})
            .PaintedByFace([](Vec3 at, Vec3) {
                // Gores in turn, so that it reads as a balloon and not as a bomb.
                const int gore = static_cast<int>(std::floor((std::atan2(at.y, at.x) + Pi) / (Pi / 5)));
                // The ten gores match the ten sides of the lathe. An angle of exactly pi would
                // give gore 10, which is even like gore 0, so the colours still meet correctly.
                const Color cloth = gore % 2 == 0 ? Red : palette::Cream;
                return at.y < -1.6f ? cloth.Shaded(0.85f) : cloth;
            });
    // Three swollen fins at the tail hold it into the wind.
    const Shape fin = Shape::Lathe({{0, -1.1f}, {0.9f, -0.5f}, {0.8f, 0.7f}, {0, 1.1f}}, 6)
                          .Scaled({1, 1, 0.35f})
                          .Turned({-90, 0, 0})
                          .Painted(Envelope.Shaded(0.9f));
    // Moved first and rolled second, so each fin swings round the balloon's axis. The other way
    // about, all three would roll in place and land on the same spot.
    for (const float roll : {0.f, 120.f, 240.f})
        envelope += fin.Moved({0, 1.75f, -3}).Turned({0, 0, roll});
    const Shape basket =
        Shape::Extrude({{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0.6f}, {-0.6f, 0.6f}}, -4.6f, -3.7f, 1.15f)
            .Painted(Canvas.Shaded(0.8f));
    // The ropes start at the basket's corners and spread outward as they rise. They are gathered
    // unpainted and coloured once when the parts are joined.
    Shape lines;
    for (const Vec2& corner : {Vec2(-0.55f, -0.55f), Vec2(0.55f, -0.55f), Vec2(0.55f, 0.55f), Vec2(-0.55f, 0.55f)})
        lines += Shape::Rod({corner.x, -3.7f, corner.y}, {corner.x * 2.4f, -2.1f, corner.y * 2.6f}, 0.04f, 0.04f, 3);
    return (envelope + basket + lines.Painted(Gunmetal)).Build();
}

// Fighters and bombers share a fuselage builder; the differences are in wings and tails.
Shape EnemyFuselage(float length, float width, Color nose)
{
    // The stations run from tail to nose, with the nose at z +h. Faces between those at 0.5h and
    // 0.8h have their centres at 0.65h, just past the 0.62h limit, so they take the nose colour; a
    // limit above 0.65 would shrink it to the last ring.
    const float h = length / 2;
    return Body({{-h, 0.2f, 0.1f, 0.15f},
                 {-h * 0.7f, 0.1f, width * 0.45f, width * 0.55f},
                 {-h * 0.1f, 0, width * 0.9f, width},
                 {h * 0.5f, 0, width, width, 0.1f},
                 {h * 0.8f, 0, width * 0.95f, width * 0.9f},
                 {h, 0, width * 0.5f, width * 0.5f}},
                10)
        .PaintedByFace([=](Vec3 at, Vec3 normal) { return at.z > h * 0.62f ? nose : Belly(normal, Slate); });
}

Shape Cockpit(float z, float y, float length, float width)
{
    // These stations run from front to back. The two end ones are small and lie at y, the middle
    // ones rise above it, so y should be sunk a little below the fuselage's top to leave no gap
    // under the glass.
    return Body({{z + length * 0.5f, y, width * 0.4f, width * 0.2f},
                 {z + length * 0.2f, y + width * 0.35f, width, width * 0.9f},
                 {z - length * 0.3f, y + width * 0.3f, width * 0.9f, width * 0.8f},
                 {z - length * 0.5f, y, width * 0.3f, width * 0.2f}},
                8)
        .Painted(Glass.Shaded(0.8f));
}

Shape Markings(float x, float y, float z, float radius)
{
    // EnemyMark stands upright, and this turn undoes its own, so the sign lies flat and points
    // forward. It is then mirrored to the other wing, so x must be positive and y must match the
    // wing's upper surface at that place.
    return EnemyMark(radius).Turned({90, 0, 0}).Moved({x, y, z}).Mirrored();
}

// The fuselage is 8 long, which puts the nose at z 4; AddFighter sets the propeller at 4.1, just
// clear of it. Wings, tailplane and signs are drawn for +x and mirrored, while the fin stands
// alone on the middle line.
MeshPtr FighterBody()
{
    Shape plane = EnemyFuselage(8, 1.2f, Red);
    plane += Cockpit(0.2f, 0.45f, 1.8f, 0.75f);
    // Sharply swept, clipped wings: a different outline from any of the player's.
    plane += Wing({{0.4f, -0.15f, 1.6f, 2.4f, 0.32f}, {3, 0, 0.9f, 1.6f, 0.2f}, {4.6f, 0.12f, 0.2f, 0.9f, 0.1f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) { return at.x > 4 ? Red : Belly(normal, Slate); })
                 .Mirrored();
    plane += Wing({{0.2f, 0.15f, -3, 0.9f, 0.12f}, {1.7f, 0.2f, -3.5f, 0.5f, 0.06f}}).Painted(Slate).Mirrored();
    plane += Fin({{0.2f, 0, -2.7f, 1.3f, 0.12f}, {1.5f, 0, -3.55f, 0.55f, 0.06f}}).Painted(Red);
    plane += Markings(2.8f, 0.14f, 0.3f, 0.42f);
    return plane.Build();
}

MeshPtr BomberBody()
{
    // Glass is passed as the nose colour, which makes the whole front of the fuselage read as
    // glazing.
    Shape plane = EnemyFuselage(15, 1.9f, Glass.Shaded(0.75f));
    plane += Cockpit(4.2f, 0.8f, 2, 1);
    const auto wing = Wing({{0.6f, 0, 2.2f, 3.6f, 0.5f}, {4.5f, 0.2f, 1.9f, 3, 0.42f}, {10, 0.55f, 1.1f, 1.5f, 0.18f}})
                          .PaintedByFace([](Vec3 at, Vec3 normal) {
                              // Paler on top than the others: from the raid's height a slate bomber was lost against
                              // the sea.
                              return at.x > 9.2f ? Red : Belly(normal, Color::Hex(0x7D8591));
                          });
    plane += wing.Mirrored();
    // Two engine nacelles on the wings.
    const Shape nacelle =
        Body({{-1.6f, 0, 0.4f, 0.4f}, {0.6f, 0, 1.1f, 1.1f}, {2.9f, 0, 1, 1}, {3.2f, 0, 0.6f, 0.6f}}, 8)
            .Painted(DarkSlate);
    // The nacelle's front lands at z 3.2 + 0.6 = 3.8, and AddBomber places its propellers at 3.9
    // with the same x and y. Moving the engines means moving those too.
    plane += nacelle.Moved({4, -0.05f, 0.6f}).Mirrored();
    // Twin tail: a wide plane with a fin at each end.
    plane += Wing({{0.2f, 0.3f, -5.3f, 1.7f, 0.2f}, {3.4f, 0.35f, -5.7f, 1.2f, 0.15f}}).Painted(Slate).Mirrored();
    // The fin starts below zero so that it reaches under the tailplane as well. Its move to (3.4,
    // 0.35) puts it on the tailplane's last station, and it spans y -0.25 to 1.95 there.
    plane += Fin({{-0.6f, 0, -5.2f, 1.6f, 0.16f}, {1.6f, 0, -5.6f, 1.1f, 0.1f}})
                 .Moved({3.4f, 0.35f, 0})
                 .Painted(Red)
                 .Mirrored();
    plane += Markings(7, 0.55f, 0.8f, 0.6f);
    return plane.Build();
}

MeshPtr StormPlaneBody()
{
    Shape plane = EnemyFuselage(10, 1.4f, DarkSlate);
    plane += Cockpit(-0.2f, 0.55f, 3.2f, 0.8f);
    // Bent-down gull wings and fixed, spatted wheels: it dives at the ground.
    plane += Wing({{0.4f, -0.3f, 1.4f, 2.2f, 0.34f}, {2, -0.75f, 1.2f, 2, 0.28f}, {5.8f, 0.2f, 0.5f, 1.1f, 0.12f}})
                 .PaintedByFace([](Vec3 at, Vec3 normal) { return at.x > 5.1f ? Red : Belly(normal, Slate); })
                 .Mirrored();
    // The spat hangs below the wing's bend at x 2, y -0.75. It is joined with its strut before
    // mirroring, so both legs come out complete.
    const Shape spat = Body({{-0.6f, 0, 0.1f, 0.2f}, {0.1f, 0, 0.4f, 0.8f}, {0.7f, 0, 0.3f, 0.5f}}, 6)
                           .Moved({2, -1.6f, 1.2f})
                           .Painted(DarkSlate);
    plane += (spat + Shape::Rod({2, -0.8f, 1.3f}, {2, -1.4f, 1.3f}, 0.12f, 0.12f, 4).Painted(DarkSlate)).Mirrored();
    plane += Wing({{0.2f, 0.2f, -3.6f, 1.1f, 0.14f}, {2.1f, 0.25f, -4, 0.6f, 0.07f}}).Painted(Slate).Mirrored();
    plane += Fin({{0.2f, 0, -3.3f, 1.5f, 0.14f}, {1.7f, 0, -4, 0.8f, 0.07f}}).Painted(Slate);
    // This rod behind the cockpit is only drawn; AddStormPlane gives no muzzle to it.
    plane += Shape::Rod({0, 0.85f, -1.7f}, {0, 1.05f, -2.7f}, 0.06f, 0.05f, 4).Painted(Gunmetal);
    plane += Markings(3.6f, -0.2f, 0.3f, 0.45f);
    return plane.Build();
}

MeshPtr ZeppelinBody()
{
    // From y -17 at the tail to 16.6 at the nose, which the turn makes the z range. The radius is
    // greatest, 4.3, just ahead of the middle.
    Shape ship = Shape::Lathe({{0, -17},
                               {1.6f, -15.5f},
                               {3.4f, -11},
                               {4.2f, -5},
                               {4.3f, 2},
                               {4, 8},
                               {3, 12.5f},
                               {1.5f, 15.5f},
                               {0, 16.6f}},
                              12)
                     .Turned({90, 0, 0})
                     .PaintedByFace([](Vec3 at, Vec3 normal) {
                         if (std::abs(at.z - 9) < 0.9f || std::abs(at.z + 8) < 0.9f)
                             return Red;
                         return normal.y < -0.5f ? Envelope.Shaded(0.82f) : Envelope;
                     });
    // The fin's root already lies 2.5 from the axis, so rolling it about z is enough to set four
    // of them round the tail without a move.
    const Shape fin = Fin({{2.5f, 0, -10.6f, 5.5f, 0.3f}, {6.6f, 0, -13.4f, 3.2f, 0.15f}}).Painted(Slate);
    for (const float roll : {0.f, 90.f, 180.f, 270.f})
        ship += fin.Turned({0, 0, roll});
    ship += Body({{-3.5f, -4.4f, 0.4f, 0.3f},
                  {-2.5f, -4.6f, 1.2f, 1.1f},
                  {3.5f, -4.6f, 1.3f, 1.2f},
                  {4.5f, -4.3f, 0.6f, 0.4f}},
                 8)
                .PaintedByFace([](Vec3 at, Vec3) { return at.z > 3.8f ? Glass.Shaded(0.7f) : Slate; });
    // The pods' rear ends come to z -4 - 1.2 = -5.2. AddZeppelin puts the propellers at -5.3,
    // behind the pods, so they push the ship.
    const Shape pod =
        Body({{-1.2f, 0, 0.2f, 0.2f}, {-0.6f, 0, 0.8f, 0.8f}, {0.9f, 0, 0.8f, 0.8f}, {1.3f, 0, 0.4f, 0.4f}}, 6)
            .Painted(DarkSlate);
    ship +=
        (pod.Moved({4.2f, -3.3f, -4}) + Shape::Rod({3.4f, -2.7f, -4}, {4, -3.1f, -4}, 0.1f, 0.1f, 4).Painted(Gunmetal))
            .Mirrored();
    ship += EnemyMark(1.4f).Turned({0, 90, 0}).Moved({4.25f, 0.6f, 4}).Mirrored();
    return ship.Build();
}

// Sea

Shape Superstructure(float z, float width, float length, float height, Color color = PaleSlate)
{
    // The block stands on y 0 and narrows to 0.85 at the top, so callers lift it onto what it
    // stands on. On the minelayer the deck is at 1.4 and the first block is 2 high, which is why
    // the next block and the funnel start at 3.4.
    return Shape::Extrude(
               {{-width / 2, -length / 2}, {width / 2, -length / 2}, {width / 2, length / 2}, {-width / 2, length / 2}},
               0, height, 0.85f)
        .Moved({0, 0, z})
        .Painted(color);
}

Shape Funnel(float z, float y, float radius, float height)
{
    // A cone is centred on its own middle, so it is raised by half its height to stand on y: from
    // 3.6 with height 2.6 it is centred at 4.9 and ends at 6.2. Stretching comes before moving, or
    // the z position would be stretched as well.
    return Shape::Cone(radius, radius * 0.9f, height, 8)
        .Scaled({1, 1, 1.4f})
        .Moved({0, y + height / 2, z})
        .PaintedByFace([=](Vec3 at, Vec3) { return at.y > y + height * 0.78f ? Red : DarkSlate; });
}

Shape ShipHull(float length, float beam, float freeboard, float draught)
{
    return Hull(length, beam, freeboard, draught).PaintedByFace([=](Vec3 at, Vec3 normal) {
        // Deck colour needs both tests: nearly level alone would also match other flat faces, and
        // height alone would catch the top of the sides.
        if (normal.y > 0.8f && at.y > freeboard * 0.9f)
            return Deck;
        // The darkened red covers the faces under the water and just above it, so a band still
        // shows when the ship rides a little high.
        return at.y < 0.25f ? Red.Shaded(0.75f) : Slate;
    });
}

MeshPtr BoatBody()
{
    // The third number, the freeboard, is the deck's height, so the parts standing on the deck
    // begin at y 1.
    Shape boat = ShipHull(12, 3.2f, 1, 0.7f);
    boat += Superstructure(0.5f, 1.8f, 3, 1.4f).Moved({0, 1, 0});
    boat += Shape::Box({1.6f, 0.3f, 0.6f}).Moved({0, 2.1f, 1.6f}).Painted(Glass.Shaded(0.6f));
    boat += Shape::Rod({0, 2.4f, 0}, {0, 4.2f, -0.2f}, 0.06f, 0.04f, 4).Painted(Gunmetal);
    boat += Shape::Box({0.4f, 0.4f, 0.8f}).Moved({0, 1.2f, -4.7f}).Painted(DarkSlate);
    return boat.Build();
}

MeshPtr MinelayerBody()
{
    Shape ship = ShipHull(22, 4.8f, 1.4f, 1.1f);
    ship += Superstructure(3, 3, 5, 2).Moved({0, 1.4f, 0});
    ship += Superstructure(3.6f, 2, 2.4f, 1.2f, Slate).Moved({0, 3.4f, 0});
    ship += Funnel(0.2f, 3.4f, 0.6f, 2);
    // Rails along the low stern with mines waiting on them: the shape players learn to read.
    for (const float x : {-1.4f, 1.4f}) {
        ship += Shape::Box({0.18f, 0.15f, 8}).Moved({x, 1.45f, -6}).Painted(Gunmetal);
        // Four mines on each rail, at z -3.5, -5.2, -6.9 and -8.6, inside the rail's span from -10
        // to -2. They are part of the hull's single mesh, so none can be taken away by itself.
        for (int i = 0; i < 4; ++i)
            ship += Shape::Sphere(0.5f, 6)
                        .Moved({x, 2, -3.5f - static_cast<float>(i) * 1.7f})
                        .Painted(Color::Hex(0x33373C));
    }
    ship += Shape::Rod({0, 3.4f, 1.4f}, {0, 7.5f, 1.2f}, 0.1f, 0.06f, 4).Painted(Gunmetal);
    ship += Shape::Rod({0, 6.5f, 1.2f}, {0, 5.2f, -2.4f}, 0.06f, 0.06f, 4).Painted(Gunmetal);
    return ship.Build();
}

MeshPtr GunboatBody()
{
    // The deck lies at 1.6, the first block ends at 3.6 and the bridge at 5.2, where the mast
    // begins. The turrets are separate nodes, placed by AddGunboat at 1.65 on the deck.
    Shape ship = ShipHull(28, 5.4f, 1.6f, 1.3f);
    ship += Superstructure(0.5f, 3.2f, 7, 2).Moved({0, 1.6f, 0});
    ship += Superstructure(2.5f, 2.4f, 2.6f, 1.6f, Slate).Moved({0, 3.6f, 0});
    ship += Shape::Box({2.2f, 0.35f, 0.4f}).Moved({0, 4.9f, 3.8f}).Painted(Glass.Shaded(0.6f));
    ship += Funnel(-1.6f, 3.6f, 0.75f, 2.6f);
    ship += Shape::Rod({0, 5.2f, 1.4f}, {0, 10, 1.1f}, 0.12f, 0.06f, 4).Painted(Gunmetal);
    ship += Shape::Rod({-1.4f, 8.6f, 1.15f}, {1.4f, 8.6f, 1.15f}, 0.05f, 0.05f, 3).Painted(Gunmetal);
    return ship.Build();
}

MeshPtr DreadnoughtBody()
{
    // Heights stack up from the deck: 2.4, then 4.8 on the long block, 7.2 on the bridge and 9.4
    // at the tower's top, where the mast starts. Changing one block's height shifts the base of
    // everything above it.
    Shape ship = ShipHull(52, 8.6f, 2.4f, 2.2f);
    ship += Superstructure(1.5f, 5.4f, 14, 2.4f).Moved({0, 2.4f, 0});
    // The tower bridge forward, the mainmast behind it.
    ship += Superstructure(5.5f, 3.6f, 4, 2.4f, Slate).Moved({0, 4.8f, 0});
    ship += Superstructure(5.8f, 2.6f, 2.6f, 2.2f, Slate).Moved({0, 7.2f, 0});
    ship += Shape::Box({2.8f, 0.5f, 0.4f}).Moved({0, 8.9f, 7.1f}).Painted(Glass.Shaded(0.6f));
    ship += Shape::Rod({0, 9.4f, 5.6f}, {0, 16, 5.2f}, 0.2f, 0.1f, 5).Painted(Gunmetal);
    ship += Shape::Box({1.6f, 0.8f, 1.6f}).Moved({0, 14, 5.3f}).Painted(Slate);
    ship += Funnel(0.6f, 4.8f, 1.1f, 4);
    ship += Funnel(-3.6f, 4.8f, 1.1f, 3.6f);
    ship += Shape::Rod({0, 4.8f, -6.5f}, {0, 12, -7}, 0.14f, 0.08f, 4).Painted(Gunmetal);
    return ship.Build();
}

// Land

MeshPtr BunkerBody()
{
    // Sin and Cos take degrees. Starting at 22.5 puts a flat side, not a corner, toward +z, about
    // 2.77 from the middle. The walls lean in to 0.75 at the top, so at the slit's height they are
    // near 2.33 and the slit at 2.42 stays visible in front.
    Shape::Outline octagon;
    for (int i = 0; i < 8; ++i)
        octagon.push_back(
            {3 * Sin(22.5f + 45.f * static_cast<float>(i)), 3 * Cos(22.5f + 45.f * static_cast<float>(i))});
    Shape bunker = Shape::Extrude(octagon, 0, 1.8f, 0.75f).PaintedByFace([](Vec3, Vec3 normal) {
        return normal.y > 0.9f ? Concrete.Shaded(1.08f) : Concrete;
    });
    bunker += Shape::Box({2.6f, 0.35f, 0.2f}).Moved({0, 1.15f, 2.42f}).Painted(Color::Hex(0x1C1E20));
    // A ring of sandbags round it.
    for (int i = 0; i < 14; ++i) {
        // Fourteen bags are about 25.7 degrees apart on a circle of radius 4, outside the walls'
        // 3. They are half a metre high and centred at 0.25, so they rest on the ground; the shade
        // alternates to tell neighbours apart.
        const float degrees = 360.f * static_cast<float>(i) / 14;
        bunker += Shape::Box({1.3f, 0.5f, 0.6f})
                      .Turned({0, degrees + 90, 0})
                      .Moved({4 * Sin(degrees), 0.25f, 4 * Cos(degrees)})
                      .Painted(Canvas.Shaded(i % 2 == 0 ? 1 : 0.88f));
    }
    return bunker.Build();
}

MeshPtr ArtilleryBase()
{
    // The plate and its two trails stay put while ArtilleryGun turns above them. Its top at 0.35
    // is the height at which AddArtillery sets the gun.
    Shape base = Shape::Extrude({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, 0, 0.35f, 0.9f).Painted(Concrete.Shaded(0.9f));
    for (const float x : {-1.f, 1.f})
        base += Shape::Rod({x * 0.6f, 0.3f, -0.5f}, {x * 2.4f, 0.2f, -3.6f}, 0.12f, 0.1f, 4).Painted(DarkSlate);
    return base.Build();
}

MeshPtr ArtilleryGun()
{
    // Turned after it is moved, so the shield swings about the gun's origin and shifts a little as
    // it tilts. Swapping the two would tilt it in place.
    Shape gun = Shape::Box({2.8f, 1.5f, 0.15f}).Moved({0, 1.3f, 0.7f}).Turned({-8, 0, 0}).Painted(Slate);
    gun += Shape::Box({0.9f, 0.7f, 1.8f}).Moved({0, 1, -0.1f}).Painted(DarkSlate);
    // The barrel's end at y 2.5, z 4.6 is the muzzle height and reach in AddArtillery. Barrel,
    // shield and wheels are one mesh and turn as one.
    gun += Shape::Rod({0, 1.1f, 0.3f}, {0, 2.5f, 4.6f}, 0.24f, 0.16f, 6).Painted(Gunmetal);
    gun += Wheel(0.75f, 0.3f).Moved({1.5f, 0.75f, 0}).Mirrored();
    return gun.Build();
}

Shape Chassis(float length, float width, float height, Color color)
{
    const float h = length / 2;
    const float w = width / 2;
    // Sloped front and back plates, as armour has.
    const Shape::Points side = {{-w, 0, -h},
                                {-w, height * 0.7f, -h},
                                {-w, height, -h * 0.7f},
                                {-w, height, h * 0.55f},
                                {-w, height * 0.55f, h},
                                {-w, 0, h * 0.95f}};
    Shape::Points other = side;
    for (Vec3& p : other)
        p.x = w;
    // Its side outline lofted across to the other side.
    return Shape::Loft({side, other}).Painted(color);
}

MeshPtr CarrierBody()
{
    // Raised by 0.7 and 1.6 high, the roof is at 2.3, which is where AddCarrier stands the gun
    // mount.
    Shape carrier = Chassis(7, 2.6f, 1.6f, Slate).Moved({0, 0.7f, 0});
    for (const float z : {-2.2f, 0.f, 2.2f})
        carrier += Wheel(0.6f, 0.4f).Moved({1.3f, 0.6f, z}).Mirrored();
    carrier += Shape::Box({1.6f, 0.25f, 0.12f}).Moved({0, 2, 3.1f}).Turned({-30, 0, 0}).Painted(Color::Hex(0x1C1E20));
    carrier += Shape::Box({0.12f, 0.12f, 1.2f}).Moved({0.8f, 2.35f, -1.5f}).Painted(Red).Mirrored();
    return carrier.Build();
}

MeshPtr TankBody()
{
    // The hull's top comes to 0.6 + 1.1 = 1.7, the height of the turret in AddTank.
    Shape tank = Chassis(6.4f, 3, 1.1f, Slate).Moved({0, 0.6f, 0});
    // Tracks: long lofted pads on each side, with road wheels showing.
    const Shape track = Body({{-3.4f, 0.55f, 0.8f, 0.5f, 0.6f},
                              {-3, 0.6f, 0.8f, 1.1f, 0.6f},
                              {3, 0.6f, 0.8f, 1.1f, 0.6f},
                              {3.5f, 0.75f, 0.8f, 0.5f, 0.6f}},
                             8)
                            .Painted(Tyre);
    tank += track.Moved({1.55f, 0, 0}).Mirrored();
    // The tracks' outer faces are at x 1.55 + 0.4 = 1.95. Discs 0.1 thick centred at 2 start right
    // there and stand out from the rubber.
    for (const float z : {-2.2f, -0.75f, 0.75f, 2.2f})
        tank += Shape::Cylinder(0.4f, 0.1f, 6).Turned({0, 0, 90}).Moved({2, 0.55f, z}).Painted(Gunmetal).Mirrored();
    return tank.Build();
}

MeshPtr TankTurret()
{
    Shape turret =
        Shape::Lathe({{1.3f, 0}, {1.3f, 0.45f}, {1, 0.8f}, {0, 0.85f}}, 8).Scaled({1, 1, 1.25f}).Painted(Slate);
    // Ends at y 0.5, z 4.2, the same pair that AddTank passes for the muzzle.
    turret += Shape::Rod({0, 0.45f, 1.2f}, {0, 0.5f, 4.2f}, 0.18f, 0.13f, 6).Painted(Gunmetal);
    turret += Shape::Box({0.45f, 0.3f, 0.45f}).Moved({0.5f, 1, -0.4f}).Painted(DarkSlate);
    turret += Shape::Box({0.1f, 0.3f, 1}).Moved({1.1f, 0.55f, -0.2f}).Painted(Red).Mirrored();
    return turret.Build();
}

MeshPtr FuelChargerBody()
{
    Shape truck = Shape::Box({2.4f, 0.4f, 8.4f}).Moved({0, 0.95f, 0}).Painted(DarkSlate);
    truck += Chassis(2, 2.4f, 1.7f, Slate).Moved({0, 1.1f, 3.3f});
    truck += Shape::Box({2.2f, 0.5f, 0.1f}).Moved({0, 2.3f, 4.25f}).Turned({-12, 0, 0}).Painted(Glass.Shaded(0.6f));
    // The tank: fat, pale and banded, so it reads as fuel from above.
    truck += Shape::Lathe({{0, -3}, {1, -2.9f}, {1.15f, -2.6f}, {1.15f, 2.5f}, {1, 2.8f}, {0, 2.9f}}, 10)
                 .Turned({90, 0, 0})
                 .Moved({0, 2.2f, -1.1f})
                 .Painted(Envelope);
    // The bands' radius of 1.2 is a little more than the tank's 1.15, so they stand out from it.
    // Both lie on its straight middle part; nearer the ends, where it narrows, they would hang
    // loose.
    for (const float z : {-3.2f, 0.9f})
        truck += Shape::Cylinder(1.2f, 0.5f, 10).Turned({90, 0, 0}).Moved({0, 2.2f, z}).Painted(Red);
    for (const float z : {-3.f, -1.6f, 3.2f})
        truck += Wheel(0.6f, 0.4f).Moved({1.2f, 0.6f, z}).Mirrored();
    return truck.Build();
}

MeshPtr Locomotive()
{
    // The frame is 11 long and centred, so its rear end is at z -5.5. AddArmouredTrain places the
    // first wagon behind that point.
    Shape engine = Shape::Box({2.6f, 0.6f, 11}).Moved({0, 1.1f, 0}).Painted(DarkSlate);
    // An armoured boiler with a sloped snout, then the cab.
    engine += Chassis(7.5f, 2.6f, 1.8f, Slate).Moved({0, 1.4f, 1.4f});
    engine += Shape::Box({2.8f, 2.6f, 3}).Moved({0, 2.7f, -3.6f}).Painted(Slate);
    engine += Shape::Box({2.9f, 0.25f, 3.2f}).Moved({0, 4.1f, -3.6f}).Painted(Red);
    engine += Shape::Cylinder(0.45f, 1.1f, 6).Moved({0, 3.6f, 3.6f}).Painted(Gunmetal);
    for (const float z : {-4.f, -1.5f, 1.f, 3.5f})
        engine += Wheel(0.75f, 0.3f).Moved({1.1f, 0.75f, z}).Mirrored();
    return engine.Build();
}

MeshPtr Wagon()
{
    Shape wagon = Shape::Box({2.6f, 0.5f, 9.6f}).Moved({0, 1, 0}).Painted(DarkSlate);
    // The roof comes to 1.25 + 1.9 = 3.15, the height of the train's turrets.
    wagon += Chassis(9, 2.8f, 1.9f, Slate).Moved({0, 1.25f, 0});
    wagon += Shape::Box({2.9f, 0.3f, 0.3f}).Moved({0, 2.2f, 0}).Painted(Red);
    for (const float z : {-3.3f, -2.f, 2.f, 3.3f})
        wagon += Wheel(0.55f, 0.3f).Moved({1.1f, 0.55f, z}).Mirrored();
    return wagon.Build();
}

// The boss

MeshPtr CastleHull()
{
    // Scaling flattens the round hull into an oval: the greatest radius of 5.2 becomes 6.5 across
    // and 4.16 up. z keeps its scale, so the band's test still works in the profile's own lengths,
    // and it catches the section from 8 to 13, whose centre is 10.5.
    Shape hull =
        Shape::Lathe({{0, -16}, {2.6f, -14}, {4.6f, -8}, {5.2f, 0}, {4.8f, 8}, {3.4f, 13}, {1.2f, 15.6f}, {0, 16}}, 12)
            .Turned({90, 0, 0})
            .Scaled({1.25f, 0.8f, 1})
            .PaintedByFace([](Vec3 at, Vec3 normal) {
                if (std::abs(at.z - 11) < 0.8f)
                    return Red;
                return normal.y < -0.5f ? PaleSlate : DarkSlate;
            });
    hull += Wing({{4, 0, 6, 10, 0.9f}, {12, 0.6f, 3, 7, 0.6f}, {20, 1.4f, -1, 3.5f, 0.3f}})
                .PaintedByFace([](Vec3 at, Vec3 normal) { return at.x > 18 ? Red : Belly(normal, Slate); })
                .Mirrored();
    hull += Fin({{2.5f, 0, -10.5f, 5, 0.5f}, {8, 0, -14.6f, 2.4f, 0.25f}}).Painted(Slate);
    hull += Wing({{0.5f, 2, -11, 4, 0.4f}, {8, 2.4f, -14, 2, 0.2f}}).Painted(Slate).Mirrored();
    // A command tower on its back, the castle of its name.
    hull += Superstructure(3, 3.4f, 6, 2.4f, Slate).Moved({0, 3.4f, 0});
    hull += Shape::Box({3, 0.4f, 0.3f}).Moved({0, 5.2f, 5.9f}).Painted(Glass.Shaded(0.7f));
    // Battlements round the tower's top, and a keep behind it.
    for (int i = 0; i < 10; ++i) {
        // The first five blocks form the front row at z 5.7, from x -1.5 to 1.5 in steps of 0.75.
        // The later ones stand on the sides at x -1.5 or 1.5, at z 3.6 for an odd i and 1.8 for an
        // even one.
        const float x = i < 5 ? -1.5f + static_cast<float>(i) * 0.75f : i < 7 ? -1.5f : 1.5f;
        const float z = i < 5 ? 5.7f : i % 2 == 0 ? 1.8f : 3.6f;
        // The tower rises from 3.4 to 5.8. Blocks 0.5 high centred at 6.05 therefore stand exactly
        // on its top.
        hull += Shape::Box({0.45f, 0.5f, 0.45f}).Moved({x, 6.05f, z}).Painted(Slate);
    }
    hull += Shape::Extrude({{-1.6f, -1.4f}, {1.6f, -1.4f}, {1.6f, 1.4f}, {-1.6f, 1.4f}}, 3.4f, 7.4f, 0.8f)
                .Moved({0, 0, -2.4f})
                .PaintedByFace([](Vec3 at, Vec3) { return at.y > 7.2f ? Red : DarkSlate; });
    hull += EnemyMark(1.8f).Turned({90, 0, 0}).Moved({13, 1.02f, 2}).Mirrored();
    return hull.Build();
}

MeshPtr CastlePod()
{
    // A pod is centred on its own node and ends at z 2.8 in front; its propeller goes at 3 in the
    // pod's own axes.
    return Body({{-3.2f, 0, 0.4f, 0.4f}, {-1.8f, 0, 1.7f, 1.7f}, {2, 0, 1.9f, 1.9f}, {2.8f, 0, 1.2f, 1.2f}}, 8)
        .PaintedByFace([](Vec3 at, Vec3) { return at.z > 2.2f ? Red : DarkSlate; })
        .Build();
}

} // namespace

EnemyLook AddBalloon(Node& parent)
{
    static const MeshPtr body = BalloonBody();
    EnemyLook look = Begin(parent, "Balloon", body, {2.6f, 4.2f, 4.2f});
    // The gun sits inside the basket, which spans y -4.6 to -3.7, and toward its front edge.
    AddGun(look, {0, -3.9f, 0.7f});
    return look;
}

EnemyLook AddZeppelin(Node& parent)
{
    static const MeshPtr body = ZeppelinBody();
    static const MeshPtr blades = Propeller(2, 1.1f);
    static const MeshPtr blur = PropellerBlur(1.1f, Red);
    static const MeshPtr turret = MachineGunMount();
    EnemyLook look = Begin(parent, "Zeppelin", body, {4.4f, 4.6f, 17});
    // The negative speed turns these propellers the opposite way to the default.
    for (const float x : {-4.2f, 4.2f})
        look.Propellers.emplace_back(AddPropeller(*look.Body, {x, -3.3f, -5.3f}, blades, blur, -1500));
    AddTurret(look, turret, {0, 4.15f, 6}, 1.5f, 0.7f);
    AddTurret(look, turret, {0, -5.2f, 1}, 1.5f, 0.7f, 180);
    // The half turn about x hangs this mount upside down, so that its gun stands below the gondola
    // and not up into it.
    look.Turrets.back()->Turned({180, 180, 0});
    return look;
}

EnemyLook AddFighter(Node& parent)
{
    static const MeshPtr body = FighterBody();
    static const MeshPtr blades = Propeller(3, 1.2f);
    static const MeshPtr blur = PropellerBlur(1.2f, Red);
    EnemyLook look = Begin(parent, "Fighter", body, {4.6f, 1, 4});
    look.Propellers.emplace_back(AddPropeller(*look.Body, {0, 0, 4.1f}, blades, blur));
    // The guns lie under the wings, one on each side. The fighter has no turret, so its Turrets
    // list stays empty.
    AddGun(look, {-1.6f, -0.1f, 2.2f});
    AddGun(look, {1.6f, -0.1f, 2.2f});
    return look;
}

EnemyLook AddBomber(Node& parent)
{
    static const MeshPtr body = BomberBody();
    static const MeshPtr blades = Propeller(3, 1.3f);
    static const MeshPtr blur = PropellerBlur(1.3f, Red);
    static const MeshPtr turret = MachineGunMount();
    EnemyLook look = Begin(parent, "Bomber", body, {10, 1.6f, 7.6f});
    for (const float x : {-4.f, 4.f})
        look.Propellers.emplace_back(AddPropeller(*look.Body, {x, -0.05f, 3.9f}, blades, blur));
    // Faces backward from the top of the fuselage. It is added before the nose gun so that its
    // muzzle keeps the same index as its turret.
    AddTurret(look, turret, {0, 0.85f, -2}, 1.5f, 0.7f, 180);
    AddGun(look, {0, 0, 7.6f});
    return look;
}

EnemyLook AddStormPlane(Node& parent)
{
    static const MeshPtr body = StormPlaneBody();
    static const MeshPtr blades = Propeller(3, 1.35f);
    static const MeshPtr blur = PropellerBlur(1.35f, Red);
    EnemyLook look = Begin(parent, "StormPlane", body, {5.8f, 1.6f, 5});
    look.Propellers.emplace_back(AddPropeller(*look.Body, {0, 0, 5.1f}, blades, blur));
    AddGun(look, {-2.2f, -0.6f, 2.2f});
    AddGun(look, {2.2f, -0.6f, 2.2f});
    return look;
}

EnemyLook AddBoat(Node& parent)
{
    static const MeshPtr body = BoatBody();
    static const MeshPtr turret = MachineGunMount();
    EnemyLook look = Begin(parent, "Boat", body, {1.6f, 2, 6}, BoatScale);
    // The mount stands on the foredeck; its y of 1 is the hull's freeboard.
    AddTurret(look, turret, {0, 1, 3.4f}, 1.5f, 0.7f);
    AddWake(look, 16, 3, -6);
    return look;
}

EnemyLook AddMinelayer(Node& parent)
{
    static const MeshPtr body = MinelayerBody();
    static const MeshPtr turret = GunTurret(1, 1, 1.8f);
    EnemyLook look = Begin(parent, "Minelayer", body, {2.4f, 3.5f, 11}, BoatScale);
    AddTurret(look, turret, {0, 1.55f, 7.2f}, 2.8f, 0.42f);
    // Mines roll off the stern here.
    look.Muzzles.emplace_back(look.Body->AddChild("Stern").At({0, 1.2f, -11}).Turned({0, 180, 0}));
    AddWake(look, 24, 4.4f, -11);
    return look;
}

EnemyLook AddGunboat(Node& parent)
{
    static const MeshPtr body = GunboatBody();
    static const MeshPtr turret = GunTurret(1.2f, 1, 2.4f);
    EnemyLook look = Begin(parent, "Gunboat", body, {2.7f, 5, 14});
    AddTurret(look, turret, {0, 1.65f, 8}, 3.6f, 0.5f);
    AddTurret(look, turret, {0, 1.65f, -7.5f}, 3.6f, 0.5f, 180);
    AddWake(look, 30, 5, -14);
    return look;
}

EnemyLook AddDreadnought(Node& parent)
{
    static const MeshPtr body = DreadnoughtBody();
    static const MeshPtr turret = GunTurret(2, 2, 4.5f);
    EnemyLook look = Begin(parent, "Dreadnought", body, {4.3f, 8, 26});
    // Two forward and two aft, the inner ones raised to fire over the outer.
    AddTurret(look, turret, {0, 2.45f, 17}, 6.5f, 0.85f);
    // Raised by 2.4: the outer turret's top is near 4.0, while these barrels lie at about 5.65 and
    // pass clear over it.
    AddTurret(look, turret, {0, 4.85f, 11}, 6.5f, 0.85f);
    // The heading of 180 makes the aft pair rest facing astern.
    AddTurret(look, turret, {0, 4.85f, -8.5f}, 6.5f, 0.85f, 180);
    AddTurret(look, turret, {0, 2.45f, -15}, 6.5f, 0.85f, 180);
    AddWake(look, 44, 8, -26);
    return look;
}

EnemyLook AddFirePoint(Node& parent)
{
    static const MeshPtr body = BunkerBody();
    static const MeshPtr turret = MachineGunMount(Concrete.Shaded(0.7f));
    EnemyLook look = Begin(parent, "FirePoint", body, {4.4f, 1.5f, 4.4f}, LandScale);
    // 1.8 is the height of the bunker's flat roof.
    AddTurret(look, turret, {0, 1.8f, 0}, 1.5f, 0.7f);
    return look;
}

EnemyLook AddArtillery(Node& parent)
{
    static const MeshPtr base = ArtilleryBase();
    static const MeshPtr gun = ArtilleryGun();
    EnemyLook look = Begin(parent, "Artillery", base, {3, 2, 4}, LandScale);
    AddTurret(look, gun, {0, 0.35f, 0}, 4.6f, 2.5f);
    return look;
}

EnemyLook AddCarrier(Node& parent)
{
    static const MeshPtr body = CarrierBody();
    static const MeshPtr turret = MachineGunMount();
    EnemyLook look = Begin(parent, "Carrier", body, {1.6f, 1.5f, 3.6f}, LandScale);
    AddTurret(look, turret, {0, 2.3f, 0.3f}, 1.5f, 0.7f);
    return look;
}

EnemyLook AddTank(Node& parent)
{
    static const MeshPtr body = TankBody();
    static const MeshPtr turret = TankTurret();
    EnemyLook look = Begin(parent, "Tank", body, {1.9f, 1.4f, 3.4f}, LandScale);
    AddTurret(look, turret, {0, 1.7f, -0.3f}, 4.2f, 0.5f);
    return look;
}

EnemyLook AddArmouredTrain(Node& parent)
{
    static const MeshPtr engine = Locomotive();
    static const MeshPtr wagon = Wagon();
    static const MeshPtr turret = GunTurret(0.9f, 1, 1.6f);
    EnemyLook look = Begin(parent, "ArmouredTrain", engine, {1.5f, 2.2f, 17}, LandScale);
    // The train is one body with its wagons as children, so it moves rigidly. A wagon is 9.6 long:
    // centred at -10.6 it reaches forward to -5.8, which leaves a gap of 0.3 behind the
    // locomotive.
    for (const float z : {-10.6f, -21.f})
        Show(*look.Body, "Wagon", wagon, {0, 0, z});
    // Two turrets to a wagon, 2 either side of its middle. Those behind z -15 are on the second
    // wagon and face backward.
    for (const float z : {-8.6f, -12.6f, -19.f, -23.f})
        AddTurret(look, turret, {0, 3.15f, z}, 2.5f, 0.4f, z < -15 ? 180 : 0);
    return look;
}

EnemyLook AddFuelCharger(Node& parent)
{
    static const MeshPtr body = FuelChargerBody();
    // Unarmed: Turrets and Muzzles stay empty, so code that uses a look must not count on a first
    // entry.
    EnemyLook look = Begin(parent, "FuelCharger", body, {1.3f, 1.7f, 4.3f}, LandScale);
    return look;
}

EnemyLook AddAirCastle(Node& parent)
{
    static const MeshPtr hull = CastleHull();
    static const MeshPtr pod = CastlePod();
    static const MeshPtr blades = Propeller(4, 1.9f);
    static const MeshPtr blur = PropellerBlur(1.9f, Red);
    static const MeshPtr turret = GunTurret(1.1f, 2, 2.2f, Slate);
    EnemyLook look = Begin(parent, "AirCastle", hull, {21, 5, 16});
    for (const float x : {-14.f, -7.f, 7.f, 14.f}) {
        // The engines follow the wing as it rises and sweeps back: at x 7 a pod sits at y 0.55, z
        // 2.35, and at x 14 at y 0.9, z 1.3. Taking the absolute value of x keeps the two sides
        // alike.
        Node& engine = Show(*look.Body, "Engine", pod, {x, 0.2f + std::abs(x) * 0.05f, 3.4f - std::abs(x) * 0.15f});
        // Hung under the pod and not under the hull, so the propeller shares whatever happens to
        // its engine's node.
        look.Propellers.emplace_back(AddPropeller(engine, {0, 0, 3}, blades, blur));
        look.Parts.emplace_back(engine);
    }
    for (const Vec3& at : {Vec3(-3.5f, 3.2f, 7), Vec3(3.5f, 3.2f, 7), Vec3(-3.5f, 3.2f, -5), Vec3(3.5f, 3.2f, -5)}) {
        // Each turret is listed in both Turrets and Parts. Engines come first in Parts, at 0 to 3,
        // and turrets follow at 4 to 7, so turret i is part i + 4.
        look.Parts.push_back(AddTurret(look, turret, at, 3.3f, 0.45f));
    }
    return look;
}

} // namespace larkwing::models
