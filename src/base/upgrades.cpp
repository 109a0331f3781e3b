/*
 * Decides whether a building can rise a level, charges for it and starts the construction. A
 * building is found in its chain by BuildingName, and the template after it carries the cost and
 * requirements that Update turns into Status flags. Upgrade relies on that result for the next
 * template, pays, then hands over to the construction controller. Requirements are read from child
 * nodes and cached, so the cache is dropped whenever those children are rearranged.
 */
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

// The first chain in which the building has a successor decides the result and ends the search.
// With a chain of A1, A2, A3 and a building named A2, the match is at index 1 and A3 becomes the
// next upgrade. A chain that ends with this building is passed over, since a later chain may still
// continue from it.
void BuildingUpgradeInfo::Update()
{
    if (!_building)
        return;
    Status = None;
    IsAbleToUpgrade = !_chains.empty();
    const std::string& name = _building->GetInfo().BuildingName;
    for (const UpgradeChain& chain : _chains) {
        // Both results start afresh for each chain, so a dead end found in an earlier chain does
        // not leak into the next one.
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
        // The flags add up: unmet requirements together with too little money give 4 | 2 = 6, and
        // a window can then show both reasons.
        if (!_transaction.CanAfford(next.GetCost().Get())) {
            IsAbleToUpgrade = false;
            Status |= CannotAfford;
        }
        return;
    }
    if (_chains.empty())
        return;
    // Reached when no chain offers a successor, whether the building is last in its chain or named
    // in none.
    IsAbleToUpgrade = false;
    Status = IsNoMoreUpgrades;
}

// Zero-based place in the first chain that names the building: the second member gives 1. A
// building that is gone or is in no chain gives -1.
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

// The result keeps a reference to this controller's _chains rather than a copy, so it must not
// outlive the controller.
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
    // Looks at the construction controller's own list as well, because info.ConstructionInfo may
    // be empty while a construction for this building is listed there.
    if (std::ranges::any_of(constructions->Constructions(),
                            [&](const ConstructionPtr& running) { return running->SourceBuilding == building; }))
        return;
    if (!info.UpgradeInfo)
        info.GetUpgradeInfo();
    const Template* next = info.UpgradeInfo ? info.UpgradeInfo->NextUpgrade() : nullptr;
    if (!next)
        throw std::runtime_error("no next level for " + info.BuildingName);
    // Paying comes after every refusal above, so a press that is turned down costs nothing.
    if (!next->Prototype().Get<BuildingInfo>()->Buy().Success)
        return;
    const Template* fresh = GetUpgradeInfo(building)->NextUpgrade();
    info.ConstructionInfo = constructions->Construct(fresh ? *fresh : *next, building, false);
    SaveAllLoaders();
}

// Zero rows are supplied only when no list was set; a list that is set but empty stays empty.
void Cost::Start()
{
    if (!_costList)
        _costList = std::vector<CostPair>{{Resources::Gold, 0}, {Resources::Iron, 0}, {Resources::Rebels, 0}};
}

// The map is kept after the first successful read, so later edits of _costList do not show in it.
// Without a list it is empty.
const std::map<Resources, int>& Cost::CostArray() const
{
    if (!_costArray) {
        std::map<Resources, int> built;
        if (_costList)
            for (const CostPair& pair : *_costList)
                if (!built.emplace(pair.Resource, pair.Amount).second)
                    throw std::invalid_argument("a resource named twice in a cost");
        // Stored only once complete: if a duplicate throws, nothing is cached and the next read
        // throws again.
        _costArray = std::move(built);
    }
    return *_costArray;
}

std::string Cost::GetString() const
{
    // Indexed by the numeric value of Resources, so the order here must match the enum. Rows of
    // 100 gold and 50 iron give "Gold:100 Iron:50 ", with a trailing space.
    static constexpr std::array<std::string_view, 3> names = {"Gold", "Iron", "Rebels"};
    std::string text;
    if (_costList)
        for (const CostPair& pair : *_costList)
            text += Concat(names[static_cast<size_t>(pair.Resource)], ":", pair.Amount, " ");
    return text;
}

namespace {

IRequirement* RequirementOf(Node& node)
{
    for (const auto& component : node.Components())
        if (auto* requirement = dynamic_cast<IRequirement*>(component.get()))
            return requirement;
    return nullptr;
}

} // namespace

