#pragma once

#include "engine/graphics/camera.h"
#include "foundations/singleton.h"
#include "raid/modes/boosters/booster_timeline_controller.h"

namespace larkwing::inline BoostersSystem {

struct ColorDict {
    std::string Key;
    Color Col = Colors::White;
};

/// The raid's timed boosters, one at a time. Each runs on the game clock for its balance lifetime and is undone when
/// it ends, when another is picked, and at a death, a continue or a restart.
class BoostersManager final : public Singleton<BoostersManager> {
public:
    RoutineHandle ShieldCor;
    RoutineHandle InvizeCor;
    RoutineHandle LaserGunCor;
    RoutineHandle TeslaCor;
    RoutineHandle FreezeCor;
    RoutineHandle FuelCor;

    /// The plane's electric sphere, shown while "Tesla" runs.
    Ref<Node> ElectricSphere;
    /// The black-and-white look, on while "Freeze" runs.
    Ref<PostProcessing> BWEffect;
    /// May be empty.
    Ref<BoosterTimelineController> BoostController;
    Color CurrentColor = engine::Colors::White;
    /// The guns fell silent when the plane went out of sight, and open up again when it is seen.
    bool GunsHeld = false;
    std::vector<ColorDict> Colors;

    /// Clears whatever runs first. A name without a balance record starts nothing.
    void UseBooster(const std::string& boosterName);
    /// Undoes every booster, also those that are not running: the player is seen and the enemies' clock runs.
    void ClearAll();
    /// White for a name that has none.
    Color GetColor(std::string_view currentItem) const;
    void SetColor(std::string_view key) { CurrentColor = GetColor(key); }

private:
    void Update() override;
    Routine RunBooster(int kind);
};

} // namespace larkwing::inline BoostersSystem
