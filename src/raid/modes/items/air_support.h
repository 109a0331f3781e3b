#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/pool/active_object.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing::inline ActiveItemSystem {

/// The air strike: homing missiles at the nearest enemies ahead of the plane, one each, from a row of launch points.
/// It hides itself two seconds after the launch.
class AirSupport final : public Component {
public:
    TemplateRef AutoMissileTemplate;
    /// Used in turn.
    std::vector<Ref<Node>> MissilesSockets;
    int LaunchingMissilesCount = 6;
    /// Of the search around the plane.
    int RaycastRadius = 800;

    void LaunchMissiles();
    /// Ahead of the plane within the radius, nearest first, each once.
    std::vector<Ref<EnemyController>> FindTargets(const Node& plane) const;

private:
    Routine Strike();
    void LaunchAt(EnemyController& enemy, int socket, const Ref<Node>& plane);
};

/// Marks the strike's look.
class AirSupportView final : public Component {};

/// A homing missile of the air strike. It turns toward its target and blows up near it, where the target vanishes,
/// or just before it would fly into the ground; the blast hits everything in its radius.
class AutoMissileController final : public ActiveObject, public IBullet {
public:
    Ref<EnemyController> enemy;
    /// Over the missile's own heading, before the world's scrolling is taken off.
    float MissileSpeed = 250;
    float DistanceToExplosion = 5;
    /// Degrees a game second.
    float RotationSpeed = 180;
    Ref<Node> RaycastSocket;
    /// What the ground ray and the blast see.
    LayerMask RaycastMask;
    WeaponSystem::BulletData Data;

    void LaunchMissile(Ref<EnemyController> ec);
    /// Once a flight.
    void Destroy() override;
    void MakeExplosion();

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData&) override {}
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &Data; }

protected:
    void OnEnable() override;

private:
    Routine Fly();
    Routine WatchGround();
    bool TargetShown() const;

    bool exploded_ = false;
};

} // namespace larkwing::inline ActiveItemSystem
