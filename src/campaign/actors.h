/*
 * Declares the actors of a mission battle and the settings they run on. The player's plane,
 * enemies, help planes and shield parts share ISwipeHitObject, so a weapon can hit them through
 * one OnHit without knowing the type. Enemies and help planes are also ISpawnableObject: they
 * remember their template and tell SwipeDespawner, through CanDespawnBorder, whether they may be
 * removed at the edge. Fields such as HP and Speed hold the settings, while their cur counterparts
 * hold the state of the present life.
 */
#pragma once

#include "campaign/enemy_map.h"
#include "foundations/pool/spawnable.h"
#include "foundations/singleton.h"
#include "raid/plane/weapons/swipe_hit_object.h"
#include "raid/plane/weapons/weapon_module.h"
#include "raid/world/enemy_view.h"

namespace engine {
class Image;
class Renderer;
} // namespace engine

namespace larkwing {

class RaidStuffManager;
class RaidProductManager;
class SwipeUIController;

/// Moves the room that carries the player's plane forward.
class SwipeGameManager final : public Component {
public:
    Ref<Node> PlayerRoom;
    float TerrainMoverSpeed = 10;

    void ExitPressed();

protected:
    void Start() override;
    void Update() override;
};

/// The player's plane in a mission battle: it flies on with the room and fires on its own.
class SwipePlayerController final : public Singleton<SwipePlayerController>, public ISwipeHitObject {
public:
    Ref<SwipeUIController> UiController;
    Ref<RaidStuffManager> raidStuffManager;
    // The maximum; curShield moves between 0 and this value and is refilled from it by
    // InstallPlayer.
    float ShieldCount = 40;
    float curShield = 40;
    float HpCount = 100;
    float curHp = 100;
    Ref<Node> HitSocket;
    TemplateRef DeathFx;
    float TouchDamage = 30;
    Ref<WeaponModule> Weapon;
    // Points per second of game time. At 40, an emptied shield of 40 is full again after one
    // second without hits.
    float ShieldRegen = 40;
    // While this is off, OnHit returns false and the hit costs nothing, rams included.
    bool ReceivingBullets = true;
    bool HittingObjects = true;

    bool OnHit(float value) override;
    void ChangeShield(float delta);
    void ChangeHp(float delta);
    void MakeDeath();
    void InstallPlayer();
    // Falls back to the plane's own node, so effects have a position even when no socket is set.
    Ref<Node> GetHitSocket() const override { return HitSocket ? HitSocket : Ref<Node>(node); }
    Ref<Node> GetTransform() const override { return node; }
    bool IsDead() const { return _dead; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnContactEnter(Collider& other) override;

private:
    Vec3 parentPosition{};
    Vec3 playerPosition{};
    bool _dead = false;
};

/// A battle enemy, set up by its group of the enemy map.
class SwipeEnemyController final : public Component, public ISpawnableObject, public ISwipeHitObject {
public:
    float Speed = 10;
    float curSpeed = 10;
    float SpeedMult = 0;
    float HP = 10;
    float curHp = 10;
    TemplateRef DeathFX;
    Ref<Node> DeathFxSocket;
    float TouchDamage = 30;
    float AngleToFireWave = 60;
    // A value of -1 here or in FireSpeed makes InitWeapons leave the weapons' own setting alone.
    float FireDamage = 2;
    float FireSpeed = 160;
    std::vector<Ref<WeaponModule>> Weapons;
    Ref<EnemyView> View;
    bool disabled = false;
    bool inited = false;
    // Marks a ground enemy: InitEnemy puts it at the map's land height, and planes pass over it
    // without a ram.
    bool Landed = false;
    // Seconds an enemy must have been updating before the field's edge may remove it; exactly 1.5
    // is still too early.
    float MinPassedTimeDespawn = 1.5f;
    float curPassedTime = 0;
    // Compared with one random draw per death; 0 means that no treasure drops.
    float TreasureChance = 0.01f;

