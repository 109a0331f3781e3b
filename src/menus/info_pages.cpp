/*
 * Fills the enemy and item info cards from the balance and pauses the raid around them. With
 * pageData or itemData set, a page acts as the database's panel: it shows the name written into it
 * and leaves time alone. Otherwise it is a raid card: it takes the name from
 * saveData.ShowEnemyWiki and pauses on loading, and its HideInfo leads back to the game through
 * the "GameCounter" page.
 */
#include "menus/info_pages.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/raid_partners.h"

namespace larkwing {
namespace {

std::string ShownName(const std::string& own, bool database)
{
    if (database)
        return own;
    const Ref<DataManager> data = DataManager::Instance();
    return data ? data->saveData.ShowEnemyWiki : "";
}

void SetText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->Text = text;
}

void SetFill(const Ref<Image>& bar, float amount)
{
    if (bar)
        bar->FillAmount = amount;
}

void Hide(std::string_view page)
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage(page);
}

} // namespace

// Stops time and mutes the effects; the sound is muted only if there is a clock to stop.
void ProccessPauseGame()
{
    if (partners::UsesMouse())
        Input::SetCursorLocked(false);
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance()) {
        clock->SetScale(0);
        if (const Ref<SFXManager> sound = SFXManager::Instance())
            sound->SoundVolume = 0;
    }
}

void ProcessUnpauseGame()
{
    // A card that came up as the raid ended closes onto its result, not into a countdown that would fly on.
    if (const Ref<GameManager> driver = GameManager::Instance(); driver && driver->ReturnToResult())
        return;
    // Time, sound and cursor are not restored here; the "GameCounter" page is shown instead. The
    // value is stored first, so it is in place when that page comes up.
    Services::KeyValues().SetString("CounterFrom", "pause");
    Services::KeyValues().Flush();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("GameCounter");
}

void EnemyPageUI::OnLoaded()
{
    // The database's panel shows entries in the menu, where nothing is to be paused.
    if (!pageData)
        ProccessPauseGame();
    const std::string name = ShownName(ItemName, bool(pageData));
    const Ref<DataManager> data = DataManager::Instance();
    const Record<EnemyData> enemy = data ? data->GetEnemyData(name) : nullptr;
    // An unknown name leaves the card's previous contents as they were. On a raid card the pause
    // has already begun by then.
    if (!enemy) {
        Log::Write("There is no enemy data in balance by name:" + name, LogColors::Red, 18);
        return;
    }
    Log::Write("Showing info by name:" + name, LogColors::Blue, 12);
    Log::Write(Concat("HP:", enemy->WikiArmor, " DMG:", enemy->WikiAmmo, " REW:", enemy->WikiReward), LogColors::Grey);
    if (EnemyIcon)
        EnemyIcon->Sprite = GetSprite(name);
    SetText(EnemyNameText, enemy->WikiName);
    SetText(EnemyDescriptionText, enemy->WikiDescription);
    SetText(EnemyWeaponsText, enemy->WikiTips);
    // The three balance values go into the bars as they stand, with no scaling or clamping here.
    SetFill(EnemyHP, enemy->WikiArmor);
    SetFill(EnemyDMG, enemy->WikiAmmo);
    SetFill(EnemyReward, enemy->WikiReward);
}

// Looks in the database's pictures when they are set, otherwise in the page's own list.
PicturePtr EnemyPageUI::GetSprite(std::string_view name) const
{
    return FindSprite(pageData ? pageData->Enemies : Enemies, name);
}

void EnemyPageUI::HideInfo()
{
    // The card is hidden before the unpausing, which may bring up another page.
    Hide("EnemyInfoUI");
    ProcessUnpauseGame();
}

void ItemPageUI::OnLoaded()
{
    if (!itemData)
        ProccessPauseGame();
    const std::string name = ShownName(ItemStringName, bool(itemData));
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // Boosters are tried first, so a name that both a booster and an item answer to is shown as
    // the booster. Only a name without a booster reaches the item lookup.
    if (const Record<BoosterData> booster = data->GetBoosterData(name)) {
        SetText(ItemTypeTexter, "Booster:");
        if (ItemIcon)
            ItemIcon->Sprite = GetSprite(booster->BoosterNameWiki);
        SetText(ItemName, booster->BoosterNameWiki);
        SetFill(Chance, booster->BoosterChance);
        SetText(ItemDescriptionText, booster->BoosterDescriptionWiki);
        return;
    }
    const Record<ItemData> item = data->GetActiveItemData(name);
    if (!item) {
        Log::Write("There is no enemy data in balance by name:" + name, LogColors::Red, 18);
        return;
    }
    Log::Write("Looking for active item:" + item->ItemNameWiki);
    // The picture is looked up by the wiki name of the record found, not by the name that was
    // asked for.
    if (ItemIcon)
        ItemIcon->Sprite = GetSprite(item->ItemNameWiki);
    SetFill(Chance, item->ItemChance);
    SetText(ItemName, item->ItemNameWiki);
    SetText(ItemDescriptionText, item->ItemDescriptionWiki);
    SetText(ItemTypeTexter, "Active item:");
}

PicturePtr ItemPageUI::GetSprite(std::string_view name) const
{
    return FindSprite(itemData ? itemData->Items : Items, name);
}

void ItemPageUI::HideInfo()
{
    Hide("ItemInfoUI");
    ProcessUnpauseGame();
}

} // namespace larkwing
