#pragma once

#include "engine/audio/audio_clip.h"
#include "foundations/sound/sfx_player.h"
#include "raid/modes/variants/game_manager_mission.h"
#include "raid/modes/variants/gun_holder.h"
#include "raid/modes/variants/searchlight_beams.h"

namespace larkwing {

/// The scripted level at night: one sighting raises the alarm for good, and the end reached under alarm is lost.
class GameManagerMissionNight : public GameManagerMission {
public:
    AudioClipPtr SyrenClip;
    SearchlightBeams Beams;

    void MakeSawPlayer() override;
    bool IsPlayerAvailable() const override { return seePlayer; }
    void MissionEndTrigger() override;

protected:
    void Awake() override;
    void Start() override;
    void InitGame() override;
    void Update() override;

private:
    /// The alarm; the driver's own flag stays the boosters'.
    bool seePlayer = false;
    Ref<SFXManagerModule::SFXPlayer> soundPlayer;
    GunHolder guns_;
};

} // namespace larkwing
