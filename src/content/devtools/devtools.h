// The developer's pages and test scenes. None of it is there without developer mode.
#pragma once

#include "engine/scene/scenes.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The cheat page, "CheatMenu", with the hold that opens it, and the bare page that the test scenes show.
void AddDevPages(UIManager& pages);

/// The test menu and every test scene.
std::vector<SceneDefinition> DevScenes();

} // namespace larkwing::content
