/*
 * Searches the balance and the save by scanning their lists, and makes small edits to the save. A
 * hit in the balance shares ownership of the whole document, while a hit in the save is a raw
 * pointer into one of its lists. The two are joined by names: the selected index finds an owned
 * plane, whose plane and upgrade names then lead to balance records. Edits stay in memory until
 * the caller saves, except that filling or extending the list of database entries saves at once.
 */
#include "data/data_manager.h"

#include "foundations/dictionaries.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

template <class T>
T* At(std::vector<T>& list, int index)
{
    // The test for a negative index must come first, and std::ssize keeps the comparison signed.
    // With three elements, 2 gives the last one, while 3 and -1 give null.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The record is built with shared_ptr's aliasing constructor: it points at one element but counts
// as an owner of the whole balance. A plain pointer would dangle once the balance is replaced.
template <class T, class Predicate>
Record<T> FindIf(const Record<BalanceData>& balance, std::vector<T> BalanceData::*list, Predicate matches)
{
    const auto found = std::ranges::find_if(*balance.*list, matches);
    return found == (*balance.*list).end() ? nullptr : Record<T>(balance, &*found);
}

/// The first record in which any of the key fields is `name`.
template <class T, class... Keys>
Record<T> Find(const Record<BalanceData>& balance, std::vector<T> BalanceData::*list, std::string_view name,
               Keys... keys)
{
    // List order decides before key order. If record 0 has the name as its second key and record 1
    // has it as its first, record 0 is returned.
    return FindIf(balance, list, [&](const T& record) { return ((record.*keys == name) || ...); });
}

template <class T>
int IndexOf(const std::vector<T>& list, std::string T::*key, std::string_view name)
{
    const T* record = FindBy(list, key, name);
    // The subtraction works because the record found lies inside the list's own storage; a copy
    // would give a meaningless distance.
    return record ? static_cast<int>(record - list.data()) : -1;
}

} // namespace

Record<PlaneData> DataManager::GetPlaneData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Planes, name, &PlaneData::Name);
}

Record<WeaponData> DataManager::GetWeaponData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Weapons, name, &WeaponData::Name);
}

Record<DataSystem::BulletData> DataManager::GetBulletData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Bullets, name, &DataSystem::BulletData::Name);
}

Record<UpgradeData> DataManager::GetUpgradeData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Upgrades, name, &UpgradeData::Name);
}

Record<EnemyData> DataManager::GetEnemyData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Enemies, name, &EnemyData::Name, &EnemyData::WikiName);
}

Record<AchievementData> DataManager::GetAchievement(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Achievements, name, &AchievementData::AchievementName);
}

Record<ItemData> DataManager::GetActiveItemData(std::string_view key) const
{
    return Find(balanceData, &BalanceData::Items, key, &ItemData::ItemSystemName, &ItemData::ItemNameWiki);
}

Record<BoosterData> DataManager::GetBoosterData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Boosters, name, &BoosterData::BoosterSystemName,
                &BoosterData::BoosterNameWiki);
}

Record<DialogueData> DataManager::GetDialogueData(std::string_view name) const
{
    return Find(balanceData, &BalanceData::Dialogues, name, &DialogueData::DialogueKey);
}

Record<MissionData> DataManager::GetMissionDataByLevelName(std::string_view sceneName) const
{
    return Find(balanceData, &BalanceData::Missions, sceneName, &MissionData::MissionSceneName);
}

Record<ItemShopData> DataManager::GetShopItem(std::string_view key) const
{
    // Packs are passed over: with offers of 5 and of 1 for the same item, the second is found. An
    // item sold only in packs gives an empty record.
    return FindIf(balanceData, &BalanceData::ShopItems,
                  [&](const ItemShopData& offer) { return offer.ItemSystemName == key && offer.ItemCount == 1; });
}

