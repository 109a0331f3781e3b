/*
 * Keeps the list of playing voices for all sources. Advance moves each voice through its clip and
 * drops the finished ones, and Mix works out gain, pitch and direction afresh from the sources.
 * Both follow a voice's Source without testing it, so a source must remove its voices with StopAll
 * before it goes, as AudioSource does when disabled.
 */
#include "engine/audio/mixer.h"

#include "engine/core/engine_local.h"

namespace engine {
namespace {

EngineLocal<Mixer> mixer;

// Held between 0.05 and 4, so a voice still moves forward when the pitch is set to zero or below.
float PitchOf(const AudioSource& source)
{
    return source.Pitch > 0.05f ? std::min(source.Pitch, 4.f) : 0.05f;
}
bool Loops(const Voice& voice)
{
    return voice.IsMain && voice.Source->Loop;
}

} // namespace

Mixer& Mixer::Current()
{
    return *mixer;
}

void Mixer::Start(AudioSource& source, AudioClipPtr clip, float volume, bool isMain)
{
    voices_.push_back(
        {.Id = ++lastId_, .Clip = std::move(clip), .Source = source, .OwnVolume = volume, .IsMain = isMain});
}

void Mixer::StopMain(const AudioSource& source)
{
    std::erase_if(voices_, [&](const Voice& voice) { return voice.IsMain && voice.Source.Get() == &source; });
}

void Mixer::StopAll(const AudioSource& source)
{
    std::erase_if(voices_, [&](const Voice& voice) { return voice.Source.Get() == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.Source.Get() == &source; });
}

void Mixer::Advance(float seconds)
{
    for (Voice& voice : voices_) {
        voice.Time += seconds * PitchOf(*voice.Source);
        // Wrapping comes before the removal below, which would otherwise drop the loop: 2.5
        // seconds into a 2-second clip becomes 0.5.
        if (Loops(voice))
            voice.Time = Repeat(voice.Time, voice.Clip->Length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.Time >= voice.Clip->Length(); });
}

std::span<const Voice> Mixer::Mix()
{
    const Pose ear = Listener ? Pose{Listener->node.Position(), Listener->node.Rotation()} : Pose();
    for (Voice& voice : voices_) {
        const AudioSource& source = *voice.Source;
        voice.Gain = Clamp01(source.Volume * voice.OwnVolume);
        voice.Pitch = PitchOf(source);
        voice.Loop = Loops(voice);
        if (!source.Positional)
            continue;
        const Vec3 offset = ear.InverseTransformPoint(source.node.Position());
        // With the default distances of 40 and 500, a source 270 away has a nearness of 1 - 230 /
        // 460 = 0.5, and squaring it leaves a quarter of the gain.
        const float nearness = 1 - InverseLerp(source.MinDistance, source.MaxDistance, Length(offset));
        voice.Gain *= nearness * nearness;
        voice.Direction = Normalized(offset);
    }
    // The span looks into voices_, so it is good only until a voice is next added or removed.
    return voices_;
}

} // namespace engine
