/*
 * Lets the player buy and equip items before a raid and then takes off. Each time the page is
 * enabled it throws away its rows and builds them anew from the balance, the shop offers and the
 * save. A row changes the save itself and then tells the page, found through Instance, to update
 * its slot icons and money. The list of equipped names in the save is the truth; the icons and
 * each row's equipped flag mirror it and must be changed along with it.
 */
#include "menus/pre_raid_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
// Sets having, which EquipPressed relies on, so a row's count has to be changed through here. The
// counter's parent node is the badge, hidden as a whole at zero.
void ItemList::ShowCount(int count)
{
    having = count > 0;
    if (ItemCounter) {
        if (const Ref<Node> badge = ItemCounter->node.Parent())
            badge->SetActive(having);
        ItemCounter->Text = having ? Concat("x", count) : "";
    }
    if (ItemIcon)
        ItemIcon->Tint = having ? HavingItemColor : BuyItemColor;
}

void ItemList::InitItem(const PicturePtr& icon, int count, int price, bool selected, const ItemShopData* isd)
{
    equipped = selected;
    if (ItemIcon)
        ItemIcon->Sprite = icon;
    hasOffer = isd != nullptr;
    if (isd) {
        // The row keeps its own copy of the offer, so the caller's pointer need not outlive this
        // call. Without an offer hasOffer stays false and BuyPressed does nothing.
        itemShopData = *isd;
        ItemSystemName = isd->ItemSystemName;
    }
    ShowCount(count);
    if (PriceTexter)
        PriceTexter->Text = Concat(price, "$");
    if (SelectedBorder)
        SelectedBorder->SetActive(false);
}

void ItemList::BuyPressed()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!hasOffer || !data)
        return;
    SaveData& save = data->saveData;
    // The purse must hold more than the price, the same strict test as GetIsCanBuy uses for
    // planes. Otherwise the player is sent to the premium shop and nothing is charged.
    if (itemShopData.Price >= save.Money()) {
        ShowPage("PremiumShopUI");
        return;
    }
    Log::Write(Concat("Buying item", ItemSystemName, " for:", itemShopData.Price, "$"), LogColors::Green, 12);
    save.SetMoney(save.Money() - itemShopData.Price);
    data->AddBoughtItem(ItemSystemName, itemShopData.ItemCount);
    data->SaveUserData();
    // The count is read back and shown before EquipPressed is called. That method tests having,
    // and with it still false after a first purchase it would turn back to BuyPressed and buy
    // again.
    if (const HavingItem* owned = data->GetHavingItem(ItemSystemName))
        ShowCount(owned->ItemCount);
    else
        Log::Write("There is no having item after buying item from buy button!", LogColors::Red, 12);
    if (static_cast<int>(save.EquippedItems.size()) < save.HavingItemsPlace)
        EquipPressed();
    if (const Ref<PreRaidUI> page = PreRaidUI::Instance())
        page->UpdateMoneyLabel();
}

// One button with three outcomes: an equipped item is taken off, an owned one is put on if a place
// is free, and one not owned goes to BuyPressed. Save, flag and page icon change together in the
// first two.
void ItemList::EquipPressed()
{
    Log::Write("Pressed equip item", LogColors::Grey, 12);
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    const Ref<PreRaidUI> page = PreRaidUI::Instance();
    if (having && equipped) {
        data->UnequipItem(ItemSystemName);
        data->SaveUserData();
        if (SelectedBorder)
            SelectedBorder->SetActive(false);
        equipped = false;
        if (page)
            page->UnselectedItem(ItemSystemName);
        Log::Write("We are unequipping item:" + ItemSystemName, LogColors::Grey, 12);
    } else if (having) {
        // With 2 places and 2 names equipped, 2 >= 2 stops here and nothing is changed.
        if (static_cast<int>(save.EquippedItems.size()) >= save.HavingItemsPlace) {
            Log::Write("There is no space for item equipping!", LogColors::Grey, 12);
            return;
        }
        save.EquippedItems.push_back(ItemSystemName);
        data->SaveUserData();
        if (SelectedBorder)
            SelectedBorder->SetActive(false);
        equipped = true;
        if (page)
            page->SelectedItem(ItemSystemName);
        Log::Write("Equipping item:" + ItemSystemName, LogColors::Grey, 12);
    } else {
        Log::Write("We haven't item to equip it. Buying!", LogColors::Yellow, 12);
        BuyPressed();
    }
}

