/*
 * Runs a timed level without weapons on top of the base driver. InitGame resets the clock and the
 * three result flags and disarms the plane. Update passes the time left to the timer each frame
 * and disarms again when the plane carries another weapon manager. MissionEndTrigger fills in the
 * flags before it asks for the result page.
 */
#include "raid/modes/variants/game_manager_fuel.h"

#include "engine/graphics/particle_system.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/variants/level_glide.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {

void GameManagerFuel::Start()
{
    GameManager::Start();
    glide::HideMultiplierAndItems();
    // The fire buttons go; the field under them steers the plane.
    glide::ShowWeaponButtons(false, false);
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->OverheatObject)
        hud->OverheatObject->SetActive(false);
}

void GameManagerFuel::OnDestroy()
{
    // The HUD outlives the level.
    glide::ShowWeaponButtons(true, true);
    GameManager::OnDestroy();
}

void GameManagerFuel::InitGame()
{
    GameManager::InitGame();
    leftTime = TimeToPass;
    if (TimeLeftText) {
        TimeLeftText->Tint = Colors::White;
        TimeLeftText->Text = glide::TimerText(leftTime);
    }
    MakeSawPlayer();
    const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance();
    if (!terrain) {
        Log::Write("TerrainPartMoverTutorial.Instance is null!", LogColors::Red, 12);
        return;
    }
    if (Skies)
        Skies->Emitting = false;
    terrain->StartNightMover();
    PassedLevel = false;
    Gained1 = Gained2 = Gained3 = false;
    Disarm();
    Log::Write("Doing all actions...!");
}

void GameManagerFuel::Disarm()
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (hud && hud->Button2)
        hud->Button2->Sprite = nullptr;
    if (Player && Player->WeaponManager) {
        WeaponManager& weapons = *Player->WeaponManager;
        weapons.PrimaryWeapons.clear();
        weapons.GeneralSecondaryAmmo.clear();
        weapons.SecondaryWeapons.clear();
        weapons.AdditionalWeapon = nullptr;
        disarmed_ = Player->WeaponManager;
    }
    glide::ShowWeaponButtons(false, false);
}

void GameManagerFuel::OnPlaneRebuilt()
{
    // The managers are compared by identity, so this can run each frame and does nothing until
    // another one appears.
    if (!Player || !Player->WeaponManager || Player->WeaponManager.Get() == disarmed_.Get() || !disarmed_)
        return;
    Disarm();
}

void GameManagerFuel::Update()
{
    GameManager::Update();
    OnPlaneRebuilt();
    glide::TickTimer(*this, leftTime, TimeLeftText);
}

void GameManagerFuel::Defeat()
{
    // A defeat reported outside play is ignored.
    if (CurrentState == GameState::Playing)
        glide::Lose(*this);
}

void GameManagerFuel::MissionEndTrigger()
{
    if (PassedLevel || Ended())
        return;
    // Set before Finish is asked, so a second touch of the finish line returns at the check above
    // whatever Finish answers.
    PassedLevel = true;
    if (!glide::Finish(*this))
        return;
    Gained1 = true;
    Gained2 = leftTime > 0;
    Log::Write(Concat("Picked:", PickedFuels, " generated:", GeneratedFuels), LogColors::Blue, 12);
    // Holds when at least as many cans were picked as generated: 5 of 5 gives 1 and passes, 4 of 5
    // gives 1.25 and fails. The test for zero comes first and keeps the division from running with
    // no can picked.
    Gained3 = PickedFuels > 0 && static_cast<float>(GeneratedFuels) / static_cast<float>(PickedFuels) <= 1;
    ShowResult("WinWindow");
}

} // namespace larkwing
