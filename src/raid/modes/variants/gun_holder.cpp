/*
 * Silences the plane by moving its primary weapons into a private list and back. Calls may repeat,
 * since a second hold or release finds nothing left to move.
 */
#include "raid/modes/variants/gun_holder.h"

#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing {

void GunHolder::Hold(const Ref<PlayerController>& plane, bool hold)
{
    const Ref<WeaponManager> manager = plane ? plane->WeaponManager : nullptr;
    if (manager.Get() != manager_.Get()) {
        // The old plane's guns went with it.
        manager_ = manager;
        held_.clear();
    }
    if (!manager)
        return;
    if (hold && !manager->PrimaryWeapons.empty()) {
        // Fire is ended while the manager still lists its guns; after the clear it would have
        // none.
        manager->EndPrimaryFire();
        for (const Ref<WeaponModule>& gun : manager->PrimaryWeapons)
            held_.push_back(gun);
        manager->PrimaryWeapons.clear();
    } else if (!hold && !held_.empty()) {
        for (const Ref<WeaponModule>& gun : held_)
            if (gun)
                manager->PrimaryWeapons.push_back(gun);
        held_.clear();
    }
}

} // namespace larkwing
