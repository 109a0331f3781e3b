// The pieces of land and sea that the endless raid is made of, with the enemy slots and pickup sockets of each.
#pragma once

#include "foundations/pool/pool_manager.h"
#include "raid/world/terrain/part_mover.h"

namespace larkwing::content::world {

/// Every part's length along z, from its origin at the near end.
inline constexpr float PartLength = 600;

/// Calm water to set out over; nothing lives on it.
const Template& StartingSea();

/// The catalogue by entry joint: open sea and islands, a shore to a coast, harbours and farmland along it, and back.
std::vector<PartData> TerrainCatalogue();
void AddTerrainPools(PoolManager& pool);

} // namespace larkwing::content::world
