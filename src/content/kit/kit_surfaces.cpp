/*
 * Makes the text styles, labels, pictures and surfaces that the controls and pages are composed
 * of. The riveted, paper and sunken surfaces and the badge share AddSliced, while icons are
 * pictures from a folder of their own. The panel and the backdrop turn on RaycastTarget
 * themselves; for a card or a slot that is left to the caller.
 */
#include "content/kit/kit.h"
#include "engine/ui/shade.h"

namespace larkwing::kit {
namespace {

// Puts "kit/" in front of the picture's name, so callers pass "panel" and not "kit/panel".
Node& AddSliced(Node& parent, std::string name, const Place& place, const std::string& picture, float border,
                Color tint = {})
{
    return AddWidget(parent, std::move(name), place).With<Image>(Picture::Load("kit/" + picture), tint, border);
}

} // namespace

TextStyle Heading(float size, Align align)
{
    return {Font::Load("allerta_stencil"), size, 1.15f, 0.02f, align};
}
TextStyle Figures(float size, Align align)
{
    return {Font::Load("BebasNeue-Bold"), size, 1, 0.03f, align};
}
TextStyle Body(float size, Align align)
{
    return {Font::Load("B612-Regular"), size, 1.35f, 0, align};
}
TextStyle Strong(float size, Align align)
{
    return {Font::Load("B612-Bold"), size, 1.3f, 0, align};
}

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, TextStyle style, Color color)
{
    auto& label = AddWidget(parent, std::move(name), place).Add<Label>(std::move(text), std::move(style), color);
    label.ShrinkToFit = true;
    return label;
}

Label& Edged(Label& label)
{
    // The edge grows with the text: 2.5 at size 48 and 4 at size 120. It is worked out once from
    // the style's size, so call this again if the size changes later.
    label.Outline = 1.5f + label.Style.Size / 48;
    label.Shadow = {0, -label.Outline};
    label.EdgeColor = palette::Ink;
    return label;
}

Node& AddPanel(Node& parent, std::string name, const Place& place)
{
    Node& panel = AddSliced(parent, std::move(name), place, "panel", 32);
    panel.Get<Image>()->RaycastTarget = true;
    return panel;
}

Node& AddCard(Node& parent, std::string name, const Place& place)
{
    return AddSliced(parent, std::move(name), place, "card", 24);
}

Node& AddSlot(Node& parent, std::string name, const Place& place)
{
    return AddSliced(parent, std::move(name), place, "slot", 14);
}

Node& AddBackdrop(Node& parent, Color color)
{
    Node& backdrop = AddWidget(parent, "Backdrop");
    backdrop.Add<Image>(color).RaycastTarget = true;
    return backdrop;
}

Node& AddShade(Node& parent, Vec2 edge, float height, Color color)
{
    // Any edge other than Anchor::Top is shaded as a bottom one.
    return AddWidget(parent, "Shade", Place::Row(edge, 0, height)).With<Shade>(color, edge == Anchor::Top);
}

Image& AddPicture(Node& parent, const std::string& picture, const Place& place, Color tint)
{
    auto& image = AddWidget(parent, "Picture", place).Add<Image>(Picture::Load(picture), tint);
    // The place is therefore a box to fit into: a picture of another shape leaves part of it empty
    // and is not stretched.
    image.PreserveAspect = true;
    return image;
}

Image& AddIcon(Node& parent, const std::string& icon, const Place& place, Color tint)
{
    Image& image = AddPicture(parent, "icons/" + icon, place, tint);
    // Replaces the name "Picture" that AddPicture gave, so a search by name has to ask for "Icon".
    image.node.Name = "Icon";
    return image;
}

Node& AddBadge(Node& parent, std::string name, const Place& place, std::string text, Color color)
{
    Node& badge = AddSliced(parent, std::move(name), place, "rounded", 20, color);
    // Callers reach this label by its name, as the loadout's item counter does, so the name must
    // stay.
    AddLabel(badge, "Text", Place::Fill(), std::move(text), Figures(28));
    return badge;
}

} // namespace larkwing::kit