void ScreenSizeFiller::Fill()
{
    // Height over width: 1920 by 1080 gives 0.5625. The width is raised to at least 1 so that a
    // zero width does not divide.
    const float ratio = Screen::Height() / std::max(Screen::Width(), 1.f);
    Log::Write(Concat("Cur reto:", ratio), LogColors::Yellow, 18);
    // The loop does not stop at the first match, so the last matching entry sets the scale.
    // Entries therefore belong in rising order of MinValueRetro: with 0.5 then 0.7, a ratio of
    // 0.75 passes both and takes the second one's scale.
    for (const ObjectInfo& info : Objects)
        if (ratio > info.MinValueRetro) {
            if (info.Object)
                info.Object->SetLocalScale(Vec3(info.MinValuer));
            GenerationItemsScaler = info.MinValuer;
        }
}

// Searches the scenes at every call and passes over a page that has no ItemTemplate. It can return
// null, which the rows check before they use it.
Ref<PreRaidUI> PreRaidUI::Instance()
{
    for (const Ref<PreRaidUI>& page : Scenes::FindAll<PreRaidUI>())
        if (page && page->ItemTemplate)
            return page;
    return nullptr;
}

void PreRaidUI::OnEnable()
{
    // The order matters: old rows go before LoadItems adds new ones, or they would be doubled. The
    // icons are cleared before LoadSelectedItems, which writes only as many slots as there are
    // equipped items and would leave old pictures in the rest.
    DestroyItems();
    ClearSelectedImages();
    LoadSelectedItems();
    LoadItems();
}

void PreRaidUI::OnStart()
{
    ColorizePlaces();
    UpdateMoneyLabel();
}

void PreRaidUI::ColorizePlaces()
{
    const Ref<DataManager> data = DataManager::Instance();
    // Without save data one place counts as open. With 2 open and 4 backgrounds, places 0 and 1
    // are usable, and 2 and 3 are tinted and locked.
    const int open = data ? data->saveData.HavingItemsPlace : 1;
    for (size_t i = 0; i < ImagesBg.size(); ++i) {
        const bool usable = static_cast<int>(i) < open;
        if (ImagesBg[i])
            ImagesBg[i]->Tint = usable ? HavingPlace : UnhavingPlace;
        if (i < RowsLockedIcon.size() && RowsLockedIcon[i])
            RowsLockedIcon[i]->SetActive(!usable);
    }
}

void PreRaidUI::UpdateMoneyLabel()
{
    if (const Ref<DataManager> data = DataManager::Instance(); data && MoneyTexter)
        MoneyTexter->Text = Concat("$ ", data->saveData.Money());
}

void PreRaidUI::DestroyItems()
{
    for (const Ref<Node>& row : items)
        if (row)
            row->DestroyNow();
    items.clear();
}

void PreRaidUI::ClearSelectedImages()
{
    for (const Ref<Image>& icon : SelectedItemIcons)
        if (icon) {
            // An empty sprite marks the slot as free for SelectedItem; the zero alpha keeps the
            // blank image from showing.
            icon->Sprite = nullptr;
            icon->Tint = Colors::White.WithAlpha(0);
        }
}

void PreRaidUI::LoadSelectedItems()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const auto& equipped = data->saveData.EquippedItems;
    // Slot i shows equipped name i, the same numbering that UnequipButton uses. The loop stops at
    // the shorter of the two lists.
    for (size_t i = 0; i < equipped.size() && i < SelectedItemIcons.size(); ++i)
        if (SelectedItemIcons[i]) {
            SelectedItemIcons[i]->Sprite = GetSprite(equipped[i]);
            SelectedItemIcons[i]->Tint = Colors::White;
        }
}

