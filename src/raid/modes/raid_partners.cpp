#include "raid/modes/raid_partners.h"

#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "raid/modes/game_manager.h"

namespace larkwing::partners {

void ClearBoosters() {}
void HideAllItems() {}
void ReinitInput() {}
bool UsesMouse()
{
    return false;
}
void ReinitPlane(GameManager&) {}
void UntouchableStart(GameManager&) {}
void SetCameraToPlayer(GameManager&) {}
Ref<Node> PlaneNode(const GameManager&)
{
    return Scenes::FindWithTag("Player");
}
Ref<Node> TerrainStream()
{
    return {};
}
void ContinueTerrain() {}
void ReinitTerrain() {}
void DespawnEnemiesAndPickups() {}
bool SelectCameraEffect(GameManager&, std::string_view)
{
    return false;
}
bool TutorialRuns()
{
    return false;
}
void ClearAchievementsState()
{
    Log::Write("There is no AchievementManager!", LogColors::Yellow, 12);
}

std::optional<std::vector<EquippedItem>> EquippedItems()
{
    return std::nullopt;
}

} // namespace larkwing::partners
