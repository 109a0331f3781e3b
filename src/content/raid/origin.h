#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// The endless raid along the coast.
void BuildOriginScene(Node& scene);
/// The same coast for the first lessons, flown by the tutorial's plane.
void BuildLessonsOriginScene(Node& scene);

} // namespace larkwing::content
