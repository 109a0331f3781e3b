#pragma once

#include "base/storage.h"

namespace engine {
class Label;
}

namespace larkwing {
inline namespace Farm {

enum class BuildingTypes {
    None = 0,
    Hangar = 1,
    Laboratory = 2,
    Academy = 3,
    Barracks = 4,
    Factory = 5,
    BombersHangar = 6,
    BombWorkshop = 7,
    IronStorage = 8,
    GoldStorage = 9,
    Mine = 10,
    IronMine = 11,
    GoldMine = 12,
    Village = 13,
};
std::string_view NameOf(BuildingTypes type);

class BuildingBase;
class BuildingInfo;
class BuildingUpgradeInfo;
class BuyTransaction;
class Construction;
class ConstructionController;
class Cost;
class FarmManufacture;
class UpgradeController;

/// Pays a cost from the facade's resources, or nothing at all.
class BuyTransaction {
public:
    BuyTransaction();

    bool Success = false;

    bool CanAfford(const Cost* cost) const;
    BuyTransaction& Buy(Cost* cost);

private:
    ResourcesController* _resourcesController;
};

class IBuildingsController {
public:
    virtual ~IBuildingsController() = default;
    virtual void Initialize() = 0;
    virtual Event<>& Inited() = 0;
    virtual std::vector<Ref<BuildingBase>>& Buildings() = 0;
};

class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual Ref<larkwing::Farm::Cost> GetCost() = 0;
    virtual BuyTransaction Buy() = 0;
};

class IHaveRequirements {
public:
    virtual ~IHaveRequirements() = default;
    virtual Ref<class Requirements> GetRequirements() = 0;
    virtual bool IsAllRequirementsHadBeenMet() = 0;
};

/// A fixed place of the base; its Name keys the place in the buildings document.
class BuildingSlot final : public Component {
public:
    std::string Name;

    /// The building keeps its local offset, now from the slot, and turns with it.
    void Attach(BuildingBase& building);
    Ref<BuildingBase> Building() const { return _building; }

private:
    Ref<BuildingBase> _building;
};

/// What kind of building a node is, where it stands and who owns it. Every level is a template of its own.
class BuildingBase : public Component {
public:
    BuildingTypes Type = BuildingTypes::None;
    Ref<BuildingSlot> _buildingSlot;

    Ref<BuildingSlot> Slot() const { return _slot; }
    IBuildingsController* Controller() const;

    void Initialize(IBuildingsController& controller);
    virtual void OnInit() {}
    /// Throws when the node has no BuildingInfo.
    virtual BuildingInfo& GetInfo();
    virtual void AttachToBuildingSlot(Ref<BuildingSlot> slot);
    /// Leaves the owning controller and goes; one that was never initialised stays.
    void Destroy();

protected:
    Ref<BuildingInfo> buildingInfo;
    Ref<Object> farmControllerObject;
    IBuildingsController* farmController = nullptr;

private:
    Ref<BuildingSlot> _slot;
};

/// The display data, construction time, price and requirements of one building level.
class BuildingInfo final : public Component, public IBuyable, public IHaveRequirements {
public:
    std::string BuildingName;
    std::string Description;
    float ConstructionTime = 0;
    std::shared_ptr<Construction> ConstructionInfo;
    std::shared_ptr<BuildingUpgradeInfo> UpgradeInfo;

    Ref<BuildingBase> Building() const { return _building; }

    BuildingInfo& GetUpgradeInfo();
    BuildingInfo& UpdateInfo();

    Ref<larkwing::Farm::Cost> GetCost() override;
    BuyTransaction Buy() override;
    Ref<class Requirements> GetRequirements() override;
    bool IsAllRequirementsHadBeenMet() override;

protected:
    void Start() override;

private:
    Ref<BuildingBase> _building;
    Ref<larkwing::Farm::Cost> _cost;
};

/// The one way into the base's shared state, from the base, the map and the battle.
class FarmFacade final : public SingletonAsset<FarmFacade> {
public:
    FarmFacade(larkwing::Farm::ConstructionController* construction, larkwing::Farm::UpgradeController* upgrades,
               larkwing::Farm::ResourcesController* resources);

    static larkwing::Farm::ConstructionController* ConstructionController();
    static larkwing::Farm::UpgradeController* UpgradeController();
    /// Runs the controller's Init on every read.
    static larkwing::Farm::ResourcesController* ResourcesController();
    /// Never empty: without a registered one, a bare one with nothing in store.
    static larkwing::Farm::FarmManufacture& FarmManufacture();
    static void SetFarmManufacture(larkwing::Farm::FarmManufacture& manufacture);

private:
    larkwing::Farm::ConstructionController* _constructionController;
    larkwing::Farm::UpgradeController* _upgradeController;
    larkwing::Farm::ResourcesController* _resourcesController;
    Ref<larkwing::Farm::FarmManufacture> _farmManufacture;
};

/// Keeps the facade loaded with the scene.
class FarmModule final : public Component {
public:
    Ref<FarmFacade> Facade;
};

/// Read-outs of a building for its window.
namespace BuildingInfoProvider {
int GetLevel(BuildingBase& building);
struct CostTexts {
    Ref<Label> Gold, Iron, Rebels;
};
void GetCost(BuildingBase& building, const CostTexts& texts);
int GetNewCapacity(BuildingBase& building, ProductTypes type);
std::string GetUpgradeTime(BuildingBase& building);
float GetGenerationSpeed(BuildingBase& building);
float GetBoostedGenerationSpeed(BuildingBase& building);
float GetBoostedGenerationSum(BuildingBase& building);
/// The producer's cap.
float GetMineCapacity(BuildingBase& building);
float GetElapsedTime(BuildingBase& building);
} // namespace BuildingInfoProvider

/// Two decimals, a half going to the even neighbour.
float RoundToEven2(double value);

} // namespace Farm
} // namespace larkwing
