#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

/// "LoadingUI". It is an overlay that no other page hides, so it can be shown together with the page that it covers.
/// Add it last.
void AddLoadingPage(UIManager& pages);
void AddLoadingCurtain(Node& core);

} // namespace larkwing::content
