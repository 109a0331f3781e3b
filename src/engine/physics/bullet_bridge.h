// Bullet's side of a collider. For engine/physics only.
#pragma once

#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Owned by its collider. It lags behind the node until PhysicsWorld brings it up to date, so that moving or pooling
/// a collider costs next to nothing by itself.
struct ColliderProxy : ListHook<ColliderProxy>, ListHook<Rigidbody> {
    ColliderProxy(Collider& owner, uint64_t serial) : Owner(owner), Serial(serial) { Object.setUserPointer(this); }

    static ColliderProxy& Of(const void* object)
    {
        return *static_cast<ColliderProxy*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
    }

    /// Makes `Shape` anew for a world scale.
    void BuildShape(Vec3 scale);
    /// Where a ray with a unit direction enters the shape.
    std::optional<RaycastHit> Intersect(Ray ray, float maxDistance);

    bool IsInWorld() const { return Object.getBroadphaseHandle(); }
    bool IsSimulated() const { return Object.getInvMass() > 0; }

    Collider& Owner;
    /// Order of creation; it settles every tie.
    const uint64_t Serial;
    /// Counts the times the collider was switched on.
    uint32_t Life = 0;
    Ref<Rigidbody> Body;
    bool BodyKnown = false;
    /// What `Shape` was built for; absent when it has to be built.
    std::optional<Vec3> ShapeScale;
    std::shared_ptr<btBvhTriangleMeshShape> Surface;
    std::unique_ptr<btCollisionShape> Shape;
    btRigidBody Object{0, nullptr, nullptr};
};

} // namespace engine
