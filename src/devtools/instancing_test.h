#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "foundations/prelude.h"

namespace larkwing::inline DevTools {

/// One drawn record.
struct ObjecData {
    Vec3 pos;
    Vec3 scale{1};
    Quat rot;

    Mat4 Matrix() const;
};

/// What is kept of a removed sphere.
struct PSR {
    Vec3 position;
    Vec3 localScale{1};
    Quat rotation;
};

/// Throws physics spheres out one by one; each becomes a still record after a while, and every live sphere and record
/// is drawn again each frame in instanced batches of at most BatchSize.
class SpawnControlle final : public Component {
public:
    static constexpr size_t BatchSize = 1000;

    int InstancesCount = 0;
    float Interval = 0;
    TemplateRef SphereTemplate;
    Vec2 MinMaxForce{1, 2};
    MeshPtr MyMesh;
    MaterialPtr MyMaterial;
    int SpawnedCount = 0;
    float DestroyBodyDelay = 0;

    std::vector<std::vector<ObjecData>> _batches;
    std::vector<Ref<Node>> _objects;
    std::vector<PSR> _cashedObjects;

private:
    void Start() override { StartRoutine(Spawning()); }
    void LateUpdate() override;
    void Draw(DrawList& list) override;
    Routine Spawning();
    Routine Removal(Ref<Node> sphere);

    /// This frame's batches as matrices, kept so that Draw only points at them.
    std::vector<std::vector<Mat4>> matrices_;
};

} // namespace larkwing::inline DevTools
