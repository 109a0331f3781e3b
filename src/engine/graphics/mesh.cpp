/*
 * Holds triangles along with what is derived from them: bounds at every change, and the finer
 * Parts only on request. Revision numbers tie these together, so a change has to end in
 * NoteChange.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices))
{
    if (!indices_.empty() && std::ranges::max(indices_) >= vertices_.size())
        throw std::out_of_range("a mesh's index names no vertex");
    NoteChange();
    // Identities are first revisions, so both come from one counter.
    id_ = revision_;
}

void Mesh::NoteChange()
{
    static uint64_t lastRevision = 0;
    revision_ = ++lastRevision;
    bounds_ = {};
    for (const Vertex& vertex : vertices_)
        bounds_.Include(vertex.Position);
}

std::span<const Bounds> Mesh::Parts() const
{
    // Compares and marks the boxes as current in one step. Revisions start at 1, so the first call
    // finds 0 and does the work.
    if (std::exchange(partsRevision_, revision_) == revision_)
        return parts_;
    constexpr Int2 grid{4, 4};
    std::vector<Bounds> squares(static_cast<size_t>(grid.x * grid.y));
    const Vec2 corner(bounds_.Min.x, bounds_.Min.z);
    // A mesh with no width or depth would otherwise divide by zero.
    const Vec2 size = glm::max(Vec2(bounds_.Size().x, bounds_.Size().z), 1e-6f);
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        Bounds triangle;
        for (size_t k = 0; k < 3; ++k)
            triangle.Include(vertices_[indices_[i + k]].Position);
        const Vec3 middle = triangle.Center();
        // On a mesh 40 wide, a middle at 25 falls in column 2. One on the far edge gives 4 and is
        // clamped to 3.
        const Int2 square =
            glm::clamp(Int2(glm::floor((Vec2(middle.x, middle.z) - corner) / size * Vec2(grid))), Int2(0), grid - 1);
        Bounds& part = squares[static_cast<size_t>(square.y * grid.x + square.x)];
        // The whole triangle is included, so none is cut at a square's border and boxes may
        // overlap.
        part.Include(triangle.Min);
        part.Include(triangle.Max);
    }
    parts_.clear();
    std::ranges::copy_if(squares, std::back_inserter(parts_), [](const Bounds& part) { return !part.IsEmpty(); });
    return parts_;
}

} // namespace engine
