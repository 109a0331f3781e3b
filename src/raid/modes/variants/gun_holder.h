// At night a shot gives the plane away, so its guns hold their fire until the alarm stands.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
class WeaponModule;
} // namespace larkwing::inline WeaponSystem

namespace larkwing::inline PlayerControllerSystem {
class PlayerController;
}

namespace larkwing {

class GunHolder {
public:
    /// Takes the guns off the plane's trigger, or gives them back. A new plane (after a continue) is held anew.
    void Hold(const Ref<PlayerController>& plane, bool hold);

private:
    Ref<WeaponSystem::WeaponManager> manager_;
    std::vector<Ref<WeaponSystem::WeaponModule>> held_;
};

} // namespace larkwing