Record<DailyRewardData> DataManager::GetDailyRewardData(int index) const
{
    const auto& rewards = balanceData->DailyRewards;
    // The index counts from 0, so with seven rewards 6 is the last and 7 gives an empty record.
    // The record keeps the balance alive as in FindIf.
    return index >= 0 && index < std::ssize(rewards) ? Record<DailyRewardData>(balanceData, &rewards[index]) : nullptr;
}

HavingPlane* DataManager::GetSavedPlaneData(std::string_view name)
{
    return FindBy(saveData.HavingPlanes(), &HavingPlane::PlaneName, name);
}

HavingPlane* DataManager::GetSavedPlaneData(int index)
{
    return At(saveData.HavingPlanes(), index);
}

Statistic* DataManager::GetLevelStatistic(int index)
{
    return At(saveData.LevelsStatistic, index);
}

int DataManager::GetSelectedPlane()
{
    // The correction is written into the save, which is why this getter is not const. With three
    // planes owned, a stored 4 becomes 0. With none owned the result is still 0, so
    // GetCurrentPlane can return null.
    if (!GetSavedPlaneData(saveData.SelectedPlaneIndex))
        saveData.SelectedPlaneIndex = 0;
    return saveData.SelectedPlaneIndex;
}

int DataManager::GetSelectedPlaneTotalIndex()
{
    const HavingPlane* plane = GetCurrentPlane();
    // The save counts planes in the order they were added, the balance in its own order, so the
    // name has to translate. The second owned plane may be the fifth in the balance, and the
    // result is then 4.
    return plane ? IndexOf(balanceData->Planes, &PlaneData::Name, plane->PlaneName) : -1;
}

int DataManager::GetSelectedMissionIndexInBalance() const
{
    return IndexOf(balanceData->Missions, &MissionData::MissionSystemName, saveData.SelectedMissionName);
}

std::vector<std::string>* DataManager::GetCurrentUpgradeNames()
{
    HavingPlane* plane = GetCurrentPlane();
    return plane ? &plane->HavingUpgrades : nullptr;
}

// Names that the balance does not know are left out, so the result can be shorter than the list of
// names, and positions in the two need not match.
std::vector<Record<UpgradeData>> DataManager::GetCurrentUpgrades()
{
    std::vector<Record<UpgradeData>> upgrades;
    if (const std::vector<std::string>* names = GetCurrentUpgradeNames())
        for (const std::string& name : *names)
            if (const Record<UpgradeData> upgrade = GetUpgradeData(name))
                upgrades.push_back(upgrade);
    return upgrades;
}

void DataManager::AddHavingPlane(HavingPlane plane)
{
    // The name is compared before the plane is moved from. A new plane goes to the end, so the
    // selected index still means the same plane, but pointers to owned planes may be invalidated.
    if (!GetSavedPlaneData(plane.PlaneName))
        saveData.HavingPlanes().push_back(std::move(plane));
}

MissionSaveData* DataManager::GetSaveMissionDataBySystemName(std::string_view systemName)
{
    return FindBy(saveData.MissionsSaved, &MissionSaveData::MissionSystemName, systemName);
}

HavingItem* DataManager::GetHavingItem(std::string_view key)
{
    return FindBy(saveData.HavingItems, &HavingItem::ItemName, key);
}

int DataManager::GetItemsCount(std::string_view itemName)
{
    const HavingItem* item = GetHavingItem(itemName);
    return item ? item->ItemCount : 0;
}

bool DataManager::GetIsSelected(std::string_view key) const
{
    return std::ranges::count(saveData.EquippedItems, key) > 0;
}

void DataManager::AddBoughtItem(std::string_view key, int count)
{
    // An item that was used up keeps its entry with a count of 0, so buying it again raises that
    // entry instead of adding a second one.
    if (HavingItem* item = GetHavingItem(key))
        item->ItemCount = SaturatingAdd(item->ItemCount, count);
    else
        saveData.HavingItems.push_back({std::string(key), count});
}

bool DataManager::UseItem(std::string_view itemName)
{
    for (HavingItem& item : saveData.HavingItems) {
        // An entry with nothing left is skipped rather than ending the search, and the count never
        // drops below zero here.
        if (item.ItemName == itemName && item.ItemCount > 0) {
            --item.ItemCount;
            return true;
        }
    }
    return false;
}

