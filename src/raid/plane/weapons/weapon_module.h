#pragma once

#include "engine/graphics/picture.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

class WeaponManager;

/// The group a module belongs to in its manager.
enum class WeaponType { Primary, Secondary, Additional };

/// One gun or launcher, on the player's plane, an enemy or a battle plane. A gun has one BulletTemplate and a magazine;
/// a launcher uses up one entry of ammunition per shot, from its own list or its manager's shared one. In trigger mode
/// it fires while started, heats up and locks when too hot; otherwise each start is one shot attempt.
class WeaponModule final : public Component {
public:
    bool TriggerMode = false;
    bool fireStarted = false;
    /// Shots a minute.
    int FireRate = 400;
    float fireDelta = 1;
    float lastFireTime = 0;

    /// Set, the module is a gun.
    TemplateRef BulletTemplate;
    /// A launcher's own ammunition, one entry a projectile. An empty entry is dropped when drawn.
    std::vector<TemplateRef> AvailableBulletTypes;
    /// The first grant of ammunition, which refills measure against.
    int BaseCount = 0;
    TemplateRef BulletBase;
    bool BaseSetUp = false;

    std::vector<TemplateRef> AvailableMuzzleflashes;
    AudioClips AvailableShotClips;
    /// A trigger-mode gun's sound while it fires; it replaces the shot sounds.
    AudioClipPtr LoopShotSound;
    bool loopSound = false;
    bool playingLoopNow = false;

    int currentCapacity = 50;
    /// 0 or less: unlimited.
    int MaxCapacity = 50;
    bool waitingCapacityCharge = false;

    /// The heat at which it locks; 0 or less: it never heats.
    float OverheatTime = 12;
    /// Cooling, in OverheatTime a game second.
    float OverheatRechargeCoef = 3;
    float overheatCurrent = 0;
    float overheatPerShot = 0.15f;
    /// Game seconds after the last shot before it cools.
    float overheatDelta = 0.3f;
    bool waitingOverheatRecharge = false;

    /// Projectiles and flashes appear here, facing its way.
    Ref<Node> FireSocket;
    /// Its own, or its manager's for the whole plane.
    Ref<SFXPlayer> SfxPlayer;
    bool playSound = true;
    /// The behaviour that drives it; only the enemies read it.
    std::string CurrentAILogic = "none";
    bool playerGun = false;
    bool tutorial = false;
    WeaponType WeapType = WeaponType::Primary;

    /// A gun's spread, in ninetieths of its forward length.
    float MaxDeviationHorizontal = 0;
    float MaxDeviationVertical = 0;
    /// Above 0, it replaces the projectile's own damage.
    int Damage = -1;
    PicturePtr WeaponButtonSprite;

    Ref<WeaponManager> weapManager;
    /// The plane of a player gun.
    Ref<Node> player;
    /// Its projectiles name the player's plane as their owner instead of the module.
    bool PlayerOwner = false;

    void StartFiring(bool playSound);
    void EndFiring() { fireStarted = false; }
    void TryShot();
    bool CanFire() const;
    void MakeShot();
    /// One shot of the given template, as the manager fires shared ammunition.
    void MakeShot(TemplateRef source);
    /// 0 to 1; exactly 1 from a lock until cooling begins.
    float GetOverheating() const;
    /// After a change of FireRate.
    void RecalculateParams();
    /// Marks it as a gun of the player's plane above it.
    void MakeGunPlayers();

    int CurrentCapacity() const { return currentCapacity; }
    void SetCurrentCapacity(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Routine InitWeapon();
    void PrewarmPool(TemplateRef source) const;
    void UpdateHeat();
    void Cool();
    void FireGun();
    void FireShared();
    void FireOwn();
    /// Damage, owner, launch.
    void Launch(Node& projectile) const;
    TemplateRef LaserOr(TemplateRef source) const;
    void ProcessAnalytics() const;
    void SpawnMuzzleflash() const;
    void PlayShotSound() const;
    void StartLoopSound();
    void EndLoopSound();
};

} // namespace larkwing::inline WeaponSystem
