/*
 * Fills the "DatabasePopup" page from the balance and tracks which entries the player has seen.
 * Enabling the page builds the rows and then opens the enemies' tab, so the rows must exist first.
 * Opening a tab shows its rows and selects the first one; selecting a row fills an info panel,
 * marks its key as seen and recomputes the tab alarms. The marks sit in saveData.ShowEnemyArray,
 * one list keyed by wiki name for enemies, items and boosters alike, and both row and tab alarms
 * are derived from it. Closing the page saves the user data.
 */
#include "menus/database_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/info_pages.h"
#include "menus/main_menu_ui.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

// The field is a pointer to member, so one function serves all three record types. Records with an
// empty wiki name are left out and thus get no row; the rest keep the balance's order.
template <class Records, class Field>
std::vector<std::string> WikiNames(const Records& records, Field field)
{
    std::vector<std::string> names;
    for (const auto& record : records)
        if (!(record.*field).empty())
            names.push_back(record.*field);
    return names;
}

bool Has(const std::vector<Ref<DatabaseItemController>>& entries, std::string_view key)
{
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry && entry->ItemKey == key; });
}

} // namespace

// DeselectAll goes first because it also runs over this row: called later, it would undo the
// selection made here. Without a page only the row's own flags and icons change.
void DatabaseItemController::OnSelect()
{
    const Ref<DatabasePopupUI> page = DatabasePopupUI::Instance();
    if (page)
        page->DeselectAll();
    IsSelected = true;
    if (SelectedBorder)
        SelectedBorder->SetActive(true);
    // The row clears its own alarm here, since ShowPage updates the stored mark and the tab alarms
    // but not the row's icon.
    IsAlarmed = false;
    if (AlarmIcon)
        AlarmIcon->SetActive(false);
    if (page)
        page->ShowPage(ItemKey);
}

void DatabaseItemController::OnDeselect()
{
    IsSelected = false;
    if (SelectedBorder)
        SelectedBorder->SetActive(false);
}

// Copies the key and IsAlarmed onto the label and the icon, so the caller has to set IsAlarmed
// beforehand, as UpdateGroup does.
void DatabaseItemController::InitItem()
{
    if (Texter)
        Texter->Text = ItemKey;
    else
        Log::Write("There is no texter component on gameObject " + node.Name, LogColors::Red, 12);
    if (AlarmIcon)
        AlarmIcon->SetActive(IsAlarmed);
    else
        Log::Write("There is no AlarmIcon component on gameobject " + node.Name, LogColors::Red, 12);
}

void DatabasePopupUI::OnEnable()
{
    if (Prepare)
        Prepare();
    BuildEntries();
    ClickedEnemies();
}

// Builds the rows of all three tabs once. An early return for a missing part leaves
// loadedControllers false, so the next enabling tries again.
void DatabasePopupUI::BuildEntries()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (loadedControllers || !data || !EntryTemplate || !ControllersParent)
        return;
    if (data->saveData.ShowEnemyArray.empty())
        data->GenerateShowEnemies();
    const Record<BalanceData> balance = data->balanceData;
    const auto build = [&](const std::vector<std::string>& names, std::vector<Ref<DatabaseItemController>>& into) {
        for (const std::string& name : names) {
            // Rows and seen marks are keyed by name, so a repeated name gets one row per tab: A,
            // B, A gives two rows.
            if (Has(into, name))
                continue;
            Node& row = EntryTemplate->Instantiate(Ref<Node>(ControllersParent->node));
            const Ref<DatabaseItemController> entry = row.Get<DatabaseItemController>();
            if (!entry) {
                // A copy without the controller could be neither filled nor selected, so it is
                // removed rather than left as a blank row.
                row.Destroy();
                continue;
            }
            entry->ItemKey = name;
            entry->IsAlarmed = !CheckForEnemyShow(name);
            // All three groups share one parent; rows stay hidden until UpdateGroup turns on those
            // of the chosen tab.
            row.SetActive(false);
            into.push_back(entry);
        }
    };
    build(WikiNames(balance->Enemies, &EnemyData::WikiName), EnemyControllers);
    build(WikiNames(balance->Items, &ItemData::ItemNameWiki), ActiveItemControllers);
    build(WikiNames(balance->Boosters, &BoosterData::BoosterNameWiki), BoosterControllers);
    loadedControllers = true;
}

void DatabasePopupUI::OnLoaded()
{
    CheckForAlarmLabels();
}

