#include "raid/modes/variants/game_manager_mission_night.h"

#include "foundations/log.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/modes/pause_ui.h"

namespace larkwing {
namespace {

void SwitchMusic(std::string_view theme)
{
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->SwitchMusicTheme(theme);
}

bool PausePageShown()
{
    const Ref<PauseUI> pause = PauseUI::Instance();
    return pause && pause->node.IsActive();
}

} // namespace

void GameManagerMissionNight::Awake()
{
    GameManagerMission::Awake();
    seePlayer = false;
}

void GameManagerMissionNight::Start()
{
    GameManagerMission::Start();
    SwitchMusic("QuestSpy");
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        soundPlayer = sound->GetPlayer(1, "none");
    Beams.ClearTopRays(*this);
    GameManager::seePlayer = false;
}

void GameManagerMissionNight::InitGame()
{
    GameManagerMission::InitGame();
    SwitchMusic("QuestSpy");
    StartRoutine(SpyMusicWait());
    Beams.ClearTopRays(*this);
    seePlayer = false;
    guns_.Hold(Player, true);
}

void GameManagerMissionNight::Update()
{
    GameManagerMission::Update();
    guns_.Hold(Player, !seePlayer);
}

Routine GameManagerMissionNight::SpyMusicWait()
{
    if (PausePageShown())
        co_return;
    co_await Seconds(0.3f);
    if (!PausePageShown())
        SwitchMusic("QuestSpy");
}

void GameManagerMissionNight::MakeSawPlayer()
{
    if (!seePlayer) {
        Log::Write("WE SAW PLAYER!", LogColors::Blue, 18);
        if (soundPlayer)
            StartRoutine(Syren());
        else
            Log::Write("There is no sound player. Fix it!", LogColors::Red, 12);
        Beams.AnimateTo(*this);
    }
    seePlayer = true;
    guns_.Hold(Player, false);
}

Routine GameManagerMissionNight::Syren()
{
    if (soundPlayer)
        soundPlayer->PlaySoundLong(SyrenClip);
    co_await Seconds(1);
    SwitchMusic("QuestSpySaw");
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
