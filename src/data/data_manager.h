#pragma once

#include "data/documents/balance_data.h"
#include "data/documents/save_data.h"
#include "foundations/singleton.h"

#include <optional>

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
struct PlayerModel;
} // namespace larkwing::inline PlayerControllerSystem

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing::inline DataSystem {

/// A record of the balance; empty for a miss. It stays good, and stays as it was, when a download replaces the balance.
template <class T>
using Record = std::shared_ptr<const T>;

/// Owns the balance and the save: chooses each from its stored copies as it wakes, finds their records, and books the
/// raids' statistics. Whoever changes the save calls SaveUserData; the operations here do not.
///
/// Records of the save come as pointers, null for a miss and good only until their list changes. Do not keep them.
class DataManager final : public Singleton<DataManager> {
public:
    /// Never empty, but replaced as a whole at any frame. It lacks planes and missions only when no copy could be read.
    Record<BalanceData> balanceData = std::make_shared<BalanceData>();
    SaveData saveData;
    /// The save has been chosen.
    bool ParsedSaves = false;
    /// Raised by every save before the store is flushed, so that what lives outside the save goes with it.
    static inline EngineLocal<Event<>> Saving;

    bool AutoSave = true;
    float SaveRepeat = 30;
    /// The balance's place under the data directory and under the assets.
    std::string balanceDataPath = "/DataStorage/BalanceData.json";
    /// The save's key in the key-value store, and its place under the assets.
    std::string saveDataPath = "/DataStorage/SaveData.json";
    /// The save goes to that file instead of the store.
    bool SaveByFile = false;

    /// What a balance lacks for a raid to start from it, empty when nothing. Content knows the scenes and planes; a
    /// stored or downloaded balance that lacks anything is refused as an unreadable one is.
    using BalanceCheck = std::function<std::string(const BalanceData&)>;
    BalanceCheck WhatRaidsLack;

    // Loading and saving (data_manager.cpp)

    void ReadBalanceData() { balanceLoad_ = StartRoutine(LoadBalanceAndroid()); }
    void ReadSaveData();
    /// A failure is a console error, and the next save tries again.
    void SaveUserData();
    void SaveBalanceData();
    /// A text that is no balance changes nothing.
    void UpdateBalance(std::string_view text);
    /// Takes the later of the two that can be dated, or else a new save.
    void CompareTwoSaves(std::optional<SaveData> fromFile, std::optional<SaveData> fromStore);
    SaveData GetClearSaves() const;
    void SaveClearSaves();
    void CheckForDeviceID();
    SaveData& GetSavedData() { return saveData; }
    Record<BalanceData> GetBalaceData() const { return balanceData; }

    // The balance's records (data_manager_lookups.cpp). Enemies, items and boosters also go by their database names.

    Record<PlaneData> GetPlaneData(std::string_view name) const;
    Record<WeaponData> GetWeaponData(std::string_view name) const;
    Record<DataSystem::BulletData> GetBulletData(std::string_view name) const;
    Record<UpgradeData> GetUpgradeData(std::string_view name) const;
    Record<EnemyData> GetEnemyData(std::string_view name) const;
    Record<AchievementData> GetAchievement(std::string_view name) const;
    Record<ItemData> GetActiveItemData(std::string_view key) const;
    Record<BoosterData> GetBoosterData(std::string_view name) const;
    Record<DialogueData> GetDialogueData(std::string_view name) const;
    Record<MissionData> GetMissionDataByLevelName(std::string_view sceneName) const;
    /// The offer of a single unit.
    Record<ItemShopData> GetShopItem(std::string_view key) const;
    Record<DailyRewardData> GetDailyRewardData(int index) const;

    // The save's records (data_manager_lookups.cpp)

    HavingPlane* GetSavedPlaneData(std::string_view name);
    HavingPlane* GetSavedPlaneData(int index);
    /// An index that is out of range is reset to 0.
    int GetSelectedPlane();
    HavingPlane* GetCurrentPlane() { return GetSavedPlaneData(GetSelectedPlane()); }
    /// Indexes into the balance, or -1.
    int GetSelectedPlaneTotalIndex();
    int GetSelectedMissionIndexInBalance() const;
    std::vector<std::string>* GetCurrentUpgradeNames();
    std::vector<Record<UpgradeData>> GetCurrentUpgrades();
    /// Unless a plane of that name is owned already.
    void AddHavingPlane(HavingPlane plane);
    MissionSaveData* GetSaveMissionDataBySystemName(std::string_view systemName);

    HavingItem* GetHavingItem(std::string_view key);
    int GetItemsCount(std::string_view itemName);
    /// Whether the item is equipped.
    bool GetIsSelected(std::string_view key) const;
    void AddBoughtItem(std::string_view key, int count);
    /// False when none is left.
    bool UseItem(std::string_view itemName);
    void UnequipItem(std::string_view itemName);

    AchievementSaveData* GetSavedAchievement(std::string_view name);
    void AchievementLevelUp(std::string_view name);
    void AchievementRewardUp(std::string_view name);

    /// Lists every database entry of the balance as unseen, and saves.
    void GenerateShowEnemies();
    ShowEnemy* GetShowEnemy(std::string_view name);
    void ChangeShowEnemyState(std::string_view key, bool value);
    static bool GetIsHaving(const std::vector<ShowEnemy>& list, std::string_view name);

    // Statistics (data_manager_statistics.cpp). A booking goes to the totals, the raid's level and the selected plane.

    Statistic* GetLevelStatistic(int index);
    void AddRaidCount();
    void AddRaidTime(int val);
    void SetBestDistance(int dist);
    void SetBestScore(int curScore);
    void AddKilledBullet(SaveEnemyType type);
    /// These three book nothing while no plane is owned.
    void AddFiredBullet();
    void AddHitedBullet();
    void AddPassedDistance(int passed);
    /// These three go to the totals only.
    void AddFuelCharges(int val);
    void AddHealthCharges(int val);
    void AddLifeCharges(int val);

    /// Local means the selected plane's. What does not exist reads as zero.
    int GetBestDistanceGlobal() const { return saveData.Statistic.BestDistance; }
    int GetBestDistanceLocal() { return OfPlane().BestDistance; }
    int GetRaidCountGlobal() const { return saveData.Statistic.RaidCount; }
    int GetRaidCountLocal() { return OfPlane().RaidCount; }
    int GetRaidCountLevel() { return OfLevel().RaidCount; }
    int GetRaidTimeGlobal() const { return saveData.Statistic.RaidTotalTime; }
    int GetRaidTimeLocal() { return OfPlane().RaidTotalTime; }
    int GetRaidTimeLevel() { return OfLevel().RaidTotalTime; }
    int GetBestScoreGlobal() const { return saveData.Statistic.BestScore; }
    int GetBestScoreLocal() { return OfPlane().BestScore; }
    int GetBestScoreLevel() { return OfLevel().BestScore; }
    float GetGlobalAccuracy() const { return saveData.Statistic.Accuracy(); }
    float GetLocalAccuracy() { return OfPlane().Accuracy(); }
    float GetLevelAccuracy() { return OfLevel().Accuracy(); }

    // Upgrades of a plane in a raid; their bodies live with the plane's rules.

    void ApplyUpgrade(PlayerController& controller, std::string_view name);
    /// Adds the upgrade's effect to the stats and mounts its weapon, if it has one that the raid allows.
    void ApplyUpgrade(PlayerModel& model, Ref<WeaponManager> weapManager, std::string_view name);
    static void ApplyCharacteristics(PlayerModel* model, const UpgradeData* data);
    void AddAdditionalWeapon(Ref<WeaponManager> manager, const UpgradeData& data, std::string_view weaponName);
    void AddAdditionalWeapon(PlayerController& controller, const UpgradeData& data, std::string_view weaponName);
    void AddSecondaryWeapon(Ref<WeaponManager> manager, const UpgradeData& data, std::string_view weaponName);
    void AddSecondaryWeapon(PlayerController& controller, const UpgradeData& data, std::string_view weaponName);

private:
    void Awake() override;
    void Update() override;
    void AutoSaveIfDue();
    void CheckBalanceIfDue();

    Routine LoadBalanceAndroid();
    Routine LoadSaveAndroid();
    void ChooseBalance(std::optional<BalanceData> writable, std::optional<BalanceData> installed);
    std::optional<SaveData> ReadStoredSave();

    Statistic* RaidLevelStatistic();
    Statistic OfLevel();
    Statistic OfPlane();
    template <class Booking>
    void Book(Booking booking);

    RoutineHandle balanceLoad_;
    float curSaveLeast = 5;
    double LastGlobalSaveTime = 0;
    double LastGlobalBalanceTime = 0;
};

} // namespace larkwing::inline DataSystem
