// The weapons that planes and enemies carry, and the projectiles they fire. The balance names each of them.
#pragma once

#include "foundations/pool/pool_manager.h"
#include "foundations/resources_load_manager.h"
#include "raid/plane/weapons/weapon_module.h"

namespace larkwing::content::weapons {

// Weapons of the player's plane. A gun fires its own round; a launcher fires the ammunition it is given.
const Template& LightGun();
const Template& HeavyGun();
/// A heavy cannon under the wing: one shell of its ammunition for each press.
const Template& Cannon();
const Template& RocketLauncher();
const Template& BombBay();
const Template& TorpedoRack();

// Weapons of the enemies. Their rate and damage come from the balance.
const Template& EnemyGun();
/// Tracers flung wide of the plane beside an enemy gun, for the sound of a near miss. They harm nothing.
const Template& EnemyTracers();
const Template& Flak();
const Template& MineLayer();
/// The same, for a module that an enemy's template has put at a muzzle of its own. The socket stays as it is.
void ArmEnemyGun(WeaponModule& module);
void ArmEnemyTracers(WeaponModule& module);
void ArmFlak(WeaponModule& module);
void ArmMineLayer(WeaponModule& module);

// Projectiles.
const Template& LightRound();
const Template& HeavyRound();
/// What the player's guns fire while the laser booster runs.
const Template& LaserRound();
const Template& EnemyRound();
const Template& EnemyTracer();
/// Bursts at the end of its flight, near whatever it was aimed at.
const Template& FlakShell();
const Template& SmokeRocket();
/// A rocket with a heavy head, made for armour.
const Template& HeavyRocket();
/// The cannon's shell: faster than a rocket, with a small burst.
const Template& CannonShell();
const Template& DropBomb();
/// A light bomb, dropped by the dozen from the wing rails.
const Template& SmallBomb();
const Template& WakeTorpedo();
const Template& SeaMine();

/// Puts every weapon and projectile in the registry's Weapons and Bullets tables, each under its own name; the
/// weapons that the plane's upgrades mount also under the upgrades' names.
void RegisterAll(ResourcesLoadManager& registry);
/// Rows for the projectiles and the flashes, sparks and blasts that they spawn, unless the pool lists them already.
/// Call it as the raid scene is built.
void AddPoolRows(PoolManager& pool);

} // namespace larkwing::content::weapons
