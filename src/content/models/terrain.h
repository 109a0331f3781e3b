// The ground that scrolls under a raid, in pieces that join end to end. A piece runs from z 0 to its length, with
// the next piece's origin at (0, 0, length); the sea's surface is at y 0, the plane's corridor round x 0.
#pragma once

#include "engine/graphics/shape.h"
#include "foundations/prelude.h"

namespace larkwing::models {

/// The profile across x where two pieces meet. Pieces whose joints are equal meet without a seam.
enum class Joint {
    /// Water all across.
    Sea,
    /// Land west of the corridor, a beach down to the water that the corridor flies over.
    WestCoast,
    /// The same, mirrored.
    EastCoast,
    /// Land all across, low under the corridor.
    Land,
    /// Land with a railway on its embankment west of the corridor's middle.
    Railway,
};

/// Where the rails of a railway piece lie across x, and their top.
inline constexpr float RailX = -12;
inline constexpr float RailTop = 3.4f;

/// The height of the ground across a joint, at x. Below 0 is under water.
float JointHeight(Joint joint, float x);

enum class Scenery {
    /// Nothing but water, and a few rocks far out.
    OpenSea,
    /// Islands with beaches, off the corridor.
    Islands,
    /// Where the land and the sea change places: beaches, and cliffs where the ground is high.
    Shore,
    /// Fields in patches, hedges and woods.
    Farmland,
    /// Farmland with a railway straight along the corridor. Where a joint is not Railway the line ends in a buffer.
    Railway,
    /// Quays, cranes and warehouses along a coast.
    Harbour,
    /// Farmland with houses round a church.
    Village,
};

struct TerrainPlan {
    Scenery Kind = Scenery::OpenSea;
    Joint In = Joint::Sea;
    Joint Out = Joint::Sea;
    uint32_t Seed = 1;
    float Length = 600;
};

struct TerrainPiece {
    TerrainPlan Plan;
    /// Ground, cliffs and beaches, for the land's material; empty over open sea.
    MeshPtr Land;
    /// Pale water and foam over the shallows, for the shore's material.
    MeshPtr Shallows;
    /// Trees, houses, rails and quays: what stands on the land.
    MeshPtr Props;
    /// The ground's height at a local (x, z), where ships (below -2) and tanks (above 0.5) may go.
    std::function<float(Vec2)> Height;
    /// A railway's centre line, from near to far; empty without one.
    std::vector<Vec3> Rail;
};

TerrainPiece MakeTerrain(const TerrainPlan& plan);
/// The piece's meshes under a node named for its kind, with the materials that they need.
Node& AddTerrain(Node& parent, const TerrainPiece& piece);

} // namespace larkwing::models
