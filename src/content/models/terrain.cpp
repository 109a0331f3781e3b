/*
 * Turns a TerrainPlan into a piece of landscape: a land mesh, a sheet of pale water, props and a
 * function that gives the height at a point. Everything rests on the Ground class, whose Height
 * blends the profiles of the two joints and then adds lumps, islands, a railway bank or a quay.
 * The meshes, the colours and the placing of props ask that same height, so they fit one another.
 * The props also share Ground's random generator, so the order in which they are added decides
 * where they land. AddTerrain then hangs the finished meshes on nodes.
 */
#include "content/models/terrain.h"

#include "content/kit/palette.h"
#include "content/models/craft.h"
#include "content/models/scenery.h"
#include "engine/graphics/renderers.h"

#include <bit>
#include <unordered_map>

namespace larkwing::models {
namespace {

/// Wider than any screen shows, so that no edge is ever seen.
constexpr float HalfWidth = 170;
// The step of the land and water grids. Fields are 4 by 5 cells, and roads are sampled at every
// half cell.
constexpr float CellSize = 10;
/// Over the plane's corridor the land keeps under this, well clear of the flight level.
constexpr float CorridorHalf = 34;
constexpr float CorridorCeiling = 6;
constexpr float SeaFloor = -9;
/// Where a coast's waterline lies across x, on its side.
constexpr float CoastLine = 30;
constexpr float Embankment = 2.6f;

constexpr Color Road = Color::Hex(0xB9A47C);
constexpr Color Ploughed = Color::Hex(0x9C7B52);
constexpr Color Wheat = Color::Hex(0xCDB866);
constexpr Color Meadow = Color::Hex(0x7FA451);
constexpr Color Concrete = Color::Hex(0xA3A095);
constexpr Color Roof = Color::Hex(0xB5533A);
constexpr Color Wall = Color::Hex(0xE6DAC0);

/// Ground across a coast, by the distance inland from its waterline.
float CoastProfile(float inland)
{
    // The bed drops from -0.4 by 0.45 a unit and reaches the sea floor about 19 units out. At 10
    // units out it is -4.9.
    if (inland < 0)
        return std::max(SeaFloor, -0.4f + inland * 0.45f);
    // The beach ends at 9 * 0.14 = 1.26, which is where the next slope starts, so the two must
    // change together.
    if (inland < 9)
        return inland * 0.14f;
    return 1.26f + (inland - 9) * 0.11f;
}

float LandProfile(float x)
{
    // Level at 2.2, a little under the embankment, until 40 units from the middle, then rising by
    // 0.1 a unit: at x 170 it is 15.2.
    return Embankment - 0.4f + std::max(0.f, std::abs(x) - CorridorHalf - 6) * 0.1f;
}

// The smaller of the two, with the corner rounded off where they come within `width` of each
// other. The result never exceeds either: two equal values of 6 and a width of 1.5 give 6 - 1.5 *
// 0.25 = 5.625. Further apart than `width`, the smaller comes back unchanged.
float SoftMin(float a, float b, float width)
{
    const float h = Clamp01(0.5f + 0.5f * (b - a) / width);
    return Lerp(b, a, h) - width * h * (1 - h);
}

// The larger of two is the negated smaller of their negatives, so the rounding here lifts the
// result instead of lowering it.
float SoftMax(float a, float b, float width)
{
    return -SoftMin(-a, -b, width);
}

/// The shape of the ground of a piece. Everything it adds to the joints' own profiles fades out at both ends, so that
/// two pieces whose joints agree meet exactly.
class Ground {
public:
    // Islands are placed here, before anyone can ask for a height, and so their draws come first
    // from the generator that the props use later.
    explicit Ground(const TerrainPlan& plan) : plan_(plan), random_(plan.Seed)
    {
        if (plan.Kind == Scenery::Islands)
            PlaceIslands();
    }

    /// How far into the piece, 0 at both ends and 1 in the middle.
    float Inside(float z) const { return Clamp01(std::sin(Pi * Clamp01(z / plan_.Length)) * 1.6f); }

    /// Which joint the ground follows at z: 0 for the near, 1 for the far.
    float Blend(float z) const { return SmoothStep((z / plan_.Length - 0.3f) / 0.4f); }

