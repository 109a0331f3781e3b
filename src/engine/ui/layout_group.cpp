/*
 * Stacks a node's shown children along one axis. Arrange first measures, which settles nested
 * groups and label heights, then sizes itself if it fits its content, and only then places the
 * children, since their start depends on the final length.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/label.h"

namespace engine {
namespace {

template <class Visit>
void ForEachShownChild(const Node& parent, Visit visit)
{
    for (const Node& child : parent.Children())
        if (const Ref<RectTransform> widget = child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr)
            visit(*widget);
}

void SetLength(RectTransform& widget, int axis, float length)
{
    Vec2 size = widget.SizeDelta();
    // Changing the delta by what is missing also works for a widget that stretches: 300 long with
    // a delta of -20, it reaches 320 with a delta of 0.
    size[axis] += length - widget.Size()[axis];
    if (std::abs(size[axis] - widget.SizeDelta()[axis]) > 0.01f)
        widget.SetSizeDelta(size);
}

} // namespace

float LayoutGroup::MeasureChildren(int axis) const
{
    // Takes back the one gap too many that the loop adds.
    float length = -Spacing;
    ForEachShownChild(node, [&](RectTransform& child) {
        if (const Ref<LayoutGroup> group = child.node.Get<LayoutGroup>(); group && group->FitsContent)
            group->Arrange();
        if (const Ref<Label> label = child.node.Get<Label>(); label && label->SetsHeight)
            SetLength(child, 1, label->TextSize().y);
        length += child.Size()[axis] + Spacing;
    });
    return std::max(length, 0.f) + 2 * Padding;
}

void LayoutGroup::Arrange()
{
    const bool isRow = Runs == Flow::Row;
    const int axis = isRow ? 0 : 1;
    const float length = MeasureChildren(axis);
    if (FitsContent)
        SetLength(Frame(), axis, length);

    float next = Padding + (Frame().Size()[axis] - length) * FractionOf(Justify);
    ForEachShownChild(node, [&](RectTransform& child) {
        Place place = child.GetPlace();
        const float size = child.Size()[axis];
        place.AnchorMin[axis] = place.AnchorMax[axis] = isRow ? 0 : 1;
        place.Size[axis] = size;
        // A column hangs from the top: a child 40 high, pivoted at its middle, goes to -30 when
        // next is 10, and spans -10 to -50.
        place.Position[axis] = size * place.Pivot[axis] + (isRow ? next : -next - size);
        child.SetPlace(place);
        next += size + Spacing;
    });
}

} // namespace engine
