/*
 * Pays out a won mission, reveals its stars one by one and leads on to the menu, the next mission
 * or a replay. OnLoaded clears the page and finds the mission's index, then OnEnable starts the
 * star sequence, which reads the earned stars from the GameManager. The three ways out share
 * leaving_, so the first one taken blocks the others until the page is loaded again.
 */
#include "raid/modes/variants/win_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/raid_partners.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {
namespace {

void LeaveRaid(const char* why)
{
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->ClearAllPlayers();
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", why);
    else
        Log::Write("There is no analytics manager", LogColors::Yellow, 12);
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->ProcessGameEnd();
}

const QuestTaskData* TaskOf(const MissionData& mission, size_t k)
{
    // Null for a mission with fewer than three tasks; callers have to check.
    return k < mission.Tasks.size() ? &mission.Tasks[k] : nullptr;
}

/// Each task done now and never before pays its reward, which its price label shows; a task paid before shows none.
void PayFirstTimes(DataManager& data, const MissionData& mission, MissionSaveData& saved,
                   const std::array<bool, 3>& gained, const std::vector<Ref<Label>>& prices)
{
    // These point into the save record itself, so setting one marks the task as paid in the data
    // saved below.
    bool* paid[3] = {&saved.Gain1, &saved.Gain2, &saved.Gain3};
    for (size_t k = 0; k < 3; ++k) {
        if (!gained[k])
            continue;
        const QuestTaskData* task = TaskOf(mission, k);
        const Ref<Label> price = k < prices.size() ? prices[k] : nullptr;
        // A task the mission lacks is neither paid nor marked. With stars 1 and 3 gained and the
        // first paid earlier, price 1 is cleared, 2 is skipped and 3 is paid.
        if (*paid[k] || !task) {
            if (price)
                price->Text.clear();
            continue;
        }
        *paid[k] = true;
        if (price)
            price->Text = ToText(task->TaskReward);
        data.saveData.AddMoney(task->TaskReward);
        Log::Write(Concat("Adding $:", task->TaskReward, "  for:", task->TaskDescription));
    }
    // Saved once after the loop, so the paid marks and the money are written together.
    data.SaveUserData();
}

} // namespace

void WinUI::OnLoaded()
{
    leaving_ = false;
    if (partners::UsesMouse())
        Input::SetCursorLocked(false);
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ClearQueue();
    // All stars and prices start hidden, because StarSequence only switches on those that were
    // gained.
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i])
            Stars[i]->SetActive(false);
        if (i < Prices.size() && Prices[i])
            Prices[i]->node.SetActive(false);
    }
    if (TaskTextField)
        TaskTextField->Text.clear();
    // Must precede HasNextMission, which reads the index found here.
    CheckForMissionIndex();
    if (NextLevelButton)
        NextLevelButton->SetActive(HasNextMission());
}

void WinUI::CheckForMissionIndex()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const std::string& selected = data->saveData.SelectedMissionName;
    Log::Write("Current mission:" + selected, LogColors::Green, 12);
    const std::vector<MissionData>& missions = data->balanceData->Missions;
    // When no mission matches, the index keeps its former value.
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i].MissionSystemName == selected) {
            currentMissionIndex = static_cast<int>(i);
            return;
        }
}

bool WinUI::HasNextMission() const
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return false;
    // An index of -1 would wrap to 0 here and look valid, hence the separate test of the sign.
    // With five missions, index 4 gives 5, which is out of range.
    const size_t next = static_cast<size_t>(currentMissionIndex) + 1;
    return currentMissionIndex >= 0 && next < data->balanceData->Missions.size();
}

void WinUI::OnEnable()
{
    StartRoutine(StarSequence());
}

Routine WinUI::StarSequence()
{
    const std::string name = Scenes::Current();
    Log::Write("Name is:" + name, LogColors::Grey, 12);
    const Ref<DataManager> data = DataManager::Instance();
    const Record<MissionData> mission = data ? data->GetMissionDataByLevelName(name) : nullptr;
    if (!mission) {
        Log::Write("There is no mission data by nameL:" + name, LogColors::Red, 12);
        co_return;
    }
    MissionSaveData* saved = data->GetSaveMissionDataBySystemName(mission->MissionSystemName);
    if (!saved) {
        Log::Write("We haven't found mission save data by system name:" + mission->MissionSystemName, LogColors::Red,
                   12);
        co_return;
    }
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver) {
        Log::Write("There is no GameManagerNight. Cant process reward logic - fix it!", LogColors::Red, 12);
        co_return;
    }
    // A copy, because the sequence waits between stars and a replay clears the driver's flags in
    // the meantime.
    const std::array<bool, 3> gained = {driver->Gained1, driver->Gained2, driver->Gained3};
    // Everything is paid before the first star appears, so leaving the page early costs no reward.
    PayFirstTimes(*data, *mission, *saved, gained, Prices);
    for (size_t k = 0; k < 3; ++k) {
        // A missed star takes no time: if only the third was gained, it shows at once.
        if (!gained[k])
            continue;
        const QuestTaskData* task = TaskOf(*mission, k);
        if (k < Stars.size() && Stars[k])
            Stars[k]->SetActive(true);
        if (TaskTextField && task)
            TaskTextField->Text = task->TaskDescription;
        if (k < Prices.size() && Prices[k])
            StartRoutine(StarAnimation(Prices[k]));
        if (k == 2)
            break;
        co_await Seconds(EachStarTime);
    }
}

