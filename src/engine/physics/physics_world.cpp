/*
 * Keeps a Bullet world in line with the colliders' nodes, answers queries on it and reports
 * contacts. A change to a collider is merely queued; CatchUp carries the queue into Bullet before
 * a query or step looks at any object. A step then moves the simulated bodies, writes their poses
 * and velocities back, and sends the contacts it finds. Queries share one result buffer, so a new
 * one ends the life of the last span.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine_local.h"
#include "engine/scene/engine_time.h"

namespace engine {
namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};
/// Bullet's trees and tolerances give out beyond this, and a NaN would poison them for good.
constexpr float WorldRadius = 1e5f;
/// A resting body hovers a hair above what it rests on.
constexpr float TouchDistance = 0.005f;

EngineLocal<PhysicsWorld> current;

bool IsWithinWorld(Vec3 point)
{
    // A NaN fails the comparison and so counts as outside. The limit itself is outside too:
    // (60000, 80000, 0) gives 1e10, which is not less than 1e10.
    return SqrLength(point) < WorldRadius * WorldRadius;
}

bool IsUsable(const Pose& pose)
{
    return IsWithinWorld(pose.Position) && IsWithinWorld(pose.Scale) && std::isfinite(pose.Rotation.w);
}

bool IsHeard(const ColliderProxy& proxy)
{
    return proxy.Owner.node.ListensForContacts() || (proxy.Body && proxy.Body->node.ListensForContacts());
}

bool Touches(const btPersistentManifold& manifold)
{
    // Bullet also keeps points of shapes that are close but apart: a gap of 0.004 counts as a
    // touch, one of 0.01 does not.
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= TouchDistance)
            return true;
    return false;
}

Ref<Rigidbody> BodyAbove(const Node& node)
{
    const Ref<Rigidbody> body = node.GetInParent<Rigidbody>();
    // The nearest Rigidbody decides alone: if it is not running the result is null, even when
    // another one runs further up.
    return body && body->IsRunning() ? body : nullptr;
}

/// Hands the broad phase's candidates on the given layers to a function.
template <class Base, class Visit>
struct CandidateVisitor final : Base {
    CandidateVisitor(LayerMask layers, Visit visit) : Layers(layers), Each(visit) {}

    bool process(const btBroadphaseProxy* candidate) override
    {
        ColliderProxy& proxy = ColliderProxy::Of(candidate->m_clientObject);
        if (Layers.Has(proxy.Owner.node.Layer))
            Each(proxy);
        return true;
    }

    LayerMask Layers;
    Visit Each;
};

int LayerOfProxy(const btBroadphaseProxy& proxy)
{
    return ColliderProxy::Of(proxy.m_clientObject).Owner.node.Layer;
}

struct PenetrationTest final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        Found |= point.getDistance() <= 0;
        return 0;
    }

    bool Found = false;
};

} // namespace

PhysicsWorld::PooledAllocation::PooledAllocation()
{
    // Bullet frees without a size, so each block carries its own.
    constexpr size_t header = alignof(std::max_align_t);
    // The header is as long as the strictest alignment, so the returned address stays as aligned
    // as the block. With a 16-byte header a request for 100 bytes takes 116, and release steps
    // back 16 to read that 116.
    const auto allocate = [](size_t size) -> void* {
        void* block = BlockPool::Allocate(size + header);
        *static_cast<size_t*>(block) = size + header;
        return static_cast<std::byte*>(block) + header;
    };
    const auto release = [](void* memory) {
        void* block = static_cast<std::byte*>(memory) - header;
        BlockPool::Free(block, *static_cast<size_t*>(block));
    };
    btAlignedAllocSetCustom(allocate, release);
}

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b)
{
    const ColliderProxy& first = ColliderProxy::Of(a);
    const ColliderProxy& second = ColliderProxy::Of(b);
    // Colliders without a body have null here, and two nulls must not pass for one shared body.
    if (first.Body && first.Body == second.Body)
        return false;
    // Bullet's own test is replaced, not extended: it drops pairs of sleeping objects, and Enter
    // puts unsimulated ones to sleep, so a listening trigger would miss them.
    return first.IsSimulated() || second.IsSimulated() || IsHeard(first) || IsHeard(second);
}

PhysicsWorld& PhysicsWorld::Current()
{
    return *current;
}

PhysicsWorld::PhysicsWorld() : broadphase_(Touching, LayerOfProxy)
{
    Touching.fill(LayerMask::All());
    // Bullet then refreshes only the boxes of active objects; CatchUp refreshes that of a resting
    // one when it has changed.
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(this);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto layerOf = [](btBroadphaseProxy* p) { return ColliderProxy::Of(p->m_clientObject).Owner.node.Layer; };
    return Touching[layerOf(a) & 31].Has(layerOf(b));
}

std::unique_ptr<ColliderProxy> PhysicsWorld::MakeProxy(Collider& collider)
{
    return std::make_unique<ColliderProxy>(collider, nextSerial_++);
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy)
{
    // Must also work on a proxy that is already out, since CatchUp can come here twice in a row.
    proxy.ListHook<Rigidbody>::Unlink();
    if (proxy.IsInWorld())
        world_.removeRigidBody(&proxy.Object);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy)
{
    stale_.PushBack(proxy);
}

void PhysicsWorld::MarkRegrouped(Collider& collider)
{
    collider.proxy_->BodyKnown = false;
    if (collider.IsRunning())
        MarkStale(*collider.proxy_);
}

void PhysicsWorld::CatchUp()
{
    for (ColliderProxy& proxy : stale_) {
        // Taken off whatever comes of the work: a proxy with an unusable pose is tried again only
        // after a new mark.
        proxy.ListHook<ColliderProxy>::Unlink();
        CatchUp(proxy);
    }
}

void PhysicsWorld::CatchUp(ColliderProxy& proxy)
{
    const Collider& collider = proxy.Owner;
    if (!collider.IsRunning() || !IsUsable(collider.node.WorldPose()))
        return Withdraw(proxy);

    // Reading the pose also arms the node again: MarkMoved stays silent until the last change has
    // been read.
    const Pose& pose = collider.node.WorldPose();
    if (!std::exchange(proxy.BodyKnown, true)) {
        proxy.Body = BodyAbove(collider.node);
        Withdraw(proxy);
    }
    if (proxy.ShapeScale != pose.Scale) {
        // Bullet's cached pairs belong to the old shape, so the object leaves before the shape is
        // replaced.
        Withdraw(proxy);
        proxy.BuildShape(pose.Scale);
    }
    proxy.Object.setCenterOfMassTransform(
        btTransform(ToBullet(pose.Rotation), ToBullet(pose.TransformPoint(collider.Center()))));

    if (proxy.IsInWorld())
        return world_.updateSingleAabb(&proxy.Object);
    // Only a convex collider on the body's own node that is no trigger can be driven by Bullet.
    // Others under the body enter with mass 0 and follow their nodes.
    const bool isTheBody =
        proxy.Body && &proxy.Body->node == &collider.node && !collider.IsTrigger && proxy.Shape->isConvex();
    Enter(proxy, isTheBody ? proxy.Body->Mass : 0);
}

void PhysicsWorld::Enter(ColliderProxy& proxy, float mass)
{
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        proxy.Shape->calculateLocalInertia(mass, inertia);
        simulated_.PushBack(proxy);
    }
    btRigidBody& object = proxy.Object;
    // Before the mass, because setMassProps adds the static flag for mass 0 and this line would
    // wipe it.
    object.setCollisionFlags(proxy.Owner.IsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    object.setMassProps(mass, inertia);
    object.updateInertiaTensor();
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, which a proxy
    // that was simulated before still has.
    object.forceActivationState(mass > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_.addRigidBody(&object);
}

std::span<const RaycastHit> PhysicsWorld::CastRay(Ray ray, float maxDistance, LayerMask layers)
{
    hits_.clear();
    ray.Direction = Normalized(ray.Direction);
    maxDistance = std::min(maxDistance, WorldRadius);
    // Written as a negation so that a NaN length is refused too.
    if (!(maxDistance > 0) || ray.Direction == Vec3() || !IsWithinWorld(ray.Origin))
        return {};
    CatchUp();

    const auto test = [&](ColliderProxy& proxy) {
        if (const auto hit = proxy.Intersect(ray, maxDistance))
            hits_.push_back(*hit);
    };
    CandidateVisitor<btBroadphaseRayCallback, decltype(test)> visitor(layers, test);
    for (int axis = 0; axis < 3; ++axis) {
        // A flat axis must not divide by zero: for a ray along (0, 0, -1) the inverses are
        // BT_LARGE_FLOAT, BT_LARGE_FLOAT and -1, and the signs 0, 0 and 1.
        visitor.m_rayDirectionInverse[axis] = ray.Direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.Direction[axis];
        visitor.m_signs[axis] = visitor.m_rayDirectionInverse[axis] < 0;
    }
    visitor.m_lambda_max = maxDistance;
    broadphase_.RayTest(ToBullet(ray.Origin), visitor, layers);
    return SortedHits();
}

std::span<const RaycastHit> PhysicsWorld::Overlap(Vec3 center, float radius, LayerMask layers)
{
    hits_.clear();
    // A radius of 0 is allowed and becomes a sphere of 0.001; a negative or NaN one finds nothing.
    if (!(radius >= 0) || !IsWithinWorld(center))
        return {};
    CatchUp();

    btSphereShape shape(std::clamp(radius, 1e-3f, WorldRadius));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.getWorldTransform().setOrigin(ToBullet(center));

    const auto test = [&](ColliderProxy& proxy) {
        PenetrationTest result;
        world_.contactPairTest(&probe, &proxy.Object, result);
        // Distance runs to the collider's centre of mass, not its surface, so a long wall that
        // touches the sphere can sort behind a small crate.
        if (result.Found)
            hits_.push_back({.Target = proxy.Owner,
                             .Distance = Distance(center, FromBullet(proxy.Object.getCenterOfMassPosition()))});
    };
    CandidateVisitor<btBroadphaseAabbCallback, decltype(test)> visitor(layers, test);
    broadphase_.AabbTest(ToBullet(center - shape.getRadius()), ToBullet(center + shape.getRadius()), visitor, layers);
    return SortedHits();
}

std::span<const RaycastHit> PhysicsWorld::SortedHits()
{
    // The serial breaks ties, so equal distances keep a fixed order: at 3.0, serial 4 comes before
    // serial 7.
    std::ranges::sort(hits_, {},
                      [](const RaycastHit& hit) { return std::pair(hit.Distance, hit.Target->proxy_->Serial); });
    return hits_;
}

void PhysicsWorld::Step()
{
    CatchUp();
    if (!simulated_.IsEmpty()) {
        MoveBodies();
    } else {
        // With nothing to simulate the solver is skipped, but pairs and manifolds are still
        // brought up to date for ReportContacts.
        broadphase_.calculateOverlappingPairs(&dispatcher_);
        dispatcher_.dispatchAllCollisionPairs(world_.getPairCache(), world_.getDispatchInfo(), &dispatcher_);
    }
    ReportContacts();
}

void PhysicsWorld::MoveBodies()
{
    for (ColliderProxy& proxy : simulated_) {
        proxy.Object.setGravity(ToBullet(proxy.Body->UseGravity ? Gravity : Vec3()));
        proxy.Object.setLinearVelocity(ToBullet(proxy.Body->Velocity));
        // The force is taken and zeroed, so it acts for one step.
        proxy.Object.applyCentralForce(ToBullet(std::exchange(proxy.Body->force_, {})));
    }

    // With 0 substeps Bullet advances the full 0.02 s at once instead of cutting it into its own
    // fixed steps and holding back a rest.
    world_.stepSimulation(EngineTime::FixedStep, 0);

    for (ColliderProxy& proxy : simulated_) {
        Node& node = proxy.Owner.node;
        const Quat rotation = FromBullet(proxy.Object.getOrientation());
        // Undoes the offset that CatchUp adds: with Center (0, 1, 0), scale 2 and no turn, a
        // centre of mass at height 5 puts the node at height 3.
        const Vec3 offset = rotation * (node.WorldPose().Scale * proxy.Owner.Center());
        node.SetRotation(rotation);
        node.SetPosition(FromBullet(proxy.Object.getCenterOfMassPosition()) - offset);
        proxy.Body->Velocity = FromBullet(proxy.Object.getLinearVelocity());
    }
}

void PhysicsWorld::ReportContacts()
{
    const auto sideOf = [](const btCollisionObject* object) {
        const ColliderProxy& proxy = ColliderProxy::Of(object);
        return ContactTracker::Side{proxy.Owner, proxy.Body, proxy.Serial, proxy.Life};
    };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        if (Touches(manifold) && (IsHeard(ColliderProxy::Of(a)) || IsHeard(ColliderProxy::Of(b))))
            contacts_.Add(sideOf(a), sideOf(b));
    }
    // Sent after the loop, so that handlers cannot change the manifolds while it walks them.
    contacts_.Dispatch();
}

} // namespace engine
