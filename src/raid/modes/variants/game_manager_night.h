#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "foundations/effects/trigger_containing_object.h"
#include "foundations/pool/active_object.h"
#include "foundations/sound/sfx_player.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/variants/gun_holder.h"
#include "raid/modes/variants/searchlight_beams.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}
namespace larkwing::inline InputManagerModule {
class BaseInput;
}

namespace larkwing {

/// The photo raid at night: photograph the marked targets with a few frames, unseen by the searchlights.
/// Stars: the end, never seen, every target taken.
class GameManagerNight : public GameManager {
public:
    float SeePlayerReduce = 4;
    int HaveToPhoto = 5;
    int HaveToPhotoMax = 5;
    int PhotoTries = 5;
    int PhotoTriesMax = 5;
    Ref<TriggerContainingObject> PhotoCatcher;
    std::string StrategicObjectKey = "Strategic_object";
    std::string PhotoEffectName = "OldPhotoEffect";
    std::string UsualEffectName = "UsualEffect";
    bool PassedLevel = false;
    PicturePtr PhotoButtonSprite;
    AudioClipPtr SyrenClip;
    SearchlightBeams Beams;
    std::vector<Ref<Image>> PhotoIcons;
    PicturePtr UsualPhotoIcon;
    PicturePtr UsedPhotoIcon;
    Color UsualPhotoColor = Colors::White;
    Color MissedPhotoColor = Color(0.9f, 0.2f, 0.15f);
    Color CatchedPhotoColor = Color(0.3f, 0.85f, 0.35f);
    float MinFailDelta = 1.5f;
    AudioClipPtr PhotoClip;

    void MakePhoto();
    void PassedObjectKey(const std::string& key) override;
    void MakeSawPlayer() override;
    bool IsPlayerAvailable() const override { return seePlayer; }
    void MissionEndTrigger() override;
    void Defeat() override;
    void UnpausedGame() override;
    void ProcessDefeatAnalytics() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void InitGame() override;
    void BaseInit() override;

private:
    void ClearPhotos();
    /// The photographed targets can be taken again.
    void ReleaseTargets();
    /// The second button bare, the third the camera.
    void ShowCameraButton();
    void HookPhotoButton();
    void Disarm();
    void OnPlaneRebuilt();
    Routine HookAtEndOfFrame();
    Routine LateDisarm();
    Routine PhotoFlash();
    Routine UnpauseMusic();

    bool seePlayer = false;
    float seePlayerLeft = 0;
    bool seePlayerFirst = false;
    Ref<SFXManagerModule::SFXPlayer> soundPlayer;
    GunHolder guns_;
    std::vector<Ref<ActiveObject>> catchedObjects;
    int currentPhotoIndex = 0;
    float lastFailTime = -1000;
    /// Flashes that are running; the clock is given back only by the last.
    int flashes_ = 0;
    bool initialised_ = false;
    /// What a continue replaces: the plane's weapons and the input source that the camera button hangs on.
    Ref<WeaponSystem::WeaponManager> disarmed_;
    Ref<BaseInput> hookedInput_;
};

} // namespace larkwing
