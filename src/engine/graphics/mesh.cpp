#include "engine/graphics/mesh.h"

#include <stdexcept>

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices))
{
    if (!indices_.empty() && std::ranges::max(indices_) >= vertices_.size())
        throw std::out_of_range("a mesh's index names no vertex");
    NoteChange();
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

} // namespace engine
