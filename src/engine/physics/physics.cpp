/*
 * Forwards physics calls to the current world, and copies query results out because the next query
 * overwrites the buffer they sit in.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers)
{
    const std::span hits = PhysicsWorld::Current().CastRay(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers)
{
    const std::span hits = PhysicsWorld::Current().CastRay(ray, maxDistance, layers);
    return {hits.begin(), hits.end()};
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    std::vector<Ref<Collider>> found;
    for (const RaycastHit& hit : PhysicsWorld::Current().Overlap(center, radius, layers))
        found.push_back(hit.Target);
    return found;
}

void SetTouchingLayers(std::span<const std::pair<int, int>> pairs)
{
    auto& table = PhysicsWorld::Current().Touching;
    // Starts from no contacts at all, so pairs from an earlier call do not linger.
    table.fill({});
    for (const auto& [a, b] : pairs) {
        // Both rows are set, because needBroadphaseCollision reads just one of them: the pair (3,
        // 5) puts 5 in row 3 and 3 in row 5.
        table.at(a) = table.at(a) | LayerMask::Of({b});
        table.at(b) = table.at(b) | LayerMask::Of({a});
    }
}

void Step()
{
    PhysicsWorld::Current().Step();
}

} // namespace engine::Physics
