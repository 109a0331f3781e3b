// Sea, land and sky. The sea's surface is at y 0 in all of these.
#pragma once

#include "engine/graphics/shape.h"
#include "engine/graphics/water.h"
#include "foundations/prelude.h"

namespace larkwing::models {

const MaterialPtr& LandMaterial();
const MaterialPtr& ShoreMaterial();

/// Open water out to the haze in every direction. Its material is its own.
Node& AddSea(Node& parent);

struct Island {
    /// For LandMaterial and for ShoreMaterial; there may be no shallows.
    MeshPtr Land;
    MeshPtr Shallows;
};

enum class Shallows : bool { None, Around };

/// A wooded hill with a beach. Each seed gives another. One set lower than the sea has its shallows under the water,
/// where they would be hidden and yet cost the drawing of every pixel they cover.
Island MakeIsland(uint32_t seed, float radius, float height, Shallows shallows = Shallows::Around);
Node& AddIsland(Node& parent, const Island& island);

/// A heap of cloud about 2 units wide, with a flat base at y 0.
MeshPtr MakeCloud(uint32_t seed);
/// A soft white spot, for smoke, mist and blob shadows.
const PicturePtr& Puff();

} // namespace larkwing::models
