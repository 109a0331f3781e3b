#pragma once

#include "foundations/prelude.h"

namespace larkwing {
class ResourcesLoadManager;
}

namespace larkwing::content {

/// Lists every flyable plane by the balance's PrefabName.
void RegisterPlanes(ResourcesLoadManager& registry);

} // namespace larkwing::content