void PreRaidUI::LoadItems()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || !ItemTemplate || !ItemsParent)
        return;
    const Record<BalanceData> balance = data->balanceData;
    for (const ItemData& item : balance->Items) {
        const std::string& name = item.ItemSystemName;
        Node& row = ItemTemplate->Instantiate(ItemsParent);
        const Ref<ItemList> list = row.Get<ItemList>();
        if (!list) {
            Log::Write("The item row template has no ItemList!", LogColors::Red, 12);
            row.DestroyNow();
            continue;
        }
        const Record<ItemShopData> offer = data->GetShopItem(name);
        // A row needs a shop offer for its price. Without one the new row is destroyed here,
        // before it enters items, and the loop goes on with the next item.
        if (!offer) {
            Log::Write("There is no Item Shop Data in balance by key:" + name, LogColors::Red, 18);
            row.DestroyNow();
            continue;
        }
        if (const HavingItem* owned = data->GetHavingItem(name))
            list->InitItem(GetSprite(name), owned->ItemCount, offer->Price, data->GetIsSelected(name), offer.get());
        else
            list->InitItem(GetSprite(name), 0, offer->Price, false, offer.get());
        if (list->ItemNameText)
            list->ItemNameText->Text = item.ItemShopName;
        if (list->ItemDescriptionText)
            list->ItemDescriptionText->Text = item.ItemDescription;
        items.emplace_back(row);
        // The row's scale is the screen's scale times the page's own: 0.8 * 1.5 = 1.2. Without a
        // SizeFiller only the page's scale counts.
        const float scale = (SizeFiller ? SizeFiller->GenerationItemsScaler : 1) * node.LocalScale().x;
        row.SetLocalScale(Vec3(scale));
        Log::Write(Concat("MULTIPLYING ON ", scale));
    }
}

void PreRaidUI::SelectedItem(std::string_view itemKey)
{
    for (const Ref<Image>& icon : SelectedItemIcons)
        if (icon && !icon->Sprite) {
            icon->Sprite = GetSprite(itemKey);
            icon->Tint = Colors::White;
            return;
        }
}

void PreRaidUI::UnselectedItem(std::string_view itemKey)
{
    const PicturePtr sprite = GetSprite(itemKey);
    // Slots are matched by picture, not by name, so items sharing a sprite would be cleared
    // together.
    for (const Ref<Image>& icon : SelectedItemIcons)
        if (icon && icon->Sprite == sprite) {
            icon->Sprite = nullptr;
            icon->Tint = Colors::White.WithAlpha(0);
        }
}

void PreRaidUI::UnequipButton(int index)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // A slot beyond the open places is refused. An open slot with nothing in it, such as index 1
    // with one item equipped, passes and only leads to the redraw below.
    if (index >= data->saveData.HavingItemsPlace) {
        Log::Write("You have not acces to this row!", LogColors::Yellow, 12);
        return;
    }
    Log::Write(Concat("Unequipping index:", index));
    const auto& equipped = data->saveData.EquippedItems;
    if (index >= 0 && index < static_cast<int>(equipped.size())) {
        // The name is copied because EquipPressed takes it out of this same list, and a reference
        // into the list would not survive that.
        const std::string name = equipped[static_cast<size_t>(index)];
        Log::Write("Unequipping item:" + name, LogColors::Blue, 18);
        for (const Ref<Node>& row : items) {
            const Ref<ItemList> list = row ? row->Get<ItemList>() : nullptr;
            if (list && list->ItemSystemName == name) {
                Log::Write("Clicked equip item!");
                // The row does the unequipping, so its own equipped flag changes along with the
                // save.
                list->EquipPressed();
            }
        }
    }
    // UnselectedItem leaves a gap at the freed slot. The full redraw fills the slots from 0 again,
    // so that icon and list index agree for the next click.
    ClearSelectedImages();
    LoadSelectedItems();
}

void PreRaidUI::BackButtonPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void PreRaidUI::PlayPressed()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // A press during a page transition is dropped, so a quick second tap does not start the raid
    // twice.
    if (!pages || pages->ProcessingTransition)
        return;
    // Taking off from the page during the lessons ends them as their own take-off would, rather than flying a
    // raid that still counts as a lesson.
    if (TutorialManager::Runs())
        return TutorialManager::Instance()->OpenedRaid();
    // The loading page is an overlay, so it must come before the HUD's show takes the lock.
    pages->ShowPage("LoadingUI");
    pages->ShowPage("IngameUI");
}

void PreRaidUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("PreRaidUI") &&
        !pages->ProcessingTransition)
        BackButtonPressed();
}

} // namespace larkwing
