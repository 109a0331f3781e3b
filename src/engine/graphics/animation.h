#pragma once

#include "engine/core/curve.h"
#include "engine/scene/node.h"

#include <map>

namespace engine {

/// Values over time for a node and its descendants, which are named by their path ("" is the node itself).
/// It is as long as its last key or event.
class AnimationClip {
public:
    using Action = std::function<void(Node& root)>;

    explicit AnimationClip(bool loops = false) : Loops(loops) {}

    const bool Loops;
    float Length() const { return length_; }

    /// Local position, Euler angles and scale.
    AnimationClip& Move(std::string path, VectorCurve curve)
    {
        return Track(std::move(path), std::move(curve), &Node::SetLocalPosition);
    }
    AnimationClip& Turn(std::string path, VectorCurve curve)
    {
        return Track(std::move(path), std::move(curve), &Node::SetLocalEulerAngles);
    }
    AnimationClip& Scale(std::string path, VectorCurve curve)
    {
        return Track(std::move(path), std::move(curve), &Node::SetLocalScale);
    }

    /// Anything else: `apply(node, value)` is called with the curve's value.
    template <class T, class Apply>
    AnimationClip& Track(std::string path, CurveOf<T> curve, Apply apply)
    {
        length_ = std::max(length_, curve.EndTime());
        tracks_.emplace_back([path = std::move(path), curve = std::move(curve), apply](Node& root, float time) {
            std::invoke(apply, *root.Find(path), curve.Evaluate(time));
        });
        return *this;
    }

    /// Called when playback passes that time.
    AnimationClip& At(float time, Action action);

    void Sample(Node& root, float time) const;

private:
    friend class ClipPlayer;

    std::vector<std::function<void(Node&, float)>> tracks_;
    std::multimap<float, Action> events_;
    float length_ = 0;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Plays one clip at a time on its node, in engine time. A clip that ends leaves its last pose.
class ClipPlayer : public Component {
public:
    float Speed = 1;

    /// Takes the clip's pose at `time` at once. Events before that time are passed over.
    void Play(AnimationClipPtr clip, float time = 0);
    void Stop() { clip_ = nullptr; }
    bool IsPlaying() const { return clip_ != nullptr; }

protected:
    void UpdateAnimation() override;
    void OnDisable() override { Stop(); }

private:
    void RaiseEvents(const AnimationClip& clip, float from, float until);

    AnimationClipPtr clip_;
    float time_ = 0;
    /// Counts the calls of Play, so that one made by an event is noticed.
    unsigned takes_ = 0;
};

/// A clip player that is told what to do by named triggers, and returns to an idle clip in between.
class Animator final : public ClipPlayer {
public:
    enum class AfterEnd { Idle, Hold };

    /// Plays when the animator is enabled, and whenever a triggered clip gives way. May be empty.
    AnimationClipPtr Idle;

    /// A trigger without a clip goes back to idle.
    void AddTrigger(std::string name, AnimationClipPtr clip, AfterEnd then = AfterEnd::Idle);
    /// Starts the trigger's clip from its beginning. A name that was never added does nothing.
    void SetTrigger(std::string_view name);

private:
    struct Trigger {
        AnimationClipPtr Clip;
        AfterEnd Then;
    };

    void UpdateAnimation() override;
    void OnDisable() override;

    std::map<std::string, Trigger, std::less<>> triggers_;
    bool idleIsNext_ = true;
};

} // namespace engine
