// The data manager's fitting of upgrades to a plane in a raid. It lives with the plane's rules because it builds
// weapons onto the plane.
#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/resources_load_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

#include <array>

namespace larkwing::inline DataSystem {

namespace {

// Additional is a single place on the weapon manager, so a later weapon there replaces the earlier
// one. Secondary puts one copy on each secondary socket and adds it to a list, so earlier ones
// stay.
enum class Slot { Secondary, Additional };

// The name does double duty: it is matched exactly against the upgrade's name and is then the key
// of the weapon template, so an entry must agree with both.
struct WeaponUpgrade {
    std::string_view Name;
    Slot Into;
};

/// The upgrades that mount a weapon; the weapon's template has the upgrade's name.
constexpr std::array<WeaponUpgrade, 14> WeaponUpgrades{{
    {"BombRail12x20dmg", Slot::Additional},
    {"BombRail10x18dmg", Slot::Additional},
    {"MissileRail8x20dmg", Slot::Secondary},
    {"BombRail1-2", Slot::Additional},
    {"37mmCannon", Slot::Secondary},
    {"37mmCannonx2-1sp-2spMax-2turn", Slot::Secondary},
    {"BombRail10x20dmg-1sp-1maxSp", Slot::Additional},
    {"MissileRail2", Slot::Secondary},
    {"BombRail20x18dmg", Slot::Additional},
    {"BombRail6x20dmg", Slot::Additional},
    {"MissileRail6x26dmg", Slot::Secondary},
    {"MissileRail8x12dmg-2spMax", Slot::Secondary},
    {"BombRail6x20dmg-2sp-1spMax", Slot::Additional},
    {"BombRail30x15dmg(small)", Slot::Secondary},
}};

// Gives an empty reference when there is no registry, so callers have one test for both a missing
// registry and a missing weapon.
TemplateRef WeaponTemplate(std::string_view name)
{
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    return registry ? registry->GetWeapon(name) : TemplateRef();
}

// Looks up the round by the first name in the upgrade's bomb list. The list must not be empty,
// because front() is called without a test; both callers check its size first. The other entries
// serve only as a count: three entries mean three rounds of the first kind.
TemplateRef RoundTemplate(const UpgradeData& data)
{
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    const std::string& name = data.UpgradeEffect.Bombs.front();
    const TemplateRef round = registry ? registry->GetBullet(name) : TemplateRef();
    if (!round)
        Log::Write("There is no loaded bullet with name:" + name, LogColors::Yellow, 12);
    return round;
}

/// Mounts the template under the socket and returns its module; logs and returns null when it has none.
Ref<WeaponModule> Mount(const Template& weapon, Node& socket, const UpgradeData& data)
{
    // Position and rotation are cleared after the node gets its parent, because both are relative
    // to it. In this order the weapon sits exactly on the socket.
    Node& made = weapon.Instantiate(Vec3(), Quat());
    made.SetParent(socket, false);
    made.SetLocalPosition({});
    made.SetLocalRotation({});
    const Ref<WeaponModule> module = made.Get<WeaponModule>();
    if (!module)
        Log::Write("There is no WeaponModule attached to " + data.Name + " prefab!", LogColors::Yellow, 12);
    return module;
}

} // namespace

// Unpacks the controller's model and weapon manager and leaves the work to the overload below.
void DataManager::ApplyUpgrade(PlayerController& controller, std::string_view name)
{
    ApplyUpgrade(controller.model, controller.WeaponManager, name);
}

// Applies one upgrade in full: a name in the table mounts its weapon first, and then the numbers
// are added to the model. An unknown name is logged and changes nothing. A name that has data but
// is not in the table changes the numbers alone.
void DataManager::ApplyUpgrade(PlayerModel& model, Ref<WeaponManager> weapManager, std::string_view name)
{
    const Record<UpgradeData> data = GetUpgradeData(name);
    if (!data) {
        Log::Write("There is no UpgradeData with name:" + std::string(name), LogColors::Red, 12);
        return;
    }
    const auto weapon = std::ranges::find(WeaponUpgrades, name, &WeaponUpgrade::Name);
    if (weapon != WeaponUpgrades.end()) {
        if (weapon->Name == "BombRail30x15dmg(small)")
            Log::Write("Installing BombRail30x15dmg(small)", LogColors::Blue, 18);
        // When weapon upgrades are barred, the return also skips ApplyCharacteristics, so such an
        // upgrade gives neither its weapon nor its numbers. Upgrades outside the table are not
        // touched by the bar.
        if (PlayerControllerSystem::raid::BarsWeaponUpgrades())
            return;
        if (weapon->Into == Slot::Additional)
            AddAdditionalWeapon(weapManager, *data, name);
        else
            AddSecondaryWeapon(weapManager, *data, name);
    }
    // Reached also when the mounting gave up early for want of a template or socket, since those
    // methods report nothing back.
    ApplyCharacteristics(&model, data.get());
}

// Adds the upgrade's numbers onto the model's present values. Nothing here marks an upgrade as
// applied, so a second call with the same data adds everything again.
void DataManager::ApplyCharacteristics(PlayerModel* model, const UpgradeData* data)
{
    if (!model || !data)
        return;
    const PlaneCharacteristics& effect = data->UpgradeEffect;
    // The maximum and the current value rise by the same amount, so damage already taken stays: a
    // plane at 40 of 100 with an effect of 20 goes to 60 of 120. Fuel below is treated alike.
    model->HpMax = SaturatingAdd(model->HpMax, effect.Hp);
    model->HpCurrent = SaturatingAdd(model->HpCurrent, effect.Hp);
    model->MinSpeed += static_cast<float>(effect.MinSpeed);
    model->BaseSpeed += static_cast<float>(effect.Speed);
    model->MaxSpeed += static_cast<float>(effect.MaxSpeed);
    model->MaxRotationSide += static_cast<float>(effect.TurnAngle);
    model->Sensitivity += static_cast<float>(effect.Sensitivity);
    model->FuelMax += static_cast<float>(effect.FuelCapacity);
    model->FuelCurrent(model->FuelCurrent() + static_cast<float>(effect.FuelCapacity));
    PlayerControllerSystem::raid::AddDefaultDifficulty(data->DifficultyCoefficient);
}

// Checks the template and the socket before anything is built, so a failed check leaves the weapon
// manager as it was.
void DataManager::AddAdditionalWeapon(Ref<WeaponManager> manager, const UpgradeData& data, std::string_view weaponName)
{
    const TemplateRef weapon = WeaponTemplate(weaponName);
    if (!weapon) {
        Log::Write("There is no prefab for basic _bombRail with name:" + std::string(weaponName) + ". Fix it",
                   LogColors::Red, 12);
        return;
    }
    if (!manager || !manager->AdditionalWeaponSocket) {
        Log::Write("There is no additional weapon socket..", LogColors::Yellow, 12);
        return;
    }
    // The new rack is mounted before the old one is removed. If the template turns out to have no
    // module, the method returns here and the old rack stays in use.
    const Ref<WeaponModule> module = Mount(*weapon, *manager->AdditionalWeaponSocket, data);
    if (!module)
        return;
    module->MakeGunPlayers();
    module->WeapType = WeaponType::Additional;
    // A later rack replaces the one under the belly, and flies with its own bombs alone.
    if (const Ref<WeaponModule> previous = manager->AdditionalWeapon; previous && previous != module)
        previous->node.Destroy();
    // The new rack must be in place before the ammunition is added, because AddAdditionalAmmo is
    // called on the manager and is not told which rack is meant.
    manager->AdditionalWeapon = module;
    if (!data.UpgradeEffect.Bombs.empty())
        if (const TemplateRef round = RoundTemplate(data))
            manager->AddAdditionalAmmo(round, static_cast<int>(data.UpgradeEffect.Bombs.size()));
}

void DataManager::AddAdditionalWeapon(PlayerController& controller, const UpgradeData& data,
                                      std::string_view weaponName)
{
    AddAdditionalWeapon(controller.WeaponManager, data, weaponName);
}

// Builds one weapon for each secondary socket. The rounds go either to each weapon by itself or
// once to the manager, as GeneralAmmoSecondary says. With two sockets and four bombs, the first
// way loads four into each weapon, eight together, and the second way adds four in all.
void DataManager::AddSecondaryWeapon(Ref<WeaponManager> manager, const UpgradeData& data, std::string_view weaponName)
{
    const TemplateRef weapon = WeaponTemplate(weaponName);
    if (!weapon) {
        Log::Write("There is no prefab for basic secondary rail  with name:" + std::string(weaponName) + ". Fix it",
                   LogColors::Red, 12);
        return;
    }
    if (!manager)
        return;
    const int rounds = static_cast<int>(data.UpgradeEffect.Bombs.size());
    for (const Ref<Node>& socket : manager->SecondaryWeaponsSockets) {
        // An empty socket, or a template without a module, costs only that one socket; the others
        // are still served.
        if (!socket) {
            Log::Write("There is no secondary weapon socket..", LogColors::Yellow, 12);
            continue;
        }
        const Ref<WeaponModule> module = Mount(*weapon, *socket, data);
        if (!module)
            continue;
        module->MakeGunPlayers();
        module->WeapType = WeaponType::Secondary;
        manager->SecondaryWeapons.push_back(module);
        if (!manager->GeneralAmmoSecondary && rounds > 0)
            if (const TemplateRef round = RoundTemplate(data)) {
                // Appends as many copies of the round as the upgrade lists bombs, behind whatever
                // the module already holds.
                module->AvailableBulletTypes.insert(module->AvailableBulletTypes.end(), rounds, round);
                // The base count and round are written only if the module has none yet, so a setup
                // it already carries is kept.
                if (!module->BaseSetUp) {
                    module->BaseSetUp = true;
                    module->BaseCount = rounds;
                    module->BulletBase = round;
                }
            }
    }
    // This stands after the loop so that the shared store is filled once and not once for each
    // socket.
    if (manager->GeneralAmmoSecondary && rounds > 0)
        if (const TemplateRef round = RoundTemplate(data))
            manager->AddSecondaryAmmo(round, rounds);
}

void DataManager::AddSecondaryWeapon(PlayerController& controller, const UpgradeData& data, std::string_view weaponName)
{
    AddSecondaryWeapon(controller.WeaponManager, data, weaponName);
}

} // namespace larkwing::inline DataSystem
