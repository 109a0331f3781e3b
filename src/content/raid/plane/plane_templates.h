#pragma once

#include "foundations/prelude.h"

namespace larkwing {
class ResourcesLoadManager;
}

namespace larkwing::content {

/// Lists every flyable plane by the balance's PrefabName.
void RegisterPlanes(ResourcesLoadManager& registry);
/// Whether a balance's PrefabName is one of them.
bool IsPlaneRig(std::string_view prefabName);

} // namespace larkwing::content
