#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    /// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(PicturePtr sprite = nullptr, Color tint = {}, float slice = 0)
        : Sprite(std::move(sprite)), Slice(slice)
    {
        Tint = tint;
    }
    /// A plain rectangle.
    explicit Image(Color color) : Image(Picture::White(), color) {}

    /// Empty shows nothing.
    PicturePtr Sprite;
    /// Above 0, a border of this many of the picture's units keeps its size while the middle stretches.
    float Slice;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool PreserveAspect = false;

    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1;
    /// From the other side, or the other way round.
    bool FillReversed = false;

    void Paint(WidgetPainter& painter) override;

private:
    Rect FilledPart() const;
    void PaintSliced(WidgetPainter& painter, Rect area) const;
    void PaintRadial(WidgetPainter& painter, Rect area, Int2 rasterSize) const;
};

} // namespace engine
