/*
 * Builds the player's plane at the start of a raid and rebuilds it for another try, and passes the
 * player's buttons to weapons and items. Start and Reinit run the same chain: base stats, model,
 * weapons, upgrades, full gauges, then sound. Each step leans on the one before: weapons need the
 * plane's data, the gauges are filled from the upgraded maxima, and the engine sound comes from
 * the view found at the end of the build. Input is subscribed separately, by a routine that waits
 * for the end of the frame.
 */
#include "raid/plane/player_controller.h"

#include "data/data_manager.h"
#include "engine/input/screen.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/resources_load_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/player_view.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline PlayerControllerSystem {

namespace {

/// Mounts a weapon template under a socket and returns its module, or null when the template has none.
Ref<WeaponModule> Mount(const Template& weapon, Node& socket)
{
    // Zeroing the local pose seats the weapon exactly on its socket, whatever offset its template
    // was saved with. The node stays mounted even when null is returned.
    Node& mounted = weapon.Instantiate(socket);
    mounted.SetLocalPosition({});
    mounted.SetLocalRotation({});
    return mounted.Get<WeaponModule>();
}

} // namespace

void PlayerController::Start()
{
    if (!WeaponManager)
        WeaponManager = node.Get<WeaponSystem::WeaponManager>();
    StartRoutine(InstallControlling());
    InstallPlane();
    InstallSound();

    // Reinit brings the plane back to this point, so it is taken before any flight has moved the
    // node.
    startPosition = node.Position();
    if (PlaneParent) {
        PlaneParent->SetLocalPosition({});
        PlaneParent->SetLocalRotation({});
    }
    // The steering target begins at the plane itself, so it does not set off toward an old or zero
    // point before the first touch.
    Pos = node.Position();
    lastPositionX = node.Position().x;

    // The wider the screen is for its height, the less room the camera gets: 1080 by 1920 gives
    // about 26.5, 768 by 1024 about 8.5. The float factor comes before the division, so the ratio
    // is not cut to a whole number.
    xOffset = Screen::Width() * -96.206f / Screen::Height() + 80.65f;
    if (!CameraParent) {
        Log::Write("There is no CameraParent. Cant proccess camrea like a boss!", LogColors::Red, 12);
        return;
    }
    if (const Ref<FakeChildren> follow = CameraParent->Get<FakeChildren>())
        follow->MaxXPosition = xOffset;
}

void PlayerController::OnDestroy()
{
    DisableSound();
}

Routine PlayerController::InstallControlling()
{
    // The hub makes its new source later in the same frame as a continue; the subscription must land on that one.
    co_await EndOfFrame();
    MakeControllingInitialization();
}

void PlayerController::MakeControllingInitialization()
{
    // Without the hub the plane stays unsubscribed until the next Reinit; nothing here tries
    // again.
    const Ref<InputManager> input = InputManager::Instance();
    if (!input)
        return;
    // A restart that the hub does not follow with a new source finds this one subscribed already.
    for (ExampleEvent* event : {&input->Button1(), &input->Button1Up(), &input->PauseCall(), &input->ActiveItems()[0],
                                &input->ActiveItems()[1], &input->ActiveItems()[2]})
        event->RemoveListener(this);
    input->Button1().AddListener(this, &PlayerController::Button1);
    input->Button1Up().AddListener(this, &PlayerController::Button1Up);
    input->PauseCall().AddListener(this, &PlayerController::PausePressed);
    input->ActiveItems()[0].AddListener(this, &PlayerController::ActiveItem1);
    input->ActiveItems()[1].AddListener(this, &PlayerController::ActiveItem2);
    input->ActiveItems()[2].AddListener(this, &PlayerController::ActiveItem3);
}

void PlayerController::UseActiveItem(int slot)
{
    // A press outside play is dropped, not kept for later.
    if (raid::IsPlaying() && ActiveItemsManager::Instance())
        ActiveItemsManager::Instance()->UseActiveItem(slot);
}

void PlayerController::Button2()
{
    if (raid::IsPlaying() && WeaponManager)
        WeaponManager->StartSecondaryFire();
}

