#pragma once

#include "foundations/prelude.h"

namespace engine {
class Renderer;
class LineRenderer;
} // namespace engine

namespace larkwing {

class RewardBase;
class ConquireController;

/// A place of the mission map; its edges run to its children, and the walk learns its parents.
class MapNode : public Component {
public:
    /// Shared by all nodes; set back to 0 when a map opens.
    static inline EngineLocal<int> IdCounter;

    bool IsLocked = false;

    /// An empty id is handed out from the counter on first request.
    std::string GetId();
    std::string Id() { return GetId(); }
    void SetId(std::string id) { _id = std::move(id); }

    std::vector<Ref<MapNode>>& GetParents() { return *connectedFrom; }
    void SetParents(std::shared_ptr<std::vector<Ref<MapNode>>> list) { connectedFrom = std::move(list); }
    std::vector<Ref<MapNode>>& GetChildren() { return *connectedTo; }
    void SetChildren(std::shared_ptr<std::vector<Ref<MapNode>>> list) { connectedTo = std::move(list); }
    /// The list objects themselves, so that a replaced building can share them.
    std::shared_ptr<std::vector<Ref<MapNode>>> ParentList() const { return connectedFrom; }
    std::shared_ptr<std::vector<Ref<MapNode>>> ChildList() const { return connectedTo; }

    void AddChild(MapNode& node);
    void AddParent(MapNode& node);
    void SwitchChild(MapNode& srcNode, MapNode& destNode);
    void ClearConnections();

    using Action = std::function<void(MapNode& from, MapNode& to)>;
    /// Depth first over the children; a node already being walked with the same action is skipped.
    void InvokeAndTransitToChildren(const std::shared_ptr<Action>& actionToTransit, bool invokeOnLocked);

protected:
    void Start() override { OnStart(); }
    virtual void OnStart() {}

    std::shared_ptr<std::vector<Ref<MapNode>>> connectedFrom = std::make_shared<std::vector<Ref<MapNode>>>();
    std::shared_ptr<std::vector<Ref<MapNode>>> connectedTo = std::make_shared<std::vector<Ref<MapNode>>>();
    std::string _id;

private:
    std::shared_ptr<Action> _currentAction;
};

/// A mission or a map building, with the status that the conquest and the battles move.
class MissionNode : public MapNode {
public:
    enum class Statuses { Closed = 0, Opened = 1, Passed = 2, JustUnconquired = 3 };
    enum class Types { Easy = 0, Mid = 1, Hard = 2 };

    std::string Name;
    std::string Description;
    bool Available = false;
    std::string MissionSceneName;
    Statuses Status = Statuses::Closed;
    Types Type = Types::Easy;
    bool IsUnconquirable = false;

    /// Scene data: a building node, and the object that shows the status (empty: this one).
    bool _isBuilding = false;
    Ref<Node> _mesh;

    /// On first read, every reward on this node's object.
    std::vector<Ref<RewardBase>>& Rewards();
    bool IsBuilding() const { return _isBuilding; }

    void OpenNext();
    void Open();

protected:
    void OnStart() override;
    void Update() override;

private:
    std::optional<std::vector<Ref<RewardBase>>> _rewards;
    Ref<Renderer> _renderer;
};

/// Draws every edge each frame as a green and a red segment that meet where the conquest stands.
class MapNodesController final : public Component {
public:
    float _yoffset = 0;
    Ref<MapNode> MotherNode;
    /// Builds one edge segment under the given node.
    std::function<LineRenderer&(Node& parent)> LineTemplate;

    void DrawLines(MapNode& from, MapNode& to);
    /// By line key; for the map's tests and its look.
    Ref<LineRenderer> Line(const std::string& key) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::map<std::string, Ref<LineRenderer>> _nodeLineDict;
    Ref<ConquireController> _balanceController;
    std::shared_ptr<MapNode::Action> _drawAction;
};

} // namespace larkwing
