/*
 * Advances scaled and unscaled time one frame at a time and counts the physics steps due.
 * BeginFrame must run before the frame's readers, which return what it stored. The part of a step
 * left over waits for a later frame.
 */
#include "engine/scene/engine_time.h"

#include "engine/core/engine_local.h"

#include <algorithm>

namespace engine::EngineTime {
namespace {

using namespace std::chrono;

/// Kept in whole nanoseconds, so that fifty frames of 1/50 s are exactly a second and exactly fifty physics steps.
struct State {
    nanoseconds Now{};
    nanoseconds OwedToPhysics{};
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int64_t Frame = 0;
    int TargetFrameRate = 0;
};

EngineLocal<State> state;

constexpr nanoseconds Whole(float seconds)
{
    // Microseconds first: 0.02f is slightly under 0.02, but becomes exactly 20,000,000 ns.
    return round<microseconds>(duration<double>(seconds));
}

} // namespace

float Delta()
{
    return state->Delta;
}
float UnscaledDelta()
{
    return state->UnscaledDelta;
}
double Now()
{
    return duration<double>(state->Now).count();
}
int64_t Frame()
{
    return state->Frame;
}
float Scale()
{
    return state->Scale;
}
void SetScale(float scale)
{
    state->Scale = std::max(scale, 0.f);
}
int TargetFrameRate()
{
    return state->TargetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond)
{
    state->TargetFrameRate = framesPerSecond;
}

int BeginFrame(nanoseconds sinceLastFrame)
{
    // A 3 s stall counts as 100 ms, which at scale 1 keeps the steps due to five or fewer.
    const nanoseconds unscaled = std::min(sinceLastFrame, Whole(MaxDelta));
    const auto scaled = round<nanoseconds>(unscaled * double{state->Scale});
    ++state->Frame;
    state->Now += scaled;
    state->Delta = duration<float>(scaled).count();
    state->UnscaledDelta = duration<float>(unscaled).count();

    // With 15 ms owed and a scaled frame of 33 ms, the 48 ms give two steps and leave 8 ms owed.
    const nanoseconds owed = state->OwedToPhysics + scaled;
    state->OwedToPhysics = owed % Whole(FixedStep);
    return static_cast<int>(owed / Whole(FixedStep));
}

} // namespace engine::EngineTime
