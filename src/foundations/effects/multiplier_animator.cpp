/*
 * Plays the pop-up in game time: t runs from 0 to 1 over DespawnAfter seconds and sets scale and
 * tint, while the height grows by RiseSpeed.
 */
#include "foundations/effects/multiplier_animator.h"

#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

constexpr float RiseSpeed = 15;

} // namespace

void MultiplierAnimator::OnEnable()
{
    SpawnableObject::OnEnable();
    StartRoutine(PopUp());
}

Routine MultiplierAnimator::PopUp()
{
    for (float t = 0; t < 1;) {
        t += GameDelta() / DespawnAfter;
        node.SetLocalScale(Lerp(StartScale, EndScale, t));
        Rend->Tint = Lerp(StartColor, EndColor, t);
        node.Translate(Axis::Up * RiseSpeed * GameDelta());
        co_await EndOfFrame();
    }
}

} // namespace larkwing
