/*
 * Makes solids and surfaces out of separate faces with three or four corners, each corner carrying
 * its own position, texture coordinates and tint. Most solids pass through Loft, which joins rows
 * of points, closes the ends and settles which side is out; Polygon, Sheet and Terrain make open
 * surfaces. The modifiers return a changed copy, and Build finally turns the faces into a mesh.
 * The order of a face's corners decides its normal, so mirroring a shape calls for reversing that
 * order.
 */
#include "engine/graphics/shape.h"

#include <map>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Sums the cross products of a fan of triangles from the first point. Parts of the fan outside a
// concave outline count negatively and cancel out, so the result still points along the outline's
// normal, with twice its area as length.
Vec3 AreaVectorOf(const Shape::Points& points)
{
    Vec3 sum;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        sum += Cross(points[i] - points[0], points[i + 1] - points[0]);
    return sum;
}

/// Whether the corner at `i` can be cut off: it is convex, and no other point lies inside it.
bool IsEar(const Shape::Points& points, size_t i, Vec3 normal)
{
    const Vec3 a = points[(i + points.size() - 1) % points.size()];
    const Vec3 b = points[i];
    const Vec3 c = points[(i + 1) % points.size()];
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) { return Dot(Cross(to - from, point - from), normal); };
    // Points are compared by position, so a repeat of one of the three corners doesn't block the
    // ear. A straight corner passes as well; its triangle has no area and AddFace drops it.
    return side(a, b, c) >= 0 && std::ranges::none_of(points, [&](Vec3 p) {
               return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
           });
}

Shape::Points Circle(float radius, float y, int sides)
{
    Shape::Points points;
    for (int i = 0; i < sides; ++i) {
        // The half step turns flat sides toward the axes: 4 sides give 45, 135, 225 and 315
        // degrees, a square parallel to x and z.
        const float angle = 360 * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.emplace_back(radius * Sin(angle), y, radius * Cos(angle));
    }
    return points;
}

/// A key under which corners at the same place meet.
std::array<int, 3> PlaceOf(Vec3 position)
{
    // The grid is 0.002 units wide, so 0.0996 and 0.1004 both become 50 and meet.
    const Vec3 steps = glm::round(position * 500.f);
    return {ToInt(steps.x), ToInt(steps.y), ToInt(steps.z)};
}

} // namespace

Shape Shape::Box(Vec3 size)
{
    const Vec3 half = size * 0.5f;
    return Extrude({{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}}, -half.y, half.y);
}

Shape Shape::Cone(float bottomRadius, float topRadius, float height, int sides)
{
    // A radius of 0 makes a point: its quads shrink to triangles and its cap vanishes, both in
    // AddFace.
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

Shape Shape::Sphere(float radius, int sides)
{
    const int bands = std::max((sides + 1) / 2, 2);
    Outline profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = 180 * static_cast<float>(i) / static_cast<float>(bands);
        // The poles get a radius of exactly 0 instead of a rounded sine, so that their corners
        // coincide exactly and AddFace can merge them.
        profile.emplace_back(i % bands == 0 ? 0 : radius * Sin(angle), -radius * Cos(angle));
    }
    return Lathe(profile, sides);
}

Shape Shape::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    // The lathe's axis is y and LookRotation aims z, so the quarter turn about x first tips y onto
    // z.
    const Quat along = LookRotation(to - from) * Euler(90, 0, 0);
    return Lathe({{fromRadius, 0}, {toRadius, Distance(from, to)}}, sides).Deformed([&](Vec3 p) {
        return from + along * p;
    });
}

Shape Shape::Lathe(const Outline& profile, int sides)
{
    std::vector<Points> sections;
    for (const Vec2& point : profile)
        sections.push_back(Circle(point.x, point.y, sides));
    return Loft(sections);
}

Shape Shape::Extrude(const Outline& outline, float bottom, float top, float topScale)
{
    const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(outline.size());
    std::vector<Points> sections(2);
    for (const Vec2& point : outline) {
        // The top shrinks toward the average of the corners; a scale of 0 gives a pyramid.
        const Vec2 narrowed = middle + (point - middle) * topScale;
        sections[0].emplace_back(point.x, bottom, point.y);
        sections[1].emplace_back(narrowed.x, top, narrowed.y);
    }
    return Loft(sections);
}

