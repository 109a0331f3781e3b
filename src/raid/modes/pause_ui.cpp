/*
 * Stops and restarts the raid through two global settings, the game scale and the effects volume.
 * MakePause sets both to 0 and MakeUnpause brings both back. MakeExit restores only the volume and
 * leaves the clock to the way to the menu, with leaving_ set until that is done.
 */
#include "raid/modes/pause_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/raid_partners.h"

namespace larkwing {
namespace {

// The volume comes from the save, not from its value before the pause, so nothing has to be
// remembered. If either manager is missing, it stays as it is.
void RestoreSoundVolume()
{
    const Ref<SFXManager> sound = SFXManager::Instance();
    const Ref<DataManager> data = DataManager::Instance();
    if (sound && data)
        sound->SoundVolume = data->saveData.SoundVolume;
}

} // namespace

void PauseUI::MakePause()
{
    if (partners::UsesMouse())
        Input::SetCursorLocked(false);
    SetGameScale(0);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->SoundVolume = 0;
    pausedFrame_ = EngineTime::Frame();
}

void PauseUI::MakeUnpause()
{
    RestoreSoundVolume();
    SetGameScale(1);
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        pages->HidePage("PauseWindow");
        pages->ShowPage("IngameUI");
    }
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->UnpausedGame();
}

void PauseUI::MakeExit()
{
    // The page stays until the menu is up, so a second press finds the way already taken.
    if (leaving_)
        return;
    leaving_ = true;
    // The players are cleared while the volume is still 0; it is raised only afterwards.
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->ClearAllPlayers();
    RestoreSoundVolume();
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", "exit");
    else
        Log::Write("There is no analytics manager", LogColors::Yellow, 12);
    StartRoutine(ToMenu());
}

Routine PauseUI::ToMenu()
{
    co_await partners::ToMainMenu();
    leaving_ = false;
}

void PauseUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape is ignored on the way to the menu, in the very frame of the pause, and while the page
    // is not showing.
    if (leaving_ || pausedFrame_ == EngineTime::Frame() || !pages || !pages->GetIsPageActive("PauseWindow"))
        return;
    if (Input::Pressed(Key::Escape) && !partners::TutorialRuns())
        MakeUnpause();
}

} // namespace larkwing
