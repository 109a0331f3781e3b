#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"

namespace larkwing {

/// One enemy of the wiki. In a raid it is the page "EnemyInfoUI", which pauses the raid until it is closed; in the
/// database it is the panel of the chosen entry.
class EnemyPageUI final : public Component {
public:
    Ref<Label> EnemyNameText;
    Ref<Label> EnemyDescriptionText;
    Ref<Label> EnemyWeaponsText;
    Ref<Image> EnemyIcon;
    /// Bars, 0 to 1.
    Ref<Image> EnemyHP;
    Ref<Image> EnemyDMG;
    Ref<Image> EnemyReward;
    std::vector<SpriteDictionary> Enemies;
    /// Set on the database panel: whose pictures to use, and then ItemName is what to show.
    Ref<EnemyPageUI> pageData;
    std::string ItemName = "none";

    void OnLoaded();
    PicturePtr GetSprite(std::string_view name) const;
    void HideInfo();
};

/// One booster or active item of the wiki, as the page "ItemInfoUI" or the database's panel.
class ItemPageUI final : public Component {
public:
    Ref<Label> ItemName;
    Ref<Label> ItemDescriptionText;
    Ref<Image> ItemIcon;
    std::vector<SpriteDictionary> Items;
    Ref<ItemPageUI> itemData;
    std::string ItemStringName = "none";
    Ref<Image> Chance;
    Ref<Label> ItemTypeTexter;

    void OnLoaded();
    PicturePtr GetSprite(std::string_view name) const;
    void HideInfo();
    void ClearImages() {}
};

/// The pause of a first sight, and the countdown that ends it.
void ProccessPauseGame();
void ProcessUnpauseGame();

} // namespace larkwing
