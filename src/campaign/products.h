#pragma once

#include "base/manufacture.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace larkwing {

class SwipeUIController;

struct RaidProductModel {
    RaidProductType ProductType = RaidProductType::AirSupport;
};

/// The battle's one view of the base's fighters and bombers.
class RaidProductManager final : public Component {
public:
    std::vector<RaidProductModel> raidProducts;
    Ref<SwipeUIController> uiController;

    RaidProductManager();

    bool CanSpend(RaidProductType type, int cost) const;
    int GetRemainFighters() const;
    void SpendResource(RaidProductType type, int count);
    float GetResourceCount(RaidProductType type) const;
    void ReserveFighters(int cost) { _reservedFighters += cost; }
    void RestoreResource(RaidProductType type, int value);
    void UpdateUI();
    int ReservedFighters() const { return _reservedFighters; }
    /// A restart takes every help plane off the field, and with them their reservations.
    void ReleaseReservations() { _reservedFighters = 0; }

protected:
    void Update() override { UpdateUI(); }

private:
    FarmManufacture& Manufacture() const;
    int _reservedFighters = 0;
};

struct HudSkillModelUI {
    RaidProductType ProductType = RaidProductType::AirSupport;
    Ref<Image> ProductIcon;
    Ref<Node> CanUseIcon;
    Ref<Label> Amount;
};

} // namespace larkwing
