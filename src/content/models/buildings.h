// The base's buildings, three levels of each kind. Each stands on y 0, about 8 units across, facing +z.
#pragma once

#include "engine/graphics/shape.h"
#include "foundations/prelude.h"

namespace larkwing::models {

enum class Building {
    Hangar,
    Laboratory,
    Academy,
    Barracks,
    Factory,
    BombersHangar,
    BombWorkshop,
    IronStorage,
    GoldStorage
};

/// Level 1 to 3; each level grows and gains parts.
const MeshPtr& BuildingModel(Building kind, int level);
/// The ground round a building, on y 0; it grows and gains a kerb and lamps with the level.
const MeshPtr& BuildingYard(Building kind, int level);
/// The airfield the buildings stand around: grass, a runway and taxiways, about 120 units square.
const MeshPtr& Airfield();
/// A ring that marks the chosen slot.
const MeshPtr& SlotMarker();

} // namespace larkwing::models
