#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundations/prelude.h"
#include "foundations/sound/sfx_player.h"

namespace larkwing::inline DevTools {

/// Spawns from pool id 2 in batches of 100, fifty frames on end, then hands them all back the same way, for ever.
class PoolManagerTest final : public Component {
public:
    static constexpr int TemplateId = 2;

    bool DespawnHard = false;
    /// Oldest first.
    std::vector<Ref<Node>> Spawned;
    /// Never reset, so each spawn lands further out.
    int _index = 0;

private:
    void Start() override { StartRoutine(Spawning()); }
    Routine Spawning();
    Routine Despawning();
    void SpawnBatch();
    void DespawnBatch();
};

/// Flies forward, and plays its clip: Space toggles a following sound, M a one-shot, K stops the one-shots.
class SFXTest final : public Component {
public:
    AudioClipPtr testClip;
    Ref<SFXPlayer> playerLoop;
    bool hasPlayer = false;

private:
    void Update() override;
    void OnDisable() override;
    void ReturnPlayer();
};

/// Sliders for the four volumes and pitches, and a sound that follows a moving object.
class TestSceneController final : public Component {
public:
    Ref<Slider> musicVolume;
    Ref<Slider> musicPitch;
    Ref<Slider> soundVolume;
    Ref<Slider> soundPitch;
    AudioClipPtr movingSound;
    Ref<Node> movingSoundParent;
    std::vector<std::string> Type;
    int curIndex = 0;

    void ChangeMusicVolume();
    void ChangeMusicPitch();
    void ChangeSoundVolume();
    void ChangeSoundPitch();
    void ChangeTheme();
    void PlayGlobalSound() {}

private:
    void Start() override;
};

/// A slider on the game clock's multiplier.
class TimeScaleTest final : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> timeScaleValue;

    void Changed();
};

/// Goes to and fro between two points, one leg every moveTime seconds of engine time.
class CubeMoving final : public Component {
public:
    Ref<Node> from;
    Ref<Node> to;
    float moveTime = 8;
    bool Right = true;

private:
    void Start() override { StartRoutine(Move()); }
    Routine Move();
};

} // namespace larkwing::inline DevTools
