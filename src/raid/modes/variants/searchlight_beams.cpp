/*
 * Turns the beams between the orientations of their rest and alarm nodes, matched by index. The
 * two swings write the same rotations, so starting one stops the other, and a reset stops both.
 */
#include "raid/modes/variants/searchlight_beams.h"

#include "engine/scene/node.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

void SearchlightBeams::Stop(Component&)
{
    AnimationRaysTo.Stop();
    AnimationRaysFrom.Stop();
}

void SearchlightBeams::ClearTopRays(Component& owner)
{
    if (TopRays.empty()) {
        Log::Write("Dont forgot to set up rays in gamemanager!", LogColors::Yellow, 12);
        return;
    }
    Stop(owner);
    // Beams and rest nodes pair up by index, so on unequal counts no beam is turned; a running
    // swing has already been stopped by then.
    if (TopRays.size() != RaysFrom.size()) {
        Log::Write("Count of rays and it's sockets don't match!", LogColors::Red, 18);
        return;
    }
    for (size_t i = 0; i < TopRays.size(); ++i)
        if (TopRays[i] && RaysFrom[i])
            TopRays[i]->SetRotation(RaysFrom[i]->Rotation());
}

void SearchlightBeams::ShowAtRest()
{
    if (!HasRays()) {
        Log::Write("Dont forget to set up rays!", LogColors::Yellow, 12);
        return;
    }
    for (size_t i = 0; i < TopRays.size(); ++i) {
        if (!TopRays[i])
            continue;
        TopRays[i]->SetActive(true);
        // Unequal counts are accepted here: a beam without a rest node is shown with the rotation
        // it has.
        if (i < RaysFrom.size() && RaysFrom[i])
            TopRays[i]->SetRotation(RaysFrom[i]->Rotation());
    }
}

void SearchlightBeams::AnimateTo(Component& owner)
{
    if (TopRays.empty()) {
        Log::Write("Dont forgot to set up rays in gamemanager!", LogColors::Yellow, 12);
        return;
    }
    AnimationRaysFrom.Stop();
    AnimationRaysTo = owner.StartRoutine(Swing(true));
}

void SearchlightBeams::AnimateFrom(Component& owner)
{
    if (TopRays.empty()) {
        Log::Write("Dont forgot to set up rays in gamemanager!", LogColors::Yellow, 12);
        return;
    }
    AnimationRaysTo.Stop();
    AnimationRaysFrom = owner.StartRoutine(Swing(false));
}

// Takes one second of game time and starts from the full opposite orientation, wherever the beam
// stood. The nodes' rotations are read on each frame, so a moving node is followed.
Routine SearchlightBeams::Swing(bool toAlarm)
{
    const size_t count = std::min({TopRays.size(), RaysFrom.size(), RaysTo.size()});
    for (float c = 0; c < 1;) {
        c += GameDelta();
        // Since c grows before it is used, the clamp makes the last frame land exactly on the
        // target: 0.99 + 0.02 becomes 1.
        const float t = std::min(c, 1.f);
        for (size_t i = 0; i < count; ++i) {
            if (!TopRays[i] || !RaysFrom[i] || !RaysTo[i])
                continue;
            const Quat rest = RaysFrom[i]->Rotation();
            const Quat alarm = RaysTo[i]->Rotation();
            TopRays[i]->SetRotation(toAlarm ? Slerp(rest, alarm, t) : Slerp(alarm, rest, t));
        }
        co_await EndOfFrame();
    }
}

} // namespace larkwing
