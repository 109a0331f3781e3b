/*
 * Owns the three holder nodes and destroys in two stages. Destroy runs the OnDestroy steps, then
 * retires the object: its references expire, its components leave the roster and it moves to the
 * graveyard. CollectGarbage frees the memory later, when no game code can still be running inside
 * it. Stage and kept holders are active and backstage is not, which decides whether a tree placed
 * there can wake.
 */
#include "engine/scene/world.h"

#include "engine/core/engine_local.h"

namespace engine {
namespace {

EngineLocal<World> world;

int CountBelow(const Node& node)
{
    int count = 0;
    for (const Node& child : node.Children())
        count += 1 + CountBelow(child);
    return count;
}

} // namespace

World& World::Current()
{
    return *world;
}

World::World() : kept_(MakeHolder(true)), stage_(MakeHolder(true)), backstage_(MakeHolder(false)) {}

std::unique_ptr<Node> World::MakeHolder(bool active)
{
    std::unique_ptr<Node> holder(new Node("", nullptr));
    holder->activeSelf_ = holder->active_ = active;
    return holder;
}

void World::ReplaceStage(const std::function<void(Node&)>& build, const std::function<void()>& beforeWaking)
{
    std::unique_ptr<Node> next = MakeHolder(false);
    try {
        build(*next);
    } catch (...) {
        Destroy(*next.release());
        throw;
    }
    // The new stage is already in stage_ when the old one's OnDestroy steps run, so nodes they
    // create at the top land in the new scene. Ownership is released because Destroy hands the
    // node to the graveyard.
    Destroy(*std::exchange(stage_, std::move(next)).release());
    beforeWaking();
    stage_->SetActive(true);
}

void World::Keep(Node& node)
{
    // Climbs to the top first, so the whole tree is kept, not just the given node.
    Node* top = &node;
    while (top->Parent())
        top = top->parent_;
    top->MoveUnder(*kept_, false);
}

void World::Destroy(Node& node)
{
    // Stops the recursion when an OnDestroy step destroys the same node again.
    if (node.dying_)
        return;
    node.dying_ = true;
    node.RefreshActive();
    // Walks a list of references taken beforehand, since a step may destroy other components or
    // move them out of this tree; both kinds are passed over.
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Inactive::Include))
        if (component && component->node.IsWithin(node))
            component->RunOnDestroy();

    // One of those steps may have destroyed an ancestor, which took this node along.
    if (!node.GetHandle().IsLive())
        return;
    Retire(node);
    node.Unlink();
    graveyard_.emplace_back(&node);
}

void World::Destroy(Component& component)
{
    component.RunOnDestroy();
    if (!component.GetHandle().IsLive())
        return;
    Retire(component);

    auto& siblings = component.node.components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, so that the component outlives its place in the node until the
    // graveyard is cleared.
    graveyard_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Retire(Node& node)
{
    node.dying_ = true;
    node.Expire();
    for (const auto& component : node.components_)
        Retire(*component);
    for (Node& child : node.children_)
        Retire(child);
}

void World::Retire(Component& component)
{
    component.dying_ = true;
    component.Expire();
    Roster::Remove(component);
}

void World::CollectGarbage()
{
    // Goes by index because an OnDestroy step may doom more and make the vector reallocate; the
    // additions are handled in this same pass. Entries already destroyed yield empty references
    // and are skipped.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (const Ref<Node> node = doomed_[i].As<Node>())
            Destroy(*node);
        else if (const Ref<Component> component = doomed_[i].As<Component>())
            Destroy(*component);
    }
    doomed_.clear();
    graveyard_.clear();
    Components.Compact();
}

// Repeats until all three holders are empty. NodeCount leaves backstage out, hence the separate
// test for it.
void World::DestroyAll()
{
    // A dying component may still make nodes.
    while (NodeCount() > 0 || !backstage_->children_.IsEmpty())
        for (const Node* holder : {stage_.get(), kept_.get(), backstage_.get()})
            while (!holder->children_.IsEmpty())
                Destroy(holder->children_.Back());
    CollectGarbage();
}

void World::RunStarts()
{
    // A Start may add a component to a rank that the walk has already passed. If one of rank 5
    // adds one of rank 0, the next pass finds it; the loop ends after a pass with nothing due.
    for (bool again = true; std::exchange(again, false);) {
        Components.ForEachDue(Step::Start, [&](Component& component) {
            again = true;
            component.RunStart();
        });
    }
}

void World::NotifyFocus(bool focused)
{
    Components.Search([&](Component& component) {
        // Search also visits components that are not running, so they are filtered here.
        if (component.IsRunning())
            Guarded(component, [&] { component.OnFocusChanged(focused); });
        return false;
    });
}

int World::NodeCount() const
{
    return CountBelow(*kept_) + CountBelow(*stage_);
}

} // namespace engine
