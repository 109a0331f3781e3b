// Binds the world's rules to the raid driver of the scene.
#pragma once

#include "raid/world/world_raid.h"

namespace larkwing::content {

/// Put on the raid's scene, it makes itself the world's view of the raid for as long as it lives.
class WorldRaidLink final : public Component, public IWorldRaid {
public:
    WorldRaidLink() { Current = this; }

    float GetCurrentDifficultyCoefficient() const override;
    float GetDistanceMultiplier() const override;
    float GetPassedTime() const override;
    bool IsPlaying() const override;
    bool IsPlayerAvailable() const override;
    bool PlaneHasHeavyWeapons() const override;
    bool IsPlaneAlive() const override;
    void AddScore(int score) override;
    void AddMoney(int money) override;
    void AddEnemy(EnemyController& enemy) override;
    void RemoveEnemy(EnemyController& enemy) override;
    void AddGeneratedEnemy(SaveEnemyType type) override;
    void AddKilledEnemy(SaveEnemyType type) override;
    void MakeSawPlayer() override;
    void MissionEndTrigger() override;
    bool ShowDialogue(const std::string& key, std::function<void()> ended) override;
    bool IsTutorialRunning() const override;
    void TutorialKill() override;
    void ShowTerrainNames(const std::string& names) override;
};

} // namespace larkwing::content
