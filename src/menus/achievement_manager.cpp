/*
 * Watches kills, distance and money during a raid, and pays out an achievement once its needed
 * value is reached. ClearAchievementsState resets the flags and loads the needs for the saved
 * levels; FixedUpdate compares against those stored needs and sets a flag with each grant, so that
 * nothing is granted twice between two clears. A grant adds the reward and raises the saved level,
 * which is the index into the lists of values and rewards. Levels and owned planes in turn unlock
 * missions.
 */
#include "menus/achievement_manager.h"

#include "data/data_manager.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"
#include "menus/achievement_ui.h"
#include "menus/text_places.h"
#include "raid/modes/game_manager.h"

namespace larkwing::inline AchievementSystem {
namespace {

// Points into the data manager, so it is null without one, and callers then fall back to 0 or
// leave.
SaveData* Save()
{
    const Ref<DataManager> data = DataManager::Instance();
    return data ? &data->saveData : nullptr;
}

} // namespace

// Flags and needs are renewed together: with the flags cleared but the old needs kept, FixedUpdate
// could grant the same value again, for the next level's reward.
void AchievementManager::ClearAchievementsState()
{
    Log::Write("Clearing achievements private states");
    GotBalloonsAchievement = GotBoatsAchievement = GotZeppelingsAchievement = GotTanksAchievement = false;
    GotFightersAchievement = GotFirepointsAchievement = GotDistanceAchievement = GotGoldCollectAchievement = false;
    CalculateNeedValues();
}

// Raising a level does not call this, so the need and level fields keep what was loaded here until
// the next call, while the saved level moves on.
void AchievementManager::CalculateNeedValues()
{
    const auto load = [this](const std::string& key, int& need, int& level) {
        need = GetNeedValue(key);
        level = GetCurrentAchievementLevel(key);
    };
    load(BalloonsKey, NeedBalloons, BalloonsLevel);
    load(BoatsKey, NeedBoats, BoatsLevel);
    load(ZeppelingsKey, NeedZeppelings, ZeppelinsLevel);
    load(TanksKey, NeedTanks, TanksLevel);
    load(FightersKey, NeedFighters, FigthersLevel);
    load(FirepointsKey, NeedFirepoints, FirePointsLevel);
    load(DistanceKey, NeedDistance, DistanceLevel);
    load(GoldKey, NeedGold, GoldLevel);
}

int AchievementManager::GetNeedValue(std::string_view name) const
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return -1;
    const Record<AchievementData> record = data->GetAchievement(name);
    if (!record)
        return -1;
    const int level = GetCurrentAchievementLevel(name);
    // The level is the index of the next value: with the values 10, 50 and 100, level 1 needs 50,
    // and level 3 has nothing left and gives -1. FixedUpdate passes over such a need.
    if (level < 0 || level >= static_cast<int>(record->ValuesToGain.size()))
        return -1;
    return record->ValuesToGain[static_cast<size_t>(level)];
}

int AchievementManager::GetCurrentAchievementLevel(std::string_view name) const
{
    SaveData* save = Save();
    if (!save)
        return 0;
    const AchievementSaveData* saved = FindBy(save->AchievementLevels, &AchievementSaveData::AchievementName, name);
    // No entry yet counts as level 0, with the first value still to be reached.
    return saved ? saved->AchievementLevel : 0;
}

int AchievementManager::GetAchievementReward(std::string_view name) const
{
    const int level = GetCurrentAchievementLevel(name);
    if (const Ref<DataManager> data = DataManager::Instance(); data && level >= 0)
        for (const AchievementData& record : data->balanceData->Achievements)
            if (record.AchievementName == name && level < static_cast<int>(record.RewardSize.size()))
                return record.RewardSize[static_cast<size_t>(level)];
    // Also reached when the level has outgrown the record's rewards, or when there is no data
    // manager.
    Log::Write(Concat("Have not found achievement with:", name, " reward. Fix it!"), LogColors::Yellow, 12);
    return 0;
}

