#pragma once

#include "engine/core/block_pool.h"
#include "engine/core/intrusive_list.h"
#include "engine/core/object.h"

#include <coroutine>
#include <memory>

namespace engine {

class Component;
class Task;

/// The return type of a timed routine: a coroutine that a component runs with StartRoutine, or that another routine
/// runs to its end with `co_await`. It waits with `co_await NextFrame()` and its like.
///
/// A routine is a member or free function that takes its parameters by value. Never make one of a capturing lambda:
/// the captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    using promise_type = Task;

    explicit Routine(std::coroutine_handle<Task> frame) : frame_(frame) {}
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine()
    {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Task> caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    std::coroutine_handle<Task> frame_;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase : uint8_t { Update, EndOfFrame, PhysicsStep, None };

    explicit Wait(Phase phase, float seconds = 0, const bool* done = nullptr)
        : done_(done), seconds_(seconds), phase_(phase)
    {
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Task> waiter) const;
    void await_resume() const {}

private:
    const bool* done_;
    float seconds_;
    Phase phase_;
};

/// Resumes after the next frame's Update.
inline Wait NextFrame()
{
    return Wait(Wait::Phase::Update);
}
/// Resumes after this frame is drawn; awaited there, after the next is.
inline Wait EndOfFrame()
{
    return Wait(Wait::Phase::EndOfFrame);
}
inline Wait PhysicsStep()
{
    return Wait(Wait::Phase::PhysicsStep);
}
/// Engine time; it lasts until the next frame at least.
inline Wait Seconds(float seconds)
{
    return Wait(Wait::Phase::Update, seconds);
}

/// Something that ends later, such as a scene load. A routine can `co_await` it; copies share one state.
class Operation {
public:
    bool IsDone() const { return *done_; }
    void Finish() { *done_ = true; }
    Wait operator co_await() const { return Wait(Wait::Phase::Update, 0, done_.get()); }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// A routine's promise: the engine's bookkeeping, of no use to game code.
class Task final : public Object, public ListHook<Wait>, public ListHook<Component> {
public:
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, size_t size) { BlockPool::Free(frame, size); }

    Routine get_return_object() { return Routine(Frame()); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure_ = std::current_exception(); }

private:
    friend class Routine;
    friend class Scheduler;
    friend class Wait;

    std::coroutine_handle<Task> Frame() { return std::coroutine_handle<Task>::from_promise(*this); }

    /// The routine that awaits this one, if any.
    Task* caller_ = nullptr;
    /// The routine that StartRoutine was given; the fields from `innermost_` on are used in that one only.
    Task* root_ = this;
    std::exception_ptr failure_;

    Task* innermost_ = this;
    Component* owner_ = nullptr;
    const bool* awaitedFlag_ = nullptr;
    double dueTime_ = 0;
    int64_t dueFrame_ = 0;
    Wait::Phase phase_ = Wait::Phase::None;
    bool executing_ = false;
    bool stopped_ = false;
};

/// Names a started routine. It may be empty, and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Task> task) : task_(task) {}

    bool IsRunning() const { return bool(task_); }
    /// A routine that stops itself runs on to its next wait and is dropped there.
    void Stop();

private:
    Ref<Task> task_;
};

} // namespace engine
