// Pieces that the pages between raids share.
#pragma once

#include "content/kit/kit.h"
#include "content/kit/page.h"

namespace larkwing::content::menus {

/// The page's heading under the back button, and the back button bound to `back`.
void AddHeader(Node& content, const std::string& title, UIPageData& page, std::function<void()> back);
/// A money slot at the top right that answers every change of the money; returns its figure, which the page writes,
/// or which shows the save's money by itself.
Label& AddPurse(Node& content, bool followsTheSave = false);
/// Answers each change of the money at this purse with coins, its figure and their sound; `coin` is its coin icon.
/// Given a figure, it keeps it showing the save's money.
void AnswerMoney(Node& purse, Node& coin, Label* figure = nullptr);
/// Acts only while the page is up, so that a press during the fade does nothing.
void WhileShown(Button& button, UIPageData& page, std::function<void()> action);
/// A page-wide column under the header, down to `bottom` units above the screen's foot, or to `squatBottom` on squat
/// screens, where the page's main action comes down to make room. There the title moves up beside the back button.
Node& AddBody(Node& content, float bottom, std::optional<float> squatBottom = {});
/// Where a page's main action stands on squat screens: low, and a little less tall.
Place SquatAction(Vec2 size);
/// Room for a slider is left down the list's right side, which is the list's own place in `parent` less that room.
/// The groove is slim, but the slider takes presses as wide as any other control.
constexpr float ListSliderRoom = 104;
/// A slider down the right side of `parent`, beside a list, for those who scroll with a mouse.
Slider& AddListSlider(Node& parent);

} // namespace larkwing::content::menus
