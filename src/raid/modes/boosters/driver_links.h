// What the boosters and the items ask of the raid driver. Each does nothing when the scene has no driver.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline BoostersSystem::driver {

/// The raid has not ended, nor is its plane coming down to end it. True where there is no raid.
bool RaidGoesOn();
bool SeesPlayer();
void SetSeePlayer(bool seen);
/// Straight into the raid's money, past the multiplier.
void AddMoney(int gold);
void MakeSawPlayer();
/// The pick or departure counter of a booster kind; null for a kind that is not counted.
int* BoosterCounter(std::string_view boosterName, bool picked);

} // namespace larkwing::inline BoostersSystem::driver