// Returns the member list itself, not a copy; UpdateGroup relies on this when it compares
// addresses to find the current list.
std::vector<Ref<DatabaseItemController>>& DatabasePopupUI::Current()
{
    switch (CurrentState) {
    case DBState::Items:
        return ActiveItemControllers;
    case DBState::Boosters:
        return BoosterControllers;
    default:
        return EnemyControllers;
    }
}

// The state has to be set first, because UpdateGroup, DeselectAll and ShowPage all read it to pick
// the list or the panel.
void DatabasePopupUI::Choose(DBState state)
{
    CurrentState = state;
    UpdateGroup();
    // An empty tab has nothing to select; the panels then stay hidden.
    if (!Current().empty() && Current().front())
        Current().front()->OnSelect();
    if (ControllersParent)
        ControllersParent->SetAnchoredPosition({ControllersParent->AnchoredPosition().x, 0});
}

void DatabasePopupUI::ClickedEnemies()
{
    Choose(DBState::Enemies);
}

void DatabasePopupUI::ClickedActiveItems()
{
    Choose(DBState::Items);
}

void DatabasePopupUI::ClickedBoosters()
{
    Choose(DBState::Boosters);
}

void DatabasePopupUI::UpdateGroup()
{
    Log::Write("Updation group!");
    for (auto* list : {&EnemyControllers, &ActiveItemControllers, &BoosterControllers}) {
        // Lists are compared by address, so two tabs with equal contents, such as two empty ones,
        // are still told apart.
        const bool current = list == &Current();
        for (const Ref<DatabaseItemController>& entry : *list) {
            if (!entry)
                continue;
            entry->node.SetActive(current);
            if (current) {
                // Recomputed at each showing, because entries may have been seen since the rows
                // were built.
                entry->IsAlarmed = !CheckForEnemyShow(entry->ItemKey);
                entry->InitItem();
            }
        }
    }
    // The content height follows the row count: 12 entries at the default height of 40 give 480,
    // and an empty tab gives 0. The width is kept.
    if (ControllersParent)
        ControllersParent->SetSizeDelta(
            {ControllersParent->SizeDelta().x, ControllerHeight * static_cast<float>(Current().size())});
    // Items and boosters share ItemPanel, so the choice is only between enemies and the rest.
    const bool enemies = CurrentState == DBState::Enemies;
    const bool any = !Current().empty();
    if (EnemyPanel)
        EnemyPanel->node.SetActive(enemies && any);
    if (ItemPanel)
        ItemPanel->node.SetActive(!enemies && any);
    // A new tab starts at the top of its list.
    if (bar)
        bar->SetOffset(0);
    OnChangeBar();
}

// Update calls this each frame, so on the items' tab the slider is switched off only if it is
// still active.
void DatabasePopupUI::OnChangeBar()
{
    if (CurrentState != DBState::Items)
        ListSlider{detatchedBar, bar}.ToSlider();
    else if (detatchedBar && detatchedBar->node.IsActiveSelf())
        detatchedBar->node.SetActive(false);
}

// Covers the current tab only. A selection left behind in another tab is cleared when that tab is
// opened and its first row is selected.
void DatabasePopupUI::DeselectAll()
{
    for (const Ref<DatabaseItemController>& entry : Current())
        if (entry)
            entry->OnDeselect();
}

void DatabasePopupUI::ShowPage(const std::string& itemKey)
{
    if (CurrentState == DBState::Enemies) {
        if (EnemyPanel) {
            // The panel's OnLoaded looks the record up by this name, so the name must be set
            // before the call.
            EnemyPanel->ItemName = itemKey;
            EnemyPanel->OnLoaded();
            EnemyPanel->node.SetActive(true);
        }
        if (ItemPanel)
            ItemPanel->node.SetActive(false);
    } else {
        if (ItemPanel) {
            ItemPanel->ItemStringName = itemKey;
            ItemPanel->OnLoaded();
            ItemPanel->node.SetActive(true);
        }
        if (EnemyPanel)
            EnemyPanel->node.SetActive(false);
    }
    // The mark must precede the alarm check, or the entry just opened would still count as unseen
    // and light its tab.
    SetShownEnemy(itemKey);
    CheckForAlarmLabels();
}

