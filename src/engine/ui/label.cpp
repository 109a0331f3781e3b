/*
 * Lays text out and paints it letter by letter. Arranged keeps one layout and rebuilds it only
 * when something that shapes it has changed. Paint calls it first, because PaintLetters reads the
 * layout and the fitted size as they stand.
 */
#include "engine/ui/label.h"

namespace engine {

const TextLayout& Label::Arranged()
{
    const Vec2 room = Frame().Size();
    const float minSize = ShrinkToFit ? std::min(MinSize, Style.Size) : Style.Size;
    if (std::tie(Text, Style, room, Wraps, minSize) ==
        std::tie(source_.Text, source_.Style, source_.Room, source_.Wraps, source_.MinSize))
        return layout_;
    std::tie(source_.Text, source_.Style, source_.Room, source_.Wraps, source_.MinSize) =
        std::tie(Text, Style, room, Wraps, minSize);

    // From 29 with a MinSize of 24 it tries 29, 27, 25 and 24, and keeps the last even if the text
    // does not fit. Without ShrinkToFit the first try stands.
    for (TextStyle style = Style;; style.Size = std::max(style.Size - 2, minSize)) {
        layout_.Build(Text, style, Wraps ? room.x : Infinity);
        fittedSize_ = style.Size;
        if (!(style.Size > minSize) || Fits(layout_))
            return layout_;
    }
}

bool Label::Fits(const TextLayout& layout) const
{
    // The leading above the first line and below the last holds no ink.
    const float leading = std::max(Style.LineHeight - 1, 0.f) * fittedSize_;
    const Vec2 excess = layout.Size - Vec2(0, leading) - Frame().Size();
    return !layout.SplitsWord && std::max(excess.x, excess.y) <= 0.5f;
}

void Label::Paint(WidgetPainter& painter)
{
    Arranged();
    // Each pass covers the whole text, so no letter's outline lies over its neighbour's ink.
    if (Shadow != Vec2())
        PaintLetters(painter, Shadow, Outline, EdgeColor);
    if (Outline > 0)
        PaintLetters(painter, {}, Outline, EdgeColor);
    PaintLetters(painter, {}, 0, std::nullopt);
}

void Label::PaintLetters(WidgetPainter& painter, Vec2 offset, float outline, std::optional<Color> color) const
{
    const float scale = Canvas::Scale();
    const int pixelsPerEm = ToInt(std::round(fittedSize_ * scale));
    const int outlinePixels = ToInt(std::ceil(outline * scale));
    const Vec2 share(FractionOf(Style.Horizontal), FractionOf(Vertical));
    const Vec2 topLeft = Frame().LocalRect().At({share.x, 1 - share.y}) + layout_.Size * Vec2(-share.x, share.y);

    for (const TextLayout::Letter& letter : layout_.Letters) {
        const Font::Glyph& glyph = Style.Typeface->GetGlyph(letter.Character, pixelsPerEm, outlinePixels);
        if (!glyph.Image)
            continue;
        // The pen is snapped before the offset, itself in whole pixels, is added, so the shadow
        // keeps in step with the ink.
        const Vec2 corner = painter.Snap(topLeft + letter.Pen) + (glyph.Offset + glm::round(offset * scale)) / scale;
        // Tint's alpha is left out here because it is multiplied in below; 0.5 would otherwise
        // count as 0.25.
        const Color ink = color.value_or(letter.SpanColor.value_or(Tint.WithAlpha(1)));
        painter.Add({corner, corner + glyph.Image->Size / scale}, {{0, 0}, {1, 1}}, *glyph.Image, {},
                    ink.WithAlpha(ink.a * Tint.a));
    }
}

} // namespace engine
