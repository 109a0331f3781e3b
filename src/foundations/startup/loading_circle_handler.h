#pragma once

#include "engine/ui/image.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Chases a radially filled image round and round, in engine time.
class LoadingCircleHandler final : public Component {
public:
    /// Seconds to fill, and as many to empty.
    float AnimationTime = 1;
    Ref<Image> LoadingCircle;

private:
    void OnEnable() override { StartRoutine(Chase()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Chase()
    {
        while (true) {
            LoadingCircle->FillReversed = false;
            for (LoadingCircle->FillAmount = 0; LoadingCircle->FillAmount < 1; LoadingCircle->FillAmount += Progress())
                co_await NextFrame();
            LoadingCircle->FillReversed = true;
            for (LoadingCircle->FillAmount = 1; LoadingCircle->FillAmount > 0; LoadingCircle->FillAmount -= Progress())
                co_await NextFrame();
        }
    }

    float Progress() const { return EngineTime::Delta() / AnimationTime; }
};

} // namespace larkwing
