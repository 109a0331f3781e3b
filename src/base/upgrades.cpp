#include "base/upgrades.h"

#include "base/constructions.h"
#include "base/controllers.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

const std::string& BuildingNameOf(const Template& building)
{
    Ref<BuildingInfo> info = building.Prototype().Get<BuildingInfo>();
    if (!info)
        throw std::runtime_error("You forgot to add BuildingInfo component to " + building.Name());
    return info->BuildingName;
}

BuildingUpgradeInfo::BuildingUpgradeInfo(BuildingBase& building, const std::vector<UpgradeChain>& chains)
    : _building(building), _chains(chains)
{
    Update();
}

void BuildingUpgradeInfo::Update()
{
    if (!_building)
        return;
    Status = None;
    IsAbleToUpgrade = !_chains.empty();
    const std::string& name = _building->GetInfo().BuildingName;
    for (const UpgradeChain& chain : _chains) {
        IsAbleToUpgrade = true;
        Status = None;
        for (const Template* member : chain.Chain)
            if (!member)
                Log::Write("null");
        const auto found = std::ranges::find_if(
            chain.Chain, [&](const Template* member) { return member && BuildingNameOf(*member) == name; });
        if (found == chain.Chain.end())
            continue;
        if (found + 1 == chain.Chain.end()) {
            IsAbleToUpgrade = false;
            Status |= IsNoMoreUpgrades;
            continue;
        }
        _nextUpgrade = *(found + 1);
        BuildingInfo& next = *_nextUpgrade->Prototype().Get<BuildingInfo>();
        if (!next.IsAllRequirementsHadBeenMet()) {
            IsAbleToUpgrade = false;
            Status |= RequirementsNotReached;
        }
        if (!_transaction.CanAfford(next.GetCost().Get())) {
            IsAbleToUpgrade = false;
            Status |= CannotAfford;
        }
        return;
    }
    if (_chains.empty())
        return;
    IsAbleToUpgrade = false;
    Status = IsNoMoreUpgrades;
}

int BuildingUpgradeInfo::GetUpgradeIndex() const
{
    if (!_building)
        return -1;
    const std::string& name = _building->GetInfo().BuildingName;
    for (const UpgradeChain& chain : _chains)
        for (size_t index = 0; index < chain.Chain.size(); ++index)
            if (chain.Chain[index] && BuildingNameOf(*chain.Chain[index]) == name)
                return static_cast<int>(index);
    return -1;
}

const Template* BuildingUpgradeInfo::GetUpgradeByName(std::string_view name) const
{
    for (const UpgradeChain& chain : _chains)
        for (const Template* member : chain.Chain)
            if (member && BuildingNameOf(*member) == name)
                return member;
    return nullptr;
}

std::shared_ptr<BuildingUpgradeInfo> UpgradeController::GetUpgradeInfo(BuildingBase& building)
{
    return std::make_shared<BuildingUpgradeInfo>(building, _chains);
}

void UpgradeController::Upgrade(BuildingBase& building)
{
    BuildingInfo& info = building.GetInfo();
    // A second press while the upgrade runs would pay again for the same level.
    if (info.ConstructionInfo && info.ConstructionInfo->Status != Construction::Statuses::None)
        return;
    ConstructionController* constructions = FarmFacade::ConstructionController();
    if (!constructions)
        return;
    if (std::ranges::any_of(constructions->Constructions(),
                            [&](const ConstructionPtr& running) { return running->SourceBuilding == building; }))
        return;
    if (!info.UpgradeInfo)
        info.GetUpgradeInfo();
    const Template* next = info.UpgradeInfo ? info.UpgradeInfo->NextUpgrade() : nullptr;
    if (!next)
        throw std::runtime_error("no next level for " + info.BuildingName);
    if (!next->Prototype().Get<BuildingInfo>()->Buy().Success)
        return;
    const Template* fresh = GetUpgradeInfo(building)->NextUpgrade();
    info.ConstructionInfo = constructions->Construct(fresh ? *fresh : *next, building, false);
    SaveAllLoaders();
}

void Cost::Start()
{
    if (!_costList)
        _costList = std::vector<CostPair>{{Resources::Gold, 0}, {Resources::Iron, 0}, {Resources::Rebels, 0}};
}

const std::map<Resources, int>& Cost::CostArray() const
{
    if (!_costArray) {
        std::map<Resources, int> built;
        if (_costList)
            for (const CostPair& pair : *_costList)
                if (!built.emplace(pair.Resource, pair.Amount).second)
                    throw std::invalid_argument("a resource named twice in a cost");
        _costArray = std::move(built);
    }
    return *_costArray;
}

std::string Cost::GetString() const
{
    static constexpr std::array<std::string_view, 3> names = {"Gold", "Iron", "Rebels"};
    std::string text;
    if (_costList)
        for (const CostPair& pair : *_costList)
            text += Concat(names[static_cast<size_t>(pair.Resource)], ":", pair.Amount, " ");
    return text;
}

std::vector<IRequirement*>& Requirements::ToList()
{
    if (!_listOfRequirements) {
        _listOfRequirements.emplace();
        if (Ref<Node> parent = node.Find("Requirements"))
            for (Node& child : parent->Children()) {
                Ref<Component> found;
                for (const auto& component : child.Components())
                    if (auto* requirement = dynamic_cast<IRequirement*>(component.get())) {
                        _listOfRequirements->push_back(requirement);
                        found = component.get();
                        break;
                    }
                if (!found)
                    _listOfRequirements->push_back(nullptr);
            }
    }
    return *_listOfRequirements;
}

bool RequireBuildings::IsHadBeenMet()
{
    _description = "Require built: ";
    if (!_controllerObject) {
        Ref<Component> found;
        Scenes::Search([&](Component& component) {
            if (auto* controller = dynamic_cast<IBuildingsController*>(&component)) {
                _controller = controller;
                found = component;
                return true;
            }
            return false;
        });
        _controllerObject = found;
    }
    if (!_controllerObject)
        return false;
    bool met = true;
    for (const Template* wanted : Buildings) {
        const std::string& name = BuildingNameOf(*wanted);
        const auto& buildings = _controller->Buildings();
        if (std::ranges::any_of(buildings,
                                [&](const Ref<BuildingBase>& b) { return b && b->GetInfo().BuildingName == name; }))
            continue;
        _description += "\n" + name;
        met = false;
    }
    return met;
}

} // namespace Farm
} // namespace larkwing
