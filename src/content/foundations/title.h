#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The emblem over the game's name, `offset` from the top.
void AddLogo(Node& parent, float offset);
/// "TitleUI", which is up while the start gate runs.
void AddTitlePage(UIManager& pages);
void BuildFirstScene(Node& scene);

} // namespace larkwing::content
