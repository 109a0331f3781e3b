#include "menus/main_menu_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "raid/modes/raid_partners.h"

namespace larkwing {
namespace {

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void SetText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->Text = text;
}

} // namespace

void MainMenuUILegacy::OnEnable()
{
    StartRoutine(BuyFirstPlaneWithDelay());
}

void MainMenuUILegacy::OnStarted()
{
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        pages->ClearQueue();
        pages->PagesQueue.push_back("MainMenu");
    }
    LoadMissionInfo();
}

void MainMenuUILegacy::LoadMissionInfo()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    const Record<BalanceData> balance = data->balanceData;
    Log::Write("Current mission:" + save.SelectedMissionName, LogColors::Green, 12);

    int index = -1;
    for (size_t i = 0; i < balance->Missions.size() && index < 0; ++i)
        if (balance->Missions[i].MissionSystemName == save.SelectedMissionName)
            index = static_cast<int>(i);
    if (index >= 0) {
        const MissionData& mission = balance->Missions[static_cast<size_t>(index)];
        lockedMission = index > 0;
        for (MissionSaveData& saved : save.MissionsSaved) {
            if (saved.MissionSystemName != mission.MissionSystemName || !saved.Available)
                continue;
            lockedMission = false;
            const bool gained[] = {saved.Gain1, saved.Gain2, saved.Gain3};
            for (size_t k = 0; k < 3; ++k) {
                if (k < MissionStars.size())
                    SetActive(MissionStars[k], gained[k]);
                if (k < QuestStars.size())
                    SetActive(QuestStars[k], gained[k]);
            }
            saved.Showed = true;
        }
        SetActive(LockedObject, lockedMission);
        SetActive(StarsParent, false);
        const bool raid = mission.Type == larkwing::MissionType::Raid;
        const bool quest = !raid && !lockedMission;
        SetActive(MissionPanel, !quest);
        SetActive(QuestPanel, quest);
        SetActive(MissionStartButton, raid);
        SetActive(QuestStartButton, !raid);
        if (quest)
            for (size_t k = 0; k < QuestStarDescriptions.size() && k < mission.Tasks.size(); ++k)
                SetText(QuestStarDescriptions[k], mission.Tasks[k].TaskDescription);
        if (lockedMission)
            SetText(MissionLockedReason, mission.LockedMissionReason);
        Log::Write("Mega critical text:" + mission.MissionDefinition);
        SetText(MissionType, mission.MissionDefinition);
        SetText(MissionName, mission.MissionName);
        SetText(MissionDescription, mission.MissionDescription);
        if (MissionPhoto) {
            MissionPhoto->Sprite = GetSprite(mission.MissionSystemName);
            MissionPhoto->node.SetActive(bool(MissionPhoto->Sprite));
        }
        currentMissionIndex = index;
    }
    CheckForMissionSwitchHideShow();
}

void MainMenuUILegacy::CheckForMissionSwitchHideShow()
{
    const Ref<DataManager> data = DataManager::Instance();
    const int count = data ? static_cast<int>(data->balanceData->Missions.size()) : 0;
    SetActive(PreviousMissionButton, currentMissionIndex != 0);
    SetActive(NextMissionButton, currentMissionIndex < count - 1);
}

void MainMenuUILegacy::NextMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (data && currentMissionIndex + 1 < static_cast<int>(data->balanceData->Missions.size())) {
        ++currentMissionIndex;
        data->saveData.SelectedMissionName =
            data->balanceData->Missions[static_cast<size_t>(currentMissionIndex)].MissionSystemName;
        LoadMissionInfo();
    }
    CheckForMissionSwitchHideShow();
}

void MainMenuUILegacy::PrevMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (data && currentMissionIndex > 0) {
        --currentMissionIndex;
        data->saveData.SelectedMissionName =
            data->balanceData->Missions[static_cast<size_t>(currentMissionIndex)].MissionSystemName;
        LoadMissionInfo();
    }
    CheckForMissionSwitchHideShow();
}

void MainMenuUILegacy::PlayPresssed()
{
    if (!lockedMission)
        StartRaid();
}

void MainMenuUILegacy::PlayNightPressed()
{
    StartRaid();
}

void MainMenuUILegacy::StartRaid()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // The HUD's show loads the raid; the loading page is an overlay and comes first, before the HUD takes the lock.
    if (!pages || pages->ProcessingTransition)
        return;
    pages->ShowPage("LoadingUI");
    pages->ShowPage("IngameUI");
}

Routine MainMenuUILegacy::BuyFirstPlaneWithDelay()
{
    co_await Seconds(0.1f);
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        co_return;
    while (!data->ParsedSaves)
        co_await EndOfFrame();
    SaveData& save = data->saveData;
    if (!save.HavingPlanes().empty()) {
        for (HavingPlane& plane : save.HavingPlanes())
            plane.TurnedUpgrades.resize(std::max(plane.TurnedUpgrades.size(), plane.HavingUpgrades.size()), true);
    } else if (!data->balanceData->Planes.empty() && !partners::TutorialRuns()) {
        // The hangar's grant of the first plane, free.
        data->AddHavingPlane({data->balanceData->Planes.front().Name});
    }
    if (!save.MissionsSaved.empty())
        save.MissionsSaved.front().Available = true;
    else if (!data->balanceData->Missions.empty())
        save.MissionsSaved.push_back(
            {.MissionSystemName = data->balanceData->Missions.front().MissionSystemName, .Available = true});
}

void MainMenuUILegacy::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !partners::TutorialRuns() && pages && pages->GetIsPageActive("MainMenu") &&
        !pages->ProcessingTransition)
        Application::Quit();
}

} // namespace larkwing
