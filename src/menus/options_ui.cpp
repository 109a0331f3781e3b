/*
 * Shows the saved options as knob angles and changes them by clicks and sideways drags. A click
 * flips the value in the shared save data and then redraws its knob from that data, so the save
 * stays the one source of what is shown. A drag is opened by BeginDrag and carried on from Update,
 * frame by frame, until its flag is cleared. The changes stay in memory until the back button
 * writes them to disk. The tutorial replay tears down the managers' parent nodes and loads the
 * first scene again.
 */
#include "menus/options_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/graphics/quality.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

// Only the turn around z is set, and a knob that is not assigned is skipped.
void Turn(const Ref<Node>& knob, float angle)
{
    if (knob)
        knob->SetLocalEulerAngles({0, 0, angle});
}

/// The finger on the screen, or the held mouse button, which stands in for it.
std::optional<Vec2> Touching()
{
    if (!Input::Touches().empty() || Input::Held(MouseButton::Left))
        return Input::PointerPosition();
    return std::nullopt;
}

} // namespace

void OptionsUI::OnStarted()
{
    ReadOptions();
    CheckForClearingState();
}

void OptionsUI::ReadOptions()
{
    SetWaterType();
    SetUiType();
    SetControlPosition();
    SetControlLocation();
    SetControlType();
    UpdateMusicStick();
    UpdateSoundStick();
}

namespace {

// The pointer leads into the DataManager's own save data, so callers use it at once and do not
// keep it. It is null while there is no manager, and the knobs then stay as they are.
const SaveData* Saved()
{
    const Ref<DataManager> data = DataManager::Instance();
    return data ? &data->saveData : nullptr;
}

} // namespace

void OptionsUI::SetWaterType()
{
    if (const SaveData* save = Saved())
        Turn(ControlWaterStick, save->BeautifulWater ? -38 : 38);
}

void OptionsUI::SetUiType()
{
    if (const SaveData* save = Saved())
        Turn(ControlUIStick, save->UIQuality ? -38 : 38);
}

void OptionsUI::SetControlType()
{
    if (const SaveData* save = Saved())
        Turn(ControlTypeStick, save->ControlType != 0 ? -38 : 38);
}

void OptionsUI::SetControlPosition()
{
    // The signs are mirrored against the other switches: here a non-zero value turns the knob to
    // 38, not -38.
    if (const SaveData* save = Saved())
        Turn(ControlPositionStick, save->ControlPosition != 0 ? 38 : -38);
}

void OptionsUI::SetControlLocation()
{
    if (const SaveData* save = Saved())
        Turn(ControlLocationStick, save->ControlLocation != 0 ? -38 : 38);
}

void OptionsUI::UpdateMusicStick()
{
    // A dial covers 290 degrees from silent to full: a volume of 0.5 puts it at -145.
    if (const Ref<DataManager> data = DataManager::Instance())
        Turn(MusicVolumeStick, data->saveData.MusicVolume * -290);
}

void OptionsUI::UpdateSoundStick()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        Turn(SoundVolumeStick, data->saveData.SoundVolume * -290);
}

void OptionsUI::WaterTypeClick()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        data->saveData.BeautifulWater = !data->saveData.BeautifulWater;
    SetWaterType();
}

void OptionsUI::UITypeClick()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        data->saveData.UIQuality = !data->saveData.UIQuality;
    SetUiType();
    // Seen at once behind the page, rather than only after it is left.
    ApplyQuality();
}

void OptionsUI::ControlTypeClick()
{
    // The remainder keeps the value at 0 or 1: 0 becomes 1, and 1 becomes 2 % 2 = 0.
    if (const Ref<DataManager> data = DataManager::Instance())
        data->saveData.ControlType = (data->saveData.ControlType + 1) % 2;
    SetControlType();
}

void OptionsUI::ControlPositionClick()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        data->saveData.ControlPosition = (data->saveData.ControlPosition + 1) % 2;
    SetControlPosition();
}

void OptionsUI::ControlLocationClick()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        data->saveData.ControlLocation = (data->saveData.ControlLocation + 1) % 2;
    SetControlLocation();
}

// Notes where a drag starts: the volume at that moment and the pointer's position. Drag measures
// from these two, so the dial does not jump when it is first touched.
void OptionsUI::BeginDrag(bool music)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // Both flags are written together, so starting one dial's drag ends the other's. They share
    // startValue and startPostion and could not run side by side.
    changingMusicVolume = music;
    changingSoundVolume = !music;
    startValue = music ? data->saveData.MusicVolume : data->saveData.SoundVolume;
    const std::optional<Vec2> at = Touching();
    // Without a pointer there is no start position, so the flag just raised is taken back and
    // Update will not drag from an old one.
    if (!at) {
        Log::Write("There is no catched touch", LogColors::Yellow, 12);
        (music ? changingMusicVolume : changingSoundVolume) = false;
        return;
    }
    startPostion = *at;
}