void PlayerController::Button2Up()
{
    if (raid::IsPlaying() && WeaponManager)
        WeaponManager->EndSecondaryFiring();
}

void PlayerController::Button3()
{
    if (raid::IsPlaying() && WeaponManager)
        WeaponManager->StartAdditionalFire();
}

// Unlike the button handlers, this does not ask whether the raid is being played, so the caller
// has to choose the moment.
void PlayerController::StartFiring()
{
    if (WeaponManager)
        WeaponManager->StartPrimaryFire();
}

void PlayerController::InstallPlane()
{
    LoadPlaneStats();
    // The weapon step reads data without a check, so a build without plane data must stop here.
    if (!LoadPlaneModel())
        return;
    LoadPlaneWeapons();
    ApplyPlaneUpgrades();
    CalculatePlaneStats();
    // Looked up after the new model is in place; InstallSound takes the engine clip from it, so it
    // has to run after this.
    View = node.GetInChildren<PlayerView>();
    model.CanSpendFuel = true;
}

void PlayerController::LoadPlaneStats()
{
    const Ref<DataManager> dataManager = DataManager::Instance();
    if (!dataManager)
        return;
    // The name is settled in order: the override, then the selected plane from the save, then the
    // first plane of the balance. Each later source is asked only while the name is still empty.
    std::string name = OverridedPlaneName;
    if (name.empty())
        if (const HavingPlane* selected = dataManager->GetSavedPlaneData(dataManager->GetSelectedPlane()))
            name = selected->PlaneName;
    // A raid opened before any plane is owned, as straight from the command line, flies the first one.
    if (name.empty() && dataManager->balanceData && !dataManager->balanceData->Planes.empty())
        name = dataManager->balanceData->Planes.front().Name;
    // An unknown name leaves data null, and the model keeps whatever numbers it had.
    data = dataManager->GetPlaneData(name);
    if (!data)
        return;

    const PlaneCharacteristics& stats = data->Characteristics;
    // Every rebuild writes the base values again, so upgrades applied later start from these and
    // not from the last try's results.
    model.BaseSpeed = static_cast<float>(stats.Speed);
    model.MaxSpeed = static_cast<float>(stats.MaxSpeed);
    model.MinSpeed = static_cast<float>(stats.MinSpeed);
    model.MaxRotationSide = static_cast<float>(stats.TurnAngle);
    model.HpMax = stats.Hp;
    model.HpCurrent = model.HpMax;
    model.FuelMax = static_cast<float>(stats.FuelCapacity);
    model.FuelCurrent(model.FuelMax);
    raid::SetDefaultDifficulty(data->DefaultDifficultyCoefficient);
}

bool PlayerController::LoadPlaneModel()
{
    if (!data) {
        Log::Write("Data is null!", LogColors::Yellow);
        return false;
    }
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    const TemplateRef plane = registry ? registry->GetPlane(data->PrefabName) : TemplateRef();
    if (plane && PlaneParent) {
        Node& made = plane->Instantiate(PlaneParent);
        made.SetLocalPosition({});
        made.SetLocalRotation({});
    }
    // Only missing data counts as failure. With no template or no PlaneParent the build goes on to
    // weapons and stats without a visible model.
    return true;
}

