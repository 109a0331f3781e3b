/*
 * Connects an enemy to its weapon modules. TuneWeapons writes the balance numbers, scaled for the
 * difficulty, into the modules that WeapInfos names, while StartFiring and EndFiring turn a weapon
 * kind into calls on the weapon manager. The animation handler's Fire bypasses those and starts a
 * module directly. Missing managers are ignored throughout, as are indices that TuneWeapons or
 * Fire finds out of range.
 */
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/ai_firing.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::inline EnemyControllerSystem {

void EnemyController::TuneWeapons(float d)
{
    if (!Weapons)
        return;
    for (const WeaponInfo& info : Model.WeapInfos) {
        if (info.WeapType != 0 && info.WeapType != 1)
            continue;
        const auto& group = info.WeapType == 1 ? Weapons->SecondaryWeapons : Weapons->PrimaryWeapons;
        if (info.WeapIndex < 0 || static_cast<size_t>(info.WeapIndex) >= group.size() || !group[info.WeapIndex])
            continue;
        WeaponModule& module = *group[info.WeapIndex];
        // The product starts from the enemy's own figure, not from the module's, so tuning again
        // does not compound. A damage of 10 at a multiplier of 1.5 gives 15.
        const float damage = static_cast<float>(info.Damage) * info.DamageMultiplier.Evaluate(d);
        const float rate = static_cast<float>(info.FireRate) * info.FireRateMultiplier.Evaluate(d);
        // The default of -1 at a multiplier of 1 stays below zero, which leaves the module's own
        // value in place.
        if (ToInt(damage) > 0)
            module.Damage = ToInt(damage);
        if (ToInt(rate) > 0)
            module.FireRate = ToInt(rate);
        module.RecalculateParams();
    }
}

void EnemyController::StartFiring(int kind, int weaponIndex)
{
    if (!Weapons)
        return;
    switch (kind) {
    case 0:
        // Only the primary kind passes the index on; the other two start without one.
        Weapons->StartPrimaryFire(weaponIndex);
        break;
    case 1:
        Weapons->StartSecondaryFire();
        break;
    case 2:
        Weapons->StartAdditionalFire();
        break;
    default:
        break;
    }
}

void EnemyController::EndFiring(int kind, int weaponIndex)
{
    if (!Weapons)
        return;
    // Only primary guns can be stopped: a secondary or additional weapon in trigger mode fires on.
    if (kind == 0 && weaponIndex >= 0)
        Weapons->EndPrimaryFire(weaponIndex);
    else if (kind >= 0 && kind <= 2)
        Weapons->EndPrimaryFire();
}

void EnemyAnimationHandler::Fire(bool primary, size_t index)
{
    if (!WeapManager)
        return;
    const auto& group = primary ? WeapManager->PrimaryWeapons : WeapManager->SecondaryWeapons;
    if (index < group.size() && group[index])
        group[index]->StartFiring(true);
}

} // namespace larkwing::inline EnemyControllerSystem
