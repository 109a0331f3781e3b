// The measures that all raid content agrees on. The plane stays near z = PlaneZ while the world scrolls toward -z.
#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/pool/spawnable_object.h"

namespace larkwing::stage {

inline constexpr float SeaLevel = SpawnableObject::SeaLevel;
/// The height of the player's plane and of all that it can ram.
inline constexpr float FlightLevel = 6;
/// Over the plane's corridor the ground stays below this.
inline constexpr float HighestGround = -4;
/// The plane, 11 units from tip to tip, keeps within this of x = 0.
inline constexpr float CorridorHalfWidth = 26;
/// Where the plane starts, and how far back and forward it can be steered.
inline constexpr float PlaneZ = -60;
inline constexpr float RearmostZ = -84;
inline constexpr float ForemostZ = 10;
/// Units of ground a second.
inline constexpr float ScrollSpeed = 44;

/// No screen shape shows the ground outside these.
inline constexpr float FarthestSeenZ = 320;
inline constexpr float NearestSeenZ = -125;
inline constexpr float WidestSeenX = 150;

namespace layer {
enum : int {
    /// The player's body, tagged "Player".
    Player = 1,
    /// A flying enemy's one body, tagged "Enemy": it is shot, and rammed.
    Aircraft,
    /// The tall volume over a ground or sea enemy, up past the flight level, that guns and rockets hit.
    Target,
    /// That enemy's real body, which bombs and torpedoes meet.
    Hull,
    /// The relay by which a wreck notices the ground.
    Wreck,
    /// Both are tagged "Terrain"; the water's node has "Water" in its name.
    Terrain,
    Water,
    /// What the plane sets off by flying through it: pickups, mines, searchlights, level triggers.
    Touch,
    /// Bombs and torpedoes.
    Ordnance,
    /// The unseen surfaces that the finger's ray lands on.
    Steering,
    /// Volumes that notice enemies, such as a photograph's field.
    Sensor,
};
} // namespace layer

/// An explosion hits once for each collider it finds, so each mask sees just one of an enemy's.
inline constexpr LayerMask ShotByPlayer = LayerMask::Of({layer::Aircraft, layer::Target});
inline constexpr LayerMask BombedByPlayer = LayerMask::Of({layer::Hull});
inline constexpr LayerMask ShotByEnemy = LayerMask::Of({layer::Player});
inline constexpr LayerMask Ground = LayerMask::Of({layer::Terrain, layer::Water});

/// The pairs that make contacts, in every scene.
inline constexpr std::pair<int, int> TouchingLayers[] = {
    {0, 0},
    {layer::Player, layer::Aircraft},
    {layer::Player, layer::Terrain},
    {layer::Player, layer::Water},
    {layer::Player, layer::Touch},
    {layer::Wreck, layer::Terrain},
    {layer::Wreck, layer::Water},
    {layer::Ordnance, layer::Terrain},
    {layer::Ordnance, layer::Water},
    {layer::Ordnance, layer::Hull},
    {layer::Sensor, layer::Aircraft},
    {layer::Sensor, layer::Hull},
};

} // namespace larkwing::stage
