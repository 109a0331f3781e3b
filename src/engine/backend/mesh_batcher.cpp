/*
 * Turns a pass's list of mesh draws into instanced GL calls. Prepare drops what the pass cannot
 * show, sorts the rest so that meshes that can share a call stand side by side, and writes one
 * instance for each into a single buffer. Batches are ranges of that buffer, which Draw later
 * issues using the vertex arrays that MeshCache keeps. Batches point back into the caller's draws,
 * so those must stay in place until the last Draw.
 */
#include "engine/backend/mesh_batcher.h"

namespace engine {
namespace {

// Attributes 0 to 3 are the mesh's own; an instance takes the four from here, 4 to 7.
constexpr GLuint FirstInstanceAttribute = 4;

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection)
    {
        // GLM stores columns, so the transpose gives rows. A point is inside where -w <= x <= w,
        // and likewise for y and z, which makes the planes row 3 plus and minus each of the
        // others.
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i)
            planes_[i] = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
    }

    // Tests the corner farthest along each plane's normal. The planes are not normalised, as only
    // the sign counts. A box outside near a corner of the frustum may still pass, which costs a
    // draw but loses nothing.
    bool Touches(const Bounds& box) const
    {
        const Vec3 center = box.Center();
        const Vec3 half = box.Size() * 0.5f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

/// The part of the picture that a box may cover, from its corners; all of it where the box reaches behind the eye.
Rect OnScreen(const Bounds& box, const Mat4& viewProjection)
{
    Rect covered{Vec2(Infinity), Vec2(-Infinity)};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? box.Max.x : box.Min.x, i & 2 ? box.Max.y : box.Min.y, i & 4 ? box.Max.z : box.Min.z);
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        // Dividing by a w near or below zero would throw the corner to a wrong place, so the whole
        // picture is taken instead.
        if (clip.w <= 1e-4f)
            return {{0, 0}, {1, 1}};
        const Vec2 place = Vec2(clip) / clip.w * 0.5f + 0.5f;
        covered.Min = glm::min(covered.Min, place);
        covered.Max = glm::max(covered.Max, place);
    }
    return covered.Intersection({{0, 0}, {1, 1}});
}

} // namespace

void MeshCache::Bind(const Mesh& mesh)
{
    // A first visit makes an entry with revision 0, which stands for never uploaded; a mesh's own
    // revision must therefore not be 0.
    Entry& entry = entries_[mesh.Id()];
    glBindVertexArray(entry.Layout);
    if (entry.Revision == mesh.Revision())
        return;

    // Later revisions send the vertices alone. Indices and attributes stay as first set, so a
    // change to a mesh must leave its indices as they were.
    const bool isNew = std::exchange(entry.Revision, mesh.Revision()) == 0;
    Upload<Vertex>(GL_ARRAY_BUFFER, entry.Vertices, mesh.Vertices(), isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    if (!isNew)
        return;
    entry.Source = mesh.weak_from_this();
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, entry.Indices, mesh.Indices(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
}

void MeshCache::DropUnused()
{
    std::erase_if(entries_, [](const auto& entry) { return entry.second.Source.expired(); });
}

void MeshBatcher::Prepare(std::span<const MeshDraw> draws, const Mat4& viewProjection, Vec3 eye, Pass pass)
{
    items_.clear();
    const Frustum frustum(viewProjection);
    for (const MeshDraw& draw : draws) {
        const Material& material = *draw.Surface;
        const bool blended = material.Blending != Blend::Opaque;
        if (draw.Model->Indices().empty() || (pass == Pass::Shadow && (blended || !draw.CastsShadow)))
            continue;
        const Bounds box = draw.Model->GetBounds().Transformed(draw.World);
        if (!frustum.Touches(box))
            continue;
        const bool mirrored = glm::determinant(glm::mat3(draw.World)) < 0;
        // Far sorts before near: distances of 30 and 5 give -30 and -5. Other kinds of blending
        // keep 0, so that they can still sort by family and mesh into batches.
        const float nearness = material.Blending == Blend::Alpha ? -Distance(eye, box.Center()) : 0;
        // With the material's keys zeroed, shadow casters sort by mesh and mirroring alone and
        // join across materials.
        if (pass == Pass::Shadow)
            items_.push_back({false, 0, 0, 0, draw.Model->Id(), mirrored, &draw});
        else
            items_.push_back({blended, material.Order, nearness, material.Family(), draw.Model->Id(), mirrored, &draw});
    }
    // Compares the members of Item in the order they are declared. The pointer comes last and
    // settles ties by place in the list.
    std::sort(items_.begin(), items_.end());

    instances_.clear();
    batches_.clear();
    for (const Item& item : items_) {
        // Instances are appended in sorted order, so a batch is the unbroken range from First on,
        // and looking at the last batch is enough.
        if (batches_.empty() || !Continues(batches_.back(), item, pass))
            batches_.push_back({item.Source, item.Mirrored, instances_.size()});
        Batch& batch = batches_.back();
        ++batch.Count;
        const Bounds box = item.Source->Model->GetBounds().Transformed(item.Source->World);
        batch.Lowest = std::min(batch.Lowest, box.Min.y);
        batch.Highest = std::max(batch.Highest, box.Max.y);
        const Rect covered = OnScreen(box, viewProjection);
        batch.Screen = {glm::min(batch.Screen.Min, covered.Min), glm::max(batch.Screen.Max, covered.Max)};
        const Mat4 rows = glm::transpose(item.Source->World);
        instances_.push_back({{rows[0], rows[1], rows[2]}, item.Source->Surface->Tint.Rgba()});
    }
    Upload<Instance>(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
}

bool MeshBatcher::Continues(const Batch& batch, const Item& item, Pass pass)
{
    const MeshDraw& a = *batch.Example;
    const MeshDraw& b = *item.Source;
    // Mirrored meshes have the opposite winding, which is set per call, so they cannot share one
    // with the others.
    if (a.Model != b.Model || batch.Mirrored != item.Mirrored || batch.Count == DrawList::MaxInstances)
        return false;
    return pass == Pass::Shadow || (a.Surface->DrawsLike(*b.Surface) && a.Lightmap == b.Lightmap &&
                                    (!a.Lightmap || a.LightmapScaleOffset == b.LightmapScaleOffset));
}

void MeshBatcher::Draw(const Batch& batch, MeshCache& meshes, RenderStats& stats) const
{
    const Mesh& mesh = *batch.Example->Model;
    meshes.Bind(mesh);
    // OpenGL ES 3.0 has no base instance, so the attributes are pointed at the batch instead.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Must follow Bind, since the pointers belong to the mesh's vertex array, and is repeated
    // because batches of one mesh share that array. An instance is 64 bytes: with First at 10,
    // attribute 5 starts at 640 + 16 = 656.
    for (GLuint i = 0; i < 4; ++i)
        SetAttribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance),
                     batch.First * sizeof(Instance) + i * sizeof(Vec4), 1);
    glFrontFace(batch.Mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices().size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.Count));
    stats.CountCall(mesh.Indices().size() / 3 * batch.Count);
}

} // namespace engine
