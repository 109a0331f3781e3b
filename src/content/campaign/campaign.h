// The mission campaign's scenes: the map, its battles, and the page over the map.
#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

inline constexpr const char* MissionMapScene = "MissionMap";

struct BattleScene {
    const char* Name;
    void (*Build)(Node& scene);
};

/// Every battle that a map node may start.
std::span<const BattleScene> BattleScenes();

void BuildMissionMapScene(Node& scene);
void AddMissionMapPage(UIManager& pages);
void AddMissionBattlePage(UIManager& pages);

/// The base's shared state, made here when the map is opened before the base; the map's building lines join it.
void LoadCampaignAssets();
/// A map building of a kind (the building type's number: gold mine, iron mine or village) at level 1 to 3.
const Template& MapBuildingLevel(int type, int level);

} // namespace larkwing::content
