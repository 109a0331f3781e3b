#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The page "IngameUI". Its widgets are named for the driver: the field, "Pause", "Secondary", "Additional" and
/// "Item1" to "Item3".
void AddHudPage(UIManager& pages);

} // namespace larkwing::content
