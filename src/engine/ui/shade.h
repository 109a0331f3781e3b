#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Its colour at one edge, top or bottom, fading smoothly to nothing at the other.
class Shade final : public Graphic {
public:
    Shade(Color color, bool fromTop) : FromTop(fromTop) { Tint = color; }

    bool FromTop;

    void Paint(WidgetPainter& painter) override;
};

} // namespace engine
