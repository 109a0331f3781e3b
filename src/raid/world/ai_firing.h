// How an enemy fires: a turret that aims and fires within a cone, a gun that sweeps while it fires, and a searchlight
// that swings.
#pragma once

#include "raid/world/enemy_model.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing::inline EnemyControllerSystem {

class EnemyController;
class RayController;

class AIShootAuto final : public IAI {
public:
    explicit AIShootAuto(WeaponInfo info) : weapInfo(std::move(info)) {}

    bool currentlyFiring = false;
    WeaponInfo weapInfo;
    /// The plane's travel over the ground in the last window.
    Vec3 calculatedOffset{};
    /// Seconds of enemy time.
    float predictionCalculateTime = 0.5f;

    void Init(EnemyController& controller) override;
    void Tick() override;
    void StopAll() override;

    /// Where to aim: the plane, or ahead of it.
    Vec3 AimPoint() const;

private:
    Routine CheckPlayerOffset();
    void Aim();
    void DoubleAim();
    void CheckForFiring();

    Ref<EnemyController> controller;
    Ref<Node> transf;
    Ref<Node> playerTransf;
    RoutineHandle sampling_;
};

class AIWaveOfFire final : public IAI {
public:
    explicit AIWaveOfFire(WeaponInfo info) : weapInfo(std::move(info)) {}

    bool currentlyFiring = false;
    WeaponInfo weapInfo;

    void Init(EnemyController& controller) override;
    void Tick() override;
    void StopAll() override;

private:
    Routine AnimateSideRotaton();

    Ref<EnemyController> controller;
    Ref<Node> transf;
    Ref<Node> playerTransf;
    RoutineHandle sweep_;
};

class AIFlashlightRotation final : public IAI {
public:
    explicit AIFlashlightRotation(WeaponInfo info) : Info(std::move(info)) {}

    WeaponInfo Info;
    /// Travel of the current swing.
    float currentAngle = 0;
    bool right = false;
    /// The beam's angle about z.
    float curRealAngle = 0;
    /// Degrees a second.
    float rotationAngleCurrent = 0;

    void Init(EnemyController& controller) override;
    void Tick() override;
    void StopAll() override {}

private:
    Ref<EnemyController> contr;
    Ref<RayController> ray_;
    Ref<Node> rayTransform;
};

/// Lets an enemy's animation fire its weapons, one module each.
class EnemyAnimationHandler : public Component {
public:
    Ref<WeaponManager> WeapManager;

    void MakeFirePrimary1() { Fire(true, 0); }
    void MakeFirePrimary2() { Fire(true, 1); }
    void MakeFireSecondary1() { Fire(false, 0); }
    void MakeFireSecondary2() { Fire(false, 1); }

private:
    void Fire(bool primary, size_t index);
};

/// The yaw limit and the pitch limit on local Euler angles: W and U are the full widths of the windows.
Vec3 LimitYaw(Vec3 localEuler, float width);
Vec3 LimitPitch(Vec3 localEuler, float width);

} // namespace larkwing::inline EnemyControllerSystem
