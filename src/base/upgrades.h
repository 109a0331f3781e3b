#pragma once

#include "base/buildings.h"

namespace larkwing {
inline namespace Farm {

/// The templates of one building line, in level order.
struct UpgradeChain {
    std::vector<const Template*> Chain;
};

/// A template's building level name.
const std::string& BuildingNameOf(const Template& building);

class BuildingUpgradeInfo {
public:
    enum Statuses { None = 0, IsNoMoreUpgrades = 1, CannotAfford = 2, RequirementsNotReached = 4 };

    BuildingUpgradeInfo(BuildingBase& building, const std::vector<UpgradeChain>& chains);

    bool IsAbleToUpgrade = false;
    int Status = None;
    const Template* NextUpgrade() const { return _nextUpgrade; }

    void Update();
    int GetUpgradeIndex() const;
    const Template* GetUpgradeByName(std::string_view name) const;

private:
    const Template* _nextUpgrade = nullptr;
    Ref<BuildingBase> _building;
    const std::vector<UpgradeChain>& _chains;
    BuyTransaction _transaction;
};

class UpgradeController final : public DataAsset {
public:
    std::vector<UpgradeChain> _chains;

    std::shared_ptr<BuildingUpgradeInfo> GetUpgradeInfo(BuildingBase& building);
    /// Pays, starts a timed construction and saves the scene's loaders. Refused while one is running.
    void Upgrade(BuildingBase& building);
};

/// The price of upgrading into the template that carries it.
class Cost final : public Component {
public:
    struct CostPair {
        Resources Resource = Resources::Gold;
        int Amount = 0;
    };

    std::optional<std::vector<CostPair>> _costList;

    /// Built on the first read; a resource named twice throws.
    const std::map<Resources, int>& CostArray() const;
    std::string GetString() const;

protected:
    void Start() override;

private:
    mutable std::optional<std::map<Resources, int>> _costArray;
};

class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual bool IsHadBeenMet() = 0;
    virtual std::string Description() = 0;
};

/// The requirements are the children of the child "Requirements".
class Requirements final : public Component {
public:
    /// The requirement templates that InstantiateRequirements places under "Requirements".
    std::vector<const Template*> _requirements;

    std::vector<IRequirement*>& ToList();
    void Add(IRequirement& requirement) { ToList().push_back(&requirement); }
    void Remove(IRequirement& requirement) { std::erase(ToList(), &requirement); }
    IRequirement* operator[](size_t index) { return ToList().at(index); }
    /// Makes the children of "Requirements" match the templates: reuses those of the same name, places the missing
    /// ones and removes the rest. Building templates call it while they are built.
    void InstantiateRequirements();

private:
    std::vector<Ref<Node>> _instancedList;
    std::map<const Template*, Ref<Node>> _reqDict;
    Ref<Node> _reqParent;
    std::optional<std::vector<IRequirement*>> _listOfRequirements;
};

/// A requirement of resources that was never worked out: every use of it fails.
class RequireResources final : public Component, public IRequirement {
public:
    bool IsHadBeenMet() override;
    std::string Description() override;
    void SetIsHadBeenMet(bool value);
    void SetDescription(const std::string& value);
};

/// Met while buildings of the given levels stand in the base.
class RequireBuildings final : public Component, public IRequirement {
public:
    std::vector<const Template*> Buildings;

    bool IsHadBeenMet() override;
    std::string Description() override { return _description; }

private:
    static std::vector<std::string> ThisLevelOrLater(const Template& wanted);

    Ref<Object> _controllerObject;
    IBuildingsController* _controller = nullptr;
    std::string _description;
};

} // namespace Farm
} // namespace larkwing
