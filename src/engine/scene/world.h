#pragma once

#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace engine {

/// Owns all nodes of one engine and runs their components' steps. For the engine's own use; the game goes through
/// Node and Scenes.
class World {
public:
    static World& Current();
    World();

    Roster Components;

    /// The holder of the open scene's nodes.
    Node& Stage() { return *stage_; }
    /// The holder of the nodes that survive loads.
    Node& Kept() { return *kept_; }
    /// The holder of trees that must not wake: those being built, and prototypes.
    Node& Backstage() { return *backstage_; }

    /// Builds a new stage asleep, destroys the old one and wakes the new. If `build` throws, nothing changes.
    void ReplaceStage(const std::function<void(Node&)>& build, const std::function<void()>& beforeWaking);
    /// Moves a tree from backstage to its place, keeping its local pose, and so wakes it.
    static void Place(Node& tree, Node& parent) { tree.MoveUnder(parent, false); }
    void Keep(Node& node);

    void Doom(Ref<Object> nodeOrComponent) { doomed_.push_back(nodeOrComponent); }
    void Destroy(Node& node);
    /// Destroys what is doomed and frees what is destroyed. No game code may be on the stack.
    void CollectGarbage();
    void DestroyAll();

    void RunStarts();
    void NotifyFocus(bool focused);
    /// Active or not, prototypes aside.
    int NodeCount() const;

private:
    friend class Node;

    static std::unique_ptr<Node> MakeHolder(bool active);
    void Destroy(Component& component);
    static void Retire(Node& node);
    static void Retire(Component& component);

    std::unique_ptr<Node> kept_;
    std::unique_ptr<Node> stage_;
    std::unique_ptr<Node> backstage_;
    std::vector<Ref<Object>> doomed_;
    /// Destroyed, but possibly still on the call stack.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Component*> affected_;
};

} // namespace engine