Shape Shape::Loft(const std::vector<Points>& sections)
{
    // Only the first section is measured here. A later one with fewer points makes `at` throw in
    // Sheet, and extra points would go unused by the sides.
    if (sections.size() < 2 || sections[0].size() < 3)
        throw std::invalid_argument("a loft needs two sections of three points");
    std::vector<Points> rows = sections;
    // Repeating the first point closes the sides, and gives the seam a corner at each end of the
    // texture's range.
    for (Points& row : rows)
        row.push_back(row.at(0));
    // Both end sections run the same way round, so one cap has to be reversed for the two to face
    // opposite ways.
    Shape solid = Sheet(rows) + Polygon(sections.front()) + Polygon(sections.back()).InsideOut();

    // The sum is six times the signed volume. For a unit cube measured from one corner, three
    // faces add 0 and the other three add 2 each, which makes 6. A negative sum means that the
    // faces look inward, so callers may list sections and points in either direction.
    float volume = 0;
    for (const Face& face : solid.faces_)
        volume += Dot(face.Center() - sections[0][0], face.AreaVector());
    return volume < 0 ? solid.InsideOut() : solid;
}

Shape::Points Shape::Ring(Vec3 center, Vec2 size, int sides, float squareness)
{
    // The exponent falls from 1, a plain ellipse, to 0.1, almost a rectangle: there 0.5 becomes
    // about 0.93. The sign is put back afterwards because a negative number has no real fractional
    // power.
    const auto squared = [&](float v) { return std::copysign(std::pow(std::abs(v), 1 - 0.9f * squareness), v); };
    Points points = Circle(1, 0, sides);
    for (Vec3& point : points)
        point = center + Vec3(squared(point.x) * size.x / 2, squared(point.z) * size.y / 2, 0);
    return points;
}

Shape::Points Shape::Airfoil(Vec3 leadingEdge, float chord, float thickness)
{
    Points points;
    // x is the share of the chord, running back along -z, and y the share of the thickness. The
    // heights go from -0.32 to 0.68, so together they span exactly one thickness.
    for (const Vec2& p : {Vec2(0, 0), Vec2(0.1f, 0.5f), Vec2(0.38f, 0.68f), Vec2(1, 0), Vec2(0.22f, -0.32f)})
        points.push_back(leadingEdge + Vec3(0, p.y * thickness, -p.x * chord));
    return points;
}

Shape Shape::Polygon(const Points& points)
{
    Shape shape;
    // The normal comes from the whole outline and stays the same while corners are cut off, so
    // convex keeps its meaning throughout.
    const Vec3 normal = AreaVectorOf(points);
    Points left = points;
    while (left.size() >= 3) {
        size_t ear = 0;
        // When no corner qualifies, the search stops at the last one and cuts that. Each pass thus
        // removes a point and the loop ends even for an outline that crosses itself.
        while (ear + 1 < left.size() && !IsEar(left, ear, normal))
            ++ear;
        shape.AddFace({{left[(ear + left.size() - 1) % left.size()]}, {left[ear]}, {left[(ear + 1) % left.size()]}});
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return shape;
}

Shape Shape::Disc(float radius, int sides)
{
    return Polygon(Circle(radius, 0, sides));
}

Shape Shape::Sheet(const std::vector<Points>& rows)
{
    Shape shape;
    const auto corner = [&](size_t row, size_t i) {
        // The first texture coordinate runs from 0 to 1 over the rows, the second along each row,
        // so a sheet needs at least two rows of two points.
        return Corner{rows[row].at(i), Vec2(row, i) / Vec2(rows.size() - 1, rows[0].size() - 1)};
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row)
        for (size_t i = 0; i + 1 < rows[0].size(); ++i)
            shape.AddFace({corner(row, i), corner(row + 1, i), corner(row + 1, i + 1), corner(row, i + 1)});
    return shape;
}

Shape Shape::Terrain(Rect area, Int2 cells, const std::function<float(Vec2)>& height)
{
    std::vector<Corner> grid;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 uv = Vec2(x, z) / Vec2(cells);
            const Vec2 place = area.At(uv);
            grid.push_back({{place.x, height(place), place.y}, uv});
        }
    }

    Shape shape;
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // The diagonal alternates, or the facets would line up in stripes.
            constexpr Int2 around[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Both triangles share the edge from corner 0 to corner 2. Starting one corner later
            // in odd cells turns that diagonal from (0,0)-(1,1) to (0,1)-(1,0).
            const auto corner = [&](int i) {
                const Int2 at = Int2(x, z) + around[(i + (x + z) % 2) % 4];
                // A row has one more point than cells: with 5 cells, the point (2, 1) is number 8.
                return grid[at.y * (cells.x + 1) + at.x];
            };
            shape.AddFace({corner(0), corner(1), corner(2)});
            shape.AddFace({corner(0), corner(2), corner(3)});
        }
    }
    return shape;
}

Shape Shape::Moved(Vec3 offset) const
{
    return WithEachCorner([&](Corner& corner) { corner.Position += offset; });
}

Shape Shape::Turned(Vec3 degrees) const
{
    return WithEachCorner([turn = Euler(degrees)](Corner& corner) { corner.Position = turn * corner.Position; });
}

