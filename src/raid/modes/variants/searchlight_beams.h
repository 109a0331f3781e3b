// The overhead beams of the night levels: they swing from rest to the plane when it is seen, and back.
#pragma once

#include "foundations/prelude.h"

namespace larkwing {

class SearchlightBeams {
public:
    std::vector<Ref<Node>> TopRays;
    /// Per beam, the rest and the alarm orientation.
    std::vector<Ref<Node>> RaysFrom;
    std::vector<Ref<Node>> RaysTo;

    /// To rest at once.
    void ClearTopRays(Component& owner);
    /// Each beam shown, in its rest orientation.
    void ShowAtRest();
    void AnimateTo(Component& owner);
    void AnimateFrom(Component& owner);
    bool HasRays() const { return !TopRays.empty(); }

private:
    Routine Swing(bool toAlarm);
    void Stop(Component& owner);

    RoutineHandle AnimationRaysTo;
    RoutineHandle AnimationRaysFrom;
};

} // namespace larkwing
