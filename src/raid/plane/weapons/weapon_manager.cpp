/*
 * Turns the pilot's fire commands into shots from three sets of weapons: primary, secondary and
 * one additional. Begin either raises a module's trigger flag or asks it for a shot at once.
 * Secondary rounds lie in one shared queue or in each weapon's own list, as GeneralAmmoSecondary
 * says, and firing, loading and counting all follow that choice. The first load of shared or
 * additional ammo fixes the base from which RestoreAmmo refills. Once enabled, a group with
 * PlaySoundPerGroup set also shares one sound player among its modules.
 */
#include "raid/plane/weapons/weapon_manager.h"

#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing::inline WeaponSystem {

// The sound choice is stored before firing, so that it is in place for the very first shot. A
// module in TriggerMode only gets its flag raised here; the others try one shot right away.
void WeaponManager::Begin(WeaponModule& weapon, bool withSound)
{
    weapon.playSound = withSound;
    if (weapon.TriggerMode)
        weapon.fireStarted = true;
    else
        weapon.TryShot();
}

void WeaponManager::StartPrimaryFire()
{
    // With PlaySoundPerGroup set, only entry 0 sounds, so three guns firing together are heard as
    // one; otherwise each plays its own sound.
    for (size_t i = 0; i < PrimaryWeapons.size(); ++i)
        if (PrimaryWeapons[i])
            Begin(*PrimaryWeapons[i], i == 0 || !PlaySoundPerGroup);
}

void WeaponManager::StartPrimaryFire(int index)
{
    // An index outside the list or an empty slot is ignored, so callers need not know how many
    // guns are fitted.
    if (index < 0 || index >= static_cast<int>(PrimaryWeapons.size()) || !PrimaryWeapons[index])
        return;
    Begin(*PrimaryWeapons[index], index == 0 || PlaySoundPerGroup);
}

void WeaponManager::EndPrimaryFire()
{
    for (const Ref<WeaponModule>& weapon : PrimaryWeapons)
        if (weapon)
            weapon->EndFiring();
}

void WeaponManager::EndPrimaryFire(int index)
{
    if (index >= 0 && index < static_cast<int>(PrimaryWeapons.size()) && PrimaryWeapons[index])
        PrimaryWeapons[index]->EndFiring();
}

void WeaponManager::StartSecondaryFire()
{
    if (SecondaryWeapons.empty())
        return;
    const auto everyone = [this] {
        for (const Ref<WeaponModule>& weapon : SecondaryWeapons)
            if (weapon)
                Begin(*weapon, true);
    };

    if (FireTogetherSecondary) {
        if (!GeneralAmmoSecondary)
            return everyone();
        // One projectile per ready weapon, front entries first.
        for (const Ref<WeaponModule>& weapon : SecondaryWeapons) {
            // With three ready weapons out of trigger mode and two rounds left, the first two fire
            // and the loop stops here.
            if (GeneralSecondaryAmmo.empty())
                break;
            // A weapon that is not ready is passed over before a round is taken, so it costs no
            // ammo.
            if (!weapon || !weapon->CanFire())
                continue;
            if (weapon->TriggerMode) {
                weapon->playSound = true;
                weapon->fireStarted = true;
            } else {
                // Copied out before the erase, which shifts the queue and would leave a reference
                // pointing at the wrong entry.
                const TemplateRef first = GeneralSecondaryAmmo.front();
                GeneralSecondaryAmmo.erase(GeneralSecondaryAmmo.begin());
                weapon->MakeShot(first);
            }
        }
        return;
    }

    // The list can be shorter than at the last shot, so the index is checked before it is used.
    if (currentSecondaryWeaponIndex >= static_cast<int>(SecondaryWeapons.size()))
        currentSecondaryWeaponIndex = 0;
    const Ref<WeaponModule> current = SecondaryWeapons[currentSecondaryWeaponIndex];
    // The turn does not pass on here: a weapon that cannot fire yet is tried again at the next
    // command.
    if (!current || !current->CanFire())
        return;
    // The remainder wraps the turn around: two weapons go 0, 1, 0.
    const auto advance = [this] {
        currentSecondaryWeaponIndex = (currentSecondaryWeaponIndex + 1) % static_cast<int>(SecondaryWeapons.size());
    };

    if (!GeneralAmmoSecondary) {
        Begin(*current, true);
        return advance();
    }
    if (GeneralSecondaryAmmo.empty())
        return;
    if (current->TriggerMode)
        return everyone();
    // An empty front entry makes no sound. It has to be looked at before the erase below takes it
    // away.
    current->playSound = bool(GeneralSecondaryAmmo.front());
    current->TryShot();
    // Taken whether or not the shot went off, as the weapon fires the front entry without removing it.
    GeneralSecondaryAmmo.erase(GeneralSecondaryAmmo.begin());
    advance();
}

void WeaponManager::EndSecondaryFiring()
{
    for (const Ref<WeaponModule>& weapon : SecondaryWeapons)
        if (weapon)
            weapon->EndFiring();
}

void WeaponManager::StartAdditionalFire()
{
    if (AdditionalWeapon)
        Begin(*AdditionalWeapon, true);
}

