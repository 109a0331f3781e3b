/*
 * Entry points that add the main menu's page and build its scene.
 */
#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

void AddMainMenuPage(UIManager& pages);
void BuildMainMenuScene(Node& scene);

} // namespace larkwing::content