    // The order of the steps matters. The joints' blended profile comes first, then the lumps, the
    // islands, the railway bank and the quay, each working on the height left by the one before.
    // The corridor's ceiling comes last, so that none of them can break through it.
    float Height(Vec2 at) const
    {
        // This is 0 at both joints and full from about a fifth of the way in, where the sine
        // passes 0.625. Any new noise needs this factor, or neighbouring pieces would no longer
        // meet.
        const float inside = Inside(at.y);
        const float lumps = Noise(at * 0.021f, plan_.Seed) + 0.5f * Noise(at * 0.05f, plan_.Seed + 1);
        // Coasts wander and rise into cliffs where the noise says so.
        const float wander = inside * 9 * Noise(Vec2(at.y * 0.012f, 0), plan_.Seed + 2);
        const float cliffs = inside * std::max(0.f, Noise(Vec2(at.y * 0.009f, 5), plan_.Seed + 3) - 0.1f);
        // Both profiles are worked out at every point. Blend takes the near one alone for the
        // first 30 percent of the length and the far one alone for the last 30 percent.
        const float near = Profile(plan_.In, at.x, wander, cliffs);
        const float far = Profile(plan_.Out, at.x, wander, cliffs);
        float h = Lerp(near, far, Blend(at.y));
        // Only dry land gets lumps, so the sea floor stays flat and the waterline stays where the
        // profile puts it.
        if (h > 0.5f) {
            // 0 up to the corridor's edge at 34 and full at 74, so the high lumps grow only to the
            // sides.
            const float offCorridor = SmoothStep((std::abs(at.x) - CorridorHalf) / 40);
            h += inside * (lumps * (1.2f + 7 * offCorridor) + 2 * offCorridor);
        }
        for (const Vec4& island : islands_) {
            const float r = Distance(at, Vec2(island.x, island.y)) / island.z;
            // A dome that falls to 0 at the island's radius, and lower beyond it. With a peak of
            // 10 and no noise, the middle stands at 8.5 and the edge at -1.5, so the shore lies a
            // little inside the radius. Far out it is deep below the sea floor, and SoftMax hands
            // back `h` untouched. That is why islands need no fading at the joints.
            const float rise = island.w * (1 - r * r) + 2.5f * Noise(at * 0.07f, plan_.Seed + 4);
            h = SoftMax(h, rise - 1.5f, 2);
        }
        if (plan_.Kind == Scenery::Railway || plan_.In == Joint::Railway || plan_.Out == Joint::Railway) {
            // The bank is full within 4 units of the rail's middle and gone at 14.
            const float bank = SmoothStep(1 - (std::abs(at.x - RailX) - 4) / 10) * RailShare(at.y);
            h = Lerp(h, Embankment, bank);
        }
        if (plan_.Kind == Scenery::Harbour)
            h = Quay(at, h);
        // Reaches 10 units past the corridor on both sides, so that the ground is already low at
        // the corridor's edge.
        if (std::abs(at.x) < CorridorHalf + 10)
            h = SoftMin(h, CorridorCeiling, 1.5f);
        return h;
    }

    /// How much of the embankment there is at z: where a railway joint is, it runs up to the end.
    float RailShare(float z) const
    {
        const bool full = plan_.Kind == Scenery::Railway;
        // Where a railway piece has some other joint, the bank rises between 40 and 70 units from
        // that end. AddRailway starts its track at 70, so the two numbers belong together.
        const float nearEnd = plan_.In == Joint::Railway ? 1 : full ? SmoothStep((z - 40) / 30) : 0;
        const float farEnd = plan_.Out == Joint::Railway ? 1 : full ? SmoothStep((plan_.Length - 40 - z) / 30) : 0;
        // In other kinds of piece, the bank comes only from a railway joint and fades with that
        // joint's share of the ground.
        if (!full)
            return std::max(nearEnd * (1 - Blend(z)), farEnd * Blend(z));
        return std::min(nearEnd, farEnd);
    }

    /// The side of the coast for a harbour: -1 west, 1 east.
    float CoastSide() const { return plan_.In == Joint::EastCoast || plan_.Out == Joint::EastCoast ? 1.f : -1.f; }

    /// A level quay with a sheer wall into deep water.
    float Quay(Vec2 at, float h) const
    {
        // The quay fades in between 70 and 100 units from each end, so at the joints the plain
        // coast is left as it was.
        const float along = SmoothStep((at.y - 70) / 30) * SmoothStep((plan_.Length - 70 - at.y) / 30);
        const float inland = at.x * CoastSide() - CoastLine;
        if (inland > 0 && inland < 18)
            return Lerp(h, 2.2f, along);
        // The last 4 units before the quay drop to -6. Set against the 2.2 on the land side, this
        // makes the wall. On an east coast, x 31 is quay and x 29 is deep water.
        if (inland <= 0 && inland > -4)
            return Lerp(h, -6.f, along);
        return h;
    }

    bool IsQuay(Vec3 at) const
    {
        // Positive toward the land on either coast, as the side's sign turns x round. The ends
        // begin at 90, where the quay has most of its height.
        const float inland = at.x * CoastSide() - CoastLine;
        return plan_.Kind == Scenery::Harbour && inland > -5 && inland < 17 && at.z > 90 && at.z < plan_.Length - 90;
    }

