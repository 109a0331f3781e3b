// The raid's world: its enemies, the ground they stand on and the stream that brings it past the plane.
#pragma once

#include "foundations/pool/pool_manager.h"

namespace larkwing::content {

/// Adds the enemy registry and the endless terrain stream under `scene`, and lists every part, enemy and wreck
/// effect they spawn on `pool`. The stream's node comes back hidden: the raid driver shows it when the raid begins.
Node& AddTerrainStream(Node& scene, PoolManager& pool);

} // namespace larkwing::content
