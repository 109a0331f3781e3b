#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

/// A scene is a name and a function that adds its nodes under `scene`. They are built whole before any wakes.
struct SceneDefinition {
    std::string Name;
    std::function<void(Node& scene)> Build;
};

/// The open scene: loading another, and finding things in it. Look-ups see active nodes only, in a fixed order.
namespace Scenes {

void Register(SceneDefinition scene);
bool Exists(std::string_view name);
/// Empty before the first load.
const std::string& Current();

/// Replaces all nodes but the kept ones, at the end of this frame. Of several requests the last holds.
/// An unknown name, or a scene that fails to build, is a console error and leaves the open scene as it is.
Operation Load(std::string_view name);
/// The same a frame later, so that a loading page gets drawn first.
Operation LoadAsync(std::string_view name);
/// Raised with its name when a new scene has woken.
Event<const std::string&>& Loaded();

/// An empty node at the top of the open scene.
Node& CreateNode(std::string name);
/// The nodes at the top, active or not: the kept ones, then the open scene's.
std::vector<Ref<Node>> Roots();
Ref<Node> FindByName(std::string_view name);
Ref<Node> FindWithTag(std::string_view tag);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

/// Walks the components of active nodes, by rank and then by creation, until `visit` returns true.
void Search(const std::function<bool(Component&)>& visit);

/// Whether a component is a T. A look-up walks every component, and a failed cast is costly, so the answer is kept
/// for each class met: what a class derives from never changes. Scenes are walked on the game's thread alone.
template <class T>
bool IsA(Component& component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        static std::unordered_map<const std::type_info*, bool> known;
        const auto [entry, isNew] = known.try_emplace(&typeid(component), false);
        if (isNew)
            entry->second = dynamic_cast<T*>(&component) != nullptr;
        return entry->second;
    }
}

template <class T>
Ref<T> Find()
{
    Ref<T> found;
    Search([&](Component& component) { return IsA<T>(component) && bool(found = dynamic_cast<T*>(&component)); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll()
{
    std::vector<Ref<T>> found;
    Search([&](Component& component) {
        if (IsA<T>(component))
            found.emplace_back(dynamic_cast<T*>(&component));
        return false;
    });
    return found;
}

/// For the frame loop: makes the switch if one is due.
void SwitchIfDue();

} // namespace Scenes
} // namespace engine