    const std::vector<Vec4>& Islands() const { return islands_; }
    RandomSource& Random() { return random_; }
    const TerrainPlan& Plan() const { return plan_; }

private:
    static float Profile(Joint joint, float x, float wander, float cliffs)
    {
        // Land and railway joints share one profile, as the bank is added later in Height. For a
        // west coast x is negated, so that inland counts upward toward the west: with no wander, x
        // -50 is 20 units inland.
        switch (joint) {
        case Joint::Sea:
            return SeaFloor;
        case Joint::Land:
        case Joint::Railway:
            return LandProfile(x);
        case Joint::WestCoast:
            return Coastal(-x - CoastLine + wander, cliffs);
        case Joint::EastCoast:
            return Coastal(x - CoastLine + wander, cliffs);
        }
        return SeaFloor;
    }

    static float Coastal(float inland, float cliffs)
    {
        // A cliff grows over the first 5 units of land and then keeps its height, so everything
        // behind it is lifted as well. With `cliffs` at 0.5 that is 6 units. The sea side gets
        // nothing.
        return CoastProfile(inland) + (inland > 0 ? cliffs * std::min(inland, 5.f) * 2.4f : 0);
    }

    void PlaceIslands()
    {
        // The cast cuts off the fraction, so this gives 2, 3 or 4 islands.
        const int count = static_cast<int>(random_.Range(2.f, 4.99f));
        for (int i = 0; i < count; ++i) {
            const float side = i % 2 == 0 ? -1.f : 1.f;
            const float radius = random_.Range(18.f, 42.f);
            // Islands take turns west and east. The widest, with a radius of 42, can have its
            // middle as near as x 48, so it can reach into the corridor, where the ceiling in
            // Height trims it.
            const float x = side * (CorridorHalf * 0.8f + radius * 0.5f + random_.Range(0.f, 30.f));
            // Keeps the whole island at least 90 units from both joints. The range stays in order
            // only if the piece is as long as 180 plus twice the radius, which is 264 for the
            // widest.
            const float z = random_.Range(90.f + radius, plan_.Length - 90 - radius);
            islands_.push_back({x, z, radius, random_.Range(7.f, 18.f)});
        }
    }

