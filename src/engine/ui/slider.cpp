/*
 * Turns a drag along the track into a clamped value and shows that value through the fill image
 * and the handle.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float value)
{
    // Written so that NaN, which fails the comparison, ends at MinValue.
    value = value > MinValue ? std::min(value, MaxValue) : MinValue;
    if (std::exchange(value_, value) == value)
        return;
    Show();
    OnValueChanged.Invoke(value);
}

void Slider::OnDrag(const Pointer& pointer)
{
    // The handle's anchors lie within its parent, so the finger is measured there too.
    const RectTransform& track = Handle ? *Handle->node.Parent()->Get<RectTransform>() : Frame();
    const int axis = AxisIndex();
    const float along = InverseLerp(track.LocalRect().Min[axis], track.LocalRect().Max[axis],
                                    track.ScreenToLocal(pointer.Position)[axis]);
    SetValue(Lerp(MinValue, MaxValue, Oriented(along)));
}

void Slider::Show()
{
    const float fraction = InverseLerp(MinValue, MaxValue, value_);
    if (FillImage)
        FillImage->FillAmount = fraction;
    if (Handle) {
        Place place = Handle->GetPlace();
        place.AnchorMin[AxisIndex()] = place.AnchorMax[AxisIndex()] = Oriented(fraction);
        Handle->SetPlace(place);
    }
}

} // namespace engine
