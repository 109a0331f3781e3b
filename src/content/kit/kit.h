// The parts that every page is made of. Sizes are canvas units: keep Margin to the screen's edge, space things in steps
// of 8, write no smaller than 24, and make anything pressable at least MinPressable both ways.
#pragma once

#include "content/kit/palette.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace larkwing::kit {

inline constexpr float Margin = 32;
inline constexpr float MinPressable = 88;

// Text

TextStyle Heading(float size = 48, Align align = Align::Center);
TextStyle Figures(float size = 56, Align align = Align::Center);
TextStyle Body(float size = 26, Align align = Align::Start);
TextStyle Strong(float size = 26, Align align = Align::Center);

/// It shrinks to fit, down to the smallest size.
Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, TextStyle style,
                Color color = palette::Paper);
/// Gives a label the dark edge that it needs over the 3D scene.
Label& Edged(Label& label);

// Surfaces

/// Dark and riveted. It catches the presses on it.
Node& AddPanel(Node& parent, std::string name, const Place& place);
/// Paper; write on it in ink.
Node& AddCard(Node& parent, std::string name, const Place& place);
/// A sunken slot for a figure or a picture.
Node& AddSlot(Node& parent, std::string name, const Place& place);
/// Covers its parent and catches every press.
Node& AddBackdrop(Node& parent, Color color = palette::Ink);
/// Fades from the colour at the top or bottom edge (Anchor::Top or Anchor::Bottom) to nothing.
Node& AddShade(Node& parent, Vec2 edge, float height, Color color = palette::Ink.WithAlpha(0.8f));
/// A picture by its path under assets/pictures, in its own shape.
Image& AddPicture(Node& parent, const std::string& picture, const Place& place, Color tint = {});
/// One of assets/pictures/icons.
Image& AddIcon(Node& parent, const std::string& icon, const Place& place, Color tint = palette::Paper);
/// A small pill, such as "NEW" or a count. Returns the pill; its label is the child "Text".
Node& AddBadge(Node& parent, std::string name, const Place& place, std::string text, Color color = palette::Alert);

// Controls

/// Brass is for a page's one main action.
enum class Finish { Steel, Brass, Alert };

struct ButtonLook {
    /// Either or both.
    std::string Caption;
    std::string Icon;
    Finish Metal = Finish::Steel;
    float TextSize = 36;
};

/// It sinks and clicks when pressed, and dims while it is not interactable. What is added to its child "Face" sinks
/// with it; the caption is "Face/Caption".
Button& AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look);
/// "Back", at the top left.
Button& AddBackButton(Node& parent);

struct Tab {
    Button& Press;
    /// Show it while the tab is the open one.
    Node& Selected;
};

Tab AddTab(Node& parent, std::string name, const Place& place, std::string caption);
/// Returns the level; set its FillAmount.
Image& AddBar(Node& parent, std::string name, const Place& place, Color color = palette::Brass);
Slider& AddSlider(Node& parent, std::string name, const Place& place,
                  Slider::Direction direction = Slider::Direction::LeftToRight);

struct Dial {
    /// The needle's roll at the two ends of the scale.
    static constexpr float LowAngle = 135;
    static constexpr float HighAngle = -135;

    Node& Face;
    Node& Needle;
};

Dial AddDial(Node& parent, std::string name, const Place& place, std::string caption);
/// A column that scrolls; add rows to its Content.
ScrollView& AddList(Node& parent, std::string name, const Place& place, float spacing = 16);
/// A ring that chases itself while something is awaited.
Node& AddSpinner(Node& parent, const Place& place);

// Screen shapes

/// The screen's height in canvas units: 1866 at 9:21, 1422 at 9:16 and 1066 at 3:4.
float CanvasHeight();
/// Screens shorter than this are the squat ones, such as 3:4, where a page has to give up height.
inline constexpr float Squat = 1200;
/// Screens at least this tall are the tall ones, such as 9:21, where a page has height to spare.
inline constexpr float Tall = 1600;
/// On screens from `from` to `to` units tall the widget takes `place` and `scale` in place of its own, and on the
/// others its own again; it follows the screen when its shape changes.
void Reshape(Node& widget, float from, float to, const Place& place, float scale = 1);

} // namespace larkwing::kit
