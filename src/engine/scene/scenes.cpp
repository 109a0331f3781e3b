/*
 * Holds scene builders by name and at most one pending load, and looks things up among active
 * nodes. Load and LoadAsync merely record a request through Ask; SwitchIfDue, run by the frame
 * loop, later builds the scene, raises Loaded and finishes the Operation that callers wait on.
 * Node look-ups share one depth-first walk that takes the kept nodes before the stage.
 */
#include "engine/scene/scenes.h"

#include "engine/core/console.h"
#include "engine/core/engine_local.h"
#include "engine/core/text.h"
#include "engine/scene/engine_time.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

struct Request {
    std::string Name;
    int64_t DueFrame = 0;
    Operation Progress;
};

struct State {
    std::map<std::string, std::function<void(Node&)>, std::less<>> Builders;
    std::string Current;
    std::optional<Request> Pending;
    Event<const std::string&> Loaded;
};

EngineLocal<State> state;

Operation Ask(std::string_view name, int framesLater)
{
    Operation progress;
    if (!Exists(name)) {
        Console::Error(Concat("There is no scene named \"", name, "\""));
        // Finished at once, so that a routine awaiting an unknown scene is not stuck; a load
        // already pending stays as it was.
        progress.Finish();
        return progress;
    }
    // Whoever waits for a superseded load goes on when this one ends.
    if (state->Pending)
        progress = state->Pending->Progress;
    // The newer request also sets the due frame: asked in frame 10, Load is due in frame 10 and
    // LoadAsync from frame 11.
    state->Pending = Request{std::string(name), EngineTime::Frame() + framesLater, progress};
    return progress;
}

// Visits a parent before its children and stops at the first true. An inactive node is skipped
// with all that is below it.
template <class Visit>
bool SearchNodes(const Node& parent, Visit& visit)
{
    for (Node& child : parent.Children())
        if (child.IsActive() && (visit(child) || SearchNodes(child, visit)))
            return true;
    return false;
}

template <class Predicate>
Ref<Node> FirstNode(Predicate matches)
{
    Ref<Node> found;
    // Each visit overwrites `found`, so a miss leaves it empty, and a hit ends the walk before
    // anything can overwrite it.
    auto visit = [&](Node& node) { return bool(found = matches(node) ? &node : nullptr); };
    SearchNodes(World::Current().Kept(), visit) || SearchNodes(World::Current().Stage(), visit);
    return found;
}

} // namespace

void Register(SceneDefinition scene)
{
    state->Builders[scene.Name] = std::move(scene.Build);
}
bool Exists(std::string_view name)
{
    return state->Builders.contains(name);
}
const std::string& Current()
{
    return state->Current;
}
Operation Load(std::string_view name)
{
    return Ask(name, 0);
}
Operation LoadAsync(std::string_view name)
{
    return Ask(name, 1);
}
Event<const std::string&>& Loaded()
{
    return state->Loaded;
}

Node& CreateNode(std::string name)
{
    return World::Current().Stage().AddChild(std::move(name));
}

std::vector<Ref<Node>> Roots()
{
    std::vector<Ref<Node>> roots;
    for (const Node* holder : {&World::Current().Kept(), &World::Current().Stage()})
        for (Node& root : holder->Children())
            roots.emplace_back(root);
    return roots;
}

Ref<Node> FindByName(std::string_view name)
{
    return FirstNode([&](const Node& node) { return node.Name == name; });
}

Ref<Node> FindWithTag(std::string_view tag)
{
    return FirstNode([&](const Node& node) { return node.Tag == tag; });
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<Node>> found;
    // Used for the walk alone: as the predicate never matches, both trees are covered to the end.
    FirstNode([&](Node& node) {
        if (node.Tag == tag)
            found.emplace_back(node);
        return false;
    });
    return found;
}

void Search(const std::function<bool(Component&)>& visit)
{
    World::Current().Components.Search(
        [&](Component& component) { return component.node.IsActive() && visit(component); });
}

void SwitchIfDue()
{
    if (!state->Pending || EngineTime::Frame() < state->Pending->DueFrame)
        return;
    // Taken out before anything is built, so that a Load called by a builder or a waking component
    // becomes a new request with its own Operation.
    Request request = *std::exchange(state->Pending, std::nullopt);
    Guarded(nullptr, [&] {
        // The name changes between the old stage's destruction and the new one's waking, so
        // OnDestroy steps still read the old name and waking components the new one.
        World::Current().ReplaceStage(state->Builders.at(request.Name), [&] { state->Current = request.Name; });
        state->Loaded.Invoke(request.Name);
    });
    // Outside the guarded call, so that waiters also go on when the scene failed to build.
    request.Progress.Finish();
    // What removed itself as it woke must not live to see a frame.
    World::Current().CollectGarbage();
}

} // namespace engine::Scenes
