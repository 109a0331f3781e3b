#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"

namespace engine {

/// Moves its content under a drag or the wheel, lets it glide, and keeps it within its ends. It takes over a press on
/// a button inside it once the finger travels. Its node needs a raycast target and, as a rule, a RectMask.
class ScrollView final : public Pressable {
public:
    static constexpr int Rank = LayoutGroup::Rank + 1;

    /// A child, anchored and pivoted at the top, or at the left when it scrolls sideways.
    Ref<RectTransform> Content;
    bool Horizontal = false;

    /// Ties a bar to the view, both ways. It reads 1 at the start of the content and 0 at its end.
    void SetBar(Slider& bar);

    /// Canvas units from the start of the content.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    void TurnWheel(float notches);
    /// Whether the pointer has gone far enough along this view to mean scrolling.
    bool WantsDrag(const Pointer& pointer) const;

private:
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool clicked) override;
    bool KeepsDrags() const override { return true; }
    void LateUpdate() override;
    /// A screen point in the view's own units, counted the way the offset grows, so that the content keeps to the
    /// finger also where the view is drawn larger or smaller.
    float Along(Vec2 point) const
    {
        const Vec3 scale = node.WorldPose().Scale;
        return Horizontal ? -point.x / scale.x : point.y / scale.y;
    }

    Ref<Slider> bar_;
    std::optional<int> finger_;
    float lastAlong_ = 0;
    float velocity_ = 0;
    bool movingBar_ = false;
};

} // namespace engine