    TerrainPlan plan_;
    RandomSource random_;
    /// x, z, radius and peak.
    std::vector<Vec4> islands_;
};

// The first test that fits decides. Sand goes by height alone and so wins over all the rest, and
// the quay comes before the slope test, so that its steep faces aren't painted as rock.
Color GroundColor(const Ground& ground, Vec3 at, Vec3 normal)
{
    const TerrainPlan& plan = ground.Plan();
    const Vec2 place(at.x, at.z);
    const float patch = Noise(place * 0.03f, plan.Seed + 7);
    if (at.y < 0.9f)
        return palette::Sand.Shaded(at.y < -0.5f ? 0.8f : 1 + 0.04f * patch);
    if (ground.IsQuay(at))
        return Concrete.Shaded(normal.y > 0.9f ? 1 : 0.8f);
    if (normal.y < 0.72f)
        return palette::Rock.Shaded(1 + 0.08f * patch);
    const bool farmed =
        plan.Kind == Scenery::Farmland || plan.Kind == Scenery::Railway || plan.Kind == Scenery::Village;
    if (farmed && at.y < 14) {
        // Fields on the grid's own lines, so that their edges run straight; each row is shifted against the last.
        const int row = static_cast<int>(std::floor(at.z / (CellSize * 5)));
        // Fields are 40 wide and 50 deep, and rows are shifted by 0, 10 or 20 in turn. `floor` is
        // needed for x below 0, where a plain cast would join the two fields on either side of 0.
        const int column =
            static_cast<int>(std::floor((at.x + CellSize * static_cast<float>(row % 3)) / (CellSize * 4)));
        const int field = column * 7 + row * 13;
        const Color crops[] = {palette::Field,     Wheat, Ploughed, Meadow, palette::Field.Shaded(0.9f),
                               Wheat.Shaded(0.92f)};
        // Mixes the field's number with the seed, so that a field has one crop throughout. Column
        // numbers go negative in the west, and `abs` keeps the index from following them. With
        // seed 0, the point x 25, z 60 is in row 1, column 0: field 13, index 5, the darker wheat.
        return crops[static_cast<size_t>(std::abs(field * 7919 + static_cast<int>(plan.Seed)) % 6)];
    }
    if (at.y > 15 + 4 * patch)
        return palette::Rock.Shaded(1.05f + 0.06f * patch);
    // Wild land in broad patches: pale meadows, dry heath and dark scrub, so that it is no one even green.
    const float wild = Noise(place * 0.012f, plan.Seed + 9);
    const Color green = Lerp(palette::Field, palette::Wood, 0.3f + 0.4f * patch);
    if (wild > 0.28f)
        return Lerp(green, Meadow.Shaded(1.1f), 0.75f);
    if (wild < -0.32f)
        return Lerp(green, Wheat, 0.4f);
    return green;
}

// What stands on the land

Shape Fir(float size, Color color)
{
    // The outline starts below 0, so that on a slope the foot stays buried. The second skirt
    // starts slightly under the top of the first, which leaves no gap between them.
    return Shape::Lathe({{1.1f, -0.4f}, {0.55f, 1.6f}, {0.8f, 1.5f}, {0, 3.6f}}, 5).Scaled(size).Painted(color);
}

Shape BroadTree(float size, Color color)
{
    return Shape::Sphere(1.5f, 5).Scaled({1, 0.85f, 1}).Moved({0, 2.1f, 0}).Scaled(size).Painted(color) +
           Shape::Cylinder(0.25f, 1.2f, 4).Moved({0, 0.6f, 0}).Scaled(size).Painted(Color::Hex(0x5B4632));
}

// Stands on y 0, centred on the origin. The roof begins at 2.6, level with the top of the walls,
// and juts out by 0.3 all round.
Shape House(float width, float length, Color roof)
{
    Shape house = Shape::Box({width, 2.6f, length}).Moved({0, 1.3f, 0}).Painted(Wall);
    house += Shape::Extrude({{-width / 2 - 0.3f, -length / 2 - 0.3f},
                             {width / 2 + 0.3f, -length / 2 - 0.3f},
                             {width / 2 + 0.3f, length / 2 + 0.3f},
                             {-width / 2 - 0.3f, length / 2 + 0.3f}},
                            2.6f, 4.6f, 0.02f)
                 .Painted(roof);
    return house;
}

Shape Church()
{
    Shape church = House(6, 12, Roof.Shaded(0.8f));
    // The tower overlaps the end of the nave by half a unit, since the nave ends at z -6 and the
    // tower reaches to -5.5.
    church += Shape::Box({3.4f, 8, 3.4f}).Moved({0, 4, -7.2f}).Painted(Wall.Shaded(0.95f));
    church += Shape::Cone(2.4f, 0, 5, 4).Turned({0, 45, 0}).Moved({0, 10.5f, -7.2f}).Painted(Color::Hex(0x5E6B70));
    return church;
}

// The jib reaches out along +z, so whoever places the crane must turn that side toward the water.
Shape Crane()
{
    Shape crane;
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-1.2f, 1.2f})
            crane += Shape::Rod({x, 0, z}, {x * 0.4f, 12, z * 0.4f}, 0.2f, 0.15f, 4);
    crane += Shape::Box({1.2f, 1.6f, 1.8f}).Moved({0, 12.6f, 0});
    crane += Shape::Rod({0, 13, -3}, {0, 14.5f, 12}, 0.25f, 0.15f, 4);
    crane += Shape::Rod({0, 14.3f, 11}, {0, 7, 11}, 0.05f, 0.05f, 3);
    return crane.Painted(Color::Hex(0xC98A2E));
}

void AddWoods(Shape& props, Ground& ground, int clumps, float spread, int trees)
{
    RandomSource& random = ground.Random();
    const TerrainPlan& plan = ground.Plan();
    for (int c = 0; c < clumps; ++c) {
        const float side = random.Range(0.f, 1.f) < 0.5f ? -1.f : 1.f;
        // Drawn even when an island replaces it just below, so both cases use up these draws.
        Vec2 middle(side * random.Range(CorridorHalf - 10, 150.f), random.Range(30.f, plan.Length - 30));
        // On islands the woods grow on the islands.
        if (!ground.Islands().empty()) {
            // Clumps go round the islands in turn: with 6 clumps and 4 islands, the first two get
            // a second clump.
            const Vec4& island = ground.Islands()[static_cast<size_t>(c) % ground.Islands().size()];
            middle = Vec2(island.x, island.y) + Vec2(random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f)) * island.z;
        }
        const bool firs = Noise(middle * 0.01f, plan.Seed + 9) > 0;
        for (int t = 0; t < trees; ++t) {
            const Vec2 at = middle + Vec2(random.Range(-spread, spread), random.Range(-spread, spread));
            const float h = ground.Height(at);
            // `trees` is a number of tries. Those on beach or water, within 5 of a joint, or
            // within 7 of the rail's line are dropped, the last even in pieces without a track.
            if (h < 1.2f || at.y < 5 || at.y > plan.Length - 5 || std::abs(at.x - RailX) < 7)
                continue;
            const Color leaves = palette::Wood.Shaded(random.Range(0.75f, 1.08f));
            const float size = random.Range(1.1f, 1.8f);
            props += (firs ? Fir(size, leaves) : BroadTree(size, leaves)).Moved({at.x, h - 0.2f, at.y});
        }
    }
}

