// The numbers an enemy is made of: what the template gives, and the balance and the difficulty then change.
#pragma once

#include "data/documents/save_data.h"
#include "engine/core/curve.h"
#include "foundations/prelude.h"

namespace larkwing::inline EnemyControllerSystem {

/// One weapon that a firing behaviour drives.
struct WeaponInfo {
    /// The gun; for a searchlight, the beam.
    Ref<Node> FiringSocket;
    /// Fire while the plane lies within this many degrees of the socket's forward.
    float AngleToFire = 20;
    /// Aim ahead of the plane.
    bool Prediction = false;
    /// Turn toward the plane, and open fire at once.
    bool Aiming = false;
    /// Degrees a second.
    float TurnMaxSpeed = 90;
    /// For the lead.
    float BulletSpeed = 150;
    Curve DamageMultiplier = Curve::Constant(1);
    /// From the balance; -1 keeps the weapon's own.
    int Damage = -1;
    Curve FireRateMultiplier = Curve::Constant(1);
    int FireRate = -1;
    /// 0 primary, 1 secondary, 2 additional.
    int WeapType = 0;
    /// Within the primary or secondary group.
    int WeapIndex = 0;
    /// Yaw and pitch turn two rotaters of their own.
    bool DoubleAiming = false;
    Ref<Node> VerticalRotater;
    Ref<Node> HorizontalRotater;
    /// Full widths in degrees of the yaw and pitch windows; the yaw width is also a sweep's.
    bool LimitAngle = false;
    float WaveAngleMax = 60;
    float AngleUpMax = 20;
    bool DebugWeapon = false;
};

struct EnemyModel {
    int ScoreOnHit = 0;
    int ScoreOnDestroy = 0;
    /// Over the raid's difficulty, as are the other multipliers.
    Curve ScoreMultiplier = Curve::Constant(1);
    int MinMoney = 0;
    int MaxMoney = 0;
    Curve MoneyMultiplier = Curve::Constant(1);
    /// 1 or more always pays.
    float MoneyChance = 0;
    /// Units a second.
    float CurrentSpeed = 0;
    float MaxSpeed = 0;
    Curve HPMultiplier = Curve::Constant(1);
    int CurrentHP = 1;
    int MaxHP = 1;
    SaveEnemyType EnemyType = SaveEnemyType::Baloon;
    int DistanceToStopFiring = 0;
    /// World z at or below which it starts to move or to fight; 0 or less means at once.
    float DistanceToActivateMoving = 0;
    float DistanceToActivateAttack = 0;
    /// Idle bobbing between two heights.
    bool VerticalLoop = false;
    float VerticalLoopFrom = 0;
    float VerticalLoopTo = 0;
    float VerticalLoopTime = 1;
    /// The route; the terrain part gives it at spawn.
    std::vector<Ref<Node>> MoveSockets;
    /// Run the route back and forth.
    bool PatrolLoop = false;
    std::vector<WeaponInfo> WeapInfos;
    /// A follower's sideways offset by its distance ahead of the plane.
    Curve XOffsetOnYPosition;
};

/// What an enemy runs: one movement, or one weapon's firing.
class IAI {
public:
    virtual ~IAI() = default;

    /// Binds to the enemy and starts the behaviour's routines.
    virtual void Init(class EnemyController& controller) = 0;
    /// One physics step, while the enemy is under control.
    virtual void Tick() = 0;
    /// Stops its routines and its fire.
    virtual void StopAll() = 0;
};

} // namespace larkwing::inline EnemyControllerSystem
