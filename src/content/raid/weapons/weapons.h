// The weapons that planes and enemies carry, and the projectiles they fire. The balance names each of them.
#pragma once

#include "foundations/pool/pool_manager.h"
#include "foundations/resources_load_manager.h"

namespace larkwing::content::weapons {

// Weapons of the player's plane. Primary guns are mounted by the plane, the others fill its groups.
const Template& LightGun();
const Template& HeavyGun();
const Template& RocketLauncher();
const Template& BombBay();
const Template& TorpedoRack();

// Weapons of the enemies.
const Template& EnemyGun();
const Template& Flak();
const Template& MineLayer();

// Projectiles.
const Template& LightRound();
const Template& HeavyRound();
/// What the player's guns fire while the laser booster runs.
const Template& LaserRound();
const Template& EnemyRound();
/// Aimed wide of the plane, for the sound of a near miss.
const Template& EnemyTracer();
const Template& FlakShell();
const Template& SmokeRocket();
const Template& DropBomb();
const Template& WakeTorpedo();
const Template& SeaMine();

/// Puts every weapon and projectile in the registry's Weapons and Bullets tables under its own name.
void RegisterAll(ResourcesLoadManager& registry);
/// The pool rows that the projectiles' hit effects need, to add to a raid scene's pool.
std::vector<PooledTemplate> PoolRows();

} // namespace larkwing::content::weapons
