/*
 * Scales the engine's frame and step times into game time, which the free functions read for
 * callers that hold no clock. A new scale shows in GameScale at once, but in GameDelta only after
 * the next Update: 0.02 seconds at 0.5 become 0.01.
 */
#include "foundations/time_scale_manager.h"

namespace larkwing {

void TimeScaleManager::Update()
{
    virtualFixedDeltaTime = EngineTime::FixedStep * virtualMultiplier;
    virtualDeltaTime = EngineTime::Delta() * virtualMultiplier;
    exactTime_ += virtualDeltaTime;
    virtualTime = static_cast<float>(exactTime_);
}

float GameDelta()
{
    const auto clock = TimeScaleManager::Instance();
    return clock ? clock->GetDelta() : EngineTime::Delta();
}

float GameScale()
{
    const auto clock = TimeScaleManager::Instance();
    return clock ? clock->GetScale() : 1;
}

void SetGameScale(float scale)
{
    if (const auto clock = TimeScaleManager::Instance())
        clock->SetScale(scale);
}

float GameTime()
{
    const auto clock = TimeScaleManager::Instance();
    return clock ? clock->GetTime() : static_cast<float>(EngineTime::Now());
}

} // namespace larkwing
