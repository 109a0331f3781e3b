#pragma once

#include "engine/graphics/mesh.h"

#include <array>
#include <functional>

namespace engine {

/// The clay that models are made of: coloured faces, made by the tools below, changed, added together and at last
/// built into a mesh. Every change returns a new shape. Solids come out facing outwards whichever way their points
/// were given, and are flat-shaded and white until told otherwise.
///
///     Shape hull = Shape::Loft({Shape::Ring({0, 0, -4}, {1, 1}), Shape::Ring({0, 0, 4}, {3, 2})}).Painted(grey);
///     hull += Shape::Box({1, 1, 2}).Moved({1, 2, 0}).Mirrored();
class Shape {
public:
    using Points = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    // Solids, centred on the origin unless their points say otherwise

    static Shape Box(Vec3 size);
    /// Along y.
    static Shape Cylinder(float radius, float height, int sides = 8) { return Cone(radius, radius, height, sides); }
    static Shape Cone(float bottomRadius, float topRadius, float height, int sides = 8);
    static Shape Sphere(float radius, int sides = 8);
    /// A strut, barrel or mast between two points.
    static Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// Turns a profile of (radius, y) points about the y axis, and closes its ends.
    static Shape Lathe(const Outline& profile, int sides = 8);
    /// A prism over an outline of (x, z) points, which may be concave. `topScale` narrows the top about its middle.
    static Shape Extrude(const Outline& outline, float bottom, float top, float topScale = 1);
    /// A skin over closed sections of equally many points, with both ends closed. A section may shrink to a point.
    static Shape Loft(const std::vector<Points>& sections);

    // Sections for Loft

    /// An ellipse across the z axis, with a flat top. Squareness towards 1 makes it a rounded rectangle.
    static Points Ring(Vec3 center, Vec2 size, int sides = 8, float squareness = 0);
    /// A wing's section across the x axis, running back from its leading edge.
    static Points Airfoil(Vec3 leadingEdge, float chord, float thickness);

    // Surfaces, seen from one side

    /// A flat outline, which may be concave. Its front is where its points run clockwise.
    static Shape Polygon(const Points& points);
    /// Level, facing up.
    static Shape Disc(float radius, int sides = 12);
    /// A skin over open rows of equally many points. It faces up when the points run along x and the rows along z.
    /// Texture coordinates run from 0 to 1: u from row to row, v along each.
    static Shape Sheet(const std::vector<Points>& rows);
    /// Faceted ground over an (x, z) area.
    static Shape Terrain(Rect area, Int2 cells, const std::function<float(Vec2)>& height);

    // Changes

    Shape Moved(Vec3 offset) const;
    Shape Turned(Vec3 degrees) const;
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
    /// The shape and its mirror image across x = 0.
    Shape Mirrored() const { return *this + Scaled({-1, 1, 1}); }
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }
    Shape Without(const std::function<bool(Vec3 center, Vec3 normal)>& unwanted) const;

    Shape Painted(Color color) const;
    Shape PaintedByFace(const std::function<Color(Vec3 center, Vec3 normal)>& color) const;
    /// Colours blend across each face.
    Shape PaintedByCorner(const std::function<Color(Vec3 position, Vec2 uv)>& color) const;
    Shape Mapped(const std::function<Vec2(Vec3)>& uv) const;
    /// Shading flows across the edges.
    Shape Smoothed() const { return WithShading(Shading::Smooth); }
    /// It shows its own colour in any light: lamps, windows, flames.
    Shape Glowing() const { return WithShading(Shading::Glow); }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    std::shared_ptr<Mesh> Build() const;

private:
    enum class Shading : uint8_t { Flat, Smooth, Glow };

    struct Corner {
        Vec3 Position;
        Vec2 Uv;
        Color32 Tint{255, 255, 255, 255};
    };

    /// A triangle or a quadrilateral.
    struct Face {
        std::array<Corner, 4> Corners;
        int Count = 0;
        Shading Shade = Shading::Flat;

        Corner* begin() { return Corners.data(); }
        Corner* end() { return begin() + Count; }
        const Corner* begin() const { return Corners.data(); }
        const Corner* end() const { return begin() + Count; }
        Vec3 Center() const;
        /// The normal, as long as twice the area.
        Vec3 AreaVector() const;
    };

    /// Corners that coincide are merged, and a face without area is dropped.
    void AddFace(std::initializer_list<Corner> corners);
    Shape WithShading(Shading shading) const;

    template <class Change>
    Shape WithEachFace(Change change) const
    {
        Shape changed = *this;
        std::ranges::for_each(changed.faces_, change);
        return changed;
    }

    template <class Change>
    Shape WithEachCorner(Change change) const
    {
        return WithEachFace([&](Face& face) { std::ranges::for_each(face, change); });
    }

    std::vector<Face> faces_;
};

} // namespace engine
