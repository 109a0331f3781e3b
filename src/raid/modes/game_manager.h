#pragma once

#include "data/documents/balance_data.h"
#include "data/documents/save_data.h"
#include "engine/core/curve.h"
#include "engine/graphics/material.h"
#include "foundations/raid_driver.h"
#include "foundations/singleton.h"
#include "raid/modes/game_state.h"
#include "raid/modes/scene/component_dictionary.h"

#include <list>

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
}
namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing {

/// Drives one raid: the intro, the state, distance, time and difficulty, score and money under a multiplier that grows
/// with time, the live enemies and the raid's counters. The variants derive from it and replace parts of the flow.
class GameManager : public Singleton<GameManager>, public IRaidDriver {
public:
    // Set by the scene.
    float Speed = 44;
    int CurrentLevel = 0;
    MissionType CurrentMissionType = MissionType::Raid;
    /// The plane's own share of the difficulty, written by the plane's set-up.
    float DefaultDifficultyCoef = 0;
    float DistanceToDifficulty = 1500;
    float MultiplierCoefficient = 1;
    float SpeedToWaveSpeedScale = 18;
    Ref<Node> WaterBad;
    Ref<Node> WaterGood;
    MaterialPtr WaterBadMaterial;
    MaterialPtr WaterGoodMaterial;
    std::vector<Ref<Animator>> CameraAnimator;
    Ref<ParticleSystem> Skies;
    Ref<PlayerController> Player;
    Ref<ComponentDictionary> CameraEffects;
    /// By raid minutes.
    Curve MultiplierBasedOnTime;
    bool HasMultiplierBasedOnTime = false;
    /// Enemy strength by difficulty.
    Curve MultiplierEnemyDistance = Curve::Constant(1);
    /// Extra lives left.
    int CurrentHealth = 0;
    std::string ContinueAdsKey = "ContinueByAds";
    std::string AdsDeathKey = "AdsDeath";
    int DeathCountToAds = 3;
    bool Gained1 = false;
    bool Gained2 = false;
    bool Gained3 = false;

    // The run.
    int Score = 0;
    int Money = 0;
    /// Achievement rewards of this raid, banked with the money.
    int MoneyAchievements = 0;
    GameState CurrentState = GameState::Starting;
    float distPassed = 0;
    float DifficultyCoef = 0;
    /// Live enemies.
    std::list<Ref<EnemyController>> CurrentEnemyCount;

    int TotalFired = 0, TotalHit = 0;
    int TotalFiredRockets = 0, TotalHitRockets = 0;
    int TotalFiredBombs = 0, TotalHitBombs = 0;
    int TotalGeneratedLand = 0, TotalKilledLand = 0;
    int TotalGeneratedAir = 0, TotalKilledAir = 0;
    int TotalGeneratedNaval = 0, TotalKilledNaval = 0;
    int PickedFuels = 0, GeneratedFuels = 0;
    int PickedArmors = 0, GeneratedArmors = 0;
    int PickedHealth = 0, GeneartedHealth = 0;
    int PickedLifes = 0, GeneratedLifes = 0;
    int PickedInvizeBooster = 0, GeneratedInvizeBooster = 0;
    int PickedDefenceBooster = 0, GeneratedDefenceBooster = 0;
    int PickedLasergunBooster = 0, GeneratedLasergunBooster = 0;
    int PickedTeslaBooster = 0, GeneratedTeslaBooster = 0;
    int PickedFreezeBooster = 0, GeneratedFreezeBooster = 0;
    int PickedFuelBooster = 0, GeneratedFuelBooster = 0;
    int GeneratedAmmo = 0, PickedAmmo = 0;

    // Read by the others.
    float GetCurrentDifficultyCoefficient() const { return DifficultyCoef + DefaultDifficultyCoef; }
    float GetDistanceMultiplier() const;
    float GetPassedDistance() const { return distPassed; }
    float GetPassedTime() const { return timePassed; }
    virtual int GetEnemiesCount() const { return static_cast<int>(CurrentEnemyCount.size()); }
    bool SeePlayer() const { return seePlayer; }
    void SeePlayer(bool value) { seePlayer = value; }
    virtual bool IsPlayerAvailable() const { return seePlayer; }

    // Reported by the others.
    void AddScore(int count);
    void AddMoney(int count);
    void AddEnemy(EnemyController& enemy);
    void RemoveEnemy(EnemyController& enemy);
    void AddGeneratedEnemy(SaveEnemyType type);
    void AddKilledEnemy(SaveEnemyType type);
    virtual void MakeSawPlayer() { seePlayer = true; }
    void PassedObjectKey(const std::string& /*key*/) override {}
    virtual void LaunchedTorpedo(Node& /*torpedo*/, Node& /*cameraSocket*/) {}
    virtual void HitedNavalAction(bool /*inAction*/) {}
    virtual void MissedNaval() {}
    /// The end of the level; the endless raid has none.
    virtual void MissionEndTrigger() {}
    /// After the pause page or a countdown.
    virtual void UnpausedGame();
    /// The again buttons call it once they have reset the plane, the pickups, the pool and the terrain.
    virtual void Reinit();

    // The end of a raid.
    /// A raid ends once, on one result page: a win or a defeat, whichever comes first. While it stands, the raid's
    /// clock is the one it ended with, so that nothing opened over the page starts the raid again.
    bool Ended() const { return !resultPage_.empty(); }
    const std::string& ResultPage() const { return resultPage_; }
    /// The raid ends on that page, shown at the present clock. False, and nothing is shown, once it has ended.
    bool ShowResult(std::string page);
    /// For a page that paused the raid and is closing: when the raid has ended meanwhile, its result page comes back
    /// with its clock and the sound, and the answer is true; otherwise nothing happens.
    bool ReturnToResult();
    virtual void Defeat();
    virtual void ProcessDefeatAnalytics();
    /// Banks the raid into the save. Once per raid, from a result page.
    void ProcessGameEnd();
    bool GetIsCanContinue() const;
    void ProcessContinue() {}
    void MakeBaseContinueActions();
    void ProcessContinueResult();

    // IRaidDriver
    float GetSpeed() const override { return Speed; }
    Ref<Node> GetPlane() const override;
    int GetCurrentLevel() const override { return CurrentLevel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    virtual void CalculateMultiplierCoefficient();
    virtual void InitGame();
    virtual void BaseInit();

    Routine Intro();
    Routine MusicWait();

    Ref<Node> partMover;
    float timePassed = 0;
    bool seePlayer = false;

private:
    bool banked_ = false;
    std::string resultPage_;
    float resultScale_ = 0;
};

} // namespace larkwing
