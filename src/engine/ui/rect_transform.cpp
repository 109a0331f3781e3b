/*
 * Keeps a widget's rectangle in step with its parent's. Measure derives the rectangle and the
 * anchor point, while the node itself holds the position. A changed rectangle passes down through
 * Remeasure, which reads each child's offset from the old anchor point and applies it to the new
 * one.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

Place RectTransform::GetPlace() const
{
    Place place = place_;
    place.Position = AnchoredPosition();
    return place;
}

void RectTransform::SetPlace(const Place& place)
{
    place_ = place;
    // Must come first: SetAnchoredPosition adds to the anchor point worked out here.
    Measure();
    SetAnchoredPosition(place.Position);
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    if (const Vec3 local(anchorPoint_ + position, node.LocalPosition().z); local != node.LocalPosition())
        node.SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 size)
{
    if (std::exchange(place_.Size, size) != size)
        Remeasure();
}

Rect RectTransform::ScreenRect() const
{
    const Bounds box = Bounds{Vec3(rect_.Min, 0), Vec3(rect_.Max, 0)}.Transformed(node.WorldPose().Matrix());
    return {box.Min, box.Max};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const
{
    const Vec3 scale = node.WorldPose().Scale;
    // A scale of 0 cannot be inverted, and such a widget covers nothing.
    return scale.x * scale.y != 0 && rect_.Contains(ScreenToLocal(point));
}

void RectTransform::OnParentChanged(bool keptWorldPose)
{
    // A kept world pose leaves the node in place, so its offset from the anchors changes instead.
    keptWorldPose ? Measure() : Remeasure();
}

void RectTransform::Measure()
{
    const Ref<RectTransform> parent = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
    const Rect frame = parent ? parent->rect_ : Rect();
    const Rect anchors{frame.At(place_.AnchorMin), frame.At(place_.AnchorMax)};
    const Vec2 size = glm::max(anchors.Size() + place_.Size, 0.f);
    anchorPoint_ = anchors.At(place_.Pivot);

    const Rect rect{-size * place_.Pivot, size * (1.f - place_.Pivot)};
    // The children's rectangles build on this one, so an unchanged one ends the walk.
    if (std::exchange(rect_, rect) == rect)
        return;
    for (const Node& child : node.Children())
        if (const Ref<RectTransform> widget = child.Get<RectTransform>())
            widget->Remeasure();
}

} // namespace engine
