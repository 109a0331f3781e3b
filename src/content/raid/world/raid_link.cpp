/*
 * Passes the world's questions and events on to the raid's managers, the HUD, the dialogues and
 * the tutorial. The link keeps no state: each call looks its target up afresh, so a manager may
 * come or go between calls. With no game manager, queries answer with a fixed fallback and events
 * are dropped, not queued.
 */
#include "content/raid/world/raid_link.h"

#include "engine/ui/label.h"
#include "menus/dialogues/dialogue_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::content {
namespace {

// Null while no manager exists, so callers test it before use.
GameManager* Driver()
{
    return GameManager::Instance().Get();
}

} // namespace

float WorldRaidLink::GetCurrentDifficultyCoefficient() const
{
    return Driver() ? Driver()->GetCurrentDifficultyCoefficient() : 0;
}

// Falls back to 1, which leaves a product unchanged where 0 would wipe it out.
float WorldRaidLink::GetDistanceMultiplier() const
{
    return Driver() ? Driver()->GetDistanceMultiplier() : 1;
}

float WorldRaidLink::GetPassedTime() const
{
    return Driver() ? Driver()->GetPassedTime() : 0;
}

bool WorldRaidLink::IsPlaying() const
{
    return Driver() && Driver()->CurrentState == GameState::Playing;
}

// With no manager the player counts as available, whereas IsPlaying and IsPlaneAlive then answer
// false.
bool WorldRaidLink::IsPlayerAvailable() const
{
    return !Driver() || Driver()->IsPlayerAvailable();
}

bool WorldRaidLink::PlaneHasHeavyWeapons() const
{
    // The order matters: each test guards the dereference in the next.
    if (!Driver() || !Driver()->Player || !Driver()->Player->WeaponManager)
        return false;
    const WeaponManager& weapons = *Driver()->Player->WeaponManager;
    // Looks at what is mounted, not at the rounds left.
    return !weapons.SecondaryWeapons.empty() || weapons.AdditionalWeapon;
}

bool WorldRaidLink::IsPlaneAlive() const
{
    return Driver() && Driver()->Player && Driver()->Player->model.HpCurrent > 0;
}

void WorldRaidLink::AddScore(int score)
{
    if (Driver())
        Driver()->AddScore(score);
}

void WorldRaidLink::AddMoney(int money)
{
    if (Driver())
        Driver()->AddMoney(money);
}

void WorldRaidLink::AddEnemy(EnemyController& enemy)
{
    if (Driver())
        Driver()->AddEnemy(enemy);
}

void WorldRaidLink::RemoveEnemy(EnemyController& enemy)
{
    if (Driver())
        Driver()->RemoveEnemy(enemy);
}

void WorldRaidLink::AddGeneratedEnemy(SaveEnemyType type)
{
    if (Driver())
        Driver()->AddGeneratedEnemy(type);
}

void WorldRaidLink::AddKilledEnemy(SaveEnemyType type)
{
    if (Driver())
        Driver()->AddKilledEnemy(type);
}

void WorldRaidLink::MakeSawPlayer()
{
    if (Driver())
        Driver()->MakeSawPlayer();
}

void WorldRaidLink::MissionEndTrigger()
{
    if (Driver())
        Driver()->MissionEndTrigger();
}

// On false for want of a manager, ended has not been called, so a caller waiting on it must check
// the result.
bool WorldRaidLink::ShowDialogue(const std::string& key, std::function<void()> ended)
{
    const Ref<DialogueManager> dialogues = DialogueManager::Instance();
    return dialogues && dialogues->ShowDialogue(key, std::move(ended));
}

void WorldRaidLink::ShowTerrainNames(const std::string& names)
{
    // Names sent before the HUD or its label exists are lost.
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->TerrainNames)
        hud->TerrainNames->Text = names;
}

bool WorldRaidLink::IsTutorialRunning() const
{
    return TutorialManager::Runs();
}

void WorldRaidLink::TutorialKill()
{
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->KillEnemy();
}

} // namespace larkwing::content
