#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
} // namespace Anchor

/// Where a widget lies in its parent. Between the two anchors it stretches, and `Size` adds to that; `Position` is the
/// pivot's offset from the same point of the anchors.
struct Place {
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Pivot = Anchor::Center;
    Vec2 Position;
    Vec2 Size;

    /// Of a fixed size, with its own `anchor` point at an offset from the parent's.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    static Place Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, offset, size); }
    /// The whole parent, less a margin.
    static Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
    static Place Inset(float left, float bottom, float right, float top)
    {
        return {{0, 0}, {1, 1}, Anchor::Center, Vec2(left - right, bottom - top) / 2.f, {-left - right, -bottom - top}};
    }
    /// As wide as the parent less a margin on both sides, and placed in height as by At.
    static Place Row(Vec2 anchor, float offset, float height, float margin = 0)
    {
        return {{0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, {0, offset}, {-2 * margin, height}};
    }

    /// The same rectangle, turning and scaling about another point.
    Place PivotedAt(Vec2 pivot) const { return {AnchorMin, AnchorMax, pivot, Position + (pivot - Pivot) * Size, Size}; }
};

/// Makes its node a widget. The node stands at the rectangle's pivot, so moving the node moves the widget, and under a
/// canvas its world position is in screen pixels.
class RectTransform final : public Component {
public:
    explicit RectTransform(const Place& place = Place::Fill()) { SetPlace(place); }

    Place GetPlace() const;
    void SetPlace(const Place& place);
    Vec2 AnchoredPosition() const { return Vec2(node.LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span; with both at one point, simply the size.
    Vec2 SizeDelta() const { return place_.Size; }
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const { return rect_.Size(); }
    /// In the node's own space.
    const Rect& LocalRect() const { return rect_; }
    /// The upright box round it, in screen pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const { return node.WorldPose().InverseTransformPoint(Vec3(point, 0)); }
    bool ContainsScreenPoint(Vec2 point) const;

private:
    void OnParentChanged(bool keptWorldPose) override;
    /// Works out the rectangle from the parent's, and leaves the node where it is.
    void Measure();
    void Remeasure() { SetPlace(GetPlace()); }

    /// Its `Position` is not kept up; the node's is the truth.
    Place place_;
    Vec2 anchorPoint_;
    Rect rect_;
};

inline Node& AddWidget(Node& parent, std::string name, const Place& place = Place::Fill())
{
    return parent.AddChild(std::move(name)).With<RectTransform>(place);
}

} // namespace engine
