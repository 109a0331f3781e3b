#pragma once

#include "engine/core/clock.h"

#include <functional>
#include <thread>

namespace engine {

/// A thread that runs a pass, sleeps for a period of the engine's clock, and repeats until the pass returns false.
/// The destructor wakes and joins it, so declare it after everything that the pass uses.
/// A pass must not touch nodes, components, Refs or events.
class Worker {
public:
    Worker(Duration period, std::function<bool()> pass);

private:
    std::jthread thread_;
};

} // namespace engine
