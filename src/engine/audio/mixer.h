#pragma once

#include "engine/audio/audio_source.h"

#include <span>

namespace engine {

/// One clip being played, as the sound output needs to know it.
struct Voice {
    /// Rises with each new voice.
    uint64_t Id = 0;
    AudioClipPtr Clip;
    /// Seconds into the clip.
    float Time = 0;
    float Gain = 0;
    float Pitch = 1;
    bool Loop = false;
    /// A unit vector in the listener's space, or zero for a sound without a place.
    Vec3 Direction;

    Ref<AudioSource> Source;
    float OwnVolume = 1;
    bool IsMain = false;
};

/// Everything that is playing in one engine. The sources write to it, and the backend presents it.
class Mixer {
public:
    static Mixer& Current();

    Ref<AudioListener> Listener;

    void Start(AudioSource& source, AudioClipPtr clip, float volume, bool isMain);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// For the frame loop: moves the voices on by the last frame's length and drops those that have ended.
    void Advance(float seconds);
    /// The voices, oldest first, with their sources' present settings.
    std::span<const Voice> Mix();

private:
    std::vector<Voice> voices_;
    uint64_t lastId_ = 0;
};

} // namespace engine
