#pragma once

#include "engine/ui/pressable.h"
#include "foundations/pages/ui_manager.h"

#include <functional>

namespace larkwing {
class DefeatUI;
}

namespace larkwing::content {

/// The HUD, the countdown, slow motion, pause, defeat and the two info pages. Added before the loading page, which
/// must be able to stand over all of them.
void AddRaidPages(UIManager& pages);

/// Does its action only while the page is up, so that a second press during the fade does nothing.
void WhileShown(Button& button, UIPageData& page, std::function<void()> action);
/// A defeat page: title, score, money and the ways on. With `tally` it also shows what the raid's money was made of
/// and whether the next plane is in reach.
DefeatUI& AddDefeatWindow(UIManager& pages, const std::string& name, const std::string& title, bool tally);

} // namespace larkwing::content
