/*
 * Swing moves t up and down frame by frame and hands it to the derived class's Apply, which makes
 * a position or a colour of it.
 */
#include "foundations/effects/ping_pong_animators.h"

#include "foundations/time_scale_manager.h"

namespace larkwing {

float PingPongAnimator::Progress(float passTime) const
{
    // A frame of 0.02 seconds is 0.01 of a pass of 2; a pass of no length is done in one frame.
    return passTime > 0 ? (GlobalTime ? EngineTime::Delta() : GameDelta()) / passTime : 1;
}

Routine PingPongAnimator::Swing()
{
    while (true) {
        float t = 0;
        while (t < 1) {
            Apply(t += Progress(ToPassTime));
            co_await EndOfFrame();
        }
        // Without PingPong this is skipped, and t starts again from 0.
        while (PingPong && t > 0) {
            Apply(t -= Progress(ReturnTime()));
            co_await EndOfFrame();
        }
    }
}

void MoveObjectAnimator::Apply(float t)
{
    const Vec3 position = Lerp(PositionFrom, PositionTo, t);
    if (RectSpace)
        LocalSpace ? RTrans->SetAnchoredPosition(position) : RTrans->node.SetPosition(position);
    else
        LocalSpace ? Trans->SetLocalPosition(position) : Trans->SetPosition(position);
}

Routine FadeObjectAnimator::SwingFromNextFrame()
{
    co_await EndOfFrame();
    co_await Swing();
}

void FadeObjectAnimator::Apply(float t)
{
    for (const Ref<Image>& image : ImagesToAnimate)
        image->Tint = Lerp(From, To, t);
}

} // namespace larkwing
