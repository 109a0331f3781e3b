/*
 * Adds an alarm to the scripted level. Until the first sighting the guns are held and the spy
 * music plays; MakeSawPlayer then sounds the siren, moves the beams and releases the guns. From
 * there MissionEndTrigger turns the finish into a defeat, until InitGame lowers the flag for a new
 * try.
 */
#include "raid/modes/variants/game_manager_mission_night.h"

#include "foundations/log.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/modes/variants/night_alarm.h"

namespace larkwing {

using night::SwitchMusic;

void GameManagerMissionNight::Awake()
{
    GameManagerMission::Awake();
    seePlayer = false;
}

void GameManagerMissionNight::Start()
{
    GameManagerMission::Start();
    SwitchMusic(themes::QuestSpy);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        soundPlayer = sound->GetPlayer(1, "none");
    Beams.ClearTopRays(*this);
    // The qualified name reaches the base driver's flag, which this class hides behind its own of
    // the same name.
    GameManager::seePlayer = false;
}

void GameManagerMissionNight::InitGame()
{
    GameManagerMission::InitGame();
    SwitchMusic(themes::QuestSpy);
    StartRoutine(night::SpyMusicWait());
    Beams.ClearTopRays(*this);
    seePlayer = false;
    guns_.Hold(Player, true);
}

void GameManagerMissionNight::Update()
{
    GameManagerMission::Update();
    guns_.Hold(Player, !seePlayer);
}

void GameManagerMissionNight::MakeSawPlayer()
{
    // Later sightings skip the siren and the beams.
    if (!seePlayer) {
        Log::Write("WE SAW PLAYER!", LogColors::Blue, 18);
        night::SoundSyren(*this, soundPlayer, SyrenClip);
        Beams.AnimateTo(*this);
    }
    seePlayer = true;
    guns_.Hold(Player, false);
}

void GameManagerMissionNight::MissionEndTrigger()
{
    if (!seePlayer) {
        GameManagerMission::MissionEndTrigger();
        return;
    }
    Log::Write("We end level but in syren state == lose!", LogColors::Blue, 12);
    Defeat();
}

} // namespace larkwing
