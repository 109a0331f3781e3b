/*
 * Runs the mission map as a graph: nodes hold shared lists of children and parents, passed
 * missions open their neighbours, and a controller walks the graph from MotherNode every frame.
 * The walk hands each edge to the draw action, goes down into the child and then records the
 * parent, so parent lists fill up as the map is walked. Drawing an edge also asks the conquest for
 * its split point, so the conquest depends on this walk. Node ids form the keys of the line
 * segments and must stay the same while those lines are in use.
 */
#include "campaign/map_nodes.h"

#include "base/manufacture.h"
#include "campaign/conquest.h"
#include "campaign/map_buildings.h"
#include "campaign/rewards.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderers.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"

namespace larkwing {

std::string MapNode::GetId()
{
    // With the counter at 0, the first node to ask becomes "0" and the next "1": numbers follow
    // the order of asking. An id given through SetId does not move the counter.
    if (_id.empty())
        _id = std::to_string((*IdCounter)++);
    return _id;
}

void MapNode::AddChild(MapNode& node)
{
    if (std::ranges::find(*connectedTo, Ref<MapNode>(node)) == connectedTo->end())
        connectedTo->emplace_back(node);
}

void MapNode::AddParent(MapNode& node)
{
    if (std::ranges::find(*connectedFrom, Ref<MapNode>(node)) == connectedFrom->end())
        connectedFrom->emplace_back(node);
}

void MapNode::SwitchChild(MapNode& srcNode, MapNode& destNode)
{
    // The new child goes to the end rather than into the old one's place, so the order of the walk
    // changes too.
    if (const auto found = std::ranges::find(*connectedTo, Ref<MapNode>(srcNode)); found != connectedTo->end())
        connectedTo->erase(found);
    connectedTo->emplace_back(destNode);
}

void MapNode::ClearConnections()
{
    // The lists are emptied in place, so a node that shares the same list objects loses its
    // connections as well.
    connectedFrom->clear();
    connectedTo->clear();
}

void MapNode::InvokeAndTransitToChildren(const std::shared_ptr<Action>& actionToTransit, bool invokeOnLocked)
{
    // Stops cycles: in A to B to A, the second visit to A finds the same action and returns. The
    // mark is cleared on leaving, so a node reached by two separate paths is walked twice.
    if (_currentAction && _currentAction == actionToTransit)
        return;
    _currentAction = actionToTransit;
    // A copy: an action may hand a node over and change the list under the loop.
    const std::vector<Ref<MapNode>> children = *connectedTo;
    for (const Ref<MapNode>& child : children) {
        // An empty child is reported as an edge from the node to itself, which DrawLines
        // recognises and only logs.
        if (!child) {
            (*actionToTransit)(*this, *this);
            continue;
        }
        (*actionToTransit)(*this, *child);
        // Tested again because the action may have destroyed the child. The recursion passes true,
        // so a false flag holds back locked children only at the node where the walk began.
        if (!child || (child->IsLocked && !invokeOnLocked))
            continue;
        child->InvokeAndTransitToChildren(actionToTransit, true);
        child->AddParent(*this);
    }
    _currentAction.reset();
}

std::vector<Ref<RewardBase>>& MissionNode::Rewards()
{
    // Collected once, so rewards added to the object after the first read do not appear.
    if (!_rewards)
        _rewards = node.GetAll<RewardBase>();
    return *_rewards;
}

namespace {

void OpenClosed(std::vector<Ref<MapNode>>& nodes, bool makeAvailable)
{
    for (const Ref<MapNode>& each : nodes) {
        // The cast also yields null for an empty reference, so empty entries and plain nodes are
        // both passed over.
        auto* mission = dynamic_cast<MissionNode*>(each.Get());
        if (!mission || mission->Status != MissionNode::Statuses::Closed)
            continue;
        mission->Status = MissionNode::Statuses::Opened;
        if (makeAvailable)
            mission->Available = true;
    }
}

} // namespace

void MissionNode::OpenNext()
{
    OpenClosed(GetChildren(), true);
    OpenClosed(GetParents(), true);
}

void MissionNode::Open()
{
    if (Status != Statuses::Closed)
        return;
    Available = true;
    Status = Statuses::Opened;
}

void MissionNode::OnStart()
{
    if (!_mesh)
        _mesh = node;
    _renderer = _mesh->Get<Renderer>();
    if (!_renderer)
        _renderer = _mesh->GetInChildren<Renderer>();
}

void MissionNode::Update()
{
    const bool passed = Status == Statuses::Passed;
    // Runs every frame, so a status set from elsewhere opens the neighbours without a call. They
    // become Opened, but their Available flag is left alone, unlike in OpenNext.
    if (passed) {
        Available = true;
        OpenClosed(GetChildren(), false);
        OpenClosed(GetParents(), false);
    }
    if (_renderer)
        _renderer->OwnMaterial()->Tint = passed ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    // Derived from the status each frame; a value written from outside lasts only until the next
    // update.
    IsLocked = !passed;
    if (!_isBuilding)
        return;
    // The tag remembers the last state, so Initialize is called on the change to passed and not on
    // every frame after it.
    if (passed && node.Tag != "MapBuilding") {
        node.Tag = "MapBuilding";
        if (node.Get<BuildingBase>())
            if (Ref<MapBuildingsController> controller = Scenes::Find<MapBuildingsController>())
                controller->Initialize();
    } else if (!passed && node.Tag == "MapBuilding") {
        node.Tag = "MapNode";
    }
}

void MapNodesController::Start()
{
    _balanceController = Scenes::Find<ConquireController>();
    // Made once and reused, since the walk tells actions apart by pointer.
    _drawAction = std::make_shared<MapNode::Action>([this](MapNode& from, MapNode& to) { DrawLines(from, to); });
}

void MapNodesController::Update()
{
    const auto t = static_cast<float>(EngineTime::Now());
    for (auto& [key, line] : _nodeLineDict) {
        if (!line)
            continue;
        // Every line is hidden first and DrawLines shows those it reaches, so an edge that has
        // left the graph disappears.
        line->SetEnabled(false);
        line->OwnMaterial()->TextureOffset = Vec2(t, 0);
    }
    if (MotherNode)
        MotherNode->InvokeAndTransitToChildren(_drawAction, true);
    if (Input::DevPressed(Key::A))
        Log::Write(std::to_string(FarmFacade::FarmManufacture().BombCasings));
}

Ref<LineRenderer> MapNodesController::Line(const std::string& key) const
{
    const auto found = _nodeLineDict.find(key);
    return found == _nodeLineDict.end() ? nullptr : found->second;
}

void MapNodesController::DrawLines(MapNode& from, MapNode& to)
{
    auto* source = dynamic_cast<MissionNode*>(&from);
    auto* target = dynamic_cast<MissionNode*>(&to);
    if (&from == &to || !source || !target) {
        Log::Write("Null from or to");
        return;
    }
    const std::string edge = from.GetId() + "-" + to.GetId();
    const std::string k1 = edge + "1";
    const std::string k2 = edge + "2";
    Ref<LineRenderer> first = Line(k1);
    Ref<LineRenderer> second = Line(k2);
    if ((!first || !second) && LineTemplate) {
        first = LineTemplate(node);
        second = LineTemplate(node);
        _nodeLineDict[k1] = first;
        _nodeLineDict[k2] = second;
    }
    // The conquest moves on with the drawing, whether or not there is a line to show it.
    const float s = _balanceController ? _balanceController->GetSplitPoint(*source, *target) : 0;
    if (!first || !second)
        return;
    first->SetEnabled(true);
    second->SetEnabled(true);

    const Vec3 a = from.node.Position();
    const Vec3 b = to.node.Position();
    const float length = Length(b - a);
    const Vec3 direction = length > 0 ? (b - a) / length : Vec3();
    // With a length of 10 and s = -0.3 the split lies 3 from the source; the sign only picks
    // colours, here red then green. At s = 0 the first segment has no length and the whole edge is
    // red.
    const Vec3 split = a + direction * length * std::abs(s);
    const Vec3 offset = Vec3(1, 1, 1) * _yoffset;
    for (LineRenderer* line : {first.Get(), second.Get()})
        line->WorldSpace = true;
    first->Points = {a + offset, split + offset};
    second->Points = {split + offset, b + offset};
    const Color green(0, 1, 0, 1);
    const Color red(1, 0, 0, 1);
    first->StartColor = first->EndColor = s >= 0 ? green : red;
    second->StartColor = second->EndColor = s >= 0 ? red : green;
}

} // namespace larkwing
