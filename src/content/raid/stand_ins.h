// A plane and a sea of drifting mines that play a raid with the rules' own operations, for as long as the raid's
// real plane and world are not in the scene.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::content::standin {

/// Flies toward the held finger; a mine's touch brings it down.
Node& AddPlane(Node& scene);
/// Mines that drift toward the plane, thicker as the raid goes on.
Node& AddMines(Node& scene);

} // namespace larkwing::content::standin
