// The balance document: every designed number and text that is not in a scene. The names are its JSON keys.
// Within a list, the first record with a key is the one that counts.
#pragma once

#include "engine/core/json_fields.h"

#include <string>
#include <vector>

namespace larkwing::inline DataSystem {

/// A plane's base figures, or what an upgrade adds to them.
struct PlaneCharacteristics {
    int Hp = 0;
    int MinSpeed = 0;
    int Speed = 0;
    int MaxSpeed = 0;
    int Acceleration = 0;
    int TurnAngle = 0;
    int Sensitivity = 0;
    /// Game seconds of flight.
    int FuelCapacity = 0;
    /// In a weapon upgrade: one entry for each round, the first naming the projectile's template.
    std::vector<std::string> Bombs;

    JSON_FIELDS(Hp, MinSpeed, Speed, MaxSpeed, Acceleration, TurnAngle, Sensitivity, FuelCapacity, Bombs)
};

struct PlaneData {
    std::string Name;
    std::string PrefabName;
    /// Weapon names, one for each socket of the plane.
    std::vector<std::string> PrimaryWeapons;
    std::vector<std::string> SecondaryWeapons;
    std::string AdditionalWeapon;
    PlaneCharacteristics Characteristics;
    int Price = 0;
    std::vector<std::string> AvailableUpgrades;
    float DefaultDifficultyCoefficient = 0;

    JSON_FIELDS(Name, PrefabName, PrimaryWeapons, SecondaryWeapons, AdditionalWeapon, Characteristics, Price,
                AvailableUpgrades, DefaultDifficultyCoefficient)
};

/// What the hangar says of a weapon.
struct WeaponData {
    std::string Name;
    std::string PrefabName;
    /// Shots a minute.
    int FireRate = 0;
    std::string BulletName;
    float OverheatTime = 0;
    float OverheatRecharge = 0;

    JSON_FIELDS(Name, PrefabName, FireRate, BulletName, OverheatTime, OverheatRecharge)
};

/// What the hangar says of a projectile.
struct BulletData {
    std::string Name;
    int Damage = 0;
    float Speed = 0;
    float ExplosionRadius = 0;
    bool EndDestroy = false;

    JSON_FIELDS(Name, Damage, Speed, ExplosionRadius, EndDestroy)
};

struct UpgradeData {
    /// For a weapon upgrade, also the name of the weapon's template.
    std::string Name;
    std::string Description;
    std::string DescriptionName;
    std::string DescriptionNameAsBonus;
    std::string Type;
    int Price = 0;
    int UpgradeTime = 0;
    PlaneCharacteristics UpgradeEffect;
    float DifficultyCoefficient = 0;

    JSON_FIELDS(Name, Description, DescriptionName, DescriptionNameAsBonus, Type, Price, UpgradeTime, UpgradeEffect,
                DifficultyCoefficient)
};

struct EnemyCharacteristics {
    int Hp = 0;
    int Speed = 0;

    JSON_FIELDS(Hp, Speed)
};

struct EnemyData {
    std::string Name;
    std::string PrefabName;
    /// One entry for each of its weapons.
    std::vector<int> WeaponsDamage;
    std::vector<int> WeaponsRateOfFire;
    int MinMoney = 0;
    int MaxMoney = 0;
    float MoneyChance = 0;
    int OnHitScore = 0;
    int OnDestroyScore = 0;
    int DistanceToStopFiring = 0;
    int DistanceToStartFiringMax = 0;
    int DistanceToStartFiringMin = 0;
    int DistanceToActivateMoving = 0;
    EnemyCharacteristics Characteristics;
    /// Its database entry: a second key, three bars from 0 to 1, and two texts.
    std::string WikiName;
    float WikiArmor = 1;
    float WikiAmmo = 1;
    float WikiReward = 1;
    std::string WikiDescription = "default description";
    std::string WikiTips = "usual enemy - just shoot to him";

    JSON_FIELDS(Name, PrefabName, WeaponsDamage, WeaponsRateOfFire, MinMoney, MaxMoney, MoneyChance, OnHitScore,
                OnDestroyScore, DistanceToStopFiring, DistanceToStartFiringMax, DistanceToStartFiringMin,
                DistanceToActivateMoving, Characteristics, WikiName, WikiArmor, WikiAmmo, WikiReward, WikiDescription,
                WikiTips)
};

struct AchievementData {
    std::string AchievementName;
    std::string AchievementDescription;
    std::string AchievementDescriptionUI;
    /// One entry for each level.
    std::vector<int> ValuesToGain;
    std::vector<int> RewardSize;

    JSON_FIELDS(AchievementName, AchievementDescription, AchievementDescriptionUI, ValuesToGain, RewardSize)
};

struct QuestData {
    std::string QuestName;
    int ValueToGain = 0;
    int RewardSize = 0;

