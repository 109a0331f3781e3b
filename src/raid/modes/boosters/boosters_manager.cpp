/*
 * Runs timed effects on the plane, the enemies' clock and the sight flag from a table of start,
 * per-frame and end callbacks. UseBooster first undoes everything, then finds the name in the
 * table and starts one routine, which takes its lifetime from the balance data and counts it down
 * while it feeds the progress display. The handles live in the manager and are reached through
 * member pointers, so one routine serves every kind. A stopped routine does not get to its end
 * callback, so ClearAll undoes the same effects by hand, and a new kind has to be added both to
 * the table and there.
 */
#include "raid/modes/boosters/boosters_manager.h"

#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/boosters/driver_links.h"
#include "raid/modes/boosters/plane_link.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline BoostersSystem {
namespace {

using driver::Plane;

void ShowSphere(PlayerController& plane, bool shown)
{
    if (plane.DefenceSphere)
        plane.DefenceSphere->SetActive(shown);
}

void SeePlayer(bool seen)
{
    driver::SetSeePlayer(seen);
}

void ShowUsual(PlayerController& plane)
{
    if (plane.View)
        plane.View->SetUsual();
}

/// A shot would give the plane away.
void HoldGuns(BoostersManager& manager, PlayerController* plane)
{
    if (!plane || !plane->WeaponManager)
        return;
    // Asked before the fire is ended, while the modules still tell which guns were firing. The
    // flag is only ever raised here, so a call with silent guns does not wipe out what an earlier
    // one noted.
    for (const Ref<WeaponModule>& gun : plane->WeaponManager->PrimaryWeapons)
        manager.GunsHeld = manager.GunsHeld || (gun && gun->fireStarted);
    plane->WeaponManager->EndPrimaryFire();
}

void ReleaseGuns(BoostersManager& manager, PlayerController* plane)
{
    // The flag is lowered whether or not the guns can fire, so a dead or missing plane leaves
    // nothing pending and a second call does nothing. That lets both the end callback and ClearAll
    // call it.
    if (std::exchange(manager.GunsHeld, false) && plane && plane->IsAlive() && plane->WeaponManager)
        plane->WeaponManager->StartPrimaryFire();
}

/// The enemies stand still under frost, and the HUD's rim says so.
void SetEnemiesScale(float scale)
{
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetMutlipleScale(scale);
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->FreezePanel)
        hud->FreezePanel->SetActive(scale == 0);
}

/// What a timed booster does to the plane, the raid or the clock. The plane is the one it started on.
struct BoosterKind {
    std::string_view name;
    // A member pointer, because the table is shared and constant while the handle belongs to the
    // manager: `this->*kind.handle` joins the two.
    RoutineHandle BoostersManager::*handle;
    std::string_view startLog;
    std::string_view endLog;
    LogColors color;
    /// It ends at once without a plane, and when the plane goes.
    bool needsPlane;
    // The plane may be null in all three callbacks, except at the start and in each frame of a
    // kind with needsPlane.
    void (*start)(BoostersManager&, PlayerController*);
    void (*eachFrame)(BoostersManager&, PlayerController*);
    void (*end)(BoostersManager&, PlayerController*);
};

void Nothing(BoostersManager&, PlayerController*) {}

// The name is the key twice over: UseBooster matches it, and RunBooster looks up the balance
// record by it. A position in this table is what RunBooster gets as its index.
const BoosterKind kinds[] = {
    {"Defence", &BoostersManager::ShieldCor, "Setting up SHIELD ON!", "Setting up SHIELD OFF!", LogColors::White, false,
     [](BoostersManager&, PlayerController* plane) {
         if (plane) {
             plane->ShieldEffect = true;
             ShowSphere(*plane, true);
         }
     },
     // The plane's own untouchable spell hides the sphere when it ends.
     [](BoostersManager&, PlayerController* plane) {
         if (plane)
             ShowSphere(*plane, true);
     },
     [](BoostersManager&, PlayerController* plane) {
         if (plane) {
             plane->ShieldEffect = false;
             ShowSphere(*plane, false);
         }
     }},
    {"Invize", &BoostersManager::InvizeCor, "Setting up INVIZE MODE!", "Setting up un-INVIZE MODE!", LogColors::Blue,
     false,
     [](BoostersManager& manager, PlayerController* plane) {
         SeePlayer(false);
         if (plane && plane->View)
             plane->View->SetInvizable();
         HoldGuns(manager, plane);
     },
     Nothing,
     [](BoostersManager& manager, PlayerController* plane) {
         SeePlayer(true);
         if (plane)
             ShowUsual(*plane);
         ReleaseGuns(manager, plane);
     }},
    {"LaserGun", &BoostersManager::LaserGunCor, "Setting up laser gun mode to TRUE!",
     "Setting up laser gun mode to FALSE!", LogColors::Blue, false,
     [](BoostersManager&, PlayerController* plane) {
         if (plane)
             plane->LaserGunMode = true;
     },
     Nothing,
     [](BoostersManager&, PlayerController* plane) {
         if (plane)
             plane->LaserGunMode = false;
     }},
    {"Tesla", &BoostersManager::TeslaCor, "Setting up multiplier to tesla 0f!", "Setting up multiplier to tesla 1f!",
     LogColors::Blue, false,
     [](BoostersManager& manager, PlayerController*) {
         if (manager.ElectricSphere)
             manager.ElectricSphere->SetActive(true);
     },
     Nothing,
     [](BoostersManager& manager, PlayerController*) {
         if (manager.ElectricSphere)
             manager.ElectricSphere->SetActive(false);
     }},
    {"Freeze", &BoostersManager::FreezeCor, "Setting up FREEEZEE ON !", "Setting of FREEZE OFF !!!", LogColors::Blue,
     false,
     [](BoostersManager& manager, PlayerController*) {
         SetEnemiesScale(0);
         if (manager.BWEffect)
             manager.BWEffect->SetEnabled(true);
     },
     Nothing,
     [](BoostersManager& manager, PlayerController*) {
         if (manager.BWEffect)
             manager.BWEffect->SetEnabled(false);
         SetEnemiesScale(1);
     }},
    {"FuelAdditive", &BoostersManager::FuelCor, "Setting up FuelAdditive ON !", "Setting of FuelAdditive OFF !!!",
     LogColors::Blue, true, [](BoostersManager&, PlayerController* plane) { plane->model.CanSpendFuel = false; },
     Nothing,
     [](BoostersManager&, PlayerController* plane) {
         // Losing the plane is one of the two ways this kind ends, so it is tested here. The start
         // needs no test, as RunBooster leaves before it when there is no plane.
         if (plane)
             plane->model.CanSpendFuel = true;
     }},
};

