#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline PoolManagerModule {
class PoolManager;
}

namespace larkwing::content {

// What the terrain and dying enemies leave for the plane: each floats at the water's level under an emblem of its own
// shape and colour at the plane's height.

const Template& FuelPickup();
const Template& RepairPickup();
const Template& AmmoPickup();
const Template& LifePickup();
/// The emblem alone, for other pickups to carry: its colour, and a spinning outline that tells the kind apart.
const Template& PowerupMarker();
/// The soft blob under a pickup.
const Template& PickupShadow();

/// Their pools, and the effects of a pick.
void AddPickupPools(PoolManager& pool);

} // namespace larkwing::content
