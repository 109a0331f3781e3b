#pragma once

#include "foundations/pool/active_object.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing::inline ActiveItemSystem {

/// The storm coil's volume around the plane: every enemy that enters it gets a ray of its own.
class ElectricSphere final : public Component {
public:
    TemplateRef RayTemplate;

private:
    void OnContactEnter(Collider& other) override;
};

/// A pooled ray from the sphere to one enemy, which it burns every frame until the enemy is gone or its life ends.
/// It cannot finish an enemy that is not yet in the fight.
class EletricRayController final : public ActiveObject, public IBullet {
public:
    /// The far end, kept on the enemy, and the near end, kept at the ray's origin.
    Ref<Node> TargetSocket;
    Ref<Node> CenterSocket;
    Ref<EnemyController> EnemyObject;
    /// Damage a game second.
    float DPS = 100;
    WeaponSystem::BulletData BData;

    void SetTarget(Ref<EnemyController> c);

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { BData = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &BData; }

protected:
    void OnEnable() override;
    /// Hidden with the sphere, it goes back to the pool rather than wait there with a stale target.
    void OnDisable() override;

private:
    Routine Burn();
    bool TargetGone() const;

    /// Hit points come whole, so what a frame's share leaves over is owed to the next.
    float owedDamage_ = 0;
};

} // namespace larkwing::inline ActiveItemSystem
