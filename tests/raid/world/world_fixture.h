/*
 * Gives the world tests a running game with a clock, a plane and a raid that can be set and read
 * by hand. The code under test reaches TestWorld through the IWorldRaid interface: its getters
 * return fields that a test sets, and its other calls leave a tally or a list to check afterwards.
 * WorldTest makes these objects before the test body runs and adds helpers for shots, enemies and
 * balance data. An enemy from the helper still needs its Init call.
 */
#pragma once

#include "support/fixtures.h"
#include "support/test_raid.h"

#include "data/data_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/world_raid.h"

#include <algorithm>

namespace larkwing {

/// Stands in for the raid, and keeps what the world tells it.
class TestWorld final : public Component, public IWorldRaid {
public:
    // Construction alone installs this object as the current raid, so it has to exist before code
    // that asks for one.
    TestWorld() { Current = this; }

    // From here to DialogueShown the fields are settings, which the getters below hand back
    // unchanged.
    float Difficulty = 0;
    float PassedTime = 0;
    bool Playing = true;
    bool PlayerAvailable = true;
    bool HeavyWeapons = true;
    bool Tutorial = false;
    bool DialogueShown = false;
    // From here on the fields are results, filled by calls from the world and not reset during a
    // test.
    int Score = 0;
    int Money = 0;
    int Sightings = 0;
    int TutorialKills = 0;
    std::vector<Ref<EnemyController>> Enemies;
    std::vector<SaveEnemyType> Generated;
    std::vector<SaveEnemyType> Killed;
    std::string TerrainNames;

    float GetCurrentDifficultyCoefficient() const override { return Difficulty; }
    float GetDistanceMultiplier() const override { return 2; }
    float GetPassedTime() const override { return PassedTime; }
    bool IsPlaying() const override { return Playing; }
    bool IsPlayerAvailable() const override { return PlayerAvailable; }
    bool PlaneHasHeavyWeapons() const override { return HeavyWeapons; }
    bool IsPlaneAlive() const override { return true; }
    void AddScore(int score) override { Score += score; }
    void AddMoney(int money) override { Money += money; }
    void AddEnemy(EnemyController& enemy) override
    {
        // An enemy that reports itself twice is listed once, so the list's size is the number of
        // enemies present. Removing one that is not listed does nothing.
        if (std::ranges::find(Enemies, Ref<EnemyController>(enemy)) == Enemies.end())
            Enemies.emplace_back(enemy);
    }
    void RemoveEnemy(EnemyController& enemy) override { std::erase(Enemies, Ref<EnemyController>(enemy)); }
    // Unlike the enemy list, this keeps repeats and order: three of one type leave three entries.
    void AddGeneratedEnemy(SaveEnemyType type) override { Generated.push_back(type); }
    void AddKilledEnemy(SaveEnemyType type) override { Killed.push_back(type); }
    void MakeSawPlayer() override { ++Sightings; }
    void MissionEndTrigger() override {}
    // The callback is dropped and never run, whatever the return value.
    bool ShowDialogue(const std::string&, std::function<void()>) override { return DialogueShown; }
    bool IsTutorialRunning() const override { return Tutorial; }
    void TutorialKill() override { ++TutorialKills; }
    void ShowTerrainNames(const std::string& names) override { TerrainNames = names; }
};

/// A projectile that carries its damage and nothing else.
class EnemyShot final : public Component, public IBullet {
public:
    WeaponSystem::BulletData Data;

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { Data = data; }
    Ref<Node> GetTransform() const override { return node; }
    // Points into the shot itself, so it is good only while the shot lives.
    const WeaponSystem::BulletData* GetData() const override { return &Data; }
};

/// A raid with a clock, a plane at (0, 6, -60), and the world's view of it.
class WorldTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the raid's node is already
    // there.
    WorldTest() { raid.node.SetPosition({0, 6, -60}); }

    Node& Plane() { return raid.node; }

    Ref<IBullet> Shot(float damage)
    {
        EnemyShot& shot = Make<EnemyShot>();
        // Written straight into the data, leaving its other fields at their defaults.
        shot.Data.BulletDamage = damage;
        return Ref<IBullet>(&shot);
    }

    /// An enemy as a template would make it, placed and not yet set up.
    EnemyController& Enemy(const std::function<void(EnemyController&)>& setUp, Vec3 at = {0, 0, 300})
    {
        // Position and a single weapon slot are set first, so the caller's function can override
        // either of them.
        EnemyController& enemy = MakeWith<EnemyController>([&](EnemyController& made) {
            made.node.SetPosition(at);
            made.Model.WeapInfos.resize(1);
            setUp(made);
        });
        return enemy;
    }

    /// Makes the data manager read its copies, then gives it this balance.
    DataManager& Balance(std::vector<DataSystem::EnemyData> enemies)
    {
        // Made and parsed once; a second call in the same test reuses the manager and just swaps
        // the enemies.
        if (!DataManager::Instance()) {
            DataManager& made = Make<DataManager>();
            game->StepUntil([&] { return made.ParsedSaves; });
        }
        DataManager& data = *DataManager::Instance();
        // Works on a copy, so the rest of the parsed balance is kept and anyone still holding the
        // old object sees no change. The new one is put in place only when complete.
        auto balance = std::make_shared<BalanceData>(*data.balanceData);
        balance->Enemies = std::move(enemies);
        data.balanceData = balance;
        return data;
    }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    TestRaid& raid = Make<TestRaid>();
    TestWorld& world = Make<TestWorld>();
};

} // namespace larkwing
