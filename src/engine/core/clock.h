#pragma once

#include "engine/core/date_time.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <vector>

namespace engine {

using Duration = std::chrono::nanoseconds;

/// The one source of engine time, the wall clock and the workers' sleep. Any thread may use it.
/// Whoever makes the engine owns the clock and keeps it alive for as long.
class Clock {
public:
    virtual ~Clock() = default;

    /// The running engine's clock, or the system's when there is none.
    static Clock& Current();
    static void SetCurrent(Clock* clock);

    /// Time since some fixed moment; it never runs backwards.
    virtual Duration Elapsed() const = 0;
    virtual DateTime Wall() const = 0;

protected:
    friend class Worker;

    /// Ends at once when a stop is requested.
    virtual void Sleep(Duration duration, std::stop_token stop) = 0;
    virtual void OnWorkerStarted() {}
    virtual void OnWorkerEnded() {}
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime wall) : wall_(wall) {}

    Duration Elapsed() const override;
    DateTime Wall() const override;

    /// Moves both engine time and the wall clock, and wakes the workers that are due.
    void Advance(Duration duration);
    /// Moves the wall clock alone, either way.
    void Skip(double seconds);

    /// Advance waits for woken workers to sleep again, so that every run is the same. Clear it to let them race the
    /// main thread as they do in the real game.
    bool WaitsForWorkers = true;

private:
    struct Sleeper {
        Duration Until;
        bool Woken = false;
    };

    void Sleep(Duration duration, std::stop_token stop) override;
    void OnWorkerStarted() override;
    void OnWorkerEnded() override;
    void AwaitWorkers(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Duration elapsed_{};
    DateTime wall_;
    std::vector<Sleeper*> sleepers_;
    int busyWorkers_ = 0;
};

} // namespace engine