void OptionsUI::SoundVolumeClicked()
{
    BeginDrag(false);
}

void OptionsUI::MusicVolumeClicked()
{
    BeginDrag(true);
}

void OptionsUI::ProcessSoundVolumeChanging()
{
    if (changingSoundVolume)
        Drag(false);
}

void OptionsUI::ProcessMusicVolumeChanging()
{
    if (changingMusicVolume)
        Drag(true);
}

void OptionsUI::Drag(bool music)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    float x = 0;
    if (const std::optional<Vec2> at = Touching()) {
        x = at->x;
    } else {
        (music ? changingMusicVolume : changingSoundVolume) = false;
        Log::Write("There is no catched touch", LogColors::Yellow, 12);
    }
    // The value is worked out from the drag's start, not added up per frame, so rounding does not
    // build up. On a screen 1000 wide with a SoundChangeLength of 0.3, the full range takes 300:
    // from 0.5, a move of 60 to the right gives 0.5 + 60 / 300 = 0.7. Moves past either end are
    // held at 0 or 1.
    const float value = Clamp01(startValue + (x - startPostion.x) / (Screen::Width() * SoundChangeLength));
    const Ref<SFXManager> sound = SFXManager::Instance();
    if (music) {
        data->saveData.MusicVolume = value;
        // The sound manager keeps its own copy of the volume, so it is set along with the save for
        // the change to be heard during the drag.
        if (sound)
            sound->MusicVolume = value;
        UpdateMusicStick();
    } else {
        data->saveData.SoundVolume = value;
        if (sound)
            sound->SoundVolume = value;
        UpdateSoundStick();
    }
}

void OptionsUI::ApplyQuality()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // The level is compared first, so a quality already in force is not set again and the call can
    // be repeated freely.
    if (data->saveData.UIQuality && Quality::Level() != QualityLevel::High) {
        Quality::SetLevel(QualityLevel::High);
        Log::Write("Setting good quality level!", LogColors::Grey, 12);
    } else if (!data->saveData.UIQuality && Quality::Level() != QualityLevel::Low) {
        Quality::SetLevel(QualityLevel::Low);
        Log::Write("Setting bad quality level!", LogColors::Grey, 12);
    }
}

void OptionsUI::BackButtonPressed()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    ApplyQuality();
    // This is where changes made by the switches and dials reach the disk. It comes before the
    // page change, and without a DataManager the page is not left at all.
    data->SaveUserData();
    // Back to the menu that opened the options: the simple menu has no way on from the main menu's page.
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void OptionsUI::CheckForClearingState()
{
    KeyValueStore& store = Services::KeyValues();
    // The mark is written once, at the first opening; later openings find a non-zero value and
    // return without touching the store.
    if (store.GetInt("OpenedOptions") != 0)
        return;
    store.SetInt("OpenedOptions", 1);
    store.Flush();
    Log::Write("Cleared non-watched Options state!", LogColors::Green, 12);
}

void OptionsUI::LoadTutorial()
{
    // The page dies with the core it tears down, so a manager that survives hosts the replay.
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->StartRoutine(ReplayTutorial());
    else
        StartRoutine(ReplayTutorial());
}

// The body uses no member of this page, only singletons and services, so it can go on after the
// page has been destroyed. Each missing manager is logged and passed over, and the scene is loaded
// in any case.
Routine OptionsUI::ReplayTutorial()
{
    KeyValueStore& store = Services::KeyValues();
    store.SetInt("TutorialPassed", 0);
    // Flushed before the teardown, so the cleared mark is stored by the time the first scene
    // loads.
    store.Flush();
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        if (const Ref<Node> parent = pages->node.Parent())
            parent->Destroy();
        else
            Log::Write("There is no parent in UIManager. Fix it!", LogColors::Yellow, 12);
    } else {
        Log::Write("There is no UIManager. Fix it!", LogColors::Yellow, 12);
    }
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) {
        if (const Ref<Node> parent = analytics->node.Parent()) {
            // The analytics manager hosts this routine, so it is taken out from under its parent
            // before that parent is destroyed. In the other order it would go down with the
            // parent, and the scene load below would not be reached.
            analytics->node.SetParent(nullptr);
            parent->Destroy();
        } else {
            Log::Write("There is no parent in analytics manager. Fix it!", LogColors::Yellow, 12);
        }
    } else {
        Log::Write("There is no analytics manager. Fix it!", LogColors::Yellow, 12);
    }
    co_await Scenes::LoadAsync("FirstScene");
    if (!UIManager::Instance())
        Log::Write("There is no UIManager. Fix it!", LogColors::Yellow, 12);
}

void OptionsUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape counts only while this page is the active one, outside the tutorial and between
    // transitions, so a press meant for another page does not close the options.
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("SettingsUI") &&
        !pages->ProcessingTransition)
        BackButtonPressed();
    ProcessSoundVolumeChanging();
    ProcessMusicVolumeChanging();
}

} // namespace larkwing
