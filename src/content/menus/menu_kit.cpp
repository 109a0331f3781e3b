#include "content/menus/menu_kit.h"

namespace larkwing::content::menus {

using kit::Margin;

void WhileShown(Button& button, UIPageData& page, std::function<void()> action)
{
    button.OnClick.Bind(page, [&page, action = std::move(action)] {
        if (page.CurrentlyActive)
            action();
    });
}

void AddHeader(Node& content, const std::string& title, UIPageData& page, std::function<void()> back)
{
    kit::AddBackdrop(content, palette::Ink);
    kit::AddShade(content, Anchor::Top, 240, palette::Panel);
    WhileShown(kit::AddBackButton(content), page, std::move(back));
    kit::AddLabel(content, "Title", Place::At(Anchor::Top, {0, -Margin - 108}, {800 - 2 * Margin, 64}), title,
                  kit::Heading(52));
}

Label& AddPurse(Node& content)
{
    Node& purse = kit::AddSlot(content, "Purse", Place::At(Anchor::TopRight, {-Margin, -Margin - 8}, {232, 72}));
    kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {52, 52}), Colors::White);
    return kit::AddLabel(purse, "Money", Place::Inset(72, 0, 20, 0), "", kit::Figures(48, Align::End));
}

Node& AddBody(Node& content, float bottom, std::optional<float> squatBottom)
{
    // On squat screens the title moves up between the back button and the purse, and gives the body its row.
    float clear = 400 - (Margin + 96 + 16);
    if (const Ref<Node> purse = content.Find("Purse"))
        clear = std::min(clear, 400 - (Margin + purse->Get<RectTransform>()->Size().x + 16));
    const float width = 2 * clear;
    if (const Ref<Node> title = content.Find("Title"))
        kit::Reshape(*title, 0, kit::Squat, Place::At(Anchor::Top, {0, -Margin - 16}, {width, 64}));
    Node& body = AddWidget(content, "Body", Place::Inset(Margin, bottom, Margin, 216));
    kit::Reshape(body, 0, kit::Squat, Place::Inset(Margin, squatBottom.value_or(bottom), Margin, 144));
    return body;
}

Place SquatAction(Vec2 size)
{
    return Place::At(Anchor::Bottom, {0, Margin}, {size.x, std::min(size.y, 112.f)});
}

Slider& AddListSlider(Node& parent)
{
    const Place column{{1, 0}, {1, 1}, Anchor::Right, {-8, 0}, {ListSliderRoom - 16, -32}};
    return kit::AddSlider(parent, "Slid", column, Slider::Direction::BottomToTop);
}

} // namespace larkwing::content::menus