void DataManager::UnequipItem(std::string_view itemName)
{
    // Only the first matching slot is emptied, so an item equipped twice stays equipped once. The
    // check against end() is needed because erasing end() is undefined.
    if (const auto slot = std::ranges::find(saveData.EquippedItems, itemName); slot != saveData.EquippedItems.end())
        saveData.EquippedItems.erase(slot);
}

AchievementSaveData* DataManager::GetSavedAchievement(std::string_view name)
{
    return FindBy(saveData.AchievementLevels, &AchievementSaveData::AchievementName, name);
}

// The first call for a name only creates its entry with the starting figures 0 and -1; the second
// call is the first to add 1.
void DataManager::AchievementLevelUp(std::string_view name)
{
    if (AchievementSaveData* saved = GetSavedAchievement(name))
        saved->AchievementLevel = SaturatingAdd(saved->AchievementLevel, 1);
    else
        saveData.AchievementLevels.push_back({std::string(name), 0, -1});
}

void DataManager::AchievementRewardUp(std::string_view name)
{
    if (AchievementSaveData* saved = GetSavedAchievement(name))
        saved->AchievementLevelRewarded = SaturatingAdd(saved->AchievementLevelRewarded, 1);
    else
        Log::Write(Concat("There is no achievement in saved achievements with name:", name,
                          ", so cant increase %got_reward_level% variable"),
                   LogColors::Yellow);
}

void DataManager::GenerateShowEnemies()
{
    std::vector<ShowEnemy> entries;
    // Enemies, boosters and items share one list and one space of names: a name used by two of
    // them gets a single entry, and records without a name get none.
    const auto add = [&](const auto& records, auto wikiName) {
        for (const auto& record : records)
            if (const std::string& name = record.*wikiName; !name.empty() && !GetIsHaving(entries, name))
                entries.push_back({name});
    };
    add(balanceData->Enemies, &EnemyData::WikiName);
    add(balanceData->Boosters, &BoosterData::BoosterNameWiki);
    add(balanceData->Items, &ItemData::ItemNameWiki);
    // The whole list is replaced, so whatever had been marked as seen is lost. GetShowEnemy
    // therefore calls this only when the list is empty.
    saveData.ShowEnemyArray = std::move(entries);
    SaveUserData();
}

ShowEnemy* DataManager::GetShowEnemy(std::string_view name)
{
    if (saveData.ShowEnemyArray.empty())
        GenerateShowEnemies();
    if (ShowEnemy* entry = FindBy(saveData.ShowEnemyArray, &ShowEnemy::EnemySystemName, name))
        return entry;
    // A list made before the balance named this one gains it unseen, and what was seen stays seen.
    const auto named = [&](const auto& records, auto wikiName) {
        return std::ranges::any_of(records, [&](const auto& record) { return record.*wikiName == name; });
    };
    if (name.empty() || !(named(balanceData->Enemies, &EnemyData::WikiName) ||
                          named(balanceData->Boosters, &BoosterData::BoosterNameWiki) ||
                          named(balanceData->Items, &ItemData::ItemNameWiki)))
        return nullptr;
    saveData.ShowEnemyArray.push_back({std::string(name)});
    SaveUserData();
    return &saveData.ShowEnemyArray.back();
}

// Every entry with the key is changed, and an unknown key does nothing. Unlike GetShowEnemy, this
// neither adds an entry nor saves.
void DataManager::ChangeShowEnemyState(std::string_view key, bool value)
{
    for (ShowEnemy& entry : saveData.ShowEnemyArray)
        if (entry.EnemySystemName == key)
            entry.ShowedEnemyInfo = value;
}

bool DataManager::GetIsHaving(const std::vector<ShowEnemy>& list, std::string_view name)
{
    return FindBy(list, &ShowEnemy::EnemySystemName, name);
}

} // namespace larkwing