void WeaponManager::AddSecondaryAmmo(TemplateRef source, int count)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!source || SecondaryWeapons.empty() || !SecondaryWeapons.front()) {
        Log::Write("Cant instantiate bullets in pool manager, cause there is no tempalate/secondary "
                   "weapons/secondaryweapon[0] == null",
                   LogColors::Red);
    } else if (pool && !pool->Lists(source)) {
        // A quarter of the fire rate is pooled in advance, with ten as the floor: a rate of 100
        // gives 25, and a rate of 20 gives 10.
        const int rate = SecondaryWeapons.front()->FireRate;
        pool->AddToPool(source, rate < 40 ? 10 : rate / 4);
    }

    if (GeneralAmmoSecondary) {
        // Only the first load sets the base. Later ones, RestoreAmmo's own refills among them,
        // must not move it, or the refill limit would drift.
        if (!baseCountSet) {
            baseCountSet = true;
            GeneralSecondaryCount = count;
            GeneralBulletTemp = source;
        }
        Log::Write("Base count set to:" + std::to_string(count));
        // The floor of 0 matters, as a negative count would convert to a huge unsigned size.
        GeneralSecondaryAmmo.insert(GeneralSecondaryAmmo.end(), std::max(count, 0), source);
        return;
    }

    // Each round goes to the weapon with the fewest, and a tie goes to the earlier one. Lists of 2
    // and 0 given four rounds end at 3 and 3.
    for (int i = 0; i < count && !SecondaryWeapons.empty(); ++i) {
        Ref<WeaponModule> shortest;
        for (const Ref<WeaponModule>& weapon : SecondaryWeapons)
            if (weapon && (!shortest || weapon->AvailableBulletTypes.size() < shortest->AvailableBulletTypes.size()))
                shortest = weapon;
        if (shortest)
            shortest->AvailableBulletTypes.push_back(source);
    }
}

void WeaponManager::AddAdditionalAmmo(TemplateRef source, int count)
{
    if (!AdditionalWeapon)
        return;
    // As with the shared queue, the first load becomes the base for later refills.
    if (!AdditionalWeapon->BaseSetUp) {
        AdditionalWeapon->BaseSetUp = true;
        AdditionalWeapon->BaseCount = count;
        AdditionalWeapon->BulletBase = source;
    }
    Log::Write("adding bombs, logged it!", LogColors::Green);
    AdditionalWeapon->AvailableBulletTypes.insert(AdditionalWeapon->AvailableBulletTypes.end(), std::max(count, 0),
                                                  source);
}

namespace {

/// A share of the base, but never past it.
int TopUp(int base, size_t have, float fraction)
{
    // For a base of 10 and a fraction of 0.5 the share is 5, but with 8 rounds left only 2 fit.
    // The result is negative when more than the base is held; the loading methods then add
    // nothing.
    const int n = ToInt(static_cast<double>(base) * fraction);
    const int left = base - static_cast<int>(have);
    return std::min(n, left);
}

} // namespace

bool WeaponManager::RestoreAmmo(float fraction)
{
    bool added = false;
    // AddSecondaryAmmo records this count for the shared queue alone, not for rounds dealt out to
    // the weapons.
    if (GeneralSecondaryCount > 0) {
        const int n = TopUp(GeneralSecondaryCount, GeneralSecondaryAmmo.size(), fraction);
        AddSecondaryAmmo(GeneralBulletTemp, n);
        added = n > 0;
    }
    if (AdditionalWeapon && AdditionalWeapon->BaseCount > 0) {
        const int n = TopUp(AdditionalWeapon->BaseCount, AdditionalWeapon->AvailableBulletTypes.size(), fraction);
        AddAdditionalAmmo(AdditionalWeapon->BulletBase, n);
        // True if either store gained a round, so the caller can tell a useful refill from one
        // that found everything full.
        added = added || n > 0;
    }
    return added;
}

float WeaponManager::GetPrimaryOverheating() const
{
    // The first gun speaks for the whole group; with no gun there the heat reads 0.
    return !PrimaryWeapons.empty() && PrimaryWeapons.front() ? PrimaryWeapons.front()->GetOverheating() : 0;
}

int WeaponManager::GetSecondaryAmmoCount() const
{
    // In shared mode the weapons' own lists are left out of the count.
    if (GeneralAmmoSecondary)
        return static_cast<int>(GeneralSecondaryAmmo.size());
    size_t total = 0;
    for (const Ref<WeaponModule>& weapon : SecondaryWeapons)
        if (weapon)
            total += weapon->AvailableBulletTypes.size();
    return static_cast<int>(total);
}

int WeaponManager::GetAdditionalAmmoCount() const
{
    return AdditionalWeapon ? static_cast<int>(AdditionalWeapon->AvailableBulletTypes.size()) : 0;
}

void WeaponManager::OnEnable()
{
    StartRoutine(ShareSoundPlayer());
}

void WeaponManager::OnDisable()
{
    // The player is handed back and forgotten, as the next OnEnable starts ShareSoundPlayer again
    // and takes another.
    if (sfxPlayer) {
        sfxPlayer->Disable(false);
        sfxPlayer = nullptr;
    }
}

Routine WeaponManager::ShareSoundPlayer()
{
    // After the modules' own start-up, which takes one end of frame.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const Ref<SFXManager> sounds = SFXManager::Instance();
    if (!PlaySoundPerGroup || !sounds)
        co_return;
    sfxPlayer = sounds->PlayFollowingSound(SFXSourceData(), node, -1, "none");
    // Without a shared player the modules keep the ones they have.
    if (!sfxPlayer)
        co_return;
    const auto share = [this](const Ref<WeaponModule>& weapon) {
        if (!weapon)
            return;
        // A player of its own that it took a frame earlier goes back, or it would stay lent out for good.
        if (weapon->SfxPlayer && weapon->SfxPlayer != sfxPlayer)
            weapon->SfxPlayer->Disable(false);
        weapon->SfxPlayer = sfxPlayer;
    };
    std::ranges::for_each(PrimaryWeapons, share);
    std::ranges::for_each(SecondaryWeapons, share);
    share(AdditionalWeapon);
}

} // namespace larkwing::inline WeaponSystem