// Lays the track bed, rails and sleepers, and sets `rail` to the line's two ends at the height of
// the rail tops, near end first. It replaces what `rail` held, so a piece should call it once.
void AddRailway(Shape& props, std::vector<Vec3>& rail, const Ground& ground)
{
    const TerrainPlan& plan = ground.Plan();
    float from = 0;
    float to = plan.Length;
    // The track runs right up to a railway joint and stops 70 short of any other.
    if (plan.In != Joint::Railway)
        from = 70;
    if (plan.Out != Joint::Railway)
        to = plan.Length - 70;
    const float length = to - from;
    const float middle = (from + to) / 2;
    props += Shape::Box({3.4f, 0.6f, length}).Moved({RailX, Embankment + 0.3f, middle}).Painted(Color::Hex(0x6E675C));
    for (const float x : {-0.75f, 0.75f})
        props += Shape::Box({0.18f, 0.22f, length})
                     .Moved({RailX + x, RailTop - 0.11f, middle})
                     .Painted(Color::Hex(0x6B6660));
    // Starting 2 in and stepping by 5 carries the spacing over a joint if the length is a multiple
    // of 5: in a piece of 400 the last sleeper is at 397, and the next piece's first comes 5
    // further on.
    for (float z = from + 2; z < to; z += 5)
        props += Shape::Box({2.6f, 0.16f, 0.5f}).Moved({RailX, Embankment + 0.66f, z}).Painted(Color::Hex(0x4E3F30));
    // A buffer where the line ends inside the piece.
    for (const float end : {from, to})
        if (end > 0 && end < plan.Length)
            props += Shape::Box({2.8f, 1.2f, 0.8f}).Moved({RailX, RailTop + 0.6f, end}).Painted(palette::Red);
    rail = {{RailX, RailTop, from}, {RailX, RailTop, to}};
}

/// Where the village's road runs across x. Near both ends it bends away east, out of sight, so that it never
/// stops short at a joint.
float RoadX(float z, float length)
{
    // Each term is 1 at its own end and 0 from 140 units in. At z 0 of a piece at least that long,
    // x is 22 + 170 = 192, past the ground's edge at 170.
    const float away = (1 - SmoothStep(z / 140)) + (1 - SmoothStep((length - z) / 140));
    return 22 + 9 * Sin(z * 0.5f) + 170 * away;
}

/// A ribbon laid just over the ground, so that its edges run smooth where the ground's faces would zigzag. A side
/// of -1 mirrors it to the west.
Shape RoadAlong(const Ground& ground, float halfWidth, float side = 1)
{
    std::vector<Shape::Points> rows;
    for (float z = 0; z <= ground.Plan().Length; z += CellSize / 2) {
        const float x = side * RoadX(z, ground.Plan().Length);
        // Each of the three points takes its own ground height, so the ribbon tilts with the
        // slope. They run from west to east for either `side`, so mirroring the road doesn't turn
        // its face over.
        rows.push_back({{x - halfWidth, ground.Height({x - halfWidth, z}) + 0.25f, z},
                        {x, ground.Height({x, z}) + 0.25f, z},
                        {x + halfWidth, ground.Height({x + halfWidth, z}) + 0.25f, z}});
    }
    return Shape::Sheet(rows).Painted(Road);
}

void AddVillage(Shape& props, Ground& ground)
{
    props += RoadAlong(ground, 3);
    RandomSource& random = ground.Random();
    const TerrainPlan& plan = ground.Plan();
    const Vec2 square(-48, plan.Length * 0.5f);
    props += Church().Turned({0, 12, 0}).Moved({square.x, ground.Height(square) - 0.2f, square.y});
    for (int i = 0; i < 26; ++i) {
        const float around = random.Range(0.f, 360.f);
        const float distance = random.Range(14.f, 60.f);
        Vec2 at = square + Vec2(Sin(around), Cos(around)) * distance;
        // Every third house stands by the road instead of round the church.
        if (i % 3 == 0) {
            // Replaces the place drawn above with one 8 units to either side of the road's middle,
            // clear of its half width of 3.
            at.y = random.Range(120.f, plan.Length - 120);
            at.x = RoadX(at.y, plan.Length) + (i % 2 == 0 ? 8.f : -8.f);
        }
        const float h = ground.Height(at);
        if (h < 1.2f)
            continue;
        const Color roof = Roof.Shaded(random.Range(0.8f, 1.1f));
        props += House(random.Range(4.f, 6.f), random.Range(6.f, 9.f), roof)
                     .Turned({0, random.Range(-20.f, 20.f) + (i % 2 == 0 ? 90.f : 0.f), 0})
                     .Moved({at.x, h - 0.2f, at.y});
    }
}

