#include "raid/modes/raid_partners.h"

#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/modes/scene/component_dictionary.h"
#include "raid/plane/input/input_manager.h"

namespace larkwing::partners {

void ClearBoosters()
{
    if (const Ref<BoostersManager> boosters = BoostersManager::Instance())
        boosters->ClearAll();
}

void HideAllItems()
{
    if (const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance())
        items->HideAllItems();
}

void ReinitInput() {}

bool UsesMouse()
{
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->CurrentInp == InputType::PCMouse;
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
bool SelectCameraEffect(GameManager& driver, std::string_view name)
{
    if (!driver.CameraEffects)
        return false;
    driver.CameraEffects->FindComponent(name);
    return true;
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
    const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance();
    if (!items)
        return std::nullopt;
    std::vector<EquippedItem> equipped;
    for (const EquippedItemInfo& item : items->EquippedItems)
        equipped.push_back({item.ItemName, item.ItemCount});
    return equipped;
}

} // namespace larkwing::partners
