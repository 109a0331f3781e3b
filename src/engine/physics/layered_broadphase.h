// A broad phase with one tree for each layer. For engine/physics only.
#pragma once

#include "engine/physics/layer_mask.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>

namespace engine {

/// Everything in a raid scrolls, so every box moves in every step. One tree a layer lets a moved box look for pairs
/// only among the layers it touches, and a query walk only the layers it asks for, so that crowds of colliders that
/// touch nothing (targets, rounds' prey) cost next to nothing beyond keeping their own tree.
class LayeredBroadphase final : public btBroadphaseInterface {
public:
    using LayerOf = int (*)(const btBroadphaseProxy&);

    /// `touching` says, for each layer, those it makes pairs with; it must stay symmetric and outlive this.
    LayeredBroadphase(const std::array<LayerMask, 32>& touching, LayerOf layerOf);
    ~LayeredBroadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;

    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    /// The same, walking only the given layers' trees.
    void RayTest(const btVector3& rayFrom, btBroadphaseRayCallback& callback, LayerMask layers);
    void AabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback,
                  LayerMask layers);

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Proxy;

    void FindPairs(Proxy& proxy);
    void DropPartedPairs(btDispatcher* dispatcher);

    const std::array<LayerMask, 32>& touching_;
    LayerOf layerOf_;
    std::array<btDbvt, 32> trees_;
    btHashedOverlappingPairCache pairs_;
    /// Those whose box changed since the last pair finding.
    btAlignedObjectArray<Proxy*> moved_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    int nextId_ = 0;
};

} // namespace engine
