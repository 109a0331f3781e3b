// What the planes and the enemy drop and fire, beyond rounds: each along +z, nose first.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::models {

/// About 2.4 units long, with a flame and smoke behind it: add effects::AddSmokeTrail at its "Tail".
Node& AddRocket(Node& parent);
/// About 2 units long, with fins.
Node& AddBomb(Node& parent);
/// About 4.5 units long; it runs just under the waterline, its propellers turning.
Node& AddTorpedo(Node& parent);

} // namespace larkwing::models