/// Hedges along some of the fields' edges, so that the farmland reads as fields at a glance.
void AddHedges(Shape& props, Ground& ground)
{
    RandomSource& random = ground.Random();
    const TerrainPlan& plan = ground.Plan();
    const float spacing = CellSize * 5;
    // The same 50 units as the rows in GroundColor, so hedges stand on the fields' edges. Counting
    // from 1 leaves the joint itself free.
    for (int row = 1; static_cast<float>(row) * spacing < plan.Length - 20; ++row) {
        for (const float side : {-1.f, 1.f}) {
            // Ten bushes run outward from here, 4.5 apart: a start at 20 ends at 60.5. Those on
            // low ground or near the rail are left out, which leaves gaps in the hedge.
            const float start = side * random.Range(4.f, 90.f);
            for (int k = 0; k < 10; ++k) {
                const Vec2 at(start + side * static_cast<float>(k) * 4.5f,
                              static_cast<float>(row) * spacing + random.Range(-0.6f, 0.6f));
                const float h = ground.Height(at);
                if (h < 1.2f || std::abs(at.x - RailX) < 7)
                    continue;
                // Now and then a tree stands up out of the hedge.
                if (random.Chance(0.2f)) {
                    props += BroadTree(random.Range(1.1f, 1.5f), palette::Wood.Shaded(random.Range(0.8f, 1.f)))
                                 .Moved({at.x, h - 0.2f, at.y});
                    continue;
                }
                props += Shape::Sphere(1.3f, 5)
                             .Scaled({random.Range(1.1f, 1.5f), random.Range(0.8f, 1.1f), 1})
                             .Moved({at.x, h + 0.3f, at.y})
                             .Painted(palette::Wood.Shaded(random.Range(0.8f, 1.05f)));
            }
        }
    }
}

/// A few farms off the corridor: a house, a barn and a shed each.
void AddFarmsteads(Shape& props, Ground& ground, int count)
{
    RandomSource& random = ground.Random();
    const TerrainPlan& plan = ground.Plan();
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1.f : 1.f;
        const Vec2 yard(side * random.Range(30.f, 110.f), random.Range(60.f, plan.Length - 60));
        const float turn = random.Range(0.f, 90.f);
        const std::tuple<Vec2, Vec2, Color> buildings[] = {
            {{0, 0}, {5, 7}, Roof},
            {{9, 2}, {7, 12}, Color::Hex(0x8A5A3C)},
            {{2, -9}, {4, 4}, Color::Hex(0x6F6A5E)},
        };
        for (const auto& [offset, size, roof] : buildings) {
            // Turns the offset round the yard's middle, and the house below is turned by the
            // negated angle because this formula turns the opposite way. At 90 degrees the barn's
            // offset (9, 2) becomes (-2, 9).
            const Vec2 at =
                yard + Vec2(offset.x * Cos(turn) - offset.y * Sin(turn), offset.x * Sin(turn) + offset.y * Cos(turn));
            const float h = ground.Height(at);
            // Tested for each building on its own, so a farm by the shore or the rail may lack
            // one.
            if (h > 1.2f && std::abs(at.x - RailX) > 8)
                props += House(size.x, size.y, roof).Turned({0, -turn, 0}).Moved({at.x, h - 0.2f, at.y});
        }
    }
}

void AddHarbour(Shape& props, Ground& ground)
{
    RandomSource& random = ground.Random();
    const TerrainPlan& plan = ground.Plan();
    const float side = ground.CoastSide();
    const float quay = side * CoastLine;
    for (float z = 120; z < plan.Length - 120; z += 70) {
        props += Crane().Turned({0, side > 0 ? -90.f : 90.f, 0}).Moved({quay + side * 4, 2.2f, z});
        // Spans 7 to 17 units inland, inside the quay's 18, and 18 to 42 past its crane, so it
        // stays clear of the next one at 70.
        props += House(10, 24, Color::Hex(0x7C8A8F)).Moved({quay + side * 12, 1.9f, z + 30});
    }
    // A pier out into the water, with bollards.
    const float pierZ = plan.Length * 0.5f;
    // Runs from 1 unit inland of the quay's edge to 25 units out, so that it joins the quay
    // without a gap.
    props += Shape::Box({26, 1, 5}).Moved({quay - side * 12, 1.5f, pierZ}).Painted(Concrete.Shaded(0.9f));
    for (int i = 0; i < 5; ++i)
        props +=
            Shape::Cylinder(0.6f, 4, 5).Moved({quay - side * (2 + i * 5.5f), -1, pierZ}).Painted(Concrete.Shaded(0.7f));
    for (int i = 0; i < 6; ++i)
        props += Shape::Box({3, 2, 4})
                     .Moved({quay + side * random.Range(8.f, 16.f), 3.2f, random.Range(100.f, plan.Length - 100)})
                     .Painted(i % 2 == 0 ? palette::Red.Shaded(0.8f) : Color::Hex(0x3F6E8C));
}

