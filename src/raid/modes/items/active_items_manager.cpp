/*
 * Turns the use of an item slot into its effect, its cost and its cool-down display. Awake builds
 * the list from the save before the HUD sets up its slots, then takes over the HUD's fillers. From
 * there one slot index addresses both EquippedItems and ActiveItemRestoring, so a spent entry has
 * to keep its place. UseActiveItem checks the slot, charges the save, runs the effect by name,
 * starts ShowRestoring for the filler, and lets CheckForItemsOff settle the slots with nothing
 * left.
 */
#include "raid/modes/items/active_items_manager.h"

#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/boosters/driver_links.h"
#include "raid/modes/boosters/plane_link.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"

namespace larkwing::inline ActiveItemSystem {
namespace {

using BoostersSystem::driver::Plane;

void Show(const Ref<Node>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void ActiveItemsManager::Awake()
{
    Singleton::Awake();
    // A second instance stops here, before it can build a list or set up the HUD's slots again.
    if (IsDuplicate())
        return;
    InitItems();
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud) {
        Log::Write("There is no GameUI for the item slots!", LogColors::Red);
        return;
    }
    hud->InitItems();
    // The vector is a copy made after the HUD's own InitItems, so a filler that the HUD adds later
    // is not seen here.
    ActiveItemRestoring = hud->ActiveItemsFillers;
}

void ActiveItemsManager::InitItems()
{
    // A rebuild starts each slot afresh, with no last use and so no cool-down. Without a data
    // manager the list stays empty, and UseActiveItem then refuses every index.
    EquippedItems.clear();
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    for (const std::string& name : data->saveData.EquippedItems) {
        // Blank names take no slot, so later items move up: a saved list of A, blank, B puts B in
        // slot 1.
        if (name.empty())
            continue;
        EquippedItemInfo& info = EquippedItems.emplace_back();
        info.ItemName = name;
        // A name that the player does not own still gets its slot, with a count of 0, which
        // UseActiveItem refuses.
        if (const HavingItem* having = data->GetHavingItem(name))
            info.ItemCount = having->ItemCount;
        else
            Log::Write("There is no having item with key:" + name, LogColors::Red, 12);
        if (const Record<ItemData> record = data->GetActiveItemData(name))
            info.RestoreTime = record->ReduceTime;
        else
            Log::Write("There is no ActiveItemData with key:" + name, LogColors::Red);
    }
}

void ActiveItemsManager::UseActiveItem(int index)
{
    if (index < 0 || index >= int(EquippedItems.size()))
        return;
    EquippedItemInfo& item = EquippedItems[index];
    const float now = GameTime();
    // Zero is tested first because it means "not used yet": with a restore time of 30 the item
    // would otherwise be refused until game time 30. The end is inclusive, so after a use at 100
    // the slot is refused up to and including 130.
    if (item.LastItemUsing != 0 && now <= item.LastItemUsing + item.RestoreTime) {
        Log::Write(Concat("We cant use item:", index, " cuase last time of using:", item.LastItemUsing,
                          " restore time:", item.RestoreTime, " cur time:", now),
                   16);
        return;
    }
    // A slot that has run out stays in its place, empty.
    const Ref<DataManager> data = DataManager::Instance();
    // The count is checked before the save is asked, so a spent slot costs nothing there. When the
    // save refuses, the count, the time stamp and the filler all stay as they were.
    if (item.ItemCount <= 0 || !data || !data->UseItem(item.ItemName))
        return;
    BoostersSystem::driver::MakeSawPlayer();
    UseItem(item.ItemName);
    item.ItemCount -= 1;
    // ShowRestoring works out the time left from this stamp, so it is set before the routine
    // starts. From an old stamp the time left would already be below zero and the filler would not
    // move.
    item.LastItemUsing = now;
    // Ends the routine of the previous use, so that two of them never write the same filler.
    item.ItemRestoringCor.Stop();
    item.ItemRestoringCor = StartRoutine(ShowRestoring(index));
    if (const Ref<GameUI> hud = GameUI::Instance())
        hud->UpdateItems();
    // Comes after the routine has started: if this use took the last unit, the call stops that
    // routine and empties the filler.
    CheckForItemsOff();
}

void ActiveItemsManager::UseItem(const std::string& name)
{
    Log::Write("Using item:" + name + "!", LogColors::Green);
    if (name == "NuclearBomb" || name == "AirSupport") {
        if (Plane())
            Show(name == "NuclearBomb" ? AtomSphere : AirSupport, true);
    } else if (name == "ElectricSphere") {
        Log::Write("Electric sphere isn't active item! Fix it", LogColors::Red);
    } else if (name == "UltRestoring") {
        Restore(name);
    }
}

void ActiveItemsManager::Restore(const std::string& name)
{
    const Ref<PlayerController> plane = Plane();
    if (!plane) {
        Log::Write("There is no GameManager.Instance or it's player link, fix it!", LogColors::Red);
        return;
    }
    const Ref<DataManager> data = DataManager::Instance();
    const Record<ItemData> record = data ? data->GetActiveItemData(name) : nullptr;
    // Both the plane and the record are checked before anything is shown, so a failed restore
    // gives neither the effect nor a partial refill.
    if (!record) {
        Log::Write("There is no active item data found in balance file by name:" + name, LogColors::Red);
        return;
    }
    // The look is optional: if it cannot be spawned, the refill below still happens. One value
    // serves all three, so an ItemValue of 50 is passed on as 50 for health, fuel and ammo.
    SpawnRestoreEffect(*plane);
    plane->ChargeHealth(record->ItemValue);
    plane->ChargeFuel(record->ItemValue);
    plane->AddAmmo(record->ItemValue);
}

void ActiveItemsManager::SpawnRestoreEffect(PlayerController& plane)
{
    if (!UltRestore) {
        Log::Write("utlimate restore effect isn't set up!", LogColors::Yellow);
        return;
    }
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<Node> effect = pool ? pool->Spawn(UltRestore, plane.node.Position(), plane.node.Rotation()) : nullptr;
    if (!effect) {
        Log::Write("UltimateRestore VFX spawned as null, Fix it!", LogColors::Yellow);
        return;
    }
    if (const Ref<FakeChildren> follower = effect->Get<FakeChildren>())
        follower->Init(plane.PlaneParent, effect);
    else
        Log::Write("There is no fakce children on component of EffectPickUp on FuelController!", LogColors::Yellow, 16);
}

Routine ActiveItemsManager::ShowRestoring(int index)
{
    // Looks the entry up by index each time. A reference kept across frames would dangle once
    // InitItems rebuilds the vector.
    const auto left = [&] {
        const EquippedItemInfo& item = EquippedItems[index];
        return item.LastItemUsing + item.RestoreTime - GameTime();
    };
    // The condition tests the time left from the previous frame, so one last pass runs with a
    // value at or below zero and the clamp writes exactly 0. With a restore time of 10, a rest of
    // 5 fills half.
    for (float rest = left(); rest > 0; co_await EndOfFrame()) {
        // The list may have been rebuilt shorter during the wait, so this check must come before
        // left() indexes it again.
        if (index >= int(EquippedItems.size()))
            co_return;
        rest = left();
        if (index < int(ActiveItemRestoring.size()) && ActiveItemRestoring[index])
            ActiveItemRestoring[index]->FillAmount = std::clamp(rest / EquippedItems[index].RestoreTime, 0.f, 1.f);
    }
}

// Goes over all slots after each use, so a slot that was spent earlier is unequipped and emptied
// again.
void ActiveItemsManager::CheckForItemsOff()
{
    const Ref<DataManager> data = DataManager::Instance();
    for (int i = 0; i < int(EquippedItems.size()); ++i) {
        EquippedItemInfo& item = EquippedItems[i];
        if (item.ItemCount > 0)
            continue;
        if (data)
            data->UnequipItem(item.ItemName);
        // Stopped before the filler is zeroed, or the routine would fill it again on the next
        // frame.
        item.ItemRestoringCor.Stop();
        item.ItemRestoringCor = {};
        if (i < int(ActiveItemRestoring.size()) && ActiveItemRestoring[i])
            ActiveItemRestoring[i]->FillAmount = 0;
    }
}

// Touches the scene objects only: counts stay, and a running cool-down goes on.
void ActiveItemsManager::HideAllItems()
{
    for (const Ref<Node>& object : {ElectricSphere, AirSupport, AtomSphere, AtomColliderSphere})
        Show(object, false);
}

} // namespace larkwing::inline ActiveItemSystem
