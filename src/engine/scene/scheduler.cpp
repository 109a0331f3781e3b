#include "engine/scene/scheduler.h"

#include "engine/core/engine_local.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_time.h"

namespace engine {
namespace {

/// A wait of 0.2f is a hair over ten frames of 0.02 s; without this it would take eleven.
constexpr double TimeTolerance = 1e-5;

EngineLocal<Scheduler> scheduler;

} // namespace

void Routine::await_suspend(std::coroutine_handle<Task> caller) const
{
    Task& task = frame_.promise();
    task.caller_ = &caller.promise();
    task.root_ = task.caller_->root_;
    task.root_->innermost_ = &task;
}

void Routine::await_resume() const
{
    if (frame_.promise().failure_)
        std::rethrow_exception(frame_.promise().failure_);
}

void Wait::await_suspend(std::coroutine_handle<Task> waiter) const
{
    Task& root = *waiter.promise().root_;
    root.phase_ = phase_;
    root.awaitedFlag_ = done_;
    root.dueFrame_ = phase_ == Phase::Update ? EngineTime::Frame() + 1 : 0;
    root.dueTime_ = seconds_ > 0 ? EngineTime::Now() + seconds_ - TimeTolerance : 0;
}

void RoutineHandle::Stop()
{
    if (task_)
        scheduler->Stop(*task_);
}

Scheduler& Scheduler::Current()
{
    return *scheduler;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    Task& task = std::exchange(routine.frame_, nullptr).promise();
    const RoutineHandle handle(task);
    task.owner_ = &owner;
    owner.routines_.PushBack(task);
    ++count_;
    Resume(task);
    return handle;
}

void Scheduler::Stop(Task& task)
{
    if (!task.executing_)
        return Drop(task);
    task.stopped_ = true;
    task.ListHook<Component>::Unlink();
    task.Expire();
}

void Scheduler::ResumeDue(Wait::Phase phase)
{
    const double now = EngineTime::Now();
    const int64_t frame = EngineTime::Frame();

    // A resumed routine may stop any other, so the next is always taken afresh from the front.
    Queue waiting;
    waiting.TakeAll(QueueOf(phase));
    while (!waiting.IsEmpty()) {
        Task& task = waiting.Front();
        if (frame >= task.dueFrame_ && now >= task.dueTime_ && (!task.awaitedFlag_ || *task.awaitedFlag_))
            Resume(task);
        else
            QueueOf(phase).PushBack(task);
    }
}

void Scheduler::Resume(Task& task)
{
    task.executing_ = true;
    task.phase_ = Wait::Phase::None;
    // Entering and leaving an awaited routine is no wait, and goes on at once.
    while (task.innermost_ && task.phase_ == Wait::Phase::None) {
        Task& current = *task.innermost_;
        current.Frame().resume();
        if (current.Frame().done())
            task.innermost_ = current.caller_;
    }
    task.executing_ = false;

    if (task.failure_)
        ReportException(task.failure_, task.owner_);
    if (task.stopped_ || !task.innermost_)
        Drop(task);
    else
        QueueOf(task.phase_).PushBack(task);
}

void Scheduler::Drop(Task& task)
{
    --count_;
    task.Frame().destroy();
}

} // namespace engine