void AddRocks(Shape& props, Ground& ground)
{
    RandomSource& random = ground.Random();
    for (int i = 0; i < 5; ++i) {
        const float side = i % 2 == 0 ? -1.f : 1.f;
        const Vec3 at{side * random.Range(CorridorHalf + 20, 150.f), -0.5f,
                      random.Range(40.f, ground.Plan().Length - 40)};
        props += Shape::Sphere(random.Range(2.f, 4.5f), 5)
                     .Scaled({1.3f, 0.6f, 1})
                     .Turned({0, random.Range(0.f, 90.f), 0})
                     .Moved(at)
                     .Painted(palette::Rock.Shaded(random.Range(0.8f, 1.f)));
    }
}

/// A fishing boat or a yacht, bow toward +z: far smaller than any warship, in colours that nothing hostile wears.
Shape Boat(RandomSource& random, bool sails)
{
    const Color hulls[] = {Color::Hex(0xF4EFE4), Color::Hex(0x3F6E8C), Color::Hex(0xB5533A), Color::Hex(0xE3C25A)};
    const Color hull = hulls[random.Range(0, 4)];
    Shape boat = craft::Hull(7, 2.3f, 0.8f, 0.5f).Painted(hull);
    boat += Shape::Box({2, 0.12f, 5}).Moved({0, 0.8f, -0.3f}).Painted(Color::Hex(0xB08A5A));
    if (sails) {
        boat += Shape::Rod({0, 0.8f, 0.9f}, {0, 7.5f, 0.9f}, 0.09f, 0.06f, 4).Painted(Color::Hex(0x6B5A45));
        // Drawn lying flat and then turned up about z, so its 6.2 along x becomes height. Set at
        // 1.2 it ends at 7.4, just under the masthead.
        boat += Shape::Polygon({{0, 0, 0}, {0, 0, -3.6f}, {6.2f, 0, 0}})
                    .TwoSided()
                    .Turned({0, 0, 90})
                    .Moved({0, 1.2f, 0.8f})
                    .Painted(palette::Cream);
    } else {
        boat += Shape::Box({1.5f, 1.2f, 1.8f}).Moved({0, 1.4f, -1.3f}).Painted(palette::Cream);
        boat += Shape::Box({1.7f, 0.15f, 2}).Moved({0, 2.05f, -1.3f}).Painted(hull.Shaded(0.7f));
    }
    return boat;
}

/// Boats at anchor or under way, well off the corridor, where the sea is deep enough for them.
void AddBoats(Shape& props, Ground& ground, int count)
{
    RandomSource& random = ground.Random();
    // `i` counts boats placed and `tries` counts places tested, so a piece with little deep water
    // ends up with fewer boats instead of looping for ever. The sides alternate by try, not by
    // boat.
    for (int i = 0, tries = 0; i < count && tries < 40; ++tries) {
        const float side = tries % 2 == 0 ? -1.f : 1.f;
        const Vec3 at{side * random.Range(CorridorHalf + 12, 120.f), 0, random.Range(40.f, ground.Plan().Length - 40)};
        if (ground.Height({at.x, at.z}) > -3)
            continue;
        const float heading = random.Range(0.f, 360.f);
        Shape boat = Boat(random, random.Chance(0.5f));
        if (random.Chance(0.6f)) {
            // Under way: a pale vee spreads behind it.
            boat += Shape::Polygon({{0.9f, 0.06f, 2.4f}, {2.8f, 0.06f, -10}, {1.9f, 0.06f, -10}, {0, 0.06f, -3}})
                        .Mirrored()
                        .Painted(Color::Hex(0x8CC4C2));
        }
        props += boat.Turned({0, heading, 0}).Moved(at);
        ++i;
    }
}

} // namespace

// At z 0 the noise, the wander and the cliffs are all scaled to nothing, so only the joint's own
// profile, its railway bank and the corridor's ceiling count. Farmland is a kind that adds neither
// islands nor a quay.
float JointHeight(Joint joint, float x)
{
    return Ground({.Kind = Scenery::Farmland, .In = joint, .Out = joint}).Height({x, 0});
}

