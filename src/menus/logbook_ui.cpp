/*
 * Shows one of three statistics and lays out the folding groups of kills. The selected tab picks a
 * record from the save, and its numbers are written into the labels. Folding moves the groups
 * below and resizes the content, starting from base values, so SetUp has to run before the first
 * fold. Each frame the slider is matched to the list and Escape is checked.
 */
#include "menus/logbook_ui.h"

#include "data/data_manager.h"
#include "data/services/authentication_manager.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

void SetNumber(const Ref<Label>& label, int value)
{
    if (label)
        label->Text = ToText(value);
}

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

float Y(const Ref<RectTransform>& rect)
{
    // A missing transform counts as 0, so the sums in RecalculateOffsets need no checks of their
    // own.
    return rect ? rect->AnchoredPosition().y : 0;
}

void SetY(const Ref<RectTransform>& rect, float y)
{
    if (rect)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

} // namespace

void LogbookUI::SetUp()
{
    // To be taken while the groups are folded: RecalculateOffsets adds the heights of open groups
    // to these values, so an open group would be counted twice.
    if (ContentTransform)
        contentBaseHeight = ContentTransform->SizeDelta().y;
    navalBasePosition = Y(NavalTransform);
    landBasePositon = Y(LandTransform);
}

void LogbookUI::OnStarted()
{
    SetActive(LoadingBar, false);
    FillData();
    const KeyValueStore& store = Services::KeyValues();
    // The menu shows its new label while this key is 0. It is written and flushed on the first
    // visit alone.
    if (store.GetInt("OpenedLogbook") == 0) {
        Services::KeyValues().SetInt("OpenedLogbook", 1);
        Services::KeyValues().Flush();
        Log::Write("Cleared non-watched logbook state!", LogColors::Green, 12);
    }
    SetActive(LeaderboardButton, true);
    if (const Ref<AuthenticationManager> auth = AuthenticationManager::Instance())
        auth->Login();
}

Statistic LogbookUI::GetCurrentPlaneStatistic()
{
    const Ref<DataManager> data = DataManager::Instance();
    const HavingPlane* plane = data ? data->GetCurrentPlane() : nullptr;
    return plane ? plane->Statistic : Statistic{};
}

void LogbookUI::FillData()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    switch (GroupSelected) {
    case 0:
        FillData(&data->saveData.Statistic);
        break;
    case 1:
        // Only the first level's record is shown. An empty list gives null, since front() on it
        // would be undefined.
        FillData(data->saveData.LevelsStatistic.empty() ? nullptr : &data->saveData.LevelsStatistic.front());
        break;
    case 2: {
        const HavingPlane* plane = data->GetCurrentPlane();
        FillData(plane ? &plane->Statistic : nullptr);
        break;
    }
    default:
        break;
    }
}

void LogbookUI::FillData(const Statistic* stat)
{
    // With nothing to show, the labels keep the numbers of the previous choice.
    if (!stat) {
        Log::Write("Got null stat to show. Returning!", LogColors::Yellow, 12);
        return;
    }
    const TypeEnemiesKilled& k = stat->KilledTypes;
    SetNumber(RaidsCount, stat->RaidCount);
    SetNumber(Highscore, stat->BestScore);
    SetNumber(LastScore, stat->LastScore);
    SetNumber(DestroyedAir, k.GetAir());
    SetNumber(BaloonsCount, k.Baloons);
    SetNumber(ZeppelingsCount, k.Zeppelings);
    SetNumber(FightersCount, k.Fighters);
    SetNumber(BombersCount, k.Bombers);
    SetNumber(StormplanesCount, k.Stormplanes);
    SetNumber(DestroyedNaval, k.GetNaval());
    SetNumber(BoatsCount, k.Boats);
    SetNumber(MinelayersCount, k.Minelayers);
    SetNumber(GunboatsCount, k.Gunboats);
    SetNumber(DreadnoughtsCount, k.Dreadnoughts);
    SetNumber(DestroyedLand, k.GetLand());
    SetNumber(FirePointsCount, k.FirePoints);
    SetNumber(ArtilleryCount, k.Artillery);
    SetNumber(CarriersCount, k.Carriers);
    SetNumber(TanksCount, k.Tanks);
    SetNumber(ArmorTrainsCount, k.ArmorTrains);
    SetNumber(FuelChargersCount, k.FuelChargers);
}

