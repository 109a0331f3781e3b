/*
 * Builds a new sphere on each enabling and gives every vertex a random drift along its normal.
 * Update moves the vertices by their drifts, while a routine turns the drifts round every
 * ChangeEach seconds, so that the surface swings instead of growing on. Entries of drift_ match
 * the mesh's vertices by index.
 */
#include "foundations/effects/mesh_changing.h"

#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

constexpr uint32_t Rings = 16;
constexpr uint32_t Segments = 24;
/// The seam's vertex stands twice, for the texture's sake.
constexpr uint32_t RingLength = Segments + 1;

std::vector<Vertex> SphereVertices()
{
    std::vector<Vertex> vertices{{Axis::Up, Axis::Up, {0, 1}}};
    for (uint32_t ring = 0; ring < Rings; ++ring) {
        // Dividing by Rings + 1 leaves out the poles: ring 0 lies 180 / 17, about 10.6 degrees,
        // from the top.
        const float down = static_cast<float>(ring + 1) / (Rings + 1);
        for (uint32_t segment = 0; segment < RingLength; ++segment) {
            // The remainder puts the last vertex exactly on the first, while its texture
            // coordinate is 1 instead of 0.
            const float azimuth = 360.f * static_cast<float>(segment % Segments) / Segments;
            const Vec3 point(Sin(180 * down) * Cos(azimuth), Cos(180 * down), Sin(180 * down) * Sin(azimuth));
            vertices.push_back({point, point, {static_cast<float>(segment) / Segments, 1 - down}});
        }
    }
    vertices.push_back({-Axis::Up, -Axis::Up, {0, 0}});
    return vertices;
}

std::vector<uint32_t> SphereTriangles()
{
    // The top is vertex 0 and the rings start at 1, so the bottom is 16 * 25 + 1 = 401.
    constexpr uint32_t bottom = Rings * RingLength + 1;
    std::vector<uint32_t> indices;
    for (uint32_t s = 0; s < Segments; ++s)
        indices.insert(indices.end(), {s + 2, s + 1, 0});
    for (uint32_t ring = 0; ring + 1 < Rings; ++ring) {
        for (uint32_t s = 0; s < Segments; ++s) {
            // The first square gives the triangles 1, 2, 27 and 1, 27, 26.
            const uint32_t corner = 1 + ring * RingLength + s;
            const uint32_t below = corner + RingLength;
            indices.insert(indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
        }
    }
    for (uint32_t s = 0; s < Segments; ++s)
        indices.insert(indices.end(), {bottom, bottom - s - 2, bottom - s - 1});
    return indices;
}

} // namespace

void MeshChanging::OnEnable()
{
    Filt->Model = mesh_ = std::make_shared<Mesh>(SphereVertices(), SphereTriangles());
    drift_.clear();
    for (const Vertex& vertex : mesh_->Vertices())
        drift_.push_back(vertex.Normal * CosmeticRandom().Range(-1.f, 1.f) * OffsetAmplitude);
    StartRoutine(ReverseRegularly());
}

Routine MeshChanging::ReverseRegularly()
{
    while (true) {
        co_await Seconds(ChangeEach);
        for (Vec3& direction : drift_)
            direction = -direction;
    }
}

void MeshChanging::Update()
{
    const float step = GameDelta() * Speed;
    if (mesh_)
        mesh_->EditVertices([&](Vertex& vertex, size_t i) { vertex.Position += drift_[i] * step; });
}

} // namespace larkwing
