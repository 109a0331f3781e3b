/*
 * Drives a scripted level from its opening events to its finish line. Start notes the spare lives
 * and fires the scene's start events; InitGame starts the terrain, fires the init events and may
 * open a briefing, which stops the clock until its callback reports the end. The finish line finds
 * the running driver through its singleton and calls the virtual MissionEndTrigger, so a derived
 * driver can judge the finish differently. The remaining classes are small commands on the plane,
 * the HUD and the scene.
 */
#include "raid/modes/variants/game_manager_mission.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/variants/level_glide.h"
#include "raid/plane/player_controller.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {
void GameManagerMission::Start()
{
    // Taken before the base Start runs, so it holds the count that the driver came with. Reinit
    // uses it as a lower bound.
    startingLives_ = CurrentHealth;
    GameManager::Start();
    glide::HideMultiplierAndItems();
    if (const Ref<ActionsOnStart> actions = ActionsOnStart::Instance())
        actions->ProccessAllStartActions();
}

void GameManagerMission::InitGame()
{
    PassedLevel = false;
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance()) {
        terrain->StartNightMover();
        Gained1 = Gained2 = Gained3 = false;
        Log::Write("Dont forget to set up rays!", LogColors::Yellow, 12);
    } else {
        Log::Write("TerrainPartMoverTutorial.Instance is null!", LogColors::Red, 12);
    }
    if (const Ref<ActionsOnStart> actions = ActionsOnStart::Instance())
        actions->ProccessAllInitActions();
    if (!BrifDialogueKey.empty()) {
        // The clock stops only for a briefing that will end. The level may be gone before the briefing is.
        const Ref<DialogueManager> dialogues = DialogueManager::Instance();
        const auto ended = [self = Ref<GameManagerMission>(*this)] {
            if (self)
                self->DialogueBrifEnd();
        };
        if (dialogues && dialogues->ShowDialogue(BrifDialogueKey, ended)) {
            SetGameScale(0);
            briefing_ = true;
            StartRoutine(HoldForBriefing());
        }
    }
    // Triggers used up in an earlier try can fire again in this one.
    for (const Ref<DialogueCatcherObject>& trigger : Dialogues)
        if (trigger)
            trigger->Used = false;
    if (Skies)
        Skies->Emitting = false;
    Log::Write("DISABLING skies emission!", LogColors::Green, 18);
}

// With 3 lives at the start and 1 left, the maximum gives 3; a count already above 3 is kept.
void GameManagerMission::Reinit()
{
    // A new try of a designed level has the spare lives that the level gives, whatever the last try spent.
    CurrentHealth = std::max(CurrentHealth, startingLives_);
    GameManager::Reinit();
}

Routine GameManagerMission::HoldForBriefing()
{
    // The again buttons start the clock once the level is reset, which is after the briefing has begun.
    co_await EndOfFrame();
    // The flag is read again after the wait because the briefing may have ended in the same frame.
    // Stopping the clock then would leave nothing to start it, as DialogueBrifEnd has already run.
    if (briefing_)
        SetGameScale(0);
}

void GameManagerMission::DialogueBrifEnd()
{
    briefing_ = false;
    SetGameScale(1);
}

void GameManagerMission::MissionEndTrigger()
{
    if (PassedLevel || Ended())
        return;
    if (Player)
        Player->Untouchable = false;
    Log::Write("Got end of level");
    PassedLevel = true;
    CurrentState = GameState::Starting;
    // The clock stops before the page is requested, so the result opens over a still level.
    SetGameScale(0);
    ShowResult("WinWindow");
}

void GameManagerMission::Defeat()
{
    glide::Lose(*this);
}

void MissionEndTrigger::OnContactEnter(Collider& other)
{
    // The plane itself finishes the level even on its way down; any other part of it only while it has a hull.
    const Ref<PlayerController> plane = other.node.GetInParent<PlayerController>();
    if (other.node.Tag != "Player" && !(plane && plane->model.HpCurrent > 0))
        return;
    Log::Write("We have end the level!", LogColors::Green, 18);
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->MissionEndTrigger();
}

// Logs which reference is missing and returns, so an event fired without a driver or a plane
// changes nothing.
void LevelActions::StartFiring()
{
    Log::Write("CALLED TURNING ON FIRING STATE!", LogColors::Green, 18);
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver) {
        Log::Write("There is no GameManager.Instance. What are u doing?", LogColors::Red, 12);
        return;
    }
    if (!driver->Player) {
        Log::Write("There is no GameManager.Instance.Player!", LogColors::Red, 12);
        return;
    }
    driver->Player->StartFiring();
}

void LevelActions::ShowHpFuel()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->LeftCorner)
        hud->LeftCorner->node.SetActive(true);
}

void LevelActions::HideHpFuel()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->LeftCorner)
        hud->LeftCorner->node.SetActive(false);
}

void LevelActions::ReduceHp30()
{
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver || !driver->Player)
        return;
    PlayerController& plane = *driver->Player;
    // The share is taken from the full hull, not from what is left: with HpMax at 100 the blow is
    // 30 even when only 20 remain. The death check has to follow, since this blow can be the last.
    plane.model.TakeHull(ToInt(plane.model.HpMax * 0.3));
    plane.CheckForDeath();
}

void LevelPauseController::ReturnToMap()
{
    Scenes::Load("MissionMap");
}

} // namespace larkwing
