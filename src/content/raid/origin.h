#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// The endless raid along the coast.
void BuildOriginScene(Node& scene);

} // namespace larkwing::content
