/*
 * Fills a list with one button for each plane except the one being flown, which gets its own
 * picture and name. OnStarted first makes the number of buttons fit the balance, then gives each
 * its plane's index in the full balance list. A click stores that index in the save and opens the
 * hangar page, so the index must not be the button's place in the list.
 */
#include "menus/planes_preview_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {

void PlaneButtonView::InitPlane(const PicturePtr& picture, const std::string& name, int index, bool owned,
                                bool affordable)
{
    Log::Write(Concat("initing preview by name:", name, " to object:", node.Name));
    if (PlaneAvatar) {
        PlaneAvatar->Sprite = picture;
        PlaneAvatar->Tint = owned ? HavePhotoColor : DontHavePhotoColor;
    }
    if (PlaneName) {
        PlaneName->Text = name;
        PlaneName->Tint = owned ? HaveTextColor : DontHaveTextColor;
    }
    planeIndex = index;
    // The lock needs both conditions: a plane not owned but within the purse stays unlocked and
    // differs only by its tints.
    if (LockedGO)
        LockedGO->SetActive(!owned && !affordable);
}

void PlaneButtonView::OnClicked()
{
    if (const Ref<DataManager> data = DataManager::Instance()) {
        // The plane is stored before the page is opened, so the hangar can find the choice when it
        // comes up.
        data->saveData.LastOpenedPlane = planeIndex;
        data->SaveUserData();
    }
    StartRoutine(WaitForPageOpen());
}

Routine PlaneButtonView::WaitForPageOpen()
{
    // The page change waits until the frame in which the click was handled has ended.
    co_await EndOfFrame();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("ShopUI");
}

void PlanesPreviewUI::MatchButtons(int count)
{
    if (!List || !ButtonTemplate)
        return;
    // Dead references go first; otherwise they would count as buttons and too few would be made.
    std::erase_if(Views, [](const Ref<PlaneButtonView>& view) { return !view; });
    while (static_cast<int>(Views.size()) < count)
        Views.push_back(ButtonTemplate->Instantiate(List).Get<PlaneButtonView>());
    while (static_cast<int>(Views.size()) > count) {
        Views.back()->node.DestroyNow();
        Views.pop_back();
    }
}

void PlanesPreviewUI::OnStarted()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const int selected = data->GetSelectedPlaneTotalIndex();
    Log::Write(Concat("SELECTED:", selected));
    const auto& planes = data->balanceData->Planes;
    const int total = static_cast<int>(planes.size());
    MatchButtons(std::max(total - (selected >= 0 ? 1 : 0), 0));
    for (int i = 0; i < static_cast<int>(Views.size()); ++i) {
        // Skips the flown plane by shifting the indices from it onwards. With 8 planes and plane 3
        // flown there are 7 buttons: button 2 shows plane 2, button 3 shows plane 4 and button 6
        // shows plane 7. With no selection (-1) nothing shifts.
        const int p = selected >= 0 && i >= selected ? i + 1 : i;
        if (p >= total || !Views[static_cast<size_t>(i)])
            break;
        const PlaneData& plane = planes[static_cast<size_t>(p)];
        Views[static_cast<size_t>(i)]->InitPlane(GetSprite(plane.Name), plane.Name, p, GetIsHave(p), GetIsCanBuy(p));
    }
    // Null when the save has no entry for the selected plane; picture and name are then cleared.
    const HavingPlane* flown = data->GetSavedPlaneData(data->GetSelectedPlane());
    if (SelectedPlane)
        SelectedPlane->Sprite = flown ? GetSprite(flown->PlaneName) : nullptr;
    if (SelectedPlaneName)
        SelectedPlaneName->Text = flown ? flown->PlaneName : "";
}

bool PlanesPreviewUI::GetIsHave(int index) const
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->balanceData->Planes.size()))
        return false;
    return data->GetSavedPlaneData(data->balanceData->Planes[static_cast<size_t>(index)].Name) != nullptr;
}

bool PlanesPreviewUI::GetIsCanBuy(int index) const
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->balanceData->Planes.size()))
        return false;
    // The comparison is strict, so a price equal to the purse gives false: 500 against 500 is not
    // enough, 501 is.
    return data->balanceData->Planes[static_cast<size_t>(index)].Price < data->saveData.Money();
}

void PlanesPreviewUI::OpenShop()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("ShopUI");
}

void PlanesPreviewUI::BackClicked()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void PlanesPreviewUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("ShopUIPreview") &&
        !pages->ProcessingTransition)
        BackClicked();
}

} // namespace larkwing