void PlayerController::LoadPlaneWeapons()
{
    // Replaces the manager that Start or Reinit found on the node itself; the search now covers
    // the children too.
    WeaponManager = node.GetInChildren<WeaponSystem::WeaponManager>();
    if (!WeaponManager) {
        Log::Write("There is no weapon manager in prefab!", LogColors::Yellow);
        return;
    }
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    const auto mountGroup = [&](const std::vector<std::string>& names, const std::vector<Ref<Node>>& sockets,
                                std::vector<Ref<WeaponModule>>& group, WeaponType type, std::string_view what) {
        // A mismatch is reported but does not stop the mounting.
        if (names.size() != sockets.size())
            Log::Write(Concat("Count ", what, " weapons in data(", names.size(), ") and sockets (", sockets.size(),
                              ") doesnt match! Fix it!"));
        for (size_t i = 0; i < names.size(); ++i) {
            const TemplateRef weapon = registry ? registry->GetWeapon(names[i]) : TemplateRef();
            // With three names and two sockets the first two are mounted and the third is skipped;
            // with two names and three sockets the last socket stays empty.
            if (!weapon || i >= sockets.size() || !sockets[i])
                continue;
            if (const Ref<WeaponModule> module = Mount(*weapon, *sockets[i])) {
                // Failed entries leave no gap, so an index in the group need not match its socket:
                // if the second of three weapons is missing, the third one lands at index 1.
                group.push_back(module);
                module->WeapType = type;
                module->MakeGunPlayers();
            } else {
                Log::Write("There is no WeaponModule attached to weapon prefab:" + names[i], LogColors::Red);
            }
        }
    };
    mountGroup(data->PrimaryWeapons, WeaponManager->PrimaryWeaponsSockets, WeaponManager->PrimaryWeapons,
               WeaponType::Primary, "primary");
    // The photo plane carries its camera in the place of rockets and bombs.
    if (raid::IsPhotoRaid())
        return;
    // The same names-to-sockets rules hold for this group as for the primary one.
    mountGroup(data->SecondaryWeapons, WeaponManager->SecondaryWeaponsSockets, WeaponManager->SecondaryWeapons,
               WeaponType::Secondary, "secondary");

    if (data->AdditionalWeapon.empty() || !WeaponManager->AdditionalWeaponSocket)
        return;
    if (const TemplateRef weapon = registry ? registry->GetWeapon(data->AdditionalWeapon) : TemplateRef())
        if (const Ref<WeaponModule> module = Mount(*weapon, *WeaponManager->AdditionalWeaponSocket)) {
            // There is a single slot, so this assigns where the groups append.
            WeaponManager->AdditionalWeapon = module;
            module->MakeGunPlayers();
            module->WeapType = WeaponType::Additional;
        }
}

void PlayerController::ApplyPlaneUpgrades()
{
    const Ref<DataManager> dataManager = DataManager::Instance();
    if (!dataManager)
        return;
    // These are the current plane's upgrades even when OverridedPlaneName chose another plane to
    // fly.
    const HavingPlane* selected = dataManager->GetCurrentPlane();
    if (!selected)
        return;
    // A copy: applying an upgrade must not depend on the list staying put.
    const std::vector<std::string> upgrades = selected->HavingUpgrades;
    for (const std::string& name : upgrades)
        dataManager->ApplyUpgrade(*this, name);
}

void PlayerController::CalculatePlaneStats()
{
    // Filled again because the upgrades may have raised HpMax since LoadPlaneStats; without this
    // the plane would start with a partly empty gauge.
    model.HpCurrent = model.HpMax;
    // Both values are scaled together, so the gauge still reads full: 80 of 80 becomes 8000 of
    // 8000.
    if (Services::KeyValues().GetInt("CheatHP", 0) == 1) {
        model.HpCurrent = SaturatingMultiply(model.HpCurrent, 100);
        model.HpMax = SaturatingMultiply(model.HpMax, 100);
    }
    model.FuelCurrent(model.FuelMax);
    falling = defeat = false;
}

void PlayerController::InstallSound()
{
    const Ref<SFXManager> sound = SFXManager::Instance();
    if (!sound)
        return;
    // Each restart borrows anew, so the players of the last try go back first.
    if (playerForFuelAlarm)
        playerForFuelAlarm->Disable();
    // Played only to obtain a player that follows the plane, then silenced at once and held until
    // the alarm is needed.
    playerForFuelAlarm = sound->PlayFollowingSound(EndFuelSound, node, 1, 1, 1, "none");
    if (playerForFuelAlarm)
        playerForFuelAlarm->StopPlaying();
    canPlayEndFuelSound = true;

    LoopSound = View ? View->EngineSound : nullptr;
    // Without an engine clip neither of the two players below is borrowed, so the effects player
    // depends on this clip as well.
    if (!LoopSound)
        return;
    SFXSourceData engine;
    engine.Volume = 0.3f;
    engine.Clips = {LoopSound};
    engine.Loop = true;
    if (playerWorkPlayer)
        playerWorkPlayer->Disable();
    playerWorkPlayer = sound->PlayFollowingSound(engine, node, 1, "none");
    if (additionalVFXPlayer)
        additionalVFXPlayer->Disable();
    // The engine source serves only to borrow the player; it is stopped right away and later plays
    // other clips.
    additionalVFXPlayer = sound->PlayFollowingSound(engine, node, 1, "none");
    if (additionalVFXPlayer)
        additionalVFXPlayer->StopPlaying();
}

