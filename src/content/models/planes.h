#pragma once

#include "foundations/prelude.h"

namespace larkwing::models {

/// The first plane: a light fighter with a radial engine, 11 units across, its nose along +z and its propeller turning.
const Template& LightFighter();

} // namespace larkwing::models
