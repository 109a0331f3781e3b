#pragma once

#include "data/documents/balance_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

class PreRaidUI;

/// One active item on the pre-raid page: its icon, how many are owned, the price of one, and equip or buy.
class ItemList final : public Component {
public:
    Ref<Image> ItemIcon;
    Color HavingItemColor = Colors::White;
    Color BuyItemColor = Colors::White.WithAlpha(0.5f);
    /// Its parent is the count's badge.
    Ref<Label> ItemCounter;
    Ref<Label> PriceTexter;
    Ref<Node> SelectedBorder;
    /// What the item is called in the shop, and what it does.
    Ref<Label> ItemNameText, ItemDescriptionText;
    ItemShopData itemShopData;
    bool hasOffer = false;
    std::string ItemSystemName = "none";
    bool having = false;
    bool equipped = false;

    void InitItem(const PicturePtr& icon, int count, int price, bool selected, const ItemShopData* isd);
    void BuyPressed();
    void EquipPressed();

private:
    void ShowCount(int count);
};

struct ObjectInfo {
    Ref<Node> Object;
    float MinValuer = 0.8f;
    float MinValueRetro = 1.77f;
    float MaxValueRetro = 2.16f;
};

/// Shrinks chosen objects on screens taller than a proportion, once, as it starts; the pre-raid page's rows follow.
class ScreenSizeFiller final : public Component {
public:
    std::vector<ObjectInfo> Objects;
    float GenerationItemsScaler = 1;

    void Fill();

private:
    void Start() override { Fill(); }
};

/// The page "PreRaidUI" before a raid: the active items to buy by the piece and to equip into the open slots, and Play.
/// The raid's item buttons take their icons from it; the HUD keeps a copy of the table, which is why the page's own
/// instance is the one with rows to make.
class PreRaidUI final : public Component {
public:
    std::vector<Ref<Image>> ImagesBg;
    Color HavingPlace = Colors::White;
    Color UnhavingPlace = Colors::White.WithAlpha(0.35f);
    Ref<Node> ItemsParent;
    std::vector<Ref<Image>> SelectedItemIcons;
    const Template* ItemTemplate = nullptr;
    /// The items' icons by their system names.
    std::vector<SpriteDictionary> Sprites;
    std::vector<Ref<Node>> items;
    std::vector<Ref<Node>> RowsLockedIcon;
    Ref<Label> MoneyTexter;
    Ref<ScreenSizeFiller> SizeFiller;

    void OnStart();
    void ColorizePlaces();
    void UpdateMoneyLabel();
    void DestroyItems();
    void ClearSelectedImages();
    void LoadSelectedItems();
    void LoadItems();
    static Ref<PreRaidUI> Instance();
    PicturePtr GetSprite(std::string_view itemName) const { return FindSprite(Sprites, itemName); }
    void SelectedItem(std::string_view itemKey);
    void UnselectedItem(std::string_view itemKey);
    void UnequipButton(int index);
    void BackButtonPressed();
    /// Brings up the loading page and the HUD, which loads the raid.
    void PlayPressed();
    void PlayPresssed() { PlayPressed(); }

private:
    void OnEnable() override;
    void Update() override;
};

} // namespace larkwing
