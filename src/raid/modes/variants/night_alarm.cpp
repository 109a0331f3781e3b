/*
 * Switches the night music and sounds the siren. Both sequences are routines, so the callers go on
 * at once while the themes change later.
 */
#include "raid/modes/variants/night_alarm.h"

#include "foundations/log.h"
#include "foundations/sound/music_themes.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/modes/pause_ui.h"

namespace larkwing::night {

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

Routine SpyMusicWait()
{
    if (PausePageShown())
        co_return;
    co_await Seconds(0.3f);
    // Asked again because the pause page may have opened during the wait, and its music should not
    // be replaced.
    if (!PausePageShown())
        SwitchMusic(themes::QuestSpy);
}

namespace {

Routine Syren(Ref<SFXManagerModule::SFXPlayer> player, AudioClipPtr clip)
{
    if (player)
        player->PlaySoundLong(clip);
    // The siren gets one second to itself before the alarm theme comes in.
    co_await Seconds(1);
    SwitchMusic(themes::QuestSpySaw);
}

} // namespace

void SoundSyren(Component& owner, Ref<SFXManagerModule::SFXPlayer> player, AudioClipPtr clip)
{
    if (player)
        owner.StartRoutine(Syren(player, clip));
    else
        Log::Write("There is no sound player. Fix it!", LogColors::Red, 12);
}

} // namespace larkwing::night