    JSON_FIELDS(QuestName, ValueToGain, RewardSize)
};

struct QuestTaskData {
    std::string TaskDescription;
    int TaskReward = 100;

    JSON_FIELDS(TaskDescription, TaskReward)
};

enum class MissionType { Raid, Mission, None };

struct MissionData {
    std::string MissionSystemName;
    std::string MissionDefinition;
    std::string MissionName;
    std::string LockedMissionReason;
    std::string MissionDescription;
    std::string MissionSceneName;
    /// One for each star; a document may hold any number.
    std::vector<QuestTaskData> Tasks = std::vector<QuestTaskData>(3);
    MissionType Type = MissionType::Raid;

    JSON_FIELDS(MissionSystemName, MissionDefinition, MissionName, LockedMissionReason, MissionDescription,
                MissionSceneName, Tasks, Type)
};

struct DailyRewardData {
    std::string RewardType = "money";
    int RewardCount = 100;

    JSON_FIELDS(RewardType, RewardCount)
};

/// An active item.
struct ItemData {
    std::string ItemSystemName = "default";
    std::string ItemShopName = "Default item";
    std::string ItemDescription = "Default description for some reason";
    /// Seconds until it can be used again.
    float ReduceTime = 30;
    /// The strength of its effect.
    float ItemValue = 0;
    float ItemValue2 = 0;
    float ItemValue3 = 0;
    /// Its database entry: a bar from 0 to 1, a second key and a text.
    float ItemChance = 1;
    std::string ItemNameWiki;
    std::string ItemDescriptionWiki;

    JSON_FIELDS(ItemSystemName, ItemShopName, ItemDescription, ReduceTime, ItemValue, ItemValue2, ItemValue3,
                ItemChance, ItemNameWiki, ItemDescriptionWiki)
};

/// An offer of so many units of an item.
struct ItemShopData {
    std::string ItemSystemName = "none";
    int ItemCount = 5;
    int Price = 1000;

    JSON_FIELDS(ItemSystemName, ItemCount, Price)
};

/// A reminder for a player who stays away.
struct SerializedDictDate {
    std::string Text;
    int DaysAfter = 0;

    JSON_FIELDS(Text, DaysAfter)
};

struct BoosterData {
    std::string BoosterSystemName = "boost";
    std::string BoosterInfoName = "Some booster name";
    /// Seconds.
    int BoosterLifetime = 5;
    /// Its database entry: a bar from 0 to 1, a second key and a text.
    float BoosterChance = 1;
    std::string BoosterNameWiki;
    std::string BoosterDescriptionWiki;

    JSON_FIELDS(BoosterSystemName, BoosterInfoName, BoosterLifetime, BoosterChance, BoosterNameWiki,
                BoosterDescriptionWiki)
};

struct DialoguePhrase {
    std::string AuthorName;
    std::string AuthorPhrase;
    /// Seconds that the line stays.
    float TimeOut = 0;

    JSON_FIELDS(AuthorName, AuthorPhrase, TimeOut)
};

struct DialogueData {
    std::string DialogueKey;
    std::vector<DialoguePhrase> PhrasesQueue;

    JSON_FIELDS(DialogueKey, PhrasesQueue)
};

struct BalanceData {
    /// In hangar order; a new player gets the first.
    std::vector<PlaneData> Planes;
    std::vector<WeaponData> Weapons;
    std::vector<DataSystem::BulletData> Bullets;
    std::vector<UpgradeData> Upgrades;
    std::vector<EnemyData> Enemies;
    std::vector<AchievementData> Achievements;
    std::vector<QuestData> Quests;
    /// The first is open in a new save.
    std::vector<MissionData> Missions;
    std::vector<DailyRewardData> DailyRewards;
    std::vector<ItemData> Items;
    std::vector<ItemShopData> ShopItems;
    std::vector<SerializedDictDate> RetentionNotification;
    std::vector<BoosterData> Boosters;
    std::vector<DialogueData> Dialogues;
    int LoginReward = 250;
    int InviteReward = 150;
    int ShareReward = 100;
    /// Of two copies the higher wins, and of equal ones the player's: raise it with every change that ships.
    int BalanceVersion = 1;
    /// Seconds between global saves, and between checks for a newer balance.
    int GlobalSaveRepeat = 600;
    int GlobalBalanceRepeat = 120;
    int SecondRowPrice = 5000;

    JSON_FIELDS(Planes, Weapons, Bullets, Upgrades, Enemies, Achievements, Quests, Missions, DailyRewards, Items,
                ShopItems, RetentionNotification, Boosters, Dialogues, LoginReward, InviteReward, ShareReward,
                BalanceVersion, GlobalSaveRepeat, GlobalBalanceRepeat, SecondRowPrice)
};

} // namespace larkwing::inline DataSystem
