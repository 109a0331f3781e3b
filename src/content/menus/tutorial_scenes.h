#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// The first flight on a touch screen: the raid with its lessons, which go on in the menus.
void BuildTutorialScene(Node& scene);
/// The first start at a desktop: two pages of the controls and the targets.
void BuildDesktopTutorialScene(Node& scene);
/// Called as the menu's scene is built: which of the two comes instead, or nothing once the lessons are done.
std::string FirstFlightScene();

} // namespace larkwing::content
