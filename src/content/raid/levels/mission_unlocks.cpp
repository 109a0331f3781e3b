/*
 * Opens missions in the player's save as the raid count grows, and polls for this from a component
 * in the menu scene. Each pass applies the raid thresholds, lets the achievement tracker run its
 * own checks, then compares the number of open missions before and after. A higher or lower count
 * means a save to disk and, with the main menu showing, a fresh start of that page.
 */
#include "content/raid/levels/mission_unlocks.h"

#include "data/data_manager.h"
#include "engine/scene/node.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/achievement_manager.h"
#include "menus/main_menu_ui.h"

namespace larkwing::content {
namespace {

bool IsOpen(const SaveData& save, const std::string& mission)
{
    for (const MissionSaveData& saved : save.MissionsSaved)
        if (saved.MissionSystemName == mission && saved.Available)
            return true;
    return false;
}

int OpenCount(const SaveData& save)
{
    int open = 0;
    for (const MissionSaveData& saved : save.MissionsSaved)
        open += saved.Available ? 1 : 0;
    return open;
}

} // namespace

bool MissionUnlocks::Check()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || !data->ParsedSaves)
        return false;
    SaveData& save = data->saveData;
    const int before = OpenCount(save);
    for (const ByRaids& unlock : Unlocks) {
        // With a RaidCount of 3, the thresholds 1 and 3 pass and 5 is skipped.
        if (save.Statistic.RaidCount < unlock.Raids || IsOpen(save, unlock.Mission))
            continue;
        Log::Write("Adding quest to available:" + unlock.Mission, LogColors::Green, 12);
        // An entry that exists but is closed is switched on in place, so the list gets no second
        // one of that name.
        if (MissionSaveData* saved = data->GetSaveMissionDataBySystemName(unlock.Mission))
            saved->Available = true;
        else
            save.MissionsSaved.push_back({.MissionSystemName = unlock.Mission, .Available = true});
    }
    if (const Ref<AchievementManager> tracker = AchievementManager::Instance()) {
        tracker->CheckForTorpedoQuest();
        tracker->CheckForNightMission();
    }
    // Counting again, rather than setting a flag in the loop, also catches what the tracker opened
    // in this save.
    if (OpenCount(save) == before)
        return false;
    data->SaveUserData();
    return true;
}

void MissionUnlocks::Update()
{
    // The save and the first plane arrive a few frames after the menu; a raid's statistics with the next save.
    if (EngineTime::Now() < nextCheck_)
        return;
    // Set before the check, so a pass that finds no save yet also waits half a second.
    nextCheck_ = static_cast<float>(EngineTime::Now()) + 0.5f;
    if (!Check())
        return;
    const Ref<UIManager> pages = UIManager::Instance();
    const Ref<MainMenuUILegacy> menu = MainMenuUILegacy::Instance();
    if (menu && pages && pages->GetIsPageActive("MainMenu"))
        menu->OnStarted();
}

void AddMissionUnlocks(Node& scene)
{
    Node& node = scene.AddChild("MissionUnlocks");
    // The tracker of the core, when it has one, opens the other two; otherwise this scene keeps one for it.
    if (!AchievementManager::Instance())
        node.Add<AchievementManager>();
    node.Add<MissionUnlocks>();
}

} // namespace larkwing::content
