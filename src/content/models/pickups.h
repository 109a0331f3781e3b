// What the plane collects, and the sea mine. Emblems float and turn about y; each differs from the others in
// shape as well as colour, and none looks like a round or a rocket.
#pragma once

#include "engine/graphics/mesh.h"
#include "foundations/prelude.h"

namespace larkwing::models {

enum class Emblem { Fuel, Repair, Ammunition, Life, Booster, Gold };

Color EmblemColor(Emblem emblem);
/// The emblem's shape alone, as AddEmblem shows it.
MeshPtr EmblemMesh(Emblem emblem);
/// About 5 units across, turning on its own.
Node& AddEmblem(Node& parent, Emblem emblem);
/// A spiked ball riding at the waterline, y 0.
Node& AddSeaMine(Node& parent);

} // namespace larkwing::models