void LogbookUI::ChangeDataType(int index)
{
    // Group 0 is selected from the beginning, so asking for it first does nothing: its node has to
    // be visible in the laid-out page.
    if (index == GroupSelected)
        return;
    for (const Ref<Node>& group : InfoGroups)
        SetActive(group, false);
    // An index without a group leaves them all hidden.
    if (index >= 0 && index < static_cast<int>(InfoGroups.size()))
        SetActive(InfoGroups[static_cast<size_t>(index)], true);
    GroupSelected = index;
    FillData();
}

void LogbookUI::ClickedButtonAir()
{
    openedAirGroup = !openedAirGroup;
    SetActive(AirGroup, openedAirGroup);
    RecalculateOffsets();
}

void LogbookUI::ClickedButtonNaval()
{
    openedNavalGroup = !openedNavalGroup;
    SetActive(NavalGroup, openedNavalGroup);
    RecalculateOffsets();
}

void LogbookUI::ClickedButtonLand()
{
    openedLandGroup = !openedLandGroup;
    SetActive(LandGroup, openedLandGroup);
    RecalculateOffsets();
}

void LogbookUI::RecalculateOffsets()
{
    const auto arrow = [this](size_t i, bool open) {
        if (i < InfoArrows.size() && InfoArrows[i])
            InfoArrows[i]->node.SetLocalEulerAngles({0, 0, open ? 90.f : 180.f});
    };
    // Positions are set from the bases and not from where the groups stand now, so repeated
    // folding adds up no error. With an air height of 200, a naval height of 150 and a land base
    // of -300, opening both moves land to -500 and then to -650, and the content grows by 350.
    float sum = 0;
    if (openedAirGroup) {
        SetY(NavalTransform, navalBasePosition - AirGroupHeight);
        SetY(LandTransform, landBasePositon - AirGroupHeight);
        sum = AirGroupHeight;
    } else {
        SetY(NavalTransform, navalBasePosition);
        SetY(LandTransform, landBasePositon);
    }
    arrow(0, openedAirGroup);
    if (openedNavalGroup) {
        // Reads back the position set just above, so the shift by the air group is kept. This step
        // has to follow that one.
        SetY(LandTransform, Y(LandTransform) - NavalGroupHeight);
        sum += NavalGroupHeight;
    }
    arrow(1, openedNavalGroup);
    if (openedLandGroup)
        sum += LandGroupHeight;
    arrow(2, openedLandGroup);
    if (ContentTransform)
        ContentTransform->SetSizeDelta({ContentTransform->SizeDelta().x, contentBaseHeight + sum});
}

void LogbookUI::BackPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void LogbookUI::OpenTrophyRoom()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("AchievementsUI");
}

void LogbookUI::ShowLoadingBar()
{
    SetActive(LoadingBar, true);
    showingLoadingBar = true;
    leftTime = AutoHideTime;
}

void LogbookUI::Update()
{
    // Runs every frame, so the slider also follows when a fold changes the height of the list.
    ChangeSlider();
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("LogbookUI") &&
        !pages->ProcessingTransition)
        BackPressed();
    if (showingLoadingBar) {
        // Unscaled time runs on while the game's time is stopped, so the bar still hides.
        leftTime -= EngineTime::UnscaledDelta();
        if (leftTime <= 0)
            SetActive(LoadingBar, false);
    }
}

void LogbookUI::OnFocusChanged(bool focused)
{
    if (focused && showingLoadingBar)
        SetActive(LoadingBar, false);
}

} // namespace larkwing
