/*
 * Runs the buildings that stand on mission nodes and carries a node's role over when its building
 * is replaced. The replacement goes through MigrateParametresFromOldBuildingToNewOne to HandOver,
 * which copies the mission, rewires the graph, moves the rewards and updates the controllers that
 * list the node. MapMissionsController keeps mine production in step with the lock of the node,
 * and the Unload methods pass goods to a storage or to the shared resources. Stored levels are
 * loaded in Initialize only if the loader has announced itself through FarmLoader::Init before.
 */
#include "campaign/map_buildings.h"

#include "base/farm_loader.h"
#include "campaign/conquest.h"
#include "campaign/progress.h"
#include "campaign/rewards.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

/// What the node stands for beside its links.
void CopyMission(MissionNode& source, MissionNode& dest)
{
    dest.IsLocked = source.IsLocked;
    dest.SetId(source.GetId());
    dest.IsUnconquirable = source.IsUnconquirable;
    dest.Status = source.Status;
    dest.Available = source.Available;
    // A level's template knows its building, not the mission that won it.
    dest.Name = source.Name;
    dest.Description = source.Description;
    dest.MissionSceneName = source.MissionSceneName;
    dest.Type = source.Type;
    dest.node.Tag = source.node.Tag;
    Log::Write("Id Setted" + dest.GetId());
}

/// The new node takes the old one's place among its parents and children.
void Rewire(MissionNode& source, MissionNode& dest)
{
    // Clears the links the new node came with before it takes over the old node's lists.
    dest.ClearConnections();
    dest.SetParents(source.ParentList());
    dest.SetChildren(source.ChildList());
    // Copying the old node's lists is not enough: other missions still point at the old node, so
    // their child and parent links are switched as well.
    for (const Ref<MissionNode>& each : Scenes::FindAll<MissionNode>()) {
        if (each == source || each == dest)
            continue;
        if (std::ranges::find(each->GetChildren(), Ref<MapNode>(source)) != each->GetChildren().end()) {
            Log::Write("Parent " + each->GetId());
            Log::Write("Switch child");
            each->SwitchChild(source, dest);
            dest.AddParent(*each);
        }
        std::ranges::replace(each->GetParents(), Ref<MapNode>(source), Ref<MapNode>(dest));
    }
    for (const Ref<MapNode>& parent : dest.GetParents())
        if (parent)
            std::erase_if(parent->GetChildren(), [](const Ref<MapNode>& child) { return !child; });
}

void MoveRewards(MissionNode& source, MissionNode& dest)
{
    // Rewards that dest already has keep their places and only the indices beyond them are filled:
    // with three old rewards and one new, 1 and 2 are copied.
    std::vector<Ref<RewardBase>>& oldRewards = source.Rewards();
    std::vector<Ref<RewardBase>>& newRewards = dest.Rewards();
    // A level's template brings no rewards of its own; the node's go with it.
    for (size_t i = newRewards.size(); i < oldRewards.size(); ++i) {
        // Each kind is rebuilt field by field as a component of dest's node, since the old
        // components go with the old node. A null entry or another kind matches neither cast and
        // is passed over.
        if (const auto* resource = dynamic_cast<ResourceReward*>(oldRewards[i].Get())) {
            auto& copy = dest.node.Add<ResourceReward>();
            copy.ResourceType = resource->ResourceType;
            copy.Amount = resource->Amount;
            newRewards.emplace_back(copy);
        } else if (const auto* boost = dynamic_cast<BoostGenerationReward*>(oldRewards[i].Get())) {
            auto& copy = dest.node.Add<BoostGenerationReward>();
            copy.Amount = boost->Amount;
            copy.AffectOnBuildingOfType = boost->AffectOnBuildingOfType;
            copy.hours = boost->hours;
            copy.minutes = boost->minutes;
            copy.seconds = boost->seconds;
            newRewards.emplace_back(copy);
        } else {
            continue;
        }
        // The last element is the reward just added, as other kinds have already left through
        // continue.
        newRewards.back()->Type = oldRewards[i]->Type;
        newRewards.back()->Description = oldRewards[i]->Description;
        newRewards.back()->Sprite = oldRewards[i]->Sprite;
    }
    for (size_t i = 0; i < oldRewards.size() && i < newRewards.size(); ++i)
        if (oldRewards[i] && newRewards[i] && oldRewards[i] != newRewards[i]) {
            newRewards[i]->CopyFlagsFrom(*oldRewards[i]);
            LoaderBase::RefreshReferences<MissionMapLoader>(*newRewards[i]);
        }
}

/// The controllers that list the old node list the new one.
void ReplaceReferences(MissionNode& source, MissionNode& dest)
{
    if (Ref<MissionProgressController> progress = Scenes::Find<MissionProgressController>())
        std::ranges::replace(progress->Missions, Ref<MissionNode>(source), Ref<MissionNode>(dest));
    if (Ref<ConquireUI> pause = Scenes::Find<ConquireUI>())
        std::ranges::replace(pause->missionNodes, Ref<MissionNode>(source), Ref<MissionNode>(dest));
    if (Ref<MapNodesController> map = Scenes::Find<MapNodesController>(); map && map->MotherNode == source)
        map->MotherNode = dest;
    // The cached pairs of mine and node are refilled so that production follows the new node's
    // lock.
    if (Ref<MapMissionsController> mines = Scenes::Find<MapMissionsController>())
        mines->Rebuild();
}

} // namespace

