#pragma once

#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Node;
struct DrawList;
struct RosterGroup;

/// The steps that a class may override at no cost to those that do not.
enum class Step : uint8_t { Start, FixedUpdate, Update, UpdateAnimation, LateUpdate, Draw, Contact, Moved };

/// Behaviour attached to a node, which owns it. Made only by Node::Add.
///
/// It wakes when its node first becomes active in the scene, and runs while it is enabled and the node is active.
/// An exception that leaves a step is reported, and the frame goes on.
class Component : public Object {
public:
    /// Within a step, lower ranks go first and equal ones in order of creation. A class declares its own to differ.
    static constexpr int Rank = 0;

    Component();

    Node& node;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool IsRunning() const { return running_; }
    /// Removes this component, and not its node, at the end of the frame.
    void Remove();

    /// Runs the routine to its first wait. It stops when the node is deactivated or this component destroyed.
    /// On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string Describe() const override;

    // The steps. Only the engine calls them; an override may have any access.

    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component runs.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Between the routines and LateUpdate: clips and particles.
    virtual void UpdateAnimation() {}
    virtual void LateUpdate() {}
    /// Only in frames that are drawn, so it must change nothing that the rules can see.
    virtual void Draw(DrawList&) {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Sent to the nodes of both colliders, and to the body above each.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}

    /// The node's world pose has changed since it was last read. It must neither read nor change any pose.
    virtual void OnMoved() {}
    /// Also sent before the component has woken.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

private:
    friend class Node;
    friend class Roster;
    friend class Scheduler;
    friend class World;

    static constexpr uint8_t Bit(Step step) { return static_cast<uint8_t>(1 << static_cast<int>(step)); }

    /// A step counts as unused only while the name still means Component's own empty one.
    template <class T>
    static constexpr uint8_t StepsOf()
    {
#define OVERRIDES(step) (!requires { requires std::is_same_v<decltype(&T::step), decltype(&Component::step)>; })
        return OVERRIDES(Start) * Bit(Step::Start) | OVERRIDES(FixedUpdate) * Bit(Step::FixedUpdate) |
               OVERRIDES(Update) * Bit(Step::Update) | OVERRIDES(UpdateAnimation) * Bit(Step::UpdateAnimation) |
               OVERRIDES(LateUpdate) * Bit(Step::LateUpdate) | OVERRIDES(Draw) * Bit(Step::Draw) |
               (OVERRIDES(OnContactEnter) || OVERRIDES(OnContactStay) || OVERRIDES(OnContactExit)) *
                   Bit(Step::Contact) |
               OVERRIDES(OnMoved) * Bit(Step::Moved);
#undef OVERRIDES
    }

    bool Uses(Step step) const
    {
        return steps_ & Bit(step);
    }
    /// Brings the component in line with its flag and its node. Safe to call at any time, also from inside itself.
    void Reconcile();
    void RunStart();
    void RunOnDestroy();

    /// Lets `node` be valid inside a subclass's constructor.
    static inline Node* nodeOfNext = nullptr;

    IntrusiveList<Task, Component> routines_;
    RosterGroup* group_ = nullptr;
    uint32_t indexInGroup_ = 0;
    uint8_t steps_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool dying_ = false;
    bool destroyed_ = false;
};

} // namespace engine
