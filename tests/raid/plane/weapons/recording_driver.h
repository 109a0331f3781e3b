// A raid driver that counts what the projectiles report. Apart, so that the tests need not see the driver's header.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::weaponry {

struct DriverLog {
    int Launched = 0;
    int NavalHits = 0;
    int Misses = 0;
    bool SawPlayer = false;
    int TotalFired = 0, TotalHit = 0;
    int TotalFiredRockets = 0, TotalHitRockets = 0;
    int TotalFiredBombs = 0, TotalHitBombs = 0;
};

Component& MakeRecordingDriver();
/// What it has heard so far.
DriverLog Heard(Component& driver);
void Forget(Component& driver);

} // namespace larkwing::weaponry
