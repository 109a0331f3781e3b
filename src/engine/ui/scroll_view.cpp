/*
 * Scrolls by moving the content, whose anchored position is the only record of the offset. Drags,
 * the wheel, the bar and the glide all go through SetOffset, which keeps to the ends. A drag
 * leaves a speed behind, which LateUpdate spends once the finger lifts, before it brings the bar
 * into line.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/engine_time.h"

namespace engine {
namespace {

constexpr float DragThreshold = 14;
constexpr float UnitsPerNotch = 110;
/// The share of its speed that a glide has left after a second.
constexpr float GlideDamping = 0.04f;

} // namespace

void ScrollView::SetBar(Slider& bar)
{
    bar_ = bar;
    bar.SetValue(1);
    bar.OnValueChanged.Bind(this, [this](float value) {
        // LateUpdate moves the bar itself; without this, that would count as a pull on the bar and
        // stop the glide.
        if (movingBar_)
            return;
        velocity_ = 0;
        SetOffset((1 - value) * MaxOffset());
    });
}

float ScrollView::Offset() const
{
    return Horizontal ? -Content->AnchoredPosition().x : Content->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const
{
    return std::max((Content->Size() - Frame().Size())[Horizontal ? 0 : 1], 0.f);
}

void ScrollView::SetOffset(float offset)
{
    offset = std::clamp(offset, 0.f, MaxOffset());
    const Vec2 position = Content->AnchoredPosition();
    Content->SetAnchoredPosition(Horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

void ScrollView::TurnWheel(float notches)
{
    velocity_ = 0;
    SetOffset(Offset() - notches * UnitsPerNotch);
}

bool ScrollView::WantsDrag(const Pointer& pointer) const
{
    return Interactable && MaxOffset() > 0 && std::abs(Along(pointer.Position) - Along(pointer.Start)) > DragThreshold;
}

void ScrollView::OnPress(const Pointer& pointer)
{
    finger_ = pointer.FingerId;
    // The present position, not the start, so that a press taken over late makes no jump.
    lastAlong_ = Along(pointer.Position);
    velocity_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (finger_ != pointer.FingerId)
        return;
    const float along = Along(pointer.Position);
    const float travel = along - std::exchange(lastAlong_, along);
    SetOffset(Offset() + travel);
    // Blended, so that one uneven frame does not set the glide: from rest, 10 units in 0.02
    // seconds give 200, not 500.
    if (EngineTime::UnscaledDelta() > 0)
        velocity_ = Lerp(velocity_, travel / EngineTime::UnscaledDelta(), 0.4f);
}

void ScrollView::OnRelease(const Pointer& pointer, bool)
{
    if (finger_ == pointer.FingerId)
        finger_.reset();
}

void ScrollView::LateUpdate()
{
    const float seconds = finger_ ? 0 : EngineTime::UnscaledDelta();
    // Even at rest this pulls the offset back when the content has shrunk. While a finger holds,
    // seconds is 0, so nothing glides and the speed is not damped.
    SetOffset(Offset() + velocity_ * seconds);
    velocity_ *= std::pow(GlideDamping, seconds);
    if (std::abs(velocity_) < 5)
        velocity_ = 0;

    const float value = 1 - InverseLerp(0, MaxOffset(), Offset());
    if (bar_ && std::abs(bar_->Value() - value) > 1e-4f) {
        movingBar_ = true;
        bar_->SetValue(value);
        movingBar_ = false;
    }
}

} // namespace engine
