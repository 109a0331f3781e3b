#pragma once

#include "engine/core/color.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 Position;
    /// Zero makes the vertex glow: it takes no light and no shade.
    Vec3 Normal;
    Vec2 Uv;
    Color32 Tint{255, 255, 255, 255};
};

/// Triangles, whose front is the side from which their corners run clockwise.
/// Whoever holds a mesh that is not const may change it as often as every frame.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const Bounds& GetBounds() const { return bounds_; }
    /// Boxes that hold every triangle between them, one for each square of a grid laid over the mesh from above: what
    /// a large mesh can shade is far less than its bounds. Worked out when first asked after a change.
    std::span<const Bounds> Parts() const;

    /// Lets `change` work on each vertex in turn, with its index.
    template <class Change>
    void EditVertices(Change change)
    {
        for (size_t i = 0; i < vertices_.size(); ++i)
            change(vertices_[i], i);
        NoteChange();
    }

    /// Neither is ever used twice in a process; the revision is new after each change.
    uint64_t Id() const { return id_; }
    uint64_t Revision() const { return revision_; }

private:
    void NoteChange();

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    mutable std::vector<Bounds> parts_;
    mutable uint64_t partsRevision_ = 0;
    uint64_t id_ = 0;
    uint64_t revision_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