float AchievementManager::GetDoneAchievement(std::string_view name) const
{
    SaveData* save = Save();
    if (name.empty() || !save)
        return 0;
    const Statistic& stat = save->Statistic;
    const TypeEnemiesKilled& kills = stat.KilledTypes;
    float value = 0;
    if (name == "BalloonsKilled")
        value = static_cast<float>(kills.Baloons);
    else if (name == "BoatsKilled")
        value = static_cast<float>(kills.Boats);
    else if (name == "ZeppelingsKilled")
        value = static_cast<float>(kills.Zeppelings);
    else if (name == "TanksKilled")
        value = static_cast<float>(kills.Tanks);
    else if (name == "PlanesKilled")
        value = static_cast<float>(kills.Fighters);
    else if (name == "FirepointsKilled")
        value = static_cast<float>(kills.FirePoints);
    else if (name == "DistancePassed")
        value = static_cast<float>(stat.LastDistance) * 0.5f;
    else if (name == "GoldCollected")
        value = static_cast<float>(stat.LastMoney);
    else
        return 0;
    // Measured against the need at the saved level and not capped: 75 kills of 50 give 1.5. A
    // LastDistance of 3000 counts as 1500, halved just as FixedUpdate halves the passed distance.
    return value / static_cast<float>(GetNeedValue(name));
}

int AchievementManager::GetGotAchievementsCount() const
{
    const bool flags[] = {GotBalloonsAchievement, GotBoatsAchievement,      GotDistanceAchievement,
                          GotFightersAchievement, GotFirepointsAchievement, GotGoldCollectAchievement,
                          GotTanksAchievement,    GotZeppelingsAchievement};
    return static_cast<int>(std::ranges::count(flags, true));
}

void AchievementManager::IncreaseLevel(std::string_view name)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    AchievementSaveData* saved = data->GetSavedAchievement(name);
    if (!saved) {
        data->saveData.AchievementLevels.push_back({std::string(name), 0});
        saved = &data->saveData.AchievementLevels.back();
    }
    saved->AchievementLevel = SaturatingAdd(saved->AchievementLevel, 1);
    // Comes last, because it looks at the level just raised.
    CheckForNightMission();
}

void AchievementManager::ProcessAchievementReward(std::string_view name)
{
    // Read before IncreaseLevel, which moves the index on: at level 0 with rewards of 100 and 200,
    // this pays 100 and leaves level 1. Without a GameManager the level rises all the same.
    const int reward = GetAchievementReward(name);
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->MoneyAchievements = SaturatingAdd(driver->MoneyAchievements, reward);
    IncreaseLevel(name);
    Log::Write(Concat("Increasing achievement level and gaining reward:", name));
}

void AchievementManager::BoughtPlane(std::string_view systemName)
{
    if (systemName == TorpedoPlaneMissionName)
        CheckForTorpedoQuest();
}

void AchievementManager::UnlockMission(const std::string& key, std::string_view addedLine)
{
    // Used without a check, so callers must make sure that there is a data manager.
    const Ref<DataManager> data = DataManager::Instance();
    bool found = false;
    // Runs through the whole list, so repeated entries of one key all become available. Only a key
    // that is not there is added, logged and saved below.
    for (MissionSaveData& mission : data->saveData.MissionsSaved)
        if (mission.MissionSystemName == key) {
            mission.Available = true;
            found = true;
        }
    if (found)
        return;
    Log::Write(addedLine, LogColors::Green, 12);
    data->saveData.MissionsSaved.push_back({.MissionSystemName = key, .Available = true});
    data->SaveUserData();
}

void AchievementManager::CheckForNightMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const auto& levels = data->saveData.AchievementLevels;
    // Once per record at level 3 or more, as the unlock is idempotent after the first.
    const auto reached = std::ranges::count_if(levels, [](const auto& a) { return a.AchievementLevel >= 3; });
    for (std::ptrdiff_t i = 0; i < reached; ++i)
        UnlockMission(NightMissionKey, "Adding quest to available: NightQuest");
}