// A child without a requirement component leaves a null entry, so callers test each pointer. Add
// and Remove change this cached list, not the nodes.
std::vector<IRequirement*>& Requirements::ToList()
{
    if (!_listOfRequirements) {
        _listOfRequirements.emplace();
        if (Ref<Node> parent = node.Find("Requirements"))
            for (Node& child : parent->Children())
                _listOfRequirements->push_back(RequirementOf(child));
    }
    return *_listOfRequirements;
}

// With templates A and B and existing children B and C, B is reused, A is placed and C is
// destroyed.
void Requirements::InstantiateRequirements()
{
    if (!_reqParent)
        _reqParent = node.Find("Requirements");
    if (!_reqParent)
        _reqParent = node.AddChild("Requirements");
    if (_instancedList.empty())
        for (Node& child : _reqParent->Children())
            _instancedList.emplace_back(child);
    for (const Template* wanted : _requirements) {
        if (!wanted || _reqDict.contains(wanted))
            continue;
        const auto same = std::ranges::find_if(
            _instancedList, [&](const Ref<Node>& placed) { return placed && placed->Name == wanted->Name(); });
        Node* placed = same != _instancedList.end() ? same->Get() : nullptr;
        if (!placed) {
            placed = &wanted->Instantiate(_reqParent);
            // The name is the key by which a later call recognises this node, so it must equal the
            // template's name.
            placed->Name = wanted->Name();
            _instancedList.emplace_back(*placed);
        }
        _reqDict[wanted] = *placed;
    }
    for (Ref<Node>& placed : _instancedList)
        if (placed && std::ranges::none_of(_requirements, [&](const Template* wanted) {
                return wanted && wanted->Name() == placed->Name;
            })) {
            placed->DestroyNow();
            placed = nullptr;
        }
    std::erase_if(_instancedList, [](const Ref<Node>& placed) { return !placed; });
    // A template still in _reqDict is skipped by the placing loop, so a leftover entry would keep
    // it from being placed if it were wanted again.
    std::erase_if(_reqDict, [&](const auto& entry) {
        return !entry.second || std::ranges::find(_requirements, entry.first) == _requirements.end();
    });
    // The list is read from the children; those just placed belong in it.
    _listOfRequirements.reset();
}

bool RequireResources::IsHadBeenMet()
{
    throw std::logic_error("not implemented");
}

std::string RequireResources::Description()
{
    throw std::logic_error("not implemented");
}

void RequireResources::SetIsHadBeenMet(bool /*value*/)
{
    throw std::logic_error("not implemented");
}

void RequireResources::SetDescription(const std::string& /*value*/)
{
    throw std::logic_error("not implemented");
}

// For a chain L1, L2, L3 and wanted L2 the result is the names of L2 and L3. The place is found by
// template pointer, and without an upgrade controller the wanted name stands alone.
std::vector<std::string> RequireBuildings::ThisLevelOrLater(const Template& wanted)
{
    // A building upgraded past the wanted level still counts; otherwise it would lock the other line for good.
    std::vector<std::string> names{BuildingNameOf(wanted)};
    if (UpgradeController* upgrades = FarmFacade::UpgradeController())
        for (const UpgradeChain& chain : upgrades->_chains)
            if (auto at = std::ranges::find(chain.Chain, &wanted); at != chain.Chain.end()) {
                for (++at; at != chain.Chain.end(); ++at)
                    if (*at)
                        names.push_back(BuildingNameOf(**at));
                break;
            }
    return names;
}

// Rebuilds _description as it checks, so Description tells the state of the last call. An empty
// Buildings list counts as met.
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
    // _controller is a bare pointer and is used only once _controllerObject has tested true.
    if (!_controllerObject)
        return false;
    bool met = true;
    for (const Template* wanted : Buildings) {
        const std::vector<std::string> enough = ThisLevelOrLater(*wanted);
        const auto& buildings = _controller->Buildings();
        if (std::ranges::any_of(buildings, [&](const Ref<BuildingBase>& b) {
                return b && std::ranges::find(enough, b->GetInfo().BuildingName) != enough.end();
            }))
            continue;
        _description += "\n" + BuildingNameOf(*wanted);
        met = false;
    }
    return met;
}

} // namespace Farm
} // namespace larkwing
