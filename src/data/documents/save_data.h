// The save document: the player's profile, apart from the base and the mission map. The names are its JSON keys.
// It comes from outside, so any list may be shorter than expected and any index out of range.
#pragma once

#include "engine/core/json_fields.h"

#include <string>
#include <vector>

namespace larkwing::inline DataSystem {

enum class SaveEnemyType {
    // In the air
    Baloon,
    Zeppeling,
    Fighter,
    Bomber,
    Stormplane,
    // At sea
    Boat,
    Minelayer,
    Gunboat,
    Dreadnought,
    // On land
    Firepoint,
    Artillery,
    Carrier,
    Tank,
    ArmorTrain,
    FuelCharger,
};

/// Kills by kind, in the order of SaveEnemyType.
struct TypeEnemiesKilled {
    int Baloons = 0, Zeppelings = 0, Fighters = 0, Bombers = 0, Stormplanes = 0;
    int Boats = 0, Minelayers = 0, Gunboats = 0, Dreadnoughts = 0;
    int FirePoints = 0, Artillery = 0, Carriers = 0, Tanks = 0, ArmorTrains = 0, FuelChargers = 0;

    /// Null for a value that is no kind.
    int* CounterOf(SaveEnemyType type);
    int GetAir() const;
    int GetNaval() const;
    int GetLand() const;

    JSON_FIELDS(Baloons, Zeppelings, Fighters, Bombers, Stormplanes, Boats, Minelayers, Gunboats, Dreadnoughts,
                FirePoints, Artillery, Carriers, Tanks, ArmorTrains, FuelChargers)
};

struct Statistic {
    int LastScore = 0;
    int BestScore = 0;
    int TotalFired = 0;
    int TotalHited = 0;
    int TotalDistance = 0;
    int BestDistance = 0;
    int RaidCount = 0;
    /// Seconds.
    int RaidTotalTime = 0;
    int KilledEnemiesCount = 0;
    TypeEnemiesKilled KilledTypes;
    int LastMoney = 0;
    int LastDistance = 0;
    int PickedFuels = 0;
    /// Repair kits.
    int PickedHealths = 0;
    int PickedLifes = 0;

    /// The share of shots that hit; 0 without any.
    float Accuracy() const
    {
        return TotalFired == 0 ? 0 : static_cast<float>(TotalHited) / static_cast<float>(TotalFired);
    }

    JSON_FIELDS(LastScore, BestScore, TotalFired, TotalHited, TotalDistance, BestDistance, RaidCount, RaidTotalTime,
                KilledEnemiesCount, KilledTypes, LastMoney, LastDistance, PickedFuels, PickedHealths, PickedLifes)
};

/// A plane that the player owns.
struct HavingPlane {
    std::string PlaneName;
    /// In order of purchase, and for each whether it is switched on. The two are equally long.
    std::vector<std::string> HavingUpgrades;
    std::vector<bool> TurnedUpgrades;
    DataSystem::Statistic Statistic;
    int EmptyNum = 0;

    JSON_FIELDS(PlaneName, HavingUpgrades, TurnedUpgrades, Statistic, EmptyNum)
};

struct AchievementSaveData {
    std::string AchievementName;
    int AchievementLevel = 0;
    int AchievementLevelRewarded = 0;

    JSON_FIELDS(AchievementName, AchievementLevel, AchievementLevelRewarded)
};

struct MissionSaveData {
    std::string MissionSystemName;
    /// Its three tasks.
    bool Gain1 = false;
    bool Gain2 = false;
    bool Gain3 = false;
    bool Available = false;
    /// The player has been told that it is open.
    bool Showed = false;

    JSON_FIELDS(MissionSystemName, Gain1, Gain2, Gain3, Available, Showed)
};

struct HavingItem {
    std::string ItemName = "none";
    int ItemCount = 0;

