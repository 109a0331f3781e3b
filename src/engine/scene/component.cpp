/*
 * Takes a component from waking through running to its end. Reconcile compares what should be with
 * what is and calls the hooks; enabling, destruction and changes of the node's activity go through
 * it. Flags change before a hook runs, so a hook may come back in.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Node& Require(Node* node)
{
    if (!node)
        throw std::logic_error("a component is made by Node::Add");
    return *node;
}

} // namespace

Component::Component() : node(Require(std::exchange(nodeOfNext, nullptr))) {}

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Reconcile();
}

void Component::Remove()
{
    World::Current().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!node.IsActive() || dying_)
        return {};
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    while (!routines_.IsEmpty())
        Scheduler::Current().Stop(routines_.Front());
}

std::string Component::Describe() const
{
    return node.Describe() + " (" + Object::Describe() + ")";
}

void Component::Reconcile()
{
    if (!group_)
        return;
    if (!awake_ && !dying_ && node.IsActive()) {
        awake_ = true;
        Guarded(this, [this] { Awake(); });
    }

    // Worked out after Awake, which may have changed it: if Awake calls SetEnabled(false),
    // OnEnable does not run.
    const bool shouldRun = enabled_ && !dying_ && node.IsActive();
    if (shouldRun == running_)
        return;
    running_ = shouldRun;
    Roster::Refresh(*this);
    Guarded(this, [this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::RunStart()
{
    // Cleared first, so that Start is not run again even if it throws.
    steps_ &= ~Bit(Step::Start);
    Roster::Refresh(*this);
    Start();
}

void Component::RunOnDestroy()
{
    if (std::exchange(destroyed_, true))
        return;
    // Set before Reconcile, so that a running component gets OnDisable before OnDestroy.
    dying_ = true;
    StopAllRoutines();
    Reconcile();
    if (awake_)
        Guarded(this, [this] { OnDestroy(); });
}

} // namespace engine
