#include "raid/modes/boosters/booster_timeline_controller.h"

namespace larkwing::inline BoostersSystem {

void BoosterTimelineController::SetBoosterPercent(float, Color c)
{
    Col = c;
}

void BoosterTimelineController::SetUpSprites() {}

void BoosterTimelineController::ClearSprites()
{
    currentIndex = 0;
}

void BoosterTimelineController::Start() {}

void BoosterTimelineController::Update() {}

} // namespace larkwing::inline BoostersSystem
