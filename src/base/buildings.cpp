/*
 * Ties a farm building to its slot, its controller, its price, its requirements and its next
 * upgrade, and works out the figures that describe it. A building joins its controller's list in
 * Initialize and leaves it in Destroy. BuildingInfo looks up its companions on the same node when
 * they are needed, and reaches the controllers through FarmFacade, which returns null for those
 * that are absent. BuildingInfoProvider reads the next level from the upgrade's prototype, so
 * nothing has to be spawned to compare the two.
 */
#include "base/buildings.h"

#include "base/constructions.h"
#include "base/crafting.h"
#include "base/manufacture.h"
#include "base/upgrades.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

std::string_view NameOf(BuildingTypes type)
{
    // Indexed by the value of the enum, so the order here must follow BuildingTypes. A value past
    // the end reads as "None".
    static constexpr std::array<std::string_view, 14> names = {
        "None",         "Hangar",      "Laboratory",  "Academy", "Barracks", "Factory",  "BombersHangar",
        "BombWorkshop", "IronStorage", "GoldStorage", "Mine",    "IronMine", "GoldMine", "Village"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "None";
}

float RoundToEven2(double value)
{
    // In the default rounding mode a tie goes to the even neighbour: 0.125 becomes 0.12, and 0.375
    // becomes 0.38.
    return static_cast<float>(std::nearbyint(value * 100) / 100);
}

void BuildingSlot::Attach(BuildingBase& building)
{
    _building = building;
    // Read before the change of parent and written back after it, so that the building's own
    // offset and scale now count from the slot.
    const Vec3 scale = building.node.LocalScale();
    const Vec3 position = building.node.LocalPosition();
    const Vec3 angles = building.node.EulerAngles();
    building.node.SetParent(node, false);
    building.node.SetLocalScale(scale);
    building.node.SetLocalPosition(position);
    // The angles add up axis by axis: a building turned by 90 in a slot turned by 45 ends at 135.
    building.node.SetEulerAngles(angles + node.EulerAngles());
}

IBuildingsController* BuildingBase::Controller() const
{
    // The interface pointer cannot tell whether its object still exists, so farmControllerObject
    // is asked first. For a controller that is not an Object the cast in Initialize gives null,
    // and so does this.
    return farmControllerObject ? farmController : nullptr;
}

void BuildingBase::Initialize(IBuildingsController& controller)
{
    // Comes first because it throws when the component is missing: the building is then not yet in
    // the controller's list.
    GetInfo();
    if (_buildingSlot)
        _slot = _buildingSlot;
    farmController = &controller;
    farmControllerObject = dynamic_cast<Object*>(&controller);
    controller.Buildings().emplace_back(this);
    // Last, so that an override finds the slot, the controller and the list already set.
    OnInit();
}

BuildingInfo& BuildingBase::GetInfo()
{
    if (!buildingInfo)
        buildingInfo = node.Get<BuildingInfo>();
    if (!buildingInfo)
        throw std::runtime_error("You forgot to add BuildingInfo component to " + node.Name);
    return *buildingInfo;
}

void BuildingBase::AttachToBuildingSlot(Ref<BuildingSlot> slot)
{
    if (!slot)
        return;
    _slot = slot;
    slot->Attach(*this);
}

// Does nothing for a building without a controller: its node stays as well.
void BuildingBase::Destroy()
{
    IBuildingsController* controller = Controller();
    if (!controller)
        return;
    // Leaves the list before the node goes, so that the controller does not keep an entry for a
    // destroyed building.
    std::erase(controller->Buildings(), Ref<BuildingBase>(this));
    node.Destroy();
}

void BuildingInfo::Start()
{
    _building = node.Get<BuildingBase>();
    GetUpgradeInfo();
}

// Asks the controller anew on each call. Without a controller or a building, the UpgradeInfo held
// so far is kept.
BuildingInfo& BuildingInfo::GetUpgradeInfo()
{
    UpgradeController* upgrades = FarmFacade::UpgradeController();
    if (!upgrades)
        return *this;
    if (!_building)
        _building = node.Get<BuildingBase>();
    if (_building)
        UpgradeInfo = upgrades->GetUpgradeInfo(*_building);
    return *this;
}

BuildingInfo& BuildingInfo::UpdateInfo()
{
    if (UpgradeInfo)
        UpgradeInfo->Update();
    else
        GetUpgradeInfo();
    return *this;
}

Ref<Cost> BuildingInfo::GetCost()
{
    if (!_cost)
        _cost = node.Get<larkwing::Cost>();
    return _cost;
}

BuyTransaction BuildingInfo::Buy()
{
    BuyTransaction transaction;
    Ref<larkwing::Cost> cost = GetCost();
    // A missing Cost is refused, not taken as free. A free building needs a Cost with no prices in
    // it, which CanAfford accepts.
    transaction.Buy(cost.Get());
    return transaction;
}

Ref<Requirements> BuildingInfo::GetRequirements()
{
    return node.Get<Requirements>();
}

bool BuildingInfo::IsAllRequirementsHadBeenMet()
{
    Ref<Requirements> requirements = GetRequirements();
    // Nothing required counts as met, and so does an empty list below.
    if (!requirements)
        return true;
    return std::ranges::all_of(requirements->ToList(), [](IRequirement* requirement) {
        if (!requirement)
            throw std::runtime_error("a requirement without its component");
        return requirement->IsHadBeenMet();
    });
}

BuyTransaction::BuyTransaction() : _resourcesController(FarmFacade::ResourcesController()) {}

bool BuyTransaction::CanAfford(const Cost* cost) const
{
    if (!cost || !_resourcesController)
        return false;
    // One reading of the stock serves all the prices. It must have an entry for each resource that
    // is priced, since at() throws for an unknown one; having exactly the price is enough.
    const std::map<Resources, int> amounts = _resourcesController->GetAmount();
    for (const auto& [resource, price] : cost->CostArray())
        if (amounts.at(resource) < price)
            return false;
    return true;
}

BuyTransaction& BuyTransaction::Buy(Cost* cost)
{
    // Every price is checked before anything is taken, so a purchase is all or nothing: with 200
    // gold and 40 iron, a price of 100 gold and 50 iron leaves both as they are.
    if (!CanAfford(cost))
        return *this;
    for (const auto& [resource, price] : cost->CostArray())
        _resourcesController->Reduce(resource, price);
    Success = true;
    return *this;
}

FarmFacade::FarmFacade(larkwing::ConstructionController* construction, larkwing::UpgradeController* upgrades,
                       larkwing::ResourcesController* resources)
    : _constructionController(construction), _upgradeController(upgrades), _resourcesController(resources)
{
}

ConstructionController* FarmFacade::ConstructionController()
{
    Ref<FarmFacade> facade = Instance();
    return facade ? facade->_constructionController : nullptr;
}

UpgradeController* FarmFacade::UpgradeController()
{
    Ref<FarmFacade> facade = Instance();
    return facade ? facade->_upgradeController : nullptr;
}

ResourcesController* FarmFacade::ResourcesController()
{
    Ref<FarmFacade> facade = Instance();
    if (!facade || !facade->_resourcesController)
        return nullptr;
    // Runs on every request, so that callers get a controller that is set up even before its own
    // start. Init must therefore bear being repeated.
    facade->_resourcesController->Init();
    return facade->_resourcesController;
}

namespace {
EngineLocal<Ref<FarmManufacture>> bareManufacture;
}

// Returns a reference, so it needs something to give at any time: the facade's own manufacture, or
// else one bare one that is made on first need and used again. The facade then keeps the bare one
// until SetFarmManufacture replaces it.
FarmManufacture& FarmFacade::FarmManufacture()
{
    Ref<FarmFacade> facade = Instance();
    if (facade && facade->_farmManufacture)
        return *facade->_farmManufacture;
    if (!*bareManufacture) {
        // Never started, so it has no controller and holds nothing.
        Node& holder = Scenes::CreateNode("BareManufacture");
        holder.KeepAcrossLoads();
        // Switched off before the component is added, so that it gets no chance to start.
        holder.SetActive(false);
        *bareManufacture = holder.Add<larkwing::FarmManufacture>();
    }
    if (facade)
        facade->_farmManufacture = *bareManufacture;
    return **bareManufacture;
}

// Without a facade the call has no effect.
void FarmFacade::SetFarmManufacture(larkwing::FarmManufacture& manufacture)
{
    if (Ref<FarmFacade> facade = Instance())
        facade->_farmManufacture = manufacture;
}

namespace BuildingInfoProvider {
namespace {

// The building as it would be one level up, or null when there is no upgrade information or no
// further level. It belongs to the template's prototype, so callers should only read from it.
Ref<BuildingBase> NextOf(BuildingBase& building)
{
    BuildingInfo& info = building.GetInfo();
    if (!info.UpgradeInfo)
        info.GetUpgradeInfo();
    if (!info.UpgradeInfo || !info.UpgradeInfo->NextUpgrade())
        return nullptr;
    return info.UpgradeInfo->NextUpgrade()->Prototype().Get<BuildingBase>();
}

float SpeedOf(BuildingBase& building)
{
    auto* producer = dynamic_cast<IProduceTimeBasedResource*>(&building);
    if (!producer)
        return 0;
    const TimeBasedResourceProducer& rates = producer->ResourceProducer();
    // An interval of zero means no production here, and avoids the division.
    return rates.Interval == 0 ? 0 : RoundToEven2(rates.Amount / rates.Interval);
}

float CapacityOf(BuildingBase& building, ProductTypes type)
{
    auto* storage = dynamic_cast<IProductStorage*>(&building);
    if (!storage)
        return 0;
    Ref<StorageProperties> properties = storage->GetStorageProperties();
    return properties ? properties->GetCapacity(type) : 0;
}

} // namespace

int GetLevel(BuildingBase& building)
{
    // Levels count from 1, so index 0 is level 1; a result of 0 means that there is no upgrade
    // information.
    BuildingInfo& info = building.GetInfo().GetUpgradeInfo();
    return info.UpgradeInfo ? info.UpgradeInfo->GetUpgradeIndex() + 1 : 0;
}

void GetCost(BuildingBase& building, const CostTexts& texts)
{
    // The price shown is that of the next level. At the last level there is none, and every text
    // reads 0.
    Ref<BuildingBase> next = NextOf(building);
    Ref<larkwing::Cost> cost = next ? next->GetInfo().GetCost() : nullptr;
    ResourcesController* resources = FarmFacade::ResourcesController();
    const std::map<Resources, int> amounts = resources ? resources->GetAmount() : std::map<Resources, int>{};
    const auto fill = [&](const Ref<Label>& text, Resources resource) {
        if (!text)
            return;
        int price = 0;
        if (cost)
            if (auto found = cost->CostArray().find(resource); found != cost->CostArray().end())
                price = found->second;
        text->Text = ToText(price);
        // Marks only what is known to be short: 100 gold against a price of 100 is not tinted, nor
        // is anything when there is no resources controller.
        if (amounts.contains(resource) && amounts.at(resource) < price)
            text->Tint = Color::Hex(0xE0503C);
    };
    fill(texts.Gold, Resources::Gold);
    fill(texts.Iron, Resources::Iron);
    fill(texts.Rebels, Resources::Rebels);
}

int GetNewCapacity(BuildingBase& building, ProductTypes type)
{
    Ref<BuildingBase> next = NextOf(building);
    // Both levels must be storages, or the difference would mean nothing.
    if (!next || !dynamic_cast<IProductStorage*>(&building) || !dynamic_cast<IProductStorage*>(next.Get()))
        return 0;
    // The gain and not the new total: going from 500 to 800 gives 300.
    return ToInt(CapacityOf(*next, type) - CapacityOf(building, type));
}

std::string GetUpgradeTime(BuildingBase& building)
{
    Ref<BuildingBase> next = NextOf(building);
    return GeneralExtensions::GetDateStringFromSeconds(next ? next->GetInfo().ConstructionTime : 0);
}

float GetGenerationSpeed(BuildingBase& building)
{
    return SpeedOf(building);
}

float GetBoostedGenerationSpeed(BuildingBase& building)
{
    auto* producer = dynamic_cast<IProduceTimeBasedResource*>(&building);
    if (!producer)
        return 0;
    float sum = 0;
    for (const ProductionBooster& booster : producer->ResourceProducer().Boosters)
        sum += booster.Value;
    return sum;
}

// Boosters are added to the rounded base speed and do not multiply it: a base of 2 with boosters
// of 0.5 and 0.25 gives 2.75.
float GetBoostedGenerationSum(BuildingBase& building)
{
    return GetBoostedGenerationSpeed(building) + SpeedOf(building);
}

float GetMineCapacity(BuildingBase& building)
{
    auto* producer = dynamic_cast<IProduceTimeBasedResource*>(&building);
    return producer ? producer->ResourceProducer().Max : 0;
}

float GetElapsedTime(BuildingBase& building)
{
    // No construction under way reads as 0 elapsed.
    const ConstructionPtr& construction = building.GetInfo().ConstructionInfo;
    return construction ? construction->ElapsedTime() : 0;
}

} // namespace BuildingInfoProvider

} // namespace Farm
} // namespace larkwing
