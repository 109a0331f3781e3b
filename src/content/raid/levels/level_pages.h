#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The designed levels' pages: the win page with its stars, their own defeat page and the dialogue window.
void AddLevelPages(UIManager& pages);

} // namespace larkwing::content
