/*
 * Copies the state of the farm's buildings and resources into plain counters once a frame, and
 * lets a battle check and spend fighters and bombers. Start and Update look up the
 * FarmBuildingsController, then the three Calculate steps read amounts, unit counts and speeds
 * through it. GetHavingAmount and CanSpend answer from those copies, while SpendAirSupport and
 * SpendArtillerySupport change the store behind them. A spent unit therefore shows in the counters
 * only after the next recalculation. The local helpers turn a missing building, storage or recipe
 * into 0, so the Calculate steps need no checks of their own for those.
 */
#include "base/manufacture.h"

#include "base/farm_loader.h"
#include "engine/scene/scenes.h"

namespace larkwing {
inline namespace Farm {
namespace {

float RowAmount(IProductStorage* building, ProductTypes type)
{
    if (!building)
        return 0;
    Ref<StorageProperties> properties = building->GetStorageProperties();
    return properties ? properties->Products()[type].Amount : 0;
}

float ProductAmount(IProductStorage* building, ProductTypes type)
{
    const StoragePtr store = building ? building->ProductsStorage() : nullptr;
    return store ? store->GetResourceAmount(type) : 0;
}

float RowCapacity(IProductStorage* building, ProductTypes type)
{
    if (!building)
        return 0;
    Ref<StorageProperties> properties = building->GetStorageProperties();
    return properties ? properties->GetCapacity(type) : 0;
}

// Gives the amount made per unit of Interval: 30 every 60 is 0.5. An Interval of 0 yields 0 and
// avoids the division.
float Rate(IProduceTimeBasedResource* building)
{
    if (!building)
        return 0;
    const TimeBasedResourceProducer& producer = building->ResourceProducer();
    return producer.Interval == 0 ? 0 : RoundToEven2(producer.Amount / producer.Interval);
}

float CraftingTime(IConstructProduct* building)
{
    Ref<Recipe> recipe = building ? building->GetRecipe() : nullptr;
    return recipe ? recipe->Data.CraftingTime : 0;
}

} // namespace

void FarmManufacture::Start()
{
    _controller = FarmBuildingsController::Instance();
    FarmFacade::SetFarmManufacture(*this);
}

void FarmManufacture::Update()
{
    // The controller may not exist yet when Start runs, so the lookup repeats each frame until it
    // succeeds.
    if (!_controller)
        _controller = FarmBuildingsController::Instance();
    CalculateAmounts();
    CalculateUnitReadiness();
    CalculateGenerationSpeed();
}

void FarmManufacture::CalculateAmounts()
{
    if (!_controller)
        return;
    Soldiers = ToInt(RowAmount(_controller->Barracks.Get(), ProductTypes::Soldiers));
    Machines = ToInt(RowAmount(_controller->Hangar.Get(), ProductTypes::Machines));
    BombCasings = ToInt(RowAmount(_controller->BombWorkshop.Get(), ProductTypes::BombCasing));
    Chemicals = ToInt(RowAmount(_controller->Laboratory.Get(), ProductTypes::Chemicals));
    Bombs = ToInt(RowAmount(_controller->BombWorkshop.Get(), ProductTypes::Bombs));
    if (ResourcesController* resources = FarmFacade::ResourcesController()) {
        // GetAmount returns a copy, so the three reads belong to one moment. The at() calls throw
        // if an entry is missing, so the controller must have built its resources by now.
        const auto amounts = resources->GetAmount();
        Gold = amounts.at(Resources::Gold);
        Iron = amounts.at(Resources::Iron);
        Rebels = amounts.at(Resources::Rebels);
    }
}

void FarmManufacture::CalculateUnitReadiness()
{
    // This method is public and can be called before the first Update, so it checks the controller
    // itself.
    if (!_controller)
        return;
    Fighters = ToInt(ProductAmount(_controller->Hangar.Get(), ProductTypes::Fighters));
    // Without a storage Bombers keeps its last count, whereas Fighters above falls to 0.
    if (_controller->BombersHangar && _controller->BombersHangar->ProductsStorage())
        Bombers = ToInt(ProductAmount(_controller->BombersHangar.Get(), ProductTypes::Bombers));
}

void FarmManufacture::CalculateGenerationSpeed()
{
    if (!_controller)
        return;
    SoldiersGenerationSpeed = Rate(_controller->Academy.Get());
    MachinesGenerationSpeed = Rate(_controller->Factory.Get());
    BombCasingsGenerationSpeed = Rate(_controller->BombWorkshop.Get());
    ChemicalsGenerationSpeed = Rate(_controller->Laboratory.Get());
    // A time of 0 stands for no building or no recipe and gives a speed of 0. A craft that takes 4
    // gives 1 / 4 = 0.25.
    const auto perCraft = [](float time) { return time == 0 ? 0.f : 1 / RoundToEven2(time); };
    BombsGenerationSpeed = perCraft(CraftingTime(_controller->BombWorkshop.Get()));
    FightersGenerationSpeed = perCraft(CraftingTime(_controller->Hangar.Get()));
    const float bombersTime = CraftingTime(_controller->BombersHangar.Get());
    BombersGenerationSpeed = bombersTime == 0 ? 0 : RoundToEven2(1 / bombersTime);
    GoldGenerationSpeed = RoundToEven2(SavedDataProvider::GetMineGenerationSpeed(BuildingTypes::GoldMine));
    IronGenerationSpeed = RoundToEven2(SavedDataProvider::GetMineGenerationSpeed(BuildingTypes::IronMine));
    RebelsGenerationSpeed = RoundToEven2(SavedDataProvider::GetMineGenerationSpeed(BuildingTypes::Village));
    // Cleared first, so a hangar without a recipe, or a recipe without bombs, reports 0 and not
    // the previous frame's number. The first Bombs entry decides.
    BombsPerBomber = 0;
    if (Ref<Recipe> recipe = _controller->BombersHangar ? _controller->BombersHangar->GetRecipe() : nullptr)
        for (const RecipeProductParameters& input : recipe->Data.ProductAmounts)
            if (input.ProductType == ProductTypes::Bombs) {
                BombsPerBomber = ToInt(input.Amount);
                break;
            }
}

float FarmManufacture::RoundGenerationSpeed(float num)
{
    return RoundToEven2(num);
}

float FarmManufacture::GetHavingCoef(RaidProductType type) const
{
    // The share of the capacity that is filled: 3 fighters in a hangar for 12 give 0.25. A missing
    // controller or building arrives here as capacity 0 and gives 0.
    const auto ratio = [](int amount, float capacity) {
        return capacity == 0 ? 0.f : static_cast<float>(amount) / capacity;
    };
    switch (type) {
    case RaidProductType::AirSupport:
        return ratio(Fighters, _controller ? RowCapacity(_controller->Hangar.Get(), ProductTypes::Fighters) : 0);
    case RaidProductType::ArtillerySupport:
        return ratio(Bombers, _controller ? RowCapacity(_controller->BombersHangar.Get(), ProductTypes::Bombers) : 0);
    default:
        return 1;
    }
}

float FarmManufacture::GetHavingAmount(RaidProductType type) const
{
    switch (type) {
    case RaidProductType::AirSupport:
        return static_cast<float>(Fighters);
    case RaidProductType::ArtillerySupport:
        return static_cast<float>(Bombers);
    case RaidProductType::Laser:
    case RaidProductType::EMP:
        return 1;
    }
    return 0;
}

bool FarmManufacture::CanSpend(RaidProductType type, int count) const
{
    switch (type) {
    case RaidProductType::AirSupport:
        return Fighters >= count;
    case RaidProductType::ArtillerySupport:
        // SpendArtillerySupport takes a single bomber per call, so one in stock is enough and
        // count plays no part.
        return Bombers > 0;
    case RaidProductType::Laser:
    case RaidProductType::EMP:
        return true;
    }
    return false;
}

namespace {
// Takes one unit from the building's store. Nothing happens when the building or its store is
// missing, or when the amount is not above 0.
void SpendOne(IProductStorage* building, ProductTypes type)
{
    const StoragePtr store = building ? building->ProductsStorage() : nullptr;
    if (!store)
        return;
    // Held over both the check and the write, so another holder of this lock cannot change the
    // amount between them and push it below zero.
    const std::scoped_lock lock(StoreLock());
    const ProductPtr product = (*store)[type];
    if (product->Amount() > 0)
        product->SetAmount(product->Amount() - 1);
}
} // namespace

void FarmManufacture::SpendAirSupport(int /*value*/)
{
    if (_controller)
        SpendOne(_controller->Hangar.Get(), ProductTypes::Fighters);
}

void FarmManufacture::SpendArtillerySupport()
{
    if (_controller)
        SpendOne(_controller->BombersHangar.Get(), ProductTypes::Bombers);
}

} // namespace Farm
} // namespace larkwing
