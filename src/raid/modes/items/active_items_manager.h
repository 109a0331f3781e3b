#pragma once

#include "engine/ui/image.h"
#include "foundations/singleton.h"

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
}

namespace larkwing::inline ActiveItemSystem {

/// One equipped item in the raid. Its place in the list is its HUD slot.
struct EquippedItemInfo {
    std::string ItemName = "none";
    int ItemCount = 0;
    /// The cool-down, in game seconds.
    float RestoreTime = 0;
    /// Game time of the last use; 0 means never in this scene.
    float LastItemUsing = 0;
    RoutineHandle ItemRestoringCor;
};

/// Fires the items that the player equipped before the raid, from the HUD's slots: each use spends a unit of the save
/// and starts the slot's cool-down. A slot that runs out stays where it is, empty.
///
/// It needs the HUD when it wakes.
class ActiveItemsManager final : public Singleton<ActiveItemsManager> {
public:
    /// Scene objects that an item shows, or that are only hidden here. Each may be empty.
    Ref<Node> ElectricSphere;
    Ref<Node> AirSupport;
    Ref<Node> AtomSphere;
    Ref<Node> AtomColliderSphere;
    std::vector<EquippedItemInfo> EquippedItems;
    /// The HUD's cool-down fillers, one a slot.
    std::vector<Ref<Image>> ActiveItemRestoring;
    /// The restore item's look around the plane.
    TemplateRef UltRestore;

    /// Builds the list from the save.
    void InitItems();
    /// Ignored for a slot that has no item, or none left, or is cooling down.
    void UseActiveItem(int index);
    void UseItem(const std::string& name);
    void CheckForItemsOff();
    /// At a continue or a new try.
    void HideAllItems();

private:
    void Awake() override;
    void Restore(const std::string& name);
    void SpawnRestoreEffect(PlayerControllerSystem::PlayerController& plane);
    Routine ShowRestoring(int index);
};

} // namespace larkwing::inline ActiveItemSystem
