#pragma once

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Lines up its node's active children, every frame. They keep their sizes, and what stretches across goes on doing so.
class LayoutGroup final : public WidgetComponent {
public:
    /// After the game's own late steps.
    static constexpr int Rank = 1000;

    /// A row runs to the right, a column downwards.
    enum class Flow { Row, Column };

    explicit LayoutGroup(Flow flow, float spacing = 0) : Runs(flow), Spacing(spacing) {}

    Flow Runs;
    float Spacing;
    /// Before the first child and after the last.
    float Padding = 0;
    /// Where the children stand when there is room to spare.
    Align Justify = Align::Start;
    /// The group takes the length of its children.
    bool FitsContent = false;

    /// Now, for code that needs the result before the frame's end.
    void Arrange();

private:
    void LateUpdate() override { Arrange(); }
    /// The length of the children and the gaps, once each child has settled its own size.
    float MeasureChildren(int axis) const;
};

} // namespace engine
