#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// Where the camera stands from the plane, and the point near the plane that it looks at.
struct BackdropShot {
    Vec3 From;
    Vec3 At;
};

/// The live scene behind the title and the menus: a plane on patrol over islands, with its camera and light.
void AddPatrolBackdrop(Node& scene, const BackdropShot& shot);

} // namespace larkwing::content