// The price rises 50 units in one second while it fades in and out again. At c = 0.25 it stands at
// 12.5 with scale 0.45 and alpha 0.5. The caller must pass a label that exists, since it is used
// before the loop first checks it.
Routine WinUI::StarAnimation(Ref<Label> price)
{
    price->node.SetActive(true);
    for (float c = 0; price;) {
        price->node.SetLocalPosition(Lerp(Vec3(), Vec3(0, 50, 0), c));
        price->node.SetLocalScale(Vec3(std::min(c + 0.2f, 1.f)));
        const float alpha = c < 0.5f ? Lerp(0.f, 1.f, 2 * c) : Lerp(1.f, 0.f, 2 * (c - 0.5f));
        price->Tint = price->Tint.WithAlpha(alpha);
        // Runs on engine time, because a win can stop the game clock and GameDelta would then hold
        // the label still.
        c += EngineTime::Delta();
        co_await EndOfFrame();
        if (c >= 1)
            break;
    }
}

void WinUI::MakeExit()
{
    if (leaving_)
        return;
    leaving_ = true;
    LeaveRaid("exit");
    StartRoutine(partners::ToMainMenu());
}

void WinUI::LoadNextLevel()
{
    if (leaving_)
        return;
    leaving_ = true;
    StartRoutine(NextLevel());
}

Routine WinUI::NextLevel()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (pages)
        pages->ShowPage("LoadingUI");
    // Settled before the raid is ended and the scene replaced; it also vouches for the increment
    // of the index below.
    const bool later = HasNextMission();
    LeaveRaid("exit");
    co_await Scenes::LoadAsync("MainMenu");
    // The win may have left the game scale at 0, which would carry over into the menu.
    SetGameScale(1);
    const Ref<DataManager> data = DataManager::Instance();
    // After the last mission the selection stays as it was, and the loadout opens for that mission
    // again.
    if (data && later) {
        ++currentMissionIndex;
        data->saveData.SelectedMissionName =
            data->balanceData->Missions[static_cast<size_t>(currentMissionIndex)].MissionSystemName;
        data->SaveUserData();
    }
    if (!pages)
        co_return;
    // The menu's scene brings up its own page as it starts, and the page manager refuses a show while another runs:
    // the loadout goes over the menu once that is up, so that back from it leads there.
    for (float waited = 0; waited < MenuWait && (pages->ProcessingTransition || !pages->GetIsPageActive("MainMenu"));
         waited += EngineTime::UnscaledDelta())
        co_await NextFrame();
    // Reached when the menu is up or MenuWait has run out, so a menu that fails to appear cannot
    // keep the loading page open.
    pages->HidePage("LoadingUI");
    pages->ShowPage("PreRaidUI");
}

void WinUI::LoadLevelAgain()
{
    if (leaving_)
        return;
    leaving_ = true;
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", "again");
    // Ends the raid without LeaveRaid, so the sound players are not cleared for a replay.
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->ProcessGameEnd();
    ProcessAgainLogic();
}

// Restarts the raid in the same scene. World, plane and pools are reset before the driver's
// Reinit, and the game clock starts last, so that nothing runs on game time in a half-reset level.
void WinUI::ProcessAgainLogic()
{
    partners::ReinitInput();
    partners::DespawnEnemiesAndPickups();
    const Ref<GameManager> driver = GameManager::Instance();
    if (driver)
        partners::ReinitPlane(*driver);
    partners::HideAllItems();
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->DespawnAll();
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance())
        terrain->Reinit();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("IngameUI");
    if (driver)
        driver->Reinit();
    SetGameScale(1);
}

void WinUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape counts only while the win page is the active one, and is ignored during the tutorial.
    if (!leaving_ && pages && pages->GetIsPageActive("WinWindow") && Input::Pressed(Key::Escape) &&
        !partners::TutorialRuns())
        MakeExit();
}

} // namespace larkwing
