#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace engine {

/// Plays one main clip and any number of one-shots, until it is disabled. Its settings act on all of them at once.
/// Playback is timed by the engine, so it behaves the same with and without a sound device.
class AudioSource final : public Component {
public:
    /// What Play plays.
    AudioClipPtr Clip;
    float Volume = 1;
    float Pitch = 1;
    /// For the main clip only.
    bool Loop = false;
    /// Plays the main clip whenever the source is enabled.
    bool PlayOnEnable = false;

    /// Heard from where the node is: at full volume up to MinDistance from the listener, fading out at MaxDistance.
    bool Positional = false;
    float MinDistance = 40;
    float MaxDistance = 500;

    /// Starts the main clip from its beginning.
    void Play();
    /// A missing clip plays nothing.
    void PlayOneShot(AudioClipPtr clip, float volume = 1);
    /// Stops the one-shots too.
    void Stop();
    /// The main clip or a one-shot.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// Where positional sounds are heard from. Without one they are heard from the origin.
class AudioListener final : public Component {
    void OnEnable() override;
};

} // namespace engine
