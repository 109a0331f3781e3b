/*
 * Poses nodes from clips and raises the clips' events as time passes. A player moves its time
 * along one clip, samples the tracks and then raises the events it went past. An Animator picks
 * that clip by trigger name, and takes its idle clip when nothing plays.
 */
#include "engine/graphics/animation.h"

#include "engine/scene/engine_time.h"

namespace engine {

AnimationClip& AnimationClip::At(float time, Action action)
{
    length_ = std::max(length_, time);
    events_.emplace(time, std::move(action));
    return *this;
}

void AnimationClip::Sample(Node& root, float time) const
{
    for (const auto& track : tracks_)
        track(root, time);
}

void ClipPlayer::Play(AnimationClipPtr clip, float time)
{
    clip_ = std::move(clip);
    time_ = time;
    ++takes_;
    if (clip_)
        clip_->Sample(node, time_);
}

void ClipPlayer::UpdateAnimation()
{
    // An event may stop the clip or play another, and must not pull this one from under the loop.
    const AnimationClipPtr clip = clip_;
    if (!clip)
        return;
    const unsigned take = takes_;
    const float from = time_;
    time_ += EngineTime::Delta() * std::max(Speed, 0.f);
    const bool reachedEnd = time_ >= clip->Length();
    const bool wraps = reachedEnd && clip->Loops && clip->Length() > 0;
    if (wraps)
        time_ = Repeat(time_, clip->Length());
    else if (reachedEnd)
        Stop();

    clip->Sample(node, time_);
    // The start counts and the end does not, so an event between two frames comes once; Infinity
    // lets in one at the very end.
    RaiseEvents(*clip, from, reachedEnd ? Infinity : time_);
    // At length 2, a step from 1.9 to 2.2 wraps to 0.2: events from 1.9 on come first, then those
    // before 0.2.
    if (wraps && take == takes_ && IsPlaying())
        RaiseEvents(*clip, 0, time_);
}

void ClipPlayer::RaiseEvents(const AnimationClip& clip, float from, float until)
{
    for (auto event = clip.events_.lower_bound(from); event != clip.events_.end() && event->first < until; ++event)
        Guarded(this, [&] { event->second(node); });
}

void Animator::AddTrigger(std::string name, AnimationClipPtr clip, AfterEnd then)
{
    triggers_[std::move(name)] = {std::move(clip), then};
}

void Animator::SetTrigger(std::string_view name)
{
    const auto trigger = triggers_.find(name);
    if (trigger == triggers_.end())
        return;
    idleIsNext_ = trigger->second.Then == AfterEnd::Idle;
    Play(trigger->second.Clip);
}

void Animator::UpdateAnimation()
{
    // The flag is used up only when nothing plays, so a Hold clip is left in its last pose.
    if (!IsPlaying() && std::exchange(idleIsNext_, false))
        Play(Idle);
    ClipPlayer::UpdateAnimation();
}

void Animator::OnDisable()
{
    Stop();
    idleIsNext_ = true;
}

} // namespace engine
