/*
 * Paints a picture as one quad, as a grid of nine when sliced, or as a fan of triangles when a
 * radial fill is partial. Paint settles the area and the raster size, then picks one of these
 * ways. Fractions of the area double as picture coordinates, so a fill cuts the picture off
 * instead of squeezing it, except with Slice.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

/// Small pictures are rasterised exactly. Large ones go up in steps, so that a growing widget does not ask for new
/// pixels every frame.
Int2 RasterSizeFor(const Picture& picture, Vec2 units)
{
    constexpr float exactUpTo = 192;
    constexpr float step = 32;
    const Vec2 wanted = units * Canvas::Scale() / picture.Size;
    const float side = std::max(picture.Size.x, picture.Size.y);
    float pixels = std::clamp(std::round(side * std::max(wanted.x, wanted.y)), 1.f, 2048.f);
    // A picture of 100 by 50 shown 300 pixels wide goes up to 320 by 160. The cap above is a
    // multiple of the step, so rounding up never passes it.
    if (pixels > exactUpTo)
        pixels = std::ceil(pixels / step) * step;
    const Vec2 size = glm::round(picture.Size * (pixels / side));
    return glm::max(Int2(ToInt(size.x), ToInt(size.y)), 1);
}

} // namespace

void Image::Paint(WidgetPainter& painter)
{
    Rect area = Frame().LocalRect();
    if (!Sprite || !(FillAmount > 0) || area.IsEmpty())
        return;
    if (PreserveAspect) {
        const Vec2 fit = area.Size() / Sprite->Size;
        const Vec2 half = Sprite->Size * (std::min(fit.x, fit.y) / 2);
        area = {area.Center() - half, area.Center() + half};
    }
    // Taken before snapping, which can change the size by a pixel as the widget moves.
    const Int2 rasterSize = RasterSizeFor(*Sprite, area.Size());
    area = {painter.Snap(area.Min), painter.Snap(area.Max)};

    const Rect part = FilledPart();
    const Rect filled{area.At(part.Min), area.At(part.Max)};
    // A full radial image goes on to the other ways, as FilledPart then gives the whole rectangle.
    if (Fill == FillMethod::Radial && FillAmount < 1)
        PaintRadial(painter, area, rasterSize);
    else if (Slice > 0)
        PaintSliced(painter, filled);
    else
        painter.Add(filled, part, *Sprite, rasterSize, Tint);
}

Rect Image::FilledPart() const
{
    Rect part{{0, 0}, {1, 1}};
    const int axis = Fill == FillMethod::Vertical ? 1 : 0;
    if (FillReversed)
        part.Min[axis] = 1 - Clamp01(FillAmount);
    else
        part.Max[axis] = Clamp01(FillAmount);
    return part;
}

void Image::PaintSliced(WidgetPainter& painter, Rect area) const
{
    // At most half the area, so that the cuts never cross: with a Slice of 20, an area 30 wide
    // gets borders of 15.
    const Vec2 border = glm::min(Vec2(Slice), area.Size() / 2.f);
    const Vec2 uvBorder = Slice / Sprite->Size;
    const Vec2 cuts[] = {area.Min, area.Min + border, area.Max - border, area.Max};
    const Vec2 uvCuts[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
    const Int2 rasterSize = RasterSizeFor(*Sprite, Sprite->Size);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.Add(cell(cuts), cell(uvCuts), *Sprite, rasterSize, Tint);
        }
    }
}

void Image::PaintRadial(WidgetPainter& painter, Rect area, Int2 rasterSize) const
{
    const auto onEdge = [&](float degrees) {
        // The ray is stretched until its longer side is a half: 0 degrees gives (0.5, 1), the top,
        // and 45 gives (1, 1), the corner.
        const Vec2 ray(Sin(FillReversed ? -degrees : degrees), Cos(degrees));
        return 0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // A wedge of 45 degrees never rounds a corner, so each is one triangle.
    const float sweep = 360 * FillAmount;
    // A fill of 0.3 sweeps 108 degrees: two full wedges and one of 18.
    for (float from = 0; from < sweep; from += 45) {
        const Vec2 first = onEdge(from);
        const Vec2 last = onEdge(std::min(from + 45, sweep));
        painter.Add({area.Center(), area.At(first), area.At(last), area.At(last)}, {Vec2(0.5f), first, last, last},
                    *Sprite, rasterSize, Tint);
    }
}

} // namespace engine
