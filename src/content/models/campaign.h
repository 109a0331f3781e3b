// The look of the mission map and its battles.
#pragma once

#include "engine/graphics/mesh.h"

namespace larkwing::models {

/// A round pad with a pennant; its material's tint shows who holds it.
MeshPtr MapMarker();
/// A mine or a village on the map, growing with its level (1 to 3).
MeshPtr GoldMineModel(int level);
MeshPtr IronMineModel(int level);
MeshPtr VillageModel(int level);
/// A chest that a shot-down enemy drops.
MeshPtr TreasureChest();
/// The slot machine's cabinet, one barrel (its symbols painted round it) and the handle.
MeshPtr SlotCabinet();
MeshPtr SlotBarrel(int stops, float anglePerStop);
MeshPtr SlotHandle();
/// A symbol of the barrels, facing +z: 0 gold, 1 iron, 2 rebels.
MeshPtr SlotSymbol(int kind);
/// A ground gun post of the battle, and a shield plate.
MeshPtr GunPost();
MeshPtr ShieldPlate();

} // namespace larkwing::models
