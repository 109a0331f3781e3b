#include "engine/ui/shade.h"

namespace engine {

// Drawn as bands of blended corners rather than from a picture: a software rasteriser then reads no texture for what
// often covers half the screen. Between bands the curve is straight, and twelve keep it within about a step of colour;
// more would cost, since the rasteriser shades twice the blocks of four by four pixels along each band's diagonal. The
// bands' edges lie between such blocks, so that none is shaded twice across them.
void Shade::Paint(WidgetPainter& painter)
{
    constexpr int bands = 12;
    constexpr float blockPixels = 4;
    Rect area = Frame().LocalRect();
    if (area.IsEmpty())
        return;
    area = {painter.Snap(area.Min), painter.Snap(area.Max)};
    const auto tintAt = [&](float y) {
        const float t = (y - area.Min.y) / area.Size().y;
        return Tint.WithAlpha(Tint.a * SmoothStep(FromTop ? t : 1 - t));
    };
    float low = area.Min.y;
    for (int band = 1; band <= bands; ++band) {
        const Vec2 edge(area.Min.x, area.Min.y + area.Size().y * band / bands);
        const float high = band == bands ? area.Max.y : std::min(painter.Snap(edge, blockPixels).y, area.Max.y);
        if (high <= low)
            continue;
        const Color below = tintAt(low);
        const Color above = tintAt(high);
        painter.AddPlain({{area.Min.x, low}, {area.Max.x, high}}, {below, above, above, below});
        low = high;
    }
}

} // namespace engine
