// The raid's enemies: each template dresses a look with its rules, its guns and its wreck. The registry knows them by
// the type names that the terrain parts list.
#pragma once

#include "foundations/pool/pool_manager.h"
#include "raid/world/enemy_generator.h"

namespace larkwing::content::world {

/// Bobs in place at the plane's height and falls burning into the sea.
const Template& Balloon();
/// Turns in toward the plane and fires straight ahead.
const Template& Fighter();
/// Crosses the corridor with a turret that leads the plane.
const Template& Gunboat();
/// Crosses slowly and lays mines in the plane's path.
const Template& Minelayer();
/// Holds the shore with a turret.
const Template& Tank();
/// A bunker on the shore with a gun and a searchlight that sweeps the corridor: a plane in its beam is seen.
const Template& Searchlight();
/// A flying fortress that holds station ahead of the plane. Its engines and turrets must all be shot away, each
/// taking a share of its strength, before its hull can be hit.
const Template& AirCastle();

/// Rides up and down at the plane's height, moored like a great balloon, while two gunners fire.
const Template& Zeppelin();
/// Crosses the corridor, its tail gunner leading the plane and its nose gun sweeping.
const Template& Bomber();
/// Comes at the plane with two wing guns that sweep across its way.
const Template& StormPlane();
/// A fast patrol boat with one machine gun.
const Template& Boat();
/// A slow battleship with four flak turrets.
const Template& Dreadnought();
/// A bunker whose machine gun traverses across the water.
const Template& FirePoint();
/// A field gun that fires flak a long way ahead.
const Template& Artillery();
/// An armoured car that drives along the shore.
const Template& Carrier();
/// Runs along the railway with four turrets.
const Template& ArmouredTrain();
/// A fuel lorry on the road, with a gunner on the roof; it spills fuel cans when it burns.
const Template& FuelCharger();

/// Type names and templates, in groups by where they live.
std::vector<EnemyGeneratorSystem::EnemyDatasDictionary> Registry();
/// Each enemy's pool, and those of what they leave behind.
void AddEnemyPools(PoolManager& pool);
/// A row for the template unless the pool lists it; instances come now on a running pool, else as it wakes.
void AddRow(PoolManager& pool, const Template& source, int count);

} // namespace larkwing::content::world