Shape Shape::Scaled(Vec3 factors) const
{
    const Shape scaled = WithEachCorner([&](Corner& corner) { corner.Position *= factors; });
    // One or three negative factors mirror the shape and would turn its faces inward; two amount
    // to a half turn and need no correction.
    return factors.x * factors.y * factors.z < 0 ? scaled.InsideOut() : scaled;
}

Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const
{
    return WithEachCorner([&](Corner& corner) { corner.Position = move(corner.Position); });
}

Shape Shape::InsideOut() const
{
    // Corners 0, 1, 2, 3 become 0, 3, 2, 1, and 0, 1, 2 become 0, 2, 1. The first corner stays, so
    // Build splits a quad along the same diagonal.
    return WithEachFace([](Face& face) { std::swap(face.Corners[1], face.Corners[face.Count - 1]); });
}

Shape Shape::Without(const std::function<bool(Vec3, Vec3)>& unwanted) const
{
    Shape kept = *this;
    std::erase_if(kept.faces_,
                  [&](const Face& face) { return unwanted(face.Center(), Normalized(face.AreaVector())); });
    return kept;
}

Shape Shape::Painted(Color color) const
{
    return WithEachCorner([tint = Color32::From(color)](Corner& corner) { corner.Tint = tint; });
}

Shape Shape::PaintedByFace(const std::function<Color(Vec3, Vec3)>& color) const
{
    return WithEachFace([&](Face& face) {
        const Color32 tint = Color32::From(color(face.Center(), Normalized(face.AreaVector())));
        for (Corner& corner : face)
            corner.Tint = tint;
    });
}

Shape Shape::PaintedByCorner(const std::function<Color(Vec3, Vec2)>& color) const
{
    return WithEachCorner([&](Corner& corner) { corner.Tint = Color32::From(color(corner.Position, corner.Uv)); });
}

Shape Shape::Mapped(const std::function<Vec2(Vec3)>& uv) const
{
    return WithEachCorner([&](Corner& corner) { corner.Uv = uv(corner.Position); });
}

Shape Shape::WithShading(Shading shading) const
{
    return WithEachFace([&](Face& face) { face.Shade = shading; });
}

Shape& Shape::operator+=(const Shape& other)
{
    faces_.insert(faces_.end(), other.faces_.begin(), other.faces_.end());
    return *this;
}

std::shared_ptr<Mesh> Shape::Build() const
{
    // Smooth faces add their unit normals at each place they touch, so large and small ones weigh
    // the same. Flat and glowing neighbours add nothing.
    std::map<std::array<int, 3>, Vec3> smoothNormals;
    for (const Face& face : faces_)
        if (face.Shade == Shading::Smooth)
            for (const Corner& corner : face)
                smoothNormals[PlaceOf(corner.Position)] += Normalized(face.AreaVector());

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Face& face : faces_) {
        const auto first = static_cast<uint32_t>(vertices.size());
        // Glowing faces get a zero normal in place of a direction.
        const Vec3 flat = face.Shade == Shading::Glow ? Vec3() : Normalized(face.AreaVector());
        for (const Corner& corner : face) {
            const Vec3 normal =
                face.Shade == Shading::Smooth ? Normalized(smoothNormals[PlaceOf(corner.Position)]) : flat;
            // Vertices aren't shared between faces, which lets neighbours differ in normal,
            // texture coordinates and tint at the same place.
            vertices.push_back({corner.Position, normal, corner.Uv, corner.Tint});
        }
        // The face's vertices are the last in the list, so its end is the list's end. A quad that
        // starts at 8 gives 8, 9, 10 and 8, 10, 11.
        for (uint32_t i = first + 1; i + 1 < vertices.size(); ++i)
            indices.insert(indices.end(), {first, i, i + 1});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void Shape::AddFace(std::initializer_list<Corner> corners)
{
    Face face;
    // A corner at exactly the position of an earlier one is skipped, which turns a quad with one
    // collapsed edge into a triangle.
    for (const Corner& corner : corners)
        if (std::ranges::find(face, corner.Position, &Corner::Position) == face.end())
            face.Corners[face.Count++] = corner;
    // Slivers are left out because their normal would have next to no length to normalize.
    if (face.Count >= 3 && SqrLength(face.AreaVector()) > 1e-14f)
        faces_.push_back(face);
}

Vec3 Shape::Face::Center() const
{
    Vec3 sum;
    for (const Corner& corner : *this)
        sum += corner.Position;
    return sum / static_cast<float>(Count);
}

// The cross product of the diagonals is twice the area of a flat quad. In a triangle the last
// corner is corner 2, and the same formula gives twice its area.
Vec3 Shape::Face::AreaVector() const
{
    return Cross(Corners[2].Position - Corners[0].Position, Corners[Count - 1].Position - Corners[1].Position);
}

} // namespace engine
