/*
 * Declares the component that keeps the farm's amounts and speeds in public fields, along with the
 * checks and spending calls for raid support. The fields are overwritten on each Update, so a
 * value written from outside does not last.
 */
#pragma once

#include "base/buildings.h"

namespace larkwing {
inline namespace Farm {

enum class RaidProductType { AirSupport = 0, ArtillerySupport = 1, Laser = 2, EMP = 3 };

class FarmBuildingsController;

/// The base's summary, refreshed every frame, and what the mission battle may spend.
class FarmManufacture final : public Component {
public:
    int Soldiers = 0;
    int Machines = 0;
    int BombCasings = 0;
    int Chemicals = 0;
    int Bombs = 0;
    // Fighters and Bombers come from CalculateUnitReadiness, so a caller can refresh these two
    // alone before asking CanSpend.
    int Fighters = 0;
    int Bombers = 0;
    int Gold = 0;
    int Iron = 0;
    int Rebels = 0;
    float SoldiersGenerationSpeed = 0;
    float MachinesGenerationSpeed = 0;
    float BombCasingsGenerationSpeed = 0;
    float ChemicalsGenerationSpeed = 0;
    float BombsGenerationSpeed = 0;
    float FightersGenerationSpeed = 0;
    float BombersGenerationSpeed = 0;
    float GoldGenerationSpeed = 0;
    float IronGenerationSpeed = 0;
    float RebelsGenerationSpeed = 0;
    // Bombs listed as input in the bombers hangar's recipe.
    int BombsPerBomber = 0;

    float GetHavingCoef(RaidProductType type) const;
    float GetHavingAmount(RaidProductType type) const;
    bool CanSpend(RaidProductType type, int count) const;
    void SpendAirSupport(int value);
    void SpendArtillerySupport();
    // Nothing is deducted for EMP or laser: no stock of them is counted here, and CanSpend accepts
    // both.
    void SpendEmp() {}
    void SpendLaser() {}
    void RestoreAirSupport() {}

    void CalculateUnitReadiness();
    void CalculateGenerationSpeed();
    static float RoundGenerationSpeed(float num);

    Ref<FarmBuildingsController> Controller() const { return _controller; }

protected:
    void Start() override;
    void Update() override;

private:
    void CalculateAmounts();

    Ref<FarmBuildingsController> _controller;
};

} // namespace Farm
} // namespace larkwing
