#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// Opens the designed levels as the player grows: the fuel run after the first raid, the scripted mission after three
/// and the night mission after five; the reconnaissance and torpedo runs by the achievement tracker's rules.
class MissionUnlocks final : public Component {
public:
    struct ByRaids {
        std::string Mission;
        int Raids = 0;
    };
    std::vector<ByRaids> Unlocks = {{"FuelRun", 1}, {"ScriptedMission", 3}, {"NightMission", 5}};

    /// True when a mission opened now.
    bool Check();

private:
    void Update() override;
    float nextCheck_ = 0;
};

/// The unlocks in the menu scene.
void AddMissionUnlocks(Node& scene);

} // namespace larkwing::content