    void InitEnemy(EnemyStruct& es, MapController& mapController, float z);
    void InitVariables();
    void InitWeapons();
    void InitLogic(MapController& mapController);
    bool OnHit(float value) override;
    void MakeDeath();
    void MakeExplosion();
    void EnableWeapons();
    void DisableWeapons();
    void DisableEnemyLogic();
    bool CanDespawnBorder() const override { return curPassedTime > MinPassedTimeDespawn; }
    TemplateRef GetTemplate() const override { return _template; }
    void SetTemplate(TemplateRef source) override { _template = source; }
    void SetInstalled() override {}
    Ref<Node> GetHitSocket() const override { return DeathFxSocket ? DeathFxSocket : Ref<Node>(node); }
    Ref<Node> GetTransform() const override { return node; }
    bool IsDead() const { return _dead; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine WaitForEnable();
    TemplateRef _template;
    // Points at the caller's struct and is not a copy. It must outlive the enemy's use of it,
    // since WaitForEnable still reads it seconds after InitEnemy.
    EnemyStruct* enemyStruct = nullptr;
    // Owned by the enemy and kept when it returns to the pool; InitLogic replaces it or
    // initialises it anew.
    std::unique_ptr<IEnemyMoveAI> moveAI;
    std::unique_ptr<IEnemyAttackAI> attackAI;
    Ref<RaidStuffManager> raidStuffManager;
    bool _dead = false;
};

/// A help plane of the air support; each stands for one of the base's fighters.
class SwipeHelpController final : public Component, public ISpawnableObject, public ISwipeHitObject {
public:
    float Speed = 27;
    float HP = 10;
    float curHp = 10;
    TemplateRef DeathFX;
    Ref<Node> DeathFxSocket;
    std::vector<Ref<WeaponModule>> WModule;
    float TouchDamage = 30;
    // Seconds of flight before MakeDeath. With Speed 27 the plane covers at most 8 * 27 = 216
    // units.
    float LifeTime = 8;
    float currentLifeTime = 8;
    float MinPassedTimeDespawn = 1;
    float curPassedTime = 0;

    bool OnHit(float value) override;
    void MakeDeath();
    void MakeDespawn();
    bool CanDespawnBorder() const override { return curPassedTime > MinPassedTimeDespawn; }
    TemplateRef GetTemplate() const override { return _template; }
    void SetTemplate(TemplateRef source) override { _template = source; }
    void SetInstalled() override {}
    Ref<Node> GetHitSocket() const override { return DeathFxSocket ? DeathFxSocket : Ref<Node>(node); }
    Ref<Node> GetTransform() const override { return node; }
    /// Leaves the field without a fight: its fighter goes back to the pool.
    void Release();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnContactEnter(Collider& other) override;

private:
    TemplateRef _template;
    Ref<RaidProductManager> productManager;
    bool _dead = false;
};

// DamageBlocker soaks up hits until its strength is used up and then lets them through;
// DamageMultiplier lessens hits for good and ignores curHP.
enum class ShieldType { DamageBlocker = 0, DamageMultiplier = 1 };

/// A shield part of an enemy: it blocks until broken, or takes a share of every hit.
class HitShieldObject final : public Component, public ISwipeHitObject {
public:
    Ref<Node> HitSocket;
    Ref<SwipeEnemyController> EController;
    ShieldType Type = ShieldType::DamageBlocker;
    float MaxHP = 20;
    float curHP = 20;
    // The share that is held back, not the share that passes: 0.4 lets 60 percent through. Used by
    // DamageMultiplier alone.
    float BlockMultiplier = 0.4f;
    std::vector<Ref<Renderer>> Rends;
    TemplateRef ExplosionTemplate;
    Ref<Node> ExplosionSocket;
    Ref<EnemyView> BorderView;

    bool OnHit(float value) override;
    Ref<Node> GetHitSocket() const override { return HitSocket ? HitSocket : Ref<Node>(node); }
    Ref<Node> GetTransform() const override { return node; }

protected:
    void OnEnable() override;
};

class SwipeEnemiesGenerator final : public Singleton<SwipeEnemiesGenerator> {
public:
    std::vector<TemplateRef> Templates;
    std::vector<Ref<Node>> Sockets;
    float TimeTick = 3;
    // GenerateEnemy raises it; an enemy's death or its exit over the edge lowers it. Code that
    // removes enemies in another way has to keep it in step, because spawning stops at MaxCount.
    int curCount = 0;
    int MaxCount = 50;

    void GenerateEnemy();
    void ReturnEnemy() { --curCount; }

protected:
    void Start() override;

private:
    Routine Spawning();
};

/// An edge of the field: what crosses it goes back to the pool.
class SwipeDespawner final : public Component {
protected:
    void Awake() override;
    void OnContactEnter(Collider& other) override;

private:
    Ref<RaidProductManager> productManager;
};

// Only declared here, though Skills is a vector of it. The full definition must be visible
// wherever a SwipeUIController is created or destroyed, or its Skills are used.
struct HudSkillModelUI;

/// The battle's HUD: hull and shield bars, the four products and the defeat menu.
class SwipeUIController final : public Component {
public:
    std::vector<HudSkillModelUI> Skills;
    Ref<Image> ShieldImg, HpImg;
    Ref<Node> DefeatMenu;
    // May be left unset: Start then takes the plane from the singleton.
    Ref<SwipePlayerController> Swc;

    void ChangeHp(float value);
    void ChangeShield(float value);
    void EnableDefeat();
    void DisableDefeat();
    // The type is the product's enum value as an int; coef is the icon's fill and amount the
    // number shown as text.
    void UpdateProduct(int type, float coef, float amount, bool canUse);
    void ReplayPressed();
    void BackToTheBaseClicked();

protected:
    void Start() override;
};

/// Removes every battle enemy and help plane, for a replay.
void ClearBattleField();

} // namespace larkwing
