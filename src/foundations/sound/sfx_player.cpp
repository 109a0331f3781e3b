/*
 * Plays sounds on one audio source for whoever has borrowed the player, and hands the player back
 * to the sound manager. The settings live in Data, and UpdateParameters copies them to the source
 * every frame, so a volume, pitch or range set on the source alone does not last. The active flag
 * decides whether the routine that strings clips together goes on.
 */
#include "foundations/sound/sfx_player.h"

#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing {

void SFXPlayer::Awake()
{
    // Kept because UpdateParameters overwrites MaxDistance, and a Range of 0 or less has to bring
    // this value back.
    ownRange_ = source->MaxDistance;
}

void SFXPlayer::StartPlaying(const SFXSourceData& data)
{
    node.SetActive(true);
    Data = data;
    active = true;
    const AudioClipPtr clip = CosmeticRandom().Pick(Data.Clips);
    if (!clip)
        return;

    UpdateParameters();
    source->Clip = clip;
    source->Play();
    // An earlier cycle would otherwise go on beside the new sound and swap its clip.
    cycling_.Stop();
    if (!Data.Loop)
        cycling_ = StartRoutine(CycleClips());
}

Routine SFXPlayer::CycleClips()
{
    do {
        co_await NextFrame();
        while (source->IsPlaying())
            co_await NextFrame();
        // Stopping the source also ends the wait above; the flag tells that from a clip that ran
        // out.
        if (!active)
            co_return;

        source->Clip = CosmeticRandom().Pick(Data.Clips);
        if (!source->Clip)
            Log::Write("There is null AudioClip at this position!", LogColors::Yellow);
        source->Play();
    } while (!source->Loop);
}

void SFXPlayer::PlaySound(const AudioClipPtr& clip, float volume)
{
    source->node.SetActive(true);
    Vary();
    source->PlayOneShot(clip, volume);
}

void SFXPlayer::PlaySound(const AudioClips& clips)
{
    PlaySound(SFXManager::PickClip(clips), 1);
}

void SFXPlayer::PlaySoundLong(const AudioClipPtr& clip)
{
    if (!clip)
        return;
    Vary();
    source->Clip = clip;
    source->Play();
    Log::Write(Concat("Playing sound!", clip->Name(), " player:", node.Name, " with loop mode:", source->Loop));
}

void SFXPlayer::Vary()
{
    if (RandomVolumePitch) {
        // Written to Data, as the next frame's update would undo a change on the source. A
        // RandomPitchValue of 0.1 gives a pitch between 0.9 and 1.1, whatever it was before.
        Data.Pitch = 1 + CosmeticRandom().Range(-RandomPitchValue, RandomPitchValue);
        Data.Volume = 1 + CosmeticRandom().Range(-RandomVolumeValue, RandomVolumeValue);
    }
    UpdateParameters();
}

void SFXPlayer::StopPlaying()
{
    source->Stop();
    active = false;
}

void SFXPlayer::EndPlaying()
{
    StopPlaying();
    StopFollowing();
    node.SetActive(false);
}

void SFXPlayer::Disable(bool dontRemove)
{
    StopPlaying();
    StopFollowing();
    // Reset before the return, so that the next borrower starts from the defaults.
    RandomVolumePitch = false;
    Data = {};
    if (const Ref<SFXManager> manager = SFXManager::Instance())
        manager->ReturnPlayer(*this, dontRemove);
}

/// Switched off and not removed: removal waits for the end of the frame, and by then it may serve the next borrower.
void SFXPlayer::StopFollowing()
{
    if (const Ref<FakeChildren> follow = node.Get<FakeChildren>())
        follow->SetEnabled(false);
}

void SFXPlayer::SetInditifiers(int id, std::string name)
{
    ID = id;
    Name = std::move(name);
}

void SFXPlayer::UpdateParameters()
{
    const Ref<SFXManager> manager = SFXManager::Instance();
    source->Volume = Data.Volume * (manager ? manager->SoundVolume : 1);
    source->Pitch = Data.Pitch * (manager ? manager->SoundPitch : 1);
    source->Loop = Data.Loop;
    source->MaxDistance = Data.Range > 0 ? Data.Range : ownRange_;
}

} // namespace larkwing
