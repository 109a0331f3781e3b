#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// The HUD, the countdown, slow motion, pause, defeat and the two info pages. Added before the loading page, which
/// must be able to stand over all of them.
void AddRaidPages(UIManager& pages);

} // namespace larkwing::content