void PlayerController::DisableSound()
{
    if (playerWorkPlayer)
        playerWorkPlayer->Disable();
    // Forgotten once disabled, so that a later InstallSound does not disable a player that is no
    // longer this plane's.
    playerWorkPlayer = nullptr;
    if (playerForFuelAlarm)
        playerForFuelAlarm->StopPlaying();
    else
        Log::Write("There is no sound playerForFuelAlarm", LogColors::Yellow);
    if (additionalVFXPlayer)
        additionalVFXPlayer->Disable();
    additionalVFXPlayer = nullptr;
}

// Has to run before InstallPlane, which makes the new model under the same parent. BoosterParent
// is spared because the build does not make it again.
void PlayerController::RemoveOldModel()
{
    if (!PlaneParent)
        return;
    // The rebuilt plane gets a new model and new weapons; the old ones go, or every try would leave one behind.
    for (Node& child : PlaneParent->Children())
        if (&child != BoosterParent.Get()) {
            child.SetActive(false);
            child.Destroy();
        }
    // LoadPlaneWeapons appends to the groups, so entries left here would keep the destroyed
    // weapons listed ahead of the new ones.
    if (WeaponManager) {
        WeaponManager->PrimaryWeapons.clear();
        WeaponManager->SecondaryWeapons.clear();
        WeaponManager->AdditionalWeapon = nullptr;
    }
}

// Runs in a fixed order: stop firing and falling, straighten the nodes, remove the old model,
// build again, and only then refill and reposition.
void PlayerController::Reinit()
{
    if (!WeaponManager)
        WeaponManager = node.Get<WeaponSystem::WeaponManager>();
    if (WeaponManager) {
        // Firing is ended directly, while the old weapons are still listed; Button2Up would ignore
        // a release that comes outside play.
        WeaponManager->EndPrimaryFire();
        WeaponManager->EndSecondaryFiring();
    }
    falling = defeat = LaserGunMode = false;
    // Stopped before the nodes below are reset, so that a fall still running cannot act on the
    // restored plane.
    fallingCorouine.Stop();

    if (ShadowContr)
        ShadowContr->node.SetLocalRotation({});
    if (ModelParent) {
        ModelParent->SetLocalPosition({});
        ModelParent->SetLocalRotation({});
    }
    if (PlaneParent) {
        PlaneParent->SetLocalRotation({});
        PlaneParent->SetLocalPosition({});
    }
    RemoveOldModel();
    // The rebuild does not touch the hit socket or the shadow, so if they were hidden they have to
    // be shown again here.
    if (hitSocket)
        hitSocket->SetActive(true);
    if (ShadowContr)
        ShadowContr->node.SetActive(true);

    StartRoutine(InstallControlling());
    InstallPlane();
    InstallSound();

    // InstallPlane sets these too, but it leaves early when there is no plane data, and then only
    // these lines restore the gauges.
    model.FuelCurrent(model.FuelMax);
    model.HpCurrent = model.HpMax;
    model.CanSpendFuel = true;
    Untouchable = false;
    // The position, the steering target and the last x move together. With only the node moved, a
    // plane lost at x = 12 would steer back there, and its return to 0 would count as a sideways
    // move of -12.
    node.SetPosition(startPosition);
    Pos = startPosition;
    lastPositionX = startPosition.x;
}

} // namespace larkwing::inline PlayerControllerSystem
