#pragma once

#include "engine/audio/audio_source.h"
#include "foundations/prelude.h"

namespace larkwing::inline SFXManagerModule {

using AudioClips = std::vector<AudioClipPtr>;

/// What a player plays.
struct SFXSourceData {
    /// How far it is heard; unless above 0, as far as the player's source says.
    float Range = -1;
    float Volume = 1;
    float Pitch = 1;
    /// One clip over and over; otherwise one random clip after another.
    bool Loop = false;
    AudioClips Clips;
    /// Only carried along: the spread that a player applies is its own.
    bool RandomVolumeAndPitch = true;
    float RandomVolumeValue = 0.3f;
    float RandomPitchValue = 0.3f;
};

/// A source that the sound manager lends out. Its borrower hands it back with Disable, and must then forget it.
class SFXPlayer final : public Component {
public:
    Ref<AudioSource> source;
    /// Of its kind.
    std::string Name;
    int ID = 0;
    /// It is playing for a borrower.
    bool active = false;
    SFXSourceData Data;

    /// Whether PlaySound and PlaySoundLong vary each sound, and by how much.
    bool RandomVolumePitch = false;
    float RandomVolumeValue = 0.4f;
    float RandomPitchValue = 0.1f;

    /// Plays until it is stopped.
    void StartPlaying(const SFXSourceData& data);
    /// One-shots; of several clips, a random one.
    void PlaySound(const AudioClipPtr& clip, float volume);
    void PlaySound(const AudioClips& clips);
    void AudioClip(const AudioClips& clips) { PlaySound(clips); }
    /// As the source's main clip.
    void PlaySoundLong(const AudioClipPtr& clip);

    /// Both leave the player lent out; EndPlaying also puts its node to sleep.
    void StopPlaying();
    void EndPlaying();
    /// Stops it and hands it back.
    void Disable(bool dontRemove = false);

    void SetInditifiers(int id, std::string name);
    void UpdateParameters();

private:
    friend class SFXManager;

    void Awake() override;
    void Update() override { UpdateParameters(); }
    void Vary();
    void StopFollowing();
    Routine CycleClips();

    RoutineHandle cycling_;
    float ownRange_ = 0;
    /// Counts its returns, so that a routine can tell that the player it watched has gone to another borrower.
    unsigned loan_ = 0;
};

} // namespace larkwing::inline SFXManagerModule
