#pragma once

#include "engine/ui/label.h"
#include "raid/modes/game_manager.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing {

/// The fuel run: unarmed through a designed level against the clock. Stars: the end, time left, every can taken.
class GameManagerFuel : public GameManager {
public:
    Ref<Label> TimeLeftText;
    float TimeToPass = 50;
    bool PassedLevel = false;

    void MissionEndTrigger() override;
    void Defeat() override;
    void ProcessDefeatAnalytics() override {}

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void InitGame() override;
    void CalculateMultiplierCoefficient() override {}

private:
    /// A continue rebuilds the plane with its own weapons; the run takes them away again.
    void OnPlaneRebuilt();
    void Disarm();

    float leftTime = 50;
    /// The weapon manager that was last disarmed; a continue brings a new one.
    Ref<WeaponSystem::WeaponManager> disarmed_;
};

} // namespace larkwing
