#pragma once

#include "engine/core/curve.h"
#include "engine/physics/layer_mask.h"
#include "foundations/pool/active_object.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/player_model.h"

namespace engine {
class Animator;
class Collider;
class Projector;
} // namespace engine

namespace larkwing::inline DataSystem {
struct PlaneData;
}

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing::inline PlayerControllerSystem {

class PlayerView;

/// The two projectors of the plane's shadow: one thrown straight down, one along the sun.
class ShadowController final : public Component {
public:
    Ref<Projector> VerticalProjector;
    Ref<Projector> HorizontalProjector;

    void SetHorizontalProjectorScale(float scaler);
};

/// The player's plane in a raid: built from the balance and the save at start and at each continue or new try, it
/// steers toward the finger, burns fuel, takes damage and spends the raid's extra lives.
class PlayerController : public ActiveObject {
public:
    /// After the weapons and the raid driver, so that it reads this frame's state.
    static constexpr int Rank = 10;

    /// Get the shake triggers.
    std::vector<Ref<Animator>> anim;
    Ref<WeaponSystem::WeaponManager> WeaponManager;
    PlayerModel model;
    /// The plane parent keeps within this of x = 0.
    float HorizontalOffset = 26;
    /// Game seconds over which a fuel charge is poured in.
    float FuelAddingSpeed = 0.3f;
    std::shared_ptr<const DataSystem::PlaneData> data;
    /// Flies this balance plane instead of the selected one; the upgrades stay the selected plane's.
    std::string OverridedPlaneName;

    AudioClipPtr EndFuelSound;
    bool canPlayEndFuelSound = true;
    AudioClipPtr LoopSound;
    AudioClipPtr OverheatSound;
    float OverheatedSoundTime = 0;

    /// Out of fuel and going down; destroyed. Either one stops the flight, the charges and new boosters.
    bool falling = false;
    bool defeat = false;

    Ref<SFXManagerModule::SFXPlayer> playerForFuelAlarm;
    Ref<SFXManagerModule::SFXPlayer> playerWorkPlayer;
    /// Plays the fill, hit and near-miss sounds.
    Ref<SFXManagerModule::SFXPlayer> additionalVFXPlayer;

    Ref<Node> ModelParent;
    /// Moves and rolls; the plane's model is made under it.
    Ref<Node> PlaneParent;
    /// Keeps the booster visuals while the plane is hidden.
    Ref<Node> BoosterParent;
    Ref<ShadowController> ShadowContr;
    Vec3 startPosition;
    RoutineHandle fallingCorouine;
    Ref<PlayerView> View;

    /// The x of the last frame, and this frame's change, which a dropped bomb keeps.
    float lastPositionX = 0;
    float LastXDifference = 0;

    /// Nothing hurts the plane for UntouchableLenght game seconds after a continue.
    bool Untouchable = false;
    float UntouchableLenght = 2;
    Ref<Node> DefenceSphere;
    float lastBigShakeTime = 0;
    /// The shield booster.
    bool ShieldEffect = false;
    /// What the guns fire while the laser booster runs.
    TemplateRef LaserBullet;
    bool LaserGunMode = false;

    AudioClipPtr FuelFillClip;
    AudioClipPtr AmmoFillClip;
    AudioClipPtr RepairFillClip;
    float DistanceToBullets = 80;
    SFXManagerModule::AudioClips MissedBulletClips;
    float MissedBulletChance = 0.3f;

    /// What the steering ray may land on.
    LayerMask Raycastable;
    /// How far back and forward the finger may steer; sideways it is held within HorizontalOffset.
    float NearestSteeringZ = -Infinity;
    float FarthestSteeringZ = Infinity;
    /// Where the plane is steering to.
    Vec3 Pos;
    /// The share of the way to it taken each frame.
    float MoveLerpPosition = 0.3f;
    /// How far off the plane a held stick's full lean steers to.
    float StickReach = 12;
    /// The steering finger is down.
    bool PressedScreen = false;
    float SlowMotionSpeed = 0.1f;
    std::string SlowMotionUIKey = "SlowMotionUI";

    /// Follows the plane through its FakeChildren.
    Ref<Node> CameraParent;
    /// How far the camera rig may go to either side.
    float xOffset = 8.5f;
    /// The roll: full at MaxDistAngle units from the target, MaxAngleRotation degrees at the curve's 1.
    float MaxDistAngle = 6;
    float MaxAngleRotation = 30;
    Curve RotationOnDistace = Curve::Linear({{0, 0}, {1, 1}});
    float TargetAngle = 0;
    float Coef = 0;

    // Set-up and restarts

    /// Puts the plane back for a continue or a new try, rebuilt from the balance and the save.
    void Reinit();
    void InstallPlane();
    void InstallSound();
    void DisableSound();
    virtual Routine InstallControlling();
    void MakeControllingInitialization();

    // Controls

    void Button1() { PressedScreen = true; }
    void Button1Up() { PressedScreen = false; }
    void Button2();
    void Button2Up();
    void Button3();
    void StartFiring();
    void ActiveItem1() { UseActiveItem(0); }
    void ActiveItem2() { UseActiveItem(1); }
    void ActiveItem3() { UseActiveItem(2); }
    void SetCameraToPlayer() {}
    void PausePressed() {}
    virtual void UnDefeat() {}

    // Fuel, damage, lives and death

    virtual void ProcessFuel();
    /// True when the shield took it or it killed the plane.
    bool OnHit(Ref<IBullet> bullet, bool canKill) override;
    /// An enemy projectile has passed the plane.
    void BulletMissed(Ref<IBullet> b);
    virtual void TouchedEnemy();
    void TouchedTerrain(Ref<Node> terrain);
    /// True when the plane has died of it; a plane already destroyed does not die again.
    virtual bool CheckForDeath();
    virtual Routine WaitForDefeat();
    void SpawnExplosion() override;
    void UntouchableStart();

    /// The pickups use the ranges; the restoring item the fractions, which do not look whether the plane is alive.
    void ChargeHealth(float min, float max);
    void ChargeHealth(float fraction);
    void ChargeFuel(float min, float max);
    void ChargeFuel(float fraction);
    bool AddAmmo(float min, float max);
    bool AddAmmo(float fraction);
    void OnTouchedBooster(const std::string& boosterName);

    void MakeCameraShaking(float shakeMultiplier);
    void MakeCameraShakingBig();
    /// The photo raid's alarm tint, 0 to 1.
    void SetAllert(float coef);

    bool IsAlive() const { return !falling && !defeat; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadPlaneStats();
    /// False when there is no plane to build.
    bool LoadPlaneModel();
    void LoadPlaneWeapons();
    void ApplyPlaneUpgrades();
    void CalculatePlaneStats();
    void RemoveOldModel();

    void CheckForSlowMotion();
    void ProccessMoving();
    void CheckForHorizontalPosition();
    void ProcessOverheat();
    void ProcessShadow();

    void UseActiveItem(int slot);
    void SendDeathReason(const std::string& reason);
    void HidePlane();
    Routine AnimateFalling();
    Routine AnimateFuelAdding(float fraction);
    Routine AnimateUntouchable();
    Routine SpinSphere();

    RoutineHandle untouchable_;
    RoutineHandle sphereSpin_;
    float lastOverheatSound_ = -100;
};

/// Marks the plane of the first-play tutorial.
class PlayerControllerTutorial final : public PlayerController {};

/// Passes the plane's contacts with the ground and with enemies on.
class PlayerTrigger final : public Component {
public:
    Ref<PlayerController> controller;
    Ref<PlayerControllerTutorial> controllerTutorial;
    /// An enemy plane that carries the relay; set by content.
    Ref<EnemyControllerSystem::EnemyController> controllerEnemy;

private:
    void Start() override;
    void OnContactEnter(Collider& other) override;
};

} // namespace larkwing::inline PlayerControllerSystem