// The plane has to be among the owned ones already when BoughtPlane gets here; with none of that
// name, nothing is unlocked.
void AchievementManager::CheckForTorpedoQuest()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const auto owned = std::ranges::count_if(
        data->saveData.HavingPlanes(), [&](const HavingPlane& p) { return p.PlaneName == TorpedoPlaneMissionName; });
    for (std::ptrdiff_t i = 0; i < owned; ++i)
        UnlockMission(TorpedoMissionKey, Concat("Adding quest to available:", TorpedoMissionKey));
}

void AchievementManager::FixedUpdate()
{
    const Ref<GameManager> driver = GameManager::Instance();
    const Ref<TimeScaleManager> clock = TimeScaleManager::Instance();
    SaveData* save = Save();
    // At a scale of 0 the game stands still and nothing is granted; without a clock the checks run
    // on.
    if (!driver || !save || (clock && clock->GetScale() == 0))
        return;
    const TypeEnemiesKilled& kills = save->Statistic.KilledTypes;
    const float distance = driver->GetPassedDistance() * 0.5f;

    // Got refers to the manager's own flag, so setting it in the loop lasts, although the table is
    // const and rebuilt on every step.
    struct Check {
        bool& Got;
        const std::string& Key;
        int Need;
        float Value;
        std::string_view Line;
    };
    const Check checks[] = {
        {GotBalloonsAchievement, BalloonsKey, NeedBalloons, static_cast<float>(kills.Baloons),
         "Got balloons achievement. Need to collect :"},
        {GotBoatsAchievement, BoatsKey, NeedBoats, static_cast<float>(kills.Boats),
         "Got Boats achievement. Need to collect :"},
        {GotZeppelingsAchievement, ZeppelingsKey, NeedZeppelings, static_cast<float>(kills.Zeppelings),
         "Got Zeppelings achievement. Need to collect :"},
        {GotTanksAchievement, TanksKey, NeedTanks, static_cast<float>(kills.Tanks),
         "Got Tanks achievement. Need to collect :"},
        {GotFightersAchievement, FightersKey, NeedFighters, static_cast<float>(kills.Fighters),
         "Got Fighters achievement. Need to collect :"},
        {GotFirepointsAchievement, FirepointsKey, NeedFirepoints, static_cast<float>(kills.FirePoints),
         "Got FirePoints achievement. Need to collect :"},
        {GotDistanceAchievement, DistanceKey, NeedDistance, distance,
         "Got NeedDistance achievement. Need to collect :"},
        {GotGoldCollectAchievement, GoldKey, NeedGold, static_cast<float>(driver->Money),
         "Got NeedGold achievement. Need to collect :"},
    };
    // Not null here, since Save has found its data through the same instance.
    const Ref<DataManager> data = DataManager::Instance();
    for (const Check& check : checks) {
        // A need of -1 drops out here, which covers missing records and exhausted levels. Reaching
        // the need exactly is enough.
        if (check.Got || check.Need < 1 || check.Value < static_cast<float>(check.Need))
            continue;
        const Record<AchievementData> record = data->GetAchievement(check.Key);
        if (!record) {
            if (&check.Got == &GotBalloonsAchievement)
                Log::Write(Concat("cant get baloons achievement data by key:", check.Key), LogColors::Yellow, 12);
            continue;
        }
        // The pop-up shows the reward of the level just completed, so this comes before
        // ProcessAchievementReward, which looks it up again and then raises the level.
        const int reward = GetAchievementReward(check.Key);
        check.Got = true;
        if (const Ref<AchievementUI> banner = AchievementUI::Instance())
            banner->ShowPopUp(FillPlaces(record->AchievementDescription, {ToText(check.Need)}), ToText(reward),
                              record->AchievementName);
        Log::Write(Concat(check.Line, check.Need, " got :", check.Value));
        ProcessAchievementReward(check.Key);
    }
}

} // namespace larkwing::inline AchievementSystem
