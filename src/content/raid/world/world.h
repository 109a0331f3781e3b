// The raid's world: its enemies, the ground they stand on and the stream that brings it past the plane.
#pragma once

#include "foundations/pool/pool_manager.h"

namespace larkwing::content {

/// Adds the enemy registry, the world's link to the raid driver and the endless terrain stream under `scene`, and
/// lists every part, enemy and effect they spawn on `pool`. Returns the stream's node, which the raid driver hides
/// through its intro and shows when the raid begins; the chain is built at the end of the frame it is shown in.
Node& AddTerrainStream(Node& scene, PoolManager& pool);

} // namespace larkwing::content
