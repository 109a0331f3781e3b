#pragma once

#include "engine/scene/scenes.h"

namespace larkwing {

/// Every scene that the running engine may open.
std::vector<engine::SceneDefinition> SceneList();

/// Opens the game's first scene in the running engine, or else the named one with the persistent core in place.
/// Throws StartupError.
void StartGame(const std::string& scene = "");

} // namespace larkwing
