/*
 * Repeats a pass on its own thread, paced by the engine's clock. The clock hears of the worker
 * before the thread starts, and of its end even after a std::exception.
 */
#include "engine/core/worker.h"

#include "engine/core/console.h"

namespace engine {

Worker::Worker(Duration period, std::function<bool()> pass)
{
    Clock& clock = Clock::Current();
    clock.OnWorkerStarted();
    thread_ = std::jthread([&clock, period, pass = std::move(pass)](std::stop_token stop) {
        try {
            while (!stop.stop_requested() && pass())
                clock.Sleep(period, stop);
        } catch (const std::exception& error) {
            Console::Error(std::string("Exception in a worker thread: ") + error.what());
        }
        clock.OnWorkerEnded();
    });
}

} // namespace engine
