#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/node.h"

#include <variant>

namespace engine {

struct ColliderProxy;

/// A volume that queries find and contacts report, on its node's layer. It follows the node's pose and scale, and
/// exists while it is running. Switched off and on, it enters its contacts anew.
class Collider : public Component {
public:
    // clang-format off
    struct Sphere { float Radius; };
    struct Box { Vec3 Size; };
    /// `Length` is from tip to tip, along the axis 0 (x), 1 (y) or 2 (z).
    struct Capsule { float Radius; float Length; int Along; };
    /// Only the surface counts, and two of them never touch each other.
    struct Triangles { MeshPtr Source; };
    // clang-format on
    using Volume = std::variant<Sphere, Box, Capsule, Triangles>;

    Collider(Volume volume, Vec3 center);
    ~Collider() override;

    /// A trigger only reports contacts; a solid collider also stops bodies.
    bool IsTrigger = true;

    const Volume& GetVolume() const { return volume_; }
    Vec3 Center() const { return center_; }
    void SetVolume(Volume volume, Vec3 center = {});

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged(bool keptWorldPose) override;

    Volume volume_;
    Vec3 center_;
    std::unique_ptr<ColliderProxy> proxy_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Collider(Sphere{radius}, center) {}
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(Box{size}, center) {}
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float length, int along = 2, Vec3 center = {})
        : Collider(Capsule{radius, length, along}, center)
    {
    }
};

class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh) : Collider(Triangles{std::move(mesh)}, {}) {}
};

/// Gathers the colliders on and below its node: it hears of their contacts, and they never touch each other.
/// With a mass it is also moved by gravity and forces, as the solid, convex collider on its own node.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float mass = 0) : Mass(mass) {}

    const float Mass;
    bool UseGravity = true;
    Vec3 Velocity;

    /// Acts during the next physics step.
    void AddForce(Vec3 force) { force_ += force; }

private:
    friend class PhysicsWorld;

    void OnEnable() override { RegroupColliders(); }
    void OnDisable() override { RegroupColliders(); }
    void RegroupColliders();

    Vec3 force_;
};

} // namespace engine
