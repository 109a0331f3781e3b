/*
 * Spawns spheres with a random push and draws them, live or removed, as instances of one mesh.
 * Spawning adds each sphere to _objects and starts a Removal for it, which later swaps the node
 * for a record in _cashedObjects. LateUpdate rebuilds batches and matrices from both lists, and
 * Draw submits them.
 */
#include "devtools/instancing_test.h"

#include "engine/graphics/draw_list.h"
#include "engine/physics/collider.h"

#include <glm/gtc/matrix_transform.hpp>

namespace larkwing::inline DevTools {

Mat4 ObjecData::Matrix() const
{
    // Applied from right to left: scale, rotate, move. With scale 2, no rotation and pos (5, 0,
    // 0), the point (1, 0, 0) lands at (7, 0, 0); moving first would give (12, 0, 0).
    return glm::translate(Mat4(1), pos) * glm::mat4_cast(rot) * glm::scale(Mat4(1), scale);
}

Routine SpawnControlle::Spawning()
{
    for (int i = 0; i < InstancesCount; ++i) {
        Node& sphere = SphereTemplate->Instantiate(node.Position(), Quat());
        _objects.emplace_back(sphere);
        const Vec3 direction(Random().Value(), Random().Value(), Random().Value());
        if (const Ref<Rigidbody> body = sphere.Get<Rigidbody>())
            body->AddForce(direction * Random().Range(MinMaxForce.x, MinMaxForce.y));
        SpawnedCount = i;
        StartRoutine(Removal(sphere));
        co_await Seconds(Interval);
    }
}

Routine SpawnControlle::Removal(Ref<Node> sphere)
{
    co_await Seconds(DestroyBodyDelay);
    if (!sphere)
        co_return;
    // No wait lies between leaving one list and joining the other, so LateUpdate does not find the
    // sphere in both or in neither. The record must be read before Destroy.
    std::erase(_objects, sphere);
    _cashedObjects.push_back({sphere->Position(), sphere->LocalScale(), sphere->Rotation()});
    sphere->Destroy();
}

void SpawnControlle::LateUpdate()
{
    _batches.assign(1, {});
    const auto append = [this](Vec3 position, Vec3 scale, Quat rotation) {
        _batches.back().push_back({position, scale, rotation});
        // A full batch opens the next at once: 2,500 entries give 1,000, 1,000 and 500, while
        // exactly 1,000 leave an empty last batch, which Draw skips.
        if (_batches.back().size() == BatchSize)
            _batches.emplace_back();
    };
    for (const Ref<Node>& sphere : _objects)
        if (sphere)
            append(sphere->Position(), sphere->LocalScale(), sphere->Rotation());
    for (const PSR& record : _cashedObjects)
        append(record.position, record.localScale, record.rotation);

    matrices_.resize(_batches.size());
    for (size_t b = 0; b < _batches.size(); ++b) {
        matrices_[b].clear();
        for (const ObjecData& record : _batches[b])
            matrices_[b].push_back(record.Matrix());
    }
}

void SpawnControlle::Draw(DrawList& list)
{
    if (!MyMesh || !MyMaterial)
        return;
    for (const std::vector<Mat4>& batch : matrices_)
        if (!batch.empty())
            list.AddInstances(*MyMesh, *MyMaterial, batch);
}

} // namespace larkwing::inline DevTools
