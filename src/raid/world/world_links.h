// The raid as the world's rules see it, with the values that hold outside a raid.
#pragma once

#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "raid/world/world_raid.h"

namespace larkwing::inline EnemyControllerSystem::links {

inline IWorldRaid* Raid()
{
    return IWorldRaid::Current.Get();
}

inline float Difficulty()
{
    return Raid() ? Raid()->GetCurrentDifficultyCoefficient() : 0;
}

inline float RaidSpeed()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetSpeed() : 0;
}

inline Ref<Node> Plane()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
}

inline bool PlayerAvailable()
{
    return !Raid() || Raid()->IsPlayerAvailable();
}

/// The enemies' clock, which the freeze booster stops on top of the pause.
inline float EnemyDelta()
{
    const Ref<TimeScaleManager> clock = TimeScaleManager::Instance();
    return clock ? clock->GetDeltaMultiple() : GameDelta();
}

inline float EnemyFixedDelta()
{
    const Ref<TimeScaleManager> clock = TimeScaleManager::Instance();
    return clock ? clock->GetFixedDeltaMultiple() : GameScale() * EngineTime::FixedStep;
}

} // namespace larkwing::inline EnemyControllerSystem::links
