#pragma once

#include "engine/scene/routine.h"

#include <array>

namespace engine {

/// Runs the routines of one engine. Within a phase they resume in the order in which they began to wait.
class Scheduler {
public:
    static Scheduler& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Task& task);
    void ResumeDue(Wait::Phase phase);
    int RoutineCount() const { return count_; }

private:
    using Queue = IntrusiveList<Task, Wait>;

    void Resume(Task& task);
    void Drop(Task& task);
    Queue& QueueOf(Wait::Phase phase) { return queues_[static_cast<size_t>(phase)]; }

    std::array<Queue, static_cast<size_t>(Wait::Phase::None)> queues_;
    int count_ = 0;
};

} // namespace engine
