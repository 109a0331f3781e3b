#pragma once

#include "engine/backend/gl_objects.h"
#include "engine/backend/render_stats.h"
#include "engine/graphics/draw_list.h"

#include <unordered_map>

namespace engine {

/// The buffers of the meshes that have been drawn, for as long as those live.
class MeshCache {
public:
    /// Binds the mesh's vertex array, and uploads it first if it is new or has changed.
    void Bind(const Mesh& mesh);
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Mesh> Source;
        uint64_t Revision = 0;
        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices;
    };

    std::unordered_map<uint64_t, Entry> entries_;
};

/// Culls and sorts one pass's meshes, and joins those that look alike into instanced batches.
class MeshBatcher {
public:
    enum class Pass { Color, Shadow };

    struct Batch {
        /// Stands for all of them in everything but place and tint.
        const MeshDraw* Example = nullptr;
        bool Mirrored = false;
        size_t First = 0;
        size_t Count = 0;
        /// How low and how high its meshes reach.
        float Lowest = Infinity;
        float Highest = -Infinity;
        /// What its meshes may cover of the pass's picture, in fractions of its width and height from the lower left.
        Rect Screen{Vec2(Infinity), Vec2(-Infinity)};
    };

    void Prepare(std::span<const MeshDraw> draws, const Mat4& viewProjection, Vec3 eye, Pass pass);

    /// Opaque ones first, and both kinds by their materials' order.
    std::span<const Batch> Batches() const { return batches_; }
    /// With the program and the state that are in force.
    void Draw(const Batch& batch, MeshCache& meshes, RenderStats& stats) const;

private:
    struct Item {
        bool Blended;
        int Order;
        /// Minus the distance where the far must be drawn before the near, else 0.
        float Nearness;
        uint64_t Family;
        uint64_t MeshId;
        bool Mirrored;
        const MeshDraw* Source;

        auto operator<=>(const Item&) const = default;
    };

    struct Instance {
        /// The world matrix's first three rows.
        Vec4 Rows[3];
        Vec4 Tint;
    };

    static bool Continues(const Batch& batch, const Item& item, Pass pass);

    std::vector<Item> items_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    GlBuffer instanceBuffer_;
};

} // namespace engine
