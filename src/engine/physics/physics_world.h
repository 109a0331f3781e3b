#pragma once

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layered_broadphase.h"

#include <array>

namespace engine {

/// One engine's Bullet world. For engine/physics only; the game goes through Physics and the components.
class PhysicsWorld final : btOverlapFilterCallback {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();

    /// For each layer, those that it touches.
    std::array<LayerMask, 32> Touching;

    std::unique_ptr<ColliderProxy> MakeProxy(Collider& collider);
    void Withdraw(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    /// Also looks for the collider's body again.
    void MarkRegrouped(Collider& collider);

    /// The results last until the next query.
    std::span<const RaycastHit> CastRay(Ray ray, float maxDistance, LayerMask layers);
    std::span<const RaycastHit> Overlap(Vec3 center, float radius, LayerMask layers);

    void Step();

private:
    /// Spares the narrow phase every pair that nobody would hear of and that pushes nothing.
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Must be the first member: Bullet may not free a block under another allocator than the one that made it.
    struct PooledAllocation {
        PooledAllocation();
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void CatchUp();
    void CatchUp(ColliderProxy& proxy);
    void Enter(ColliderProxy& proxy, float mass);
    void MoveBodies();
    void ReportContacts();
    std::span<const RaycastHit> SortedHits();

    PooledAllocation allocation_;
    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_{&configuration_};
    LayeredBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    IntrusiveList<ColliderProxy> stale_;
    IntrusiveList<ColliderProxy, Rigidbody> simulated_;
    ContactTracker contacts_;
    std::vector<RaycastHit> hits_;
    uint64_t nextSerial_ = 0;
};

} // namespace engine
