/*
 * Builds the Bullet shape for a collider's volume at a world scale, and finds where a ray enters
 * it. BuildShape picks the shape by the kind of volume and hands it to the collision object;
 * colliders of one mesh revision share a search tree. Intersect needs a built shape: it takes the
 * ray into the shape's space, runs an exact test for spheres and boxes or Bullet's cast for the
 * rest, and turns the hit back into world space.
 */
#include "engine/physics/bullet_bridge.h"

#include "engine/core/engine_local.h"

#include <map>

namespace engine {
namespace {

constexpr float SmallestSize = 1e-3f;

/// A mesh's search tree, shared by all colliders of that mesh.
struct SurfaceTree {
    explicit SurfaceTree(const Mesh& mesh)
    {
        const auto corner = [&](size_t i) { return ToBullet(mesh.Vertices()[mesh.Indices()[i]].Position); };
        for (size_t i = 0; i + 2 < mesh.Indices().size(); i += 3)
            Triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // The tree is built from the triangles right here, so they must all be in. It goes on
        // pointing at `Triangles`, which is declared first and so outlives it.
        Shape.emplace(&Triangles, true);
    }

    btTriangleMesh Triangles;
    std::optional<btBvhTriangleMeshShape> Shape;
};

std::shared_ptr<btBvhTriangleMeshShape> SurfaceOf(const Mesh& mesh)
{
    static EngineLocal<std::map<uint64_t, std::weak_ptr<SurfaceTree>>> trees;
    // Weak, so that a tree goes when its last collider lets go of it; an expired or new entry is
    // built afresh.
    std::weak_ptr<SurfaceTree>& known = (*trees)[mesh.Revision()];
    const std::shared_ptr<SurfaceTree> tree = known.expired() ? std::make_shared<SurfaceTree>(mesh) : known.lock();
    known = tree;
    // Points at the shape but shares ownership of the whole SurfaceTree, so the triangles live as
    // long as the shape is used.
    return {tree, &*tree->Shape};
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Collider::Capsule& capsule, Vec3 scale)
{
    // The ends stay round under an uneven scale by taking the larger of the two scales across the
    // axis.
    const float radius = capsule.Radius * std::max(scale[(capsule.Along + 1) % 3], scale[(capsule.Along + 2) % 3]);
    // Bullet wants the distance between the centres of the caps: length 2 and radius 0.5 give 1. A
    // capsule shorter than its own width becomes a sphere.
    const float middle = std::max(capsule.Length * scale[capsule.Along] - 2 * radius, 0.f);
    if (capsule.Along == 0)
        return std::make_unique<btCapsuleShapeX>(radius, middle);
    if (capsule.Along == 1)
        return std::make_unique<btCapsuleShape>(radius, middle);
    return std::make_unique<btCapsuleShapeZ>(radius, middle);
}

// Bullet casts rays at convex shapes by iteration, which is centimetres off on a ground plane. The common shapes get
// exact tests instead; they take and give values in the shape's own space.

std::optional<RaycastHit> IntersectSphere(Ray ray, float radius)
{
    // The distance to the point nearest the centre, which holds only for a unit direction. From
    // (0, 0, -5) along +z at radius 1 it is 5, half the chord is 1, and the ray enters at 4.
    const float closest = -Dot(ray.Origin, ray.Direction);
    const float halfChordSquared = radius * radius - SqrLength(ray.At(closest));
    if (halfChordSquared < 0)
        return std::nullopt;
    const float distance = closest - std::sqrt(halfChordSquared);
    return RaycastHit{.Normal = Normalized(ray.At(distance)), .Distance = distance};
}

std::optional<RaycastHit> IntersectBox(Ray ray, Vec3 half)
{
    // The ray is inside the box between the last of its entries into the three slabs and the first
    // of its exits. With half size 1, from x = -3 along +x, that is from 2 to 4, with the normal
    // -x.
    RaycastHit entry{.Distance = -Infinity};
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.Direction[axis];
        // A ray along the slab never crosses its faces, and dividing by its speed would blow up:
        // it misses from outside, and inside the axis sets no limit.
        if (std::abs(speed) < 1e-8f) {
            if (std::abs(ray.Origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float side = speed > 0 ? -1.f : 1.f;
        const float near = (side * half[axis] - ray.Origin[axis]) / speed;
        exit = std::min(exit, (-side * half[axis] - ray.Origin[axis]) / speed);
        if (near > entry.Distance) {
            entry = {.Distance = near};
            entry.Normal[axis] = side;
        }
    }
    return entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<RaycastHit> IntersectAny(Ray ray, float maxDistance, btCollisionObject& object)
{
    // Only the stretch that can reach the shape is cast, which keeps the iteration precise.
    btVector3 center;
    float radius = 0;
    object.getCollisionShape()->getBoundingSphere(center, radius);
    const float closest = Dot(FromBullet(center) - ray.Origin, ray.Direction);
    // A centre 50 along the ray with radius 2 is cast from 47 to 53. The stretch is empty when the
    // shape lies well behind the start or beyond the range.
    const float first = std::max(closest - radius - 1, 0.f);
    const float last = std::min(closest + radius + 1, maxDistance);
    if (last <= first)
        return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.At(first)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(last)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // The shape's pose is the identity because the ray is already in its space.
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), btTransform::getIdentity(), result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the stretch that was cast, not of the whole ray: 0.5 between 47 and 53 is
    // 50.
    return RaycastHit{.Normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                      .Distance = Lerp(first, last, result.m_closestHitFraction)};
}

} // namespace

void ColliderProxy::BuildShape(Vec3 scale)
{
    // Kept with its signs, which the mesh case needs below.
    ShapeScale = scale;
    // Spheres, boxes and capsules look the same mirrored, so the size alone is enough for them.
    scale = glm::max(glm::abs(scale), SmallestSize);
    const Collider::Volume& volume = Owner.GetVolume();

    if (const auto* sphere = std::get_if<Collider::Sphere>(&volume)) {
        Shape = std::make_unique<btSphereShape>(sphere->Radius * std::max({scale.x, scale.y, scale.z}));
    } else if (const auto* box = std::get_if<Collider::Box>(&volume)) {
        Shape = std::make_unique<btBoxShape>(ToBullet(glm::max(box->Size * scale * 0.5f, SmallestSize)));
    } else if (const auto* capsule = std::get_if<Collider::Capsule>(&volume)) {
        Shape = MakeCapsule(*capsule, scale);
    } else if (const MeshPtr& mesh = std::get<Collider::Triangles>(volume).Source; mesh && !mesh->Indices().empty()) {
        // The scaled shape holds only a plain pointer to the surface, so the proxy has to keep its
        // share.
        Surface = SurfaceOf(*mesh);
        Shape = std::make_unique<btScaledBvhTriangleMeshShape>(Surface.get(), ToBullet(glm::sign(*ShapeScale) * scale));
    } else {
        Shape = std::make_unique<btEmptyShape>();
    }
    Object.setCollisionShape(Shape.get());
}

std::optional<RaycastHit> ColliderProxy::Intersect(Ray ray, float maxDistance)
{
    const btTransform& pose = Object.getWorldTransform();
    // A vector times the basis is turned by its inverse. The pose carries no scale, so distances
    // are the same in both spaces.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.Origin))),
                    FromBullet(ToBullet(ray.Direction) * pose.getBasis())};

    std::optional<RaycastHit> hit;
    if (Shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        hit = IntersectSphere(local, static_cast<btSphereShape&>(*Shape).getRadius());
    else if (Shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        hit = IntersectBox(local, FromBullet(static_cast<btBoxShape&>(*Shape).getHalfExtentsWithMargin()));
    else
        hit = IntersectAny(local, maxDistance, Object);

    // Drops entries behind the start, as when the ray begins inside a sphere or box, and those out
    // of range. Put this way round, the test also rejects a NaN distance.
    if (!hit || !(hit->Distance >= 0 && hit->Distance <= maxDistance))
        return std::nullopt;
    return RaycastHit{Owner, ray.At(hit->Distance), FromBullet(pose.getBasis() * ToBullet(hit->Normal)), hit->Distance};
}

} // namespace engine
