#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline DataSystem {

/// Tells the player for a moment that the game could not be stored, as on a full or read-only disk. Play goes on, the
/// stored data stays as it was, and the next save tries again.
class SaveNotice final : public Component {
public:
    /// Seconds of engine time, so that a paused raid does not hold it up.
    static constexpr float ShowTime = 4;

    /// Up while a failure is fresh.
    Ref<Node> Notice;

private:
    void Update() override;

    int seenFailures_ = 0;
    float left_ = 0;
};

} // namespace larkwing::inline DataSystem
