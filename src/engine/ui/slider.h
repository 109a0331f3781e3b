#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pressable.h"

namespace engine {

/// A value that follows the finger along the widget. It also serves as a scroll bar and, when not interactable, as a
/// gauge.
class Slider final : public Pressable {
public:
    enum class Direction { LeftToRight, BottomToTop, TopToBottom };

    Direction Runs = Direction::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    /// Both may be empty. The image is filled up to the value; the handle is anchored at it, within its parent.
    Ref<Image> FillImage;
    Ref<RectTransform> Handle;
    Event<float> OnValueChanged;

    float Value() const { return value_; }
    /// Clamped. Raises the event when that changes the value.
    void SetValue(float value);

private:
    void OnEnable() override { Show(); }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return true; }
    int AxisIndex() const { return Runs == Direction::LeftToRight ? 0 : 1; }
    float Oriented(float fraction) const { return Runs == Direction::TopToBottom ? 1 - fraction : fraction; }
    void Show();

    float value_ = 0;
};

} // namespace engine
