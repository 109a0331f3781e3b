#pragma once

#include "raid/plane/weapons/projectile.h"

namespace engine {
class Collider;
}

namespace larkwing::inline ActiveItemSystem {

/// The heavy bomb: a sphere that grows around the blast point and hits every enemy it sweeps over, also those not yet
/// in the fight. The blast's fire stays behind with the scrolling ground.
class AtomSphere final : public Component, public IBullet {
public:
    /// Game seconds to grow.
    float AnimationTime = 5;
    Vec3 FromScale = Vec3(1);
    Vec3 ToScale = Vec3(15);
    /// Its parent is the group that the blast shows.
    Ref<Node> SphereTransform;
    WeaponSystem::BulletData BData;
    Ref<Node> BoomFx;
    /// Where the fire starts, taken at the first blast.
    Vec3 Pos;

    void Launch() override;
    void SetData(const WeaponSystem::BulletData& data) override { BData = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &BData; }

    void OnEntered(Collider& other);

private:
    void Update() override;
    Routine Grow();

    /// The origin is as good a home as any other, so it cannot mean "none yet".
    bool posTaken_ = false;
};

/// On the sphere's collider: passes its contacts to the bomb.
class AtomSphereRegister final : public Component {
public:
    Ref<AtomSphere> AtomSphereController;

private:
    void OnContactEnter(Collider& other) override;
};

} // namespace larkwing::inline ActiveItemSystem
