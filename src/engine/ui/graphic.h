#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Takes a widget's quads in its own space, and lists them in screen pixels under its groups and masks.
class WidgetPainter {
public:
    WidgetPainter(DrawList& list, const Pose& pose, float alpha, Rect clip);

    /// The nearest local point that lies on a pixel's corner, if the widget is upright and unscaled.
    Vec2 Snap(Vec2 local) const;

    void Add(Rect area, Rect uv, const Picture& image, Int2 rasterSize, Color tint);
    void Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image, Int2 rasterSize,
             Color tint);

private:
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
