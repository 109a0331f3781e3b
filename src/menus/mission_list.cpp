/*
 * Handles the buttons of the simple menu by handing page keys to the UIManager. A mission button
 * gets its index and state from InitImg, and a click reads that state to choose between a bare log
 * line and a raid. LoadLevel puts the chosen mission's name into the save data before it asks for
 * the raid's pages.
 */
#include "menus/mission_list.h"

#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {

void MainMenuUI::UpdateMoney()
{
    if (const Ref<DataManager> data = DataManager::Instance(); data && GoldCountValue)
        GoldCountValue->Text = ToText(data->saveData.Money());
    if (BrillianCountValue)
        BrillianCountValue->Text = std::string(1, '0');
}

void MainMenuUI::PlayPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage(MissionsPageKey);
}

void MainMenuUI::SettingsPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage(SettingsPageKey);
}

void MissionView::InitImg(int index, PicturePtr missionSprite, MissionState state)
{
    missionIndex = index;
    curSprite = std::move(missionSprite);
    if (MissionImg)
        MissionImg->Sprite = curSprite;
    // Until this is set the state is Locked, so a click on a button not yet filled in starts
    // nothing.
    curState = state;
    if (LockedObj)
        LockedObj->SetActive(state == MissionState::Locked);
}

void MissionView::OnClicked()
{
    switch (curState) {
    case MissionState::Locked:
        Log::Write(Concat("Clicked on LOCKED mission #:", missionIndex));
        break;
    case MissionState::Unlocked:
        Log::Write(Concat("Clicked on UNLOCKED mission #:", missionIndex));
        LoadLevel();
        break;
    case MissionState::Passed:
        Log::Write(Concat("Clicked on PASSED mission #:", missionIndex));
        LoadLevel();
        break;
    }
}

void MissionView::LoadLevel()
{
    const Ref<DataManager> data = DataManager::Instance();
    // The range is checked before the cast to size_t, where -1 would become a huge index. With 5
    // missions, 0 to 4 pass.
    if (!data || missionIndex < 0 || missionIndex >= static_cast<int>(data->balanceData->Missions.size())) {
        Log::Write(Concat("There is no mission with index:", missionIndex, " in balance. Fix it!"), LogColors::Red, 12);
        return;
    }
    // The choice is set in memory only; this method does not write the save.
    data->saveData.SelectedMissionName =
        data->balanceData->Missions[static_cast<size_t>(missionIndex)].MissionSystemName;
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        pages->ShowPage("LoadingUI");
        pages->ShowPage("IngameUI");
    }
}

} // namespace larkwing