    JSON_FIELDS(ItemName, ItemCount)
};

/// Whether the database entry of an enemy, a booster or an item has been shown.
struct ShowEnemy {
    std::string EnemySystemName;
    bool ShowedEnemyInfo = false;

    JSON_FIELDS(EnemySystemName, ShowedEnemyInfo)
};

enum class IDTypes { None, AndroidID, iOSID, FacebookID, PCID };

/// Dates are texts in the form of DateTime::ToString.
class SaveData {
public:
    int Money() const { return money; }
    /// Money stays between 0 and the integer limit.
    void SetMoney(int value) { money = value < 0 ? 0 : value; }
    void AddMoney(int amount);

    /// In order of purchase.
    std::vector<HavingPlane>& HavingPlanes() { return havingPlanes; }
    const std::vector<HavingPlane>& HavingPlanes() const { return havingPlanes; }
    int SelectedPlaneIndex = 0;
    /// The plane that the hangar opens at, once; -1 for none.
    int LastOpenedPlane = -1;

    DataSystem::Statistic Statistic;
    std::vector<DataSystem::Statistic> LevelsStatistic;
    std::vector<AchievementSaveData> AchievementLevels;
    std::vector<MissionSaveData> MissionsSaved;
    std::string SelectedMissionName = "Origin";

    std::vector<HavingItem> HavingItems;
    /// By slot.
    std::vector<std::string> EquippedItems;
    /// How many slots are open.
    int HavingItemsPlace = 1;

    /// The database entry to open next, and the game time at which a raid last opened one.
    std::string ShowEnemyWiki;
    float LastEnemyShowTime = 0;
    std::vector<ShowEnemy> ShowEnemyArray;

    float SoundVolume = 1;
    float MusicVolume = 1;
    float ControllerOpacity = 0.3f;
    /// 0 is the stick, anything else tilt.
    int ControlType = 0;
    /// 1 is a floating stick, anything else a fixed one.
    int ControlPosition = 1;
    /// The stick's side, 0 or 1.
    int ControlLocation = 0;
    /// The detailed water and effects.
    bool BeautifulWater = false;
    /// The engine's high quality level.
    bool UIQuality = true;

    bool WithoutAds = false;
    std::string LastAdsCompleteDay;
    std::string LastAdsWatched;
    /// Adverts watched today.
    int CurrentDayCounter = 0;
    /// The date and the index of the last daily reward.
    std::string LastRewardGainingData;
    int LastRewardGainingDay = -1;

    std::string DataSaveTime;
    std::string PlayerID;
    IDTypes IDType = IDTypes::None;

    // Only carried along.
    std::string UserName;
    bool GotLoginReward = false;
    bool GotInviteReward = false;
    bool GotShareReward = false;
    std::vector<std::string> InvitedFriendsIDs;
    std::string FBEmail;
    std::string LastGlobalSaveDataID;
    std::string LastGlobalSaveDataFB;

private:
    std::vector<HavingPlane> havingPlanes;
    int money = 0;

public:
    JSON_FIELDS(UserName, Statistic, LevelsStatistic, havingPlanes, money, SelectedPlaneIndex, AchievementLevels,
                MissionsSaved, SoundVolume, MusicVolume, ControllerOpacity, ControlType, ControlPosition,
                ControlLocation, DataSaveTime, WithoutAds, BeautifulWater, UIQuality, SelectedMissionName,
                LastAdsCompleteDay, LastAdsWatched, CurrentDayCounter, LastRewardGainingData, LastRewardGainingDay,
                GotLoginReward, GotInviteReward, InvitedFriendsIDs, GotShareReward, PlayerID, FBEmail, IDType,
                LastGlobalSaveDataID, LastGlobalSaveDataFB, LastOpenedPlane, HavingItems, EquippedItems,
                HavingItemsPlace, ShowEnemyWiki, ShowEnemyArray, LastEnemyShowTime)
};

} // namespace larkwing::inline DataSystem
