// The boosters and active items in a raid scene: their managers, the effects they show, the camera's looks, and the
// pickups that terrain parts and enemies put in the plane's way.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "foundations/pool/pool_manager.h"
#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/modes/scene/component_dictionary.h"

#include <span>

namespace larkwing::content {

/// The pickup of the named booster; empty for a name that is none of the seven.
TemplateRef BoosterPickup(std::string_view systemName);
/// All seven, in the balance's order.
std::span<const TemplateRef> BoosterPickups();
/// The emblem of the named booster, face on, for pages; empty for a name that is none of the seven.
PicturePtr BoosterPicture(std::string_view systemName);

struct RaidBoosters {
    Ref<BoostersManager> Boosters;
    Ref<ActiveItemsManager> Items;
    /// The camera's looks by name: "OptionsGood", "OptionsBad", "OldPhotoEffect" and "UsualEffect".
    Ref<ComponentDictionary> CameraEffects;
};

/// Adds the managers and the effects they show under `raid`, the looks to the raid's camera, and the templates to the
/// raid's pool. Call it while the scene is built, before it wakes. The effects find the plane through the raid driver,
/// and the items manager needs the HUD of the persistent core.
RaidBoosters AddBoostersAndItems(Node& raid, Camera& camera, PoolManager& pool);

} // namespace larkwing::content