TerrainPiece MakeTerrain(const TerrainPlan& plan)
{
    // Shared, because piece.Height holds on to it after this function returns.
    auto ground = std::make_shared<Ground>(plan);
    TerrainPiece piece{.Plan = plan};
    // Spawn slots ask the same points again at every load, and the ground is costly to work out, so each answer is
    // kept. Only the game's thread asks.
    piece.Height = [ground, known = std::make_shared<std::unordered_map<uint64_t, float>>()](Vec2 at) {
        // The key is the exact bits of both coordinates, so only the very same point finds a kept
        // answer. Copies of the function share one map, which grows with each new point.
        const uint64_t key = uint64_t{std::bit_cast<uint32_t>(at.x)} << 32 | std::bit_cast<uint32_t>(at.y);
        const auto [entry, isNew] = known->try_emplace(key, 0.f);
        if (isNew)
            entry->second = ground->Height(at);
        return entry->second;
    };

    const Rect area{{-HalfWidth, 0}, {HalfWidth, plan.Length}};
    const Int2 cells(ToInt(2 * HalfWidth / CellSize), ToInt(plan.Length / CellSize));
    const auto height = [&](Vec2 at) { return ground->Height(at); };

    // The floor of deep water is never seen, so it is left out.
    const Shape land = Shape::Terrain(area, cells, height).Without([&](Vec3 center, Vec3) {
        // Judged at the middle of each face. On a plain coast this cuts the land off about 10
        // units out from the waterline.
        return ground->Height({center.x, center.z}) < -5;
    });
    // A piece of nothing but deep sea gives an empty mesh. Land then stays null, and AddTerrain
    // makes no node for it. The same goes for the shallows and the props.
    if (MeshPtr mesh =
            land.PaintedByFace([&](Vec3 at, Vec3 normal) { return GroundColor(*ground, at, normal); }).Build();
        !mesh->Indices().empty())
        piece.Land = std::move(mesh);

    // Pale water over the shallows, foaming where it meets the shore.
    const Shape shallows = Shape::Terrain(area, cells, [](Vec2) { return 0.12f; })
                               .Without([&](Vec3 center, Vec3) {
                                   const float h = ground->Height({center.x, center.z});
                                   return h < -8.5f || h > 2;
                               })
                               .Mapped([&](Vec3 at) {
                                   // The first coordinate is 0 where the water is 4 deep or more
                                   // and 1 at the waterline and above it.
                                   return Vec2(Clamp01(1 + ground->Height({at.x, at.z}) / 4), 0);
                               })
                               .PaintedByCorner([&](Vec3 at, Vec2) {
                                   // Fades to nothing at a depth of 8.5, the same depth at which
                                   // faces are left out above, so the sheet ends without a visible
                                   // edge.
                                   const float h = ground->Height({at.x, at.z});
                                   return palette::Shallows.WithAlpha(0.85f * SmoothStep(1 + h / 8.5f));
                               });
    if (MeshPtr mesh = shallows.Build(); !mesh->Indices().empty())
        piece.Shallows = std::move(mesh);

    // These calls take their draws from one generator, so adding, removing or reordering one moves
    // what the later ones place.
    Shape props;
    switch (plan.Kind) {
    case Scenery::OpenSea:
        AddRocks(props, *ground);
        AddBoats(props, *ground, 4);
        break;
    case Scenery::Islands:
        AddWoods(props, *ground, 6, 14, 14);
        AddBoats(props, *ground, 3);
        break;
    case Scenery::Shore:
        AddWoods(props, *ground, 7, 16, 14);
        AddBoats(props, *ground, 2);
        break;
    case Scenery::Farmland:
        // West, where the farmland's coasts keep their land.
        props += RoadAlong(*ground, 2.5f, -1);
        AddWoods(props, *ground, 9, 18, 16);
        AddHedges(props, *ground);
        AddFarmsteads(props, *ground, 2);
        break;
    case Scenery::Railway:
        AddWoods(props, *ground, 5, 16, 14);
        AddHedges(props, *ground);
        AddFarmsteads(props, *ground, 2);
        AddRailway(props, piece.Rail, *ground);
        break;
    case Scenery::Harbour:
        AddHarbour(props, *ground);
        AddBoats(props, *ground, 3);
        AddWoods(props, *ground, 3, 12, 10);
        break;
    case Scenery::Village:
        AddVillage(props, *ground);
        AddWoods(props, *ground, 4, 14, 12);
        AddHedges(props, *ground);
        break;
    }
    // Other kinds of piece still need a track where they meet a railway. Railway pieces already
    // have theirs from the switch and mustn't get it twice.
    if (plan.Kind != Scenery::Railway && (plan.In == Joint::Railway || plan.Out == Joint::Railway))
        AddRailway(props, piece.Rail, *ground);
    if (const MeshPtr mesh = props.Build(); !mesh->Indices().empty())
        piece.Props = mesh;
    return piece;
}

Node& AddTerrain(Node& parent, const TerrainPiece& piece)
{
    // Indexed by the kind's number, so the names must keep the order of the Scenery values, and a
    // new kind needs a name here.
    static constexpr const char* names[] = {"OpenSea", "Islands", "Shore", "Farmland", "Railway", "Harbour", "Village"};
    Node& node = parent.AddChild(names[static_cast<int>(piece.Plan.Kind)]);
    if (piece.Land)
        node.AddChild("Land").Add<MeshRenderer>(piece.Land, LandMaterial());
    if (piece.Shallows)
        node.AddChild("Shallows").Add<MeshRenderer>(piece.Shallows, ShoreMaterial()).CastsShadow = false;
    if (piece.Props)
        node.AddChild("Props").Add<MeshRenderer>(piece.Props);
    return node;
}

} // namespace larkwing::models
