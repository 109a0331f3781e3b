/*
 * Stands between the raid and the base's stores: checks, counts and spending go to the manufacture
 * that FarmFacade hands out. Fighters held for the raid are only counted here, and the stores drop
 * when SpendResource is called. The reservation must therefore be taken into account wherever free
 * fighters are asked for.
 */
#include "campaign/products.h"

#include "campaign/actors.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"

namespace larkwing {

RaidProductManager::RaidProductManager()
{
    if (!uiController)
        uiController = Scenes::Find<SwipeUIController>();
}

FarmManufacture& RaidProductManager::Manufacture() const
{
    return FarmFacade::FarmManufacture();
}

bool RaidProductManager::CanSpend(RaidProductType type, int cost) const
{
    // Reserved fighters are still in the stores, so they are added to the price: with 3 reserved,
    // a cost of 2 asks for 5.
    const int reserved = type == RaidProductType::AirSupport ? _reservedFighters : 0;
    return Manufacture().CanSpend(type, cost + reserved);
}

int RaidProductManager::GetRemainFighters() const
{
    return Manufacture().Fighters - _reservedFighters;
}

void RaidProductManager::SpendResource(RaidProductType type, int count)
{
    FarmManufacture& manufacture = Manufacture();
    for (const RaidProductModel& product : raidProducts) {
        // A type that is not among raidProducts spends nothing.
        if (product.ProductType != type)
            continue;
        switch (type) {
        case RaidProductType::AirSupport:
            manufacture.SpendAirSupport(count);
            break;
        case RaidProductType::ArtillerySupport:
            // The count matters only for air support; the other products are spent by the call
            // alone.
            manufacture.SpendArtillerySupport();
            break;
        case RaidProductType::Laser:
            manufacture.SpendLaser();
            break;
        case RaidProductType::EMP:
            manufacture.SpendEmp();
            break;
        }
    }
}

float RaidProductManager::GetResourceCount(RaidProductType type) const
{
    switch (type) {
    case RaidProductType::AirSupport:
        return static_cast<float>(Manufacture().Fighters);
    case RaidProductType::ArtillerySupport:
        return static_cast<float>(Manufacture().Bombers);
    case RaidProductType::Laser:
    case RaidProductType::EMP:
        // A fixed answer that does not look at the stores.
        return 1;
    }
    return -1;
}

void RaidProductManager::RestoreResource(RaidProductType type, int /*value*/)
{
    // Only a reservation is given back, one per call whatever the value; the stores are not
    // touched.
    if (type != RaidProductType::AirSupport)
        return;
    // Never below none: a restart may already have handed the reservations back.
    _reservedFighters = std::max(0, _reservedFighters - 1);
    Log::Write("_reservedFighters-- " + std::to_string(_reservedFighters));
}

void RaidProductManager::UpdateUI()
{
    // Looked up again because the constructor may have run before the UI was in the scene.
    if (!uiController)
        uiController = Scenes::Find<SwipeUIController>();
    if (!uiController)
        return;
    const FarmManufacture& manufacture = Manufacture();
    for (RaidProductType type :
         {RaidProductType::AirSupport, RaidProductType::ArtillerySupport, RaidProductType::Laser, RaidProductType::EMP})
        uiController->UpdateProduct(static_cast<int>(type), manufacture.GetHavingCoef(type),
                                    manufacture.GetHavingAmount(type), manufacture.CanSpend(type, 1));
}

} // namespace larkwing
