#pragma once

#include "engine/core/math.h"

#include <algorithm>

namespace larkwing::inline PlayerControllerSystem {

/// The plane's flight stats, set from the balance at each installation and raised by upgrades. Fuel is counted in game
/// seconds of flight.
struct PlayerModel {
    /// Degrees; the shadow's aspect is measured against it.
    float MaxRotationSide = 10;
    float Sensitivity = 1;
    float MaxRotationForward = 40;
    float MinSpeed = 8;
    /// Units a game second: the most that the plane moves toward the finger.
    float BaseSpeed = 10;
    float MaxSpeed = 13;
    float SideSpeed = 25;
    int HpMax = 100;
    /// 0 is death.
    int HpCurrent = 100;
    /// Cleared while the fuel-saving booster runs.
    bool CanSpendFuel = true;
    float FuelMax = 16;

    /// The hull stops at 0, however hard a wreck is hit again.
    void TakeHull(int points) { HpCurrent = std::max(0, SaturatingAdd(HpCurrent, -std::max(0, points))); }

    float FuelCurrent() const { return fuelCurrent; }
    /// While fuel may not be spent, a lower value is refused unless the tank is full or over-full.
    void FuelCurrent(float value)
    {
        if (value < fuelCurrent && fuelCurrent < FuelMax && !CanSpendFuel)
            return;
        fuelCurrent = value;
    }

private:
    float fuelCurrent = 16;
};

} // namespace larkwing::inline PlayerControllerSystem