constexpr std::string_view MoneyBooster = "MoneySmall";
constexpr int MoneyBoosterGold = 5;

} // namespace

void BoostersManager::UseBooster(const std::string& boosterName)
{
    // Comes before the lookup, so a name that matches no kind, such as the money one, still ends
    // the booster that is running.
    ClearAll();
    CurrentColor = GetColor(boosterName);
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        if (kinds[i].name != boosterName)
            continue;
        RoutineHandle& handle = this->*kinds[i].handle;
        handle.Stop();
        handle = StartRoutine(RunBooster(i));
    }
    // This name has no entry in the table: it starts no routine and pays at once.
    if (boosterName == MoneyBooster) {
        driver::AddMoney(MoneyBoosterGold);
        Log::Write("We adding 5 gold!", LogColors::Green);
    }
    Log::Write("Using booster:" + boosterName, LogColors::Blue, 18);
}

// Plays one table entry from start to end. With a lifetime of 10 the display gets 1.0 in the first
// frame and about 0.5 after five game seconds. The plane is looked up once, so a later plane does
// not inherit the effect.
Routine BoostersManager::RunBooster(int index)
{
    const BoosterKind& kind = kinds[index];
    RoutineHandle& handle = this->*kind.handle;
    const Ref<DataManager> data = DataManager::Instance();
    const Record<BoosterData> record = data ? data->GetBoosterData(kind.name) : nullptr;
    Ref<PlayerController> plane = Plane();
    // Leaves before the start callback, so there is nothing to undo; only the handle has to be
    // emptied.
    if (!record || (kind.needsPlane && !plane)) {
        handle = {};
        co_return;
    }
    kind.start(*this, plane.Get());
    Log::Write(kind.startLog, kind.color);

    const float lifetime = float(record->BoosterLifetime);
    // A lifetime of zero or less skips the loop, so start and end run back to back and the
    // division by the lifetime is not reached.
    for (float left = lifetime; left > 0 && (!kind.needsPlane || plane); left -= GameDelta()) {
        kind.eachFrame(*this, plane.Get());
        // The colour is read in each frame, so a SetColor during the run shows at once.
        if (BoostController)
            BoostController->SetBoosterPercent(left / lifetime, CurrentColor);
        co_await EndOfFrame();
    }

    kind.end(*this, plane.Get());
    Log::Write(kind.endLog, kind.color);
    if (BoostController)
        BoostController->ClearSprites();
    handle = {};
}

// Each routine is stopped before its effect is undone. The other way round a live one could put it
// back, as the shield does by showing the sphere in every frame.
void BoostersManager::ClearAll()
{
    const Ref<PlayerController> plane = Plane();
    ShieldCor.Stop();
    if (plane) {
        plane->ShieldEffect = false;
        ShowSphere(*plane, false);
        Log::Write("Turning off defence sphere!", LogColors::White);
    }
    InvizeCor.Stop();
    SeePlayer(true);
    if (plane)
        ShowUsual(*plane);
    ReleaseGuns(*this, plane.Get());
    LaserGunCor.Stop();
    if (plane)
        plane->LaserGunMode = false;
    TeslaCor.Stop();
    if (ElectricSphere)
        ElectricSphere->SetActive(false);
    FreezeCor.Stop();
    if (BWEffect)
        BWEffect->SetEnabled(false);
    SetEnemiesScale(1);
    FuelCor.Stop();
    if (plane)
        plane->model.CanSpendFuel = true;
    for (const BoosterKind& kind : kinds)
        this->*kind.handle = {};
    if (BoostController)
        BoostController->ClearSprites();
}

Color BoostersManager::GetColor(std::string_view currentItem) const
{
    // With a key listed twice, the first entry wins.
    for (const ColorDict& entry : Colors)
        if (entry.Key == currentItem)
            return entry.Col;
    return engine::Colors::White;
}

void BoostersManager::Update()
{
    // The start of "Invize" lowers the sight flag, so finding it raised while the routine runs
    // means that something else has spotted the plane.
    if (!InvizeCor.IsRunning() || !driver::SeesPlayer())
        return;
    Log::Write("We SAW player - turning off invizable!", LogColors::Blue, 18);
    driver::SetSeePlayer(true);
    if (const Ref<PlayerController> plane = Plane())
        ShowUsual(*plane);
    InvizeCor.Stop();
    InvizeCor = {};
    // Does the rest of the undoing that the stopped routine would have done, such as reopening
    // held guns and clearing the progress display.
    ClearAll();
}

} // namespace larkwing::inline BoostersSystem
