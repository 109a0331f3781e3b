// The sound of the night levels: the spy theme while unseen, the siren and the alarm theme once seen.
#pragma once

#include "engine/audio/audio_clip.h"
#include "foundations/prelude.h"
#include "foundations/sound/music_themes.h"
#include "foundations/sound/sfx_player.h"

namespace larkwing::night {

void SwitchMusic(std::string_view theme);
bool PausePageShown();
/// The spy theme again after a moment, unless the pause page is up at either end of it.
Routine SpyMusicWait();
/// The siren, then the alarm theme, on the owner's routines; a level without a sound player only says so.
void SoundSyren(Component& owner, Ref<SFXManagerModule::SFXPlayer> player, AudioClipPtr clip);

} // namespace larkwing::night
