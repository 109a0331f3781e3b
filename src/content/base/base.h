// The base: its buildings, its scene "Farm v2" and its page.
#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The base's shared state, loaded once for the run of the game.
void LoadFarmAssets();
/// The start amounts of gold, iron and rebels.
inline constexpr int StartGold = 600;
inline constexpr int StartIron = 200;
inline constexpr int StartRebels = 30;

/// The bar of resources, the buttons to the menu and the map, and the production summary.
void AddBasePage(UIManager& pages);
void BuildFarmScene(Node& scene);

/// Each building level, by kind (in BuildingTypes order from Hangar) and level 1 to 3.
const Template& BuildingLevel(int type, int level);

} // namespace larkwing::content
