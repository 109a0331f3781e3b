/*
 * Turns the calls on a source into voices of the current mixer, which holds all the playback
 * state.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Play()
{
    // The old main voice ends even when there is nothing to start; one-shots play on.
    Mixer::Current().StopMain(*this);
    if (Clip && IsRunning())
        Mixer::Current().Start(*this, Clip, 1, true);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume)
{
    if (clip && IsRunning())
        Mixer::Current().Start(*this, std::move(clip), volume, false);
}

void AudioSource::Stop()
{
    Mixer::Current().StopAll(*this);
}

bool AudioSource::IsPlaying() const
{
    return Mixer::Current().IsPlaying(*this);
}

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AudioListener::OnEnable()
{
    // The listener enabled last is the one that counts.
    Mixer::Current().Listener = this;
}

} // namespace engine
