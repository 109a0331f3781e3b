#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline TerrainSystem {

/// Something to spawn: once at each socket when a terrain part fills itself, or Count times at a dying enemy, which
/// sends each drifting off.
struct ItemsSpawner {
    TemplateRef Item;
    std::vector<Ref<Node>> Sockets;
    int Count = 1;
    float MoveSpeed = -1;
};

} // namespace larkwing::inline TerrainSystem
