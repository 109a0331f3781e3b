#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Takes a widget's quads in its own space, and lists them in screen pixels under its groups and masks.
class WidgetPainter {
public:
    WidgetPainter(DrawList& list, const Pose& pose, float alpha, Rect clip);

    /// The nearest local point that lies on a pixel's corner, or on a corner of squares of that many pixels, if the
    /// widget is upright and unscaled.
    Vec2 Snap(Vec2 local, float pixels = 1) const;

    void Add(Rect area, Rect uv, const Picture& image, Int2 rasterSize, Color tint);
    void Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image, Int2 rasterSize,
             Color tint);
    /// A plain rectangle whose colour blends between its corners: bottom left, top left, top right, bottom right.
    void AddPlain(Rect area, const std::array<Color, 4>& tints);

private:
    void Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image, Int2 rasterSize,
             const std::array<Color, 4>& tints);

    DrawList& list_;
    Pose pose_;
    float alpha_;
    Rect clip_;
    bool pixelAligned_;
};

/// A widget that shows something, and may catch presses. Disabled, it does neither.
class Graphic : public WidgetComponent {
public:
    Color Tint;
    /// A press on its rectangle, even a clear one, goes to the nearest Pressable on or above it and to nothing beneath.
    bool RaycastTarget = false;

    virtual void Paint(WidgetPainter& painter) = 0;
};

} // namespace engine