// Takes the keys of items and boosters as well as enemies. Marking an entry twice changes nothing
// further.
void DatabasePopupUI::SetShownEnemy(std::string_view name)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    auto& seen = data->saveData.ShowEnemyArray;
    if (ShowEnemy* record = FindBy(seen, &ShowEnemy::EnemySystemName, name)) {
        record->ShowedEnemyInfo = true;
        return;
    }
    // An entry that a newer balance added has no record yet; without one it could never count as seen.
    seen.push_back({std::string(name), true});
}

// Without a data manager or a record the entry counts as unseen. This is more than a query: it
// generates the records when the list is empty, and logs each record it finds.
bool DatabasePopupUI::CheckForEnemyShow(std::string_view name)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return false;
    if (data->saveData.ShowEnemyArray.empty())
        data->GenerateShowEnemies();
    const ShowEnemy* record = FindBy(data->saveData.ShowEnemyArray, &ShowEnemy::EnemySystemName, name);
    if (!record)
        return false;
    Log::Write(Concat(name, " IS SHOWED:", record->ShowedEnemyInfo ? "True" : "False"), LogColors::Blue, 18);
    return record->ShowedEnemyInfo;
}

void DatabasePopupUI::CheckForAlarmLabels()
{
    // The checks below only switch alarms on, so all three have to be off before they run.
    for (const Ref<Node>& alarm : {EnemiesButtonAlarm, ActiveItemsAlarm, BoostersAlarm})
        if (alarm)
            alarm->SetActive(false);
    CheckForEnemyAlarm();
    CheckForItemAlarm();
    CheckForBoosterAlarm();
}

namespace {

// Lights the alarm at the first unseen name and stops: with seen, unseen, unseen, the third is not
// looked at. It reads the balance rather than the rows, so it also works before the rows are
// built.
template <class Records, class Field>
bool FirstUnseen(DatabasePopupUI& page, const Records& records, Field field, const Ref<Node>& alarm, bool log)
{
    for (const auto& record : records) {
        const std::string& name = record.*field;
        if (name.empty() || page.CheckForEnemyShow(name))
            continue;
        if (alarm)
            alarm->SetActive(true);
        if (log)
            Log::Write("Swhowing not saw wiki by :" + name, LogColors::Grey, 12);
        return true;
    }
    return false;
}

} // namespace

bool DatabasePopupUI::CheckForEnemyAlarm()
{
    const Ref<DataManager> data = DataManager::Instance();
    return data && FirstUnseen(*this, data->balanceData->Enemies, &EnemyData::WikiName, EnemiesButtonAlarm, true);
}

bool DatabasePopupUI::CheckForItemAlarm()
{
    const Ref<DataManager> data = DataManager::Instance();
    return data && FirstUnseen(*this, data->balanceData->Items, &ItemData::ItemNameWiki, ActiveItemsAlarm, false);
}

bool DatabasePopupUI::CheckForBoosterAlarm()
{
    const Ref<DataManager> data = DataManager::Instance();
    return data && FirstUnseen(*this, data->balanceData->Boosters, &BoosterData::BoosterNameWiki, BoostersAlarm, false);
}

// Stops at the first kind with something unseen and lights that tab's alarm on the way. It
// switches no alarm off; CheckForAlarmLabels is the full refresh.
bool DatabasePopupUI::GetHasNotification()
{
    return CheckForEnemyAlarm() || CheckForItemAlarm() || CheckForBoosterAlarm();
}

// Answers from the built rows, so it is false for every key until BuildEntries has run.
bool DatabasePopupUI::GetIsHaveEnemy(std::string_view key) const
{
    return Has(EnemyControllers, key);
}

bool DatabasePopupUI::GetIsHaveItem(std::string_view key) const
{
    return Has(ActiveItemControllers, key);
}

bool DatabasePopupUI::GetIsHaveBooster(std::string_view key) const
{
    return Has(BoosterControllers, key);
}

void DatabasePopupUI::OnClose()
{
    if (const Ref<MainMenuUILegacy> menu = MainMenuUILegacy::Instance())
        menu->CheckNewLabelDatabase();
    // Marks made by SetShownEnemy change only the data in memory, so the user data is saved on
    // leaving.
    if (const Ref<DataManager> data = DataManager::Instance())
        data->SaveUserData();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage("DatabasePopup");
}

void DatabasePopupUI::Update()
{
    OnChangeBar();
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape closes the page only while it is the active one and no tutorial runs.
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("DatabasePopup"))
        OnClose();
}

} // namespace larkwing
