#pragma once

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text in a widget's rectangle. What does not fit is still drawn, and Overflows says so.
class Label final : public Graphic {
public:
    Label(std::string text, TextStyle style, Color tint = {}) : Text(std::move(text)), Style(std::move(style))
    {
        Tint = tint;
    }

    /// May hold <color=…> spans; see TextLayout.
    std::string Text;
    TextStyle Style;
    /// Start is the top.
    Align Vertical = Align::Center;
    bool Wraps = true;
    /// Goes down to MinSize to fit.
    bool ShrinkToFit = false;
    float MinSize = 24;
    /// In a LayoutGroup, the rectangle takes the height of the text.
    bool SetsHeight = false;

    /// Both in canvas units, and both in EdgeColor.
    float Outline = 0;
    Vec2 Shadow;
    Color EdgeColor = Colors::Black;

    /// The room that the text takes at the present width.
    Vec2 TextSize() { return Arranged().Size; }
    bool Overflows() { return !Fits(Arranged()); }

    void Paint(WidgetPainter& painter) override;

private:
    /// What the layout was made from.
    struct Source {
        std::string Text;
        TextStyle Style;
        Vec2 Room;
        bool Wraps = false;
        float MinSize = 0;
    };

    const TextLayout& Arranged();
    bool Fits(const TextLayout& layout) const;
    void PaintLetters(WidgetPainter& painter, Vec2 offset, float outline, std::optional<Color> color) const;

    Source source_;
    TextLayout layout_;
    float fittedSize_ = 0;
};

} // namespace engine
