#pragma once

#include "raid/plane/weapons/weapon_module.h"

namespace larkwing::inline WeaponSystem {

/// The weapons of one plane: primary guns, secondary weapons and one additional weapon. It starts and stops each
/// group, chooses which secondary fires, holds the secondary ammunition (shared or per weapon), refills it, and may
/// give the plane one sound player for all its guns.
class WeaponManager final : public Component {
public:
    std::vector<Ref<WeaponModule>> PrimaryWeapons;
    std::vector<Ref<Node>> PrimaryWeaponsSockets;
    std::vector<Ref<WeaponModule>> SecondaryWeapons;
    std::vector<Ref<Node>> SecondaryWeaponsSockets;
    Ref<WeaponModule> AdditionalWeapon;
    Ref<Node> AdditionalWeaponSocket;

    /// Used from the front.
    std::vector<TemplateRef> GeneralSecondaryAmmo;
    /// The first grant, which refills measure against.
    int GeneralSecondaryCount = 0;
    TemplateRef GeneralBulletTemp;
    bool baseCountSet = false;

    /// Secondary weapons fire together; otherwise in turn.
    bool FireTogetherSecondary = true;
    /// Secondary ammunition is one list; otherwise each weapon has its own.
    bool GeneralAmmoSecondary = true;
    /// One sound player for the whole plane.
    bool PlaySoundPerGroup = false;
    int currentSecondaryWeaponIndex = 0;
    Ref<SFXPlayer> sfxPlayer;

    void StartPrimaryFire();
    /// One gun, as an enemy fires them; out of range is ignored.
    void StartPrimaryFire(int index);
    void EndPrimaryFire();
    void EndPrimaryFire(int index);
    void StartSecondaryFire();
    void EndSecondaryFiring();
    void StartAdditionalFire();

    void AddSecondaryAmmo(TemplateRef source, int count);
    void AddAdditionalAmmo(TemplateRef source, int count);
    /// Tops the shared secondary and the additional ammunition up by a share of their first grants, never past them.
    /// True when anything was added.
    bool RestoreAmmo(float fraction);

    float GetPrimaryOverheating() const;
    int GetSecondaryAmmoCount() const;
    int GetAdditionalAmmoCount() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ShareSoundPlayer();
    static void Begin(WeaponModule& weapon, bool playSound);
};

} // namespace larkwing::inline WeaponSystem
