// A raid enemy: set up from the balance by name, woken by its distance to the plane, moved and fired by the
// behaviours its template names, hit, booked and left as a wreck.
#pragma once

#include "engine/graphics/animation.h"
#include "foundations/events.h"
#include "foundations/pool/active_object.h"
#include "raid/world/enemy_model.h"
#include "raid/world/terrain/items_spawner.h"

namespace larkwing::inline SFXManagerModule {
class SFXPlayer;
}
namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing::inline EnemyControllerSystem {

class EnemyView;
class EnemyPart;

class EnemyController : public ActiveObject {
public:
    /// After the pool and the raid driver, so that a spawn this frame is placed before the enemy looks at it.
    static constexpr int Rank = 10;

    /// Its balance record, by Name or WikiName.
    std::string EnemyName;
    std::string wikiName;
    Ref<WeaponManager> Weapons;
    EnemyModel Model;
    /// One of these is drawn when it starts to move.
    std::vector<std::string> AILogicMoveNames = {"idle"};
    /// Entry i drives Model.WeapInfos[i]; "a,b" draws one of the two.
    std::vector<std::string> AILogicAttackNames;
    std::vector<std::shared_ptr<IAI>> AILogicAttack;
    std::shared_ptr<IAI> MoveLogic;
    Ref<Node> playerTransf;
    /// Its behaviours tick and its distances are watched; hits that may not kill count only then.
    bool enabledControl = false;
    AudioClipPtr WorkingClip;
    Ref<SFXPlayer> sfxPlayer;
    std::string SocketName;
    /// Killed, it stays as a wreck instead of going back to the pool.
    bool DontDestroyOnDeath = true;
    bool SmoothStopAfterPatrol = false;
    std::vector<Ref<Node>> SmokeOnDeath;
    /// A wreck.
    bool death = false;
    /// Holds the colliders that hits meet.
    Ref<Node> ColliderParent;
    /// The kind of wreck: it falls, or sinks, or plays an animation.
    bool NeedFall = false;
    bool touchedTerrain = false;
    bool NeedSink = false;
    /// A wreck goes on down through the ground to PositionYToGO.
    bool PassCrossTerrain = false;
    bool NeedAnimation = false;
    std::string TriggerKey;
    std::string InitKey;
    Ref<Animator> EnemyAnim;
    float PositionYToGO = -20;
    bool tutorial = false;
    /// Only within this far ahead of the plane do they take part in contacts.
    std::vector<Ref<Collider>> AllColliders;
    float DistanceToActivateColliders = 100;
    /// Shown only with the detailed water.
    Ref<Node> ShadowGO;
    Ref<EnemyView> View;
    bool LeftRotation = false;
    /// Its speed follows the raid's.
    float PlayersSpeedCoef = 0.8f;
    bool SpeedAsPlayer = false;
    RoutineHandle movingCor;
    RoutineHandle attackCor;
    /// Despawn once the plane is far past it.
    bool DespawnAfterBigDifference = true;
    /// While any stands, the body cannot be hit.
    std::vector<Ref<EnemyPart>> Parts;
    int curpartsCount = 0;
    ExampleEvent EventOnDeath;
    /// What a death drops.
    std::vector<ItemsSpawner> AllItems;
    Ref<Node> HPBar;
    Vec3 healthBarScale = Vec3(1);
    bool HasDialogueAfterDeath = false;
    std::string DialogueAfterDeathKey;
    /// It stands on the land or the sea, and so goes by with it; a moving-to-centre enemy holds its distance instead.
    bool KeepsToGround = true;

    /// Set-up once the spawner has placed it and given it its distances, route and speed.
    void Init();
    /// None for an unknown name, or an index beyond Model.WeapInfos.
    std::shared_ptr<IAI> GenerateLogic(std::string_view name, int index);
    /// At the end of a route.
    void RemoveMovingAI();
    /// Empties its slots; the behaviour is not stopped.
    void RemoveFiringAI(const IAI* ai);
    bool GetIsEnabled() const { return enabledControl; }

    bool OnHit(Ref<IBullet> bullet, bool canKill) override;
    /// Books a hit or a kill after the hit points changed. True when it died.
    bool CheckForDeath();
    void Destroy() override;
    void Despawn() override;
    /// A wreck met the ground.
    void TouchedTerrain(std::string_view name);
    /// The end-of-level wait after a boss; scene data binds it.
    void MissionEndTrigger();
    /// Pays as for a kill, multiplied.
    void OnHitProccess(int mults);
    /// One part fewer; scene data binds it to each part.
    void PartDestroyed();

    /// Kind 0 primary at that index, 1 secondary, 2 additional.
    void StartFiring(int kind, int weaponIndex);
    void EndFiring(int kind, int weaponIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ReadEnemyParameters();
    void ApplyDifficulty(float difficulty);
    void TuneWeapons(float difficulty);
    void CheckForShowingInfo();
    void ClearVariables();
    void ForgetBehaviours();
    void StopEverything();
    void ProcessMoneyGaining();
    void DeathStep();
    void MakeVirtualDeath();
    void GenerateItemsAfterDeath();
    void ShowDeathDialogue();
    void InvokeEventsAfterDeath();
    void ShowSmoke(bool shown, std::string_view missing);
    void SwitchColliders();

    Routine WatchMoving();
    Routine WatchAttack();
    Routine InstallMoving();
    Routine InstallAttack();
    Routine AnimateFalling();
    Routine AnimateSink();
    Routine WaitForEndOfLevel();
    bool WreckGoesOn() const;
    void FindPlayer();

    /// Behaviours built since the enemy last stopped its routines, which run on them even once replaced.
    std::vector<std::shared_ptr<IAI>> built_;
    /// As the template made them, for an enemy that the pool lends out again.
    EnemyModel templateModel_;
    std::vector<std::string> templateMoveNames_;
    bool keepsToGround_ = true;
    /// Its kill has been booked and paid.
    bool killBooked_ = false;
};

} // namespace larkwing::inline EnemyControllerSystem
