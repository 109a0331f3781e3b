/*
 * Provides the system's clock, a replaceable current clock and a manual one that moves only
 * through Advance and Skip. The manual clock counts busy workers under its mutex: starting or
 * waking adds one, ending or falling asleep takes one off. Advance waits for none to be busy,
 * moves the time, wakes those due and waits again.
 */
#include "engine/core/clock.h"

#include <atomic>

namespace engine {
namespace {

constexpr Duration Tick(1'000'000'000 / DateTime::TicksPerSecond);

class SystemClock final : public Clock {
    Duration Elapsed() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    DateTime Wall() const override
    {
        return DateTime::FromTicks(std::chrono::system_clock::now().time_since_epoch() / Tick);
    }

    void Sleep(Duration duration, std::stop_token stop) override
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is never true, so only the time running out or a stop ends the wait.
        std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    }
};

SystemClock systemClock;
std::atomic<Clock*> current = &systemClock;

} // namespace

Clock& Clock::Current()
{
    return *current;
}
void Clock::SetCurrent(Clock* clock)
{
    current = clock ? clock : &systemClock;
}

Duration ManualClock::Elapsed() const
{
    const std::lock_guard lock(mutex_);
    return elapsed_;
}

DateTime ManualClock::Wall() const
{
    const std::lock_guard lock(mutex_);
    return wall_;
}

void ManualClock::Advance(Duration duration)
{
    std::unique_lock lock(mutex_);
    AwaitWorkers(lock);
    elapsed_ += duration;
    wall_ = DateTime::FromTicks(wall_.Ticks() + duration / Tick);

    const auto woken =
        std::erase_if(sleepers_, [&](Sleeper* sleeper) { return sleeper->Woken = sleeper->Until <= elapsed_; });
    // Counted here and not by the woken workers, or the wait below could see zero before they had
    // run.
    busyWorkers_ += static_cast<int>(woken);
    if (woken > 0)
        changed_.notify_all();
    AwaitWorkers(lock);
}

void ManualClock::Skip(double seconds)
{
    const std::lock_guard lock(mutex_);
    wall_ = wall_.AddSeconds(seconds);
}

void ManualClock::Sleep(Duration duration, std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    // Lives on this stack, so its pointer must leave the list before the return: Advance removes
    // it on waking, the branch below on a stop.
    Sleeper sleeper{elapsed_ + duration};
    sleepers_.push_back(&sleeper);
    --busyWorkers_;
    changed_.notify_all();

    if (!changed_.wait(lock, stop, [&] { return sleeper.Woken; })) {
        std::erase(sleepers_, &sleeper);
        ++busyWorkers_;
    }
}

void ManualClock::OnWorkerStarted()
{
    const std::lock_guard lock(mutex_);
    ++busyWorkers_;
}

void ManualClock::OnWorkerEnded()
{
    const std::lock_guard lock(mutex_);
    --busyWorkers_;
    changed_.notify_all();
}

void ManualClock::AwaitWorkers(std::unique_lock<std::mutex>& lock)
{
    if (WaitsForWorkers)
        changed_.wait(lock, [&] { return busyWorkers_ == 0; });
}

} // namespace engine
