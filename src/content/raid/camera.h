#pragma once

#include "engine/graphics/camera.h"
#include "foundations/prelude.h"

namespace larkwing::content {

/// The raid's view from behind and above. It shows the same width of the corridor on every screen from 9:21 to 9:16.
Camera& AddRaidCamera(Node& parent);

} // namespace larkwing::content
