// What the raid's world needs of the running raid beyond IRaidDriver. Content binds it to the raid driver, so that
// the world's rules never include the driver's.
#pragma once

#include "data/documents/save_data.h"
#include "foundations/prelude.h"

namespace larkwing::inline EnemyControllerSystem {

class EnemyController;

class IWorldRaid {
public:
    virtual ~IWorldRaid() = default;

    /// Empty outside a raid: then the difficulty is 0, nothing is booked, and enemies may always aim.
    static inline Ref<IWorldRaid> Current;

    virtual float GetCurrentDifficultyCoefficient() const = 0;
    /// Scales an enemy's firing distance.
    virtual float GetDistanceMultiplier() const = 0;
    /// Game seconds of this raid.
    virtual float GetPassedTime() const = 0;
    virtual bool IsPlaying() const = 0;
    /// Enemies may aim at the plane.
    virtual bool IsPlayerAvailable() const = 0;
    /// The plane carries rockets, bombs or torpedoes, and so has use for ammunition.
    virtual bool PlaneHasHeavyWeapons() const = 0;
    virtual bool IsPlaneAlive() const = 0;

    /// Both go through the raid's multiplier.
    virtual void AddScore(int score) = 0;
    virtual void AddMoney(int money) = 0;
    /// The raid's list of live enemies, which keeps each once.
    virtual void AddEnemy(EnemyController& enemy) = 0;
    virtual void RemoveEnemy(EnemyController& enemy) = 0;
    virtual void AddGeneratedEnemy(SaveEnemyType type) = 0;
    virtual void AddKilledEnemy(SaveEnemyType type) = 0;
    /// A searchlight has found the plane.
    virtual void MakeSawPlayer() = 0;
    /// A boss has fallen and the plane lives.
    virtual void MissionEndTrigger() = 0;

    /// Plays a dialogue and calls back when it ends. False when it cannot be shown; then nothing calls back.
    virtual bool ShowDialogue(const std::string& key, std::function<void()> ended) = 0;
    /// The first-play lesson is running; its enemy dies without any booking.
    virtual bool IsTutorialRunning() const = 0;
    virtual void TutorialKill() = 0;
    /// The list of parts on the screen, for testers.
    virtual void ShowTerrainNames(const std::string& names) = 0;
};

} // namespace larkwing::inline EnemyControllerSystem