void MapBuildingsController::OnAwake()
{
    ControlledTag = "MapBuilding";
    FarmLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
}

void MapBuildingsController::OnDestroed()
{
    FarmLoader::Init->RemoveListener(this);
}

void MapBuildingsController::OnLoaderInit(ILoader& loader)
{
    loader.AddLoadedItem(this, SaveKey());
    _loader = &loader;
    _loaderObject = dynamic_cast<Object*>(&loader);
}

void MapBuildingsController::Initialize()
{
    ControlledTag = "MapBuilding";
    BuildingsControllerBase::Initialize();
    // A building node that the enemy has won back is not held, yet its level must stay in the document.
    for (const Ref<MissionNode>& mission : Scenes::FindAll<MissionNode>()) {
        if (!mission->IsBuilding() || mission->node.Tag == ControlledTag)
            continue;
        if (Ref<BuildingBase> building = mission->node.Get<BuildingBase>())
            building->Initialize(*this);
    }
    const bool loader = _loaderObject && _loader;
    // Loading comes after the buildings are initialised. The Ref was checked along with the raw
    // pointer so that a loader that is gone is not called.
    if (loader)
        _loader->Load();
    Log::Write("Load!!");
    // With nothing stored yet, the present state is saved as the first document.
    if (loader && Services::KeyValues().GetString(SaveKey()).empty())
        _loader->Save();
}

void MapBuildingsController::MigrateParametresFromOldBuildingToNewOne(BuildingBase& sourceBuilding,
                                                                      BuildingBase& destBuilding)
{
    BuildingsControllerBase::MigrateParametresFromOldBuildingToNewOne(sourceBuilding, destBuilding);
    Ref<MissionNode> source = sourceBuilding.node.Get<MissionNode>();
    Ref<MissionNode> dest = destBuilding.node.Get<MissionNode>();
    if (source && dest)
        HandOver(*source, *dest);
    // The producer starts whatever the node's lock; if the node is locked,
    // MapMissionsController::Update stops it again.
    if (auto* mine = dynamic_cast<MineBase*>(&destBuilding))
        mine->ResourceProducer().Start();
}

void MapBuildingsController::HandOver(MissionNode& source, MissionNode& dest)
{
    // The old node goes with its building at once, so everything it stands for moves over now: its place in the
    // graph, its status and its rewards.
    CopyMission(source, dest);
    Rewire(source, dest);
    MoveRewards(source, dest);
    ReplaceReferences(source, dest);
}

void MapMissionsController::Start()
{
    Rebuild();
}

// Pairs only the mines that sit on a map node. The list does not follow later changes in the
// scene, so this must run again when a mine is replaced.
void MapMissionsController::Rebuild()
{
    _mines.clear();
    for (const Ref<MineBase>& mine : Scenes::FindAll<MineBase>())
        if (Ref<MapNode> node = mine->node.Get<MapNode>())
            _mines.emplace_back(mine, node);
    _built = true;
}

void MapMissionsController::Update()
{
    if (!_built)
        return;
    for (const auto& [mine, node] : _mines) {
        // Either one may have been destroyed since the last Rebuild.
        if (!mine || !node)
            continue;
        TimeBasedResourceProducer& producer = mine->ResourceProducer();
        // A locked node stops its mine and an unlocked one starts it. The status test skips a
        // producer that is already in the wanted state.
        if (node->IsLocked && producer.Status != TimeBasedResourceProducer::Statuses::Stopped)
            producer.Stop();
        else if (!node->IsLocked && producer.Status != TimeBasedResourceProducer::Statuses::Mining)
            producer.Start();
    }
}

namespace {

/// The base's storages are kept alive, hidden, while the map is open.
template <class Storage>
Ref<Storage> FindStorage(Ref<Storage> FarmBuildingsController::*member)
{
    // A storage found in the scene comes first, then the one the farm controller holds. With
    // neither the result is null, and the callers do nothing.
    if (Ref<Storage> found = Scenes::Find<Storage>())
        return found;
    if (Ref<FarmBuildingsController> farm = FarmBuildingsController::Instance())
        return (*farm).*member;
    return nullptr;
}

} // namespace

void GoldMine::Unload(ResourcesController& /*controller*/, int /*amount*/)
{
    if (Ref<GoldStorage> storage = FindStorage(&FarmBuildingsController::GoldStorage))
        storage->LoadResources(*this);
}

void IronMine::Unload(ResourcesController& /*controller*/, int /*amount*/)
{
    if (Ref<IronStorage> storage = FindStorage(&FarmBuildingsController::IronStorage))
        storage->LoadResources(*this);
}

// Takes only what fits: with a Max of 50 and 42 rebels held, 8 are asked for. The increase uses
// what the producer returns, not what was asked. With no room left it returns before touching the
// producer.
void Village::Unload(ResourcesController& controller, int /*amount*/)
{
    TimeBasedResourceProducer& producer = ResourceProducer();
    const float held = static_cast<float>(controller.GetAmount().at(Resources::Rebels));
    const int free = ToInt(producer.Max - held);
    if (free <= 0)
        return;
    const float taken = producer.Unload(free);
    controller.Increase(Resources::Rebels, ToInt(taken));
}

} // namespace larkwing
