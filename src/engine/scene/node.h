#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// Whether a look-up also goes through inactive nodes.
enum class Inactive : bool { Skip, Include };

/// An object of the scene: a name, a pose, ordered children and components. Its parent owns it; hold it by Ref.
/// Made by AddChild, Scenes::CreateNode or a Template.
///
/// Poses are in world space unless their name says Local.
class Node final : public Object, public ListHook<Node> {
public:
    ~Node() override;

    std::string Name;
    std::string Tag = "Untagged";
    /// 0 to 31; for physics.
    int Layer = 0;

    // Tree

    Node& AddChild(std::string name);
    /// Empty for a node at the top of the scene.
    Ref<Node> Parent() const;
    /// An empty parent means the top of the scene.
    void SetParent(Ref<Node> parent, bool keepWorldPose = true);
    /// A loop over them may move or destroy the child it stands on, but no other.
    const IntrusiveList<Node>& Children() const { return children_; }
    int ChildCount() const;
    /// Empty when there is no such child.
    Ref<Node> Child(int index) const;
    /// A descendant by the names on the way to it: "Wing/Gun". The empty path is this node.
    Ref<Node> Find(std::string_view path);
    /// Also true of the node itself.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(int index);
    /// The path from the top of the scene.
    std::string Describe() const override;

    // Life

    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, under active parents, in the open scene.
    bool IsActive() const { return active_; }
    /// The components' Awake, OnEnable and OnDisable run inside the call.
    void SetActive(bool active);
    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    /// The same at once: Refs test false when it returns. Code of the node that is still running may finish safely.
    void DestroyNow();
    /// Lets the tree that this node is part of survive scene loads.
    void KeepAcrossLoads();

    // Pose

    const Pose& LocalPose() const { return local_; }
    Vec3 LocalPosition() const { return local_.Position; }
    Quat LocalRotation() const { return local_.Rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(local_.Rotation); }
    Vec3 LocalScale() const { return local_.Scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const { return moved_ ? ComputeWorldPose() : world_; }
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Along the node's own axes, whatever its scale.
    void TranslateLocal(Vec3 offset) { Translate(Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetRotation(Euler(degrees) * Rotation()); }
    /// About the node's own axes.
    void RotateLocal(Vec3 degrees) { SetLocalRotation(local_.Rotation * Euler(degrees)); }
    /// Looking at the node's own position changes nothing.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    // Components

    /// On an active node the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        Component::nodeOfNext = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::StepsOf<T>(), T::Rank);
        return added;
    }

    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this node, then up its parents.
    template <class T>
    Ref<T> GetInParent() const
    {
        for (const Node* node = this; node; node = node->parent_)
            if (const Ref<T> found = node->Get<T>())
                return found;
        return nullptr;
    }

    /// On this node, then down its children, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        Ref<T> found;
        Search([&](const Node& node) { return bool(found = node.Get<T>()); }, inactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> found;
        Search([&](const Node& node) { return node.Collect(found), false; }, inactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool ListensForContacts() const { return steps_ & Component::Bit(Step::Contact); }

    // For building trees in one expression; each sets a local value and returns the node.

    Node& At(Vec3 position) { return SetLocalPosition(position), *this; }
    Node& Turned(Vec3 degrees) { return SetLocalEulerAngles(degrees), *this; }
    Node& Scaled(Vec3 scale) { return SetLocalScale(scale), *this; }
    Node& Scaled(float scale) { return Scaled(Vec3(scale)); }
    Node& Hidden() { return SetActive(false), *this; }

    template <class T, class... Args>
    Node& With(Args&&... args)
    {
        return Add<T>(std::forward<Args>(args)...), *this;
    }

private:
    friend class World;

    Node(std::string name, Node* parent);

    template <class Visit>
    bool Search(Visit&& visit, Inactive inactive) const
    {
        if (visit(*this))
            return true;
        for (const Node& child : children_)
            if ((child.activeSelf_ || inactive == Inactive::Include) && child.Search(visit, inactive))
                return true;
        return false;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }

    void Attach(std::unique_ptr<Component> component, uint8_t steps, int rank);
    Node& Holder();
    void MoveUnder(Node& parent, bool keepWorldPose);
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    void MarkMoved();
    const Pose& ComputeWorldPose() const;

    Pose local_;
    mutable Pose world_;
    /// Null only for the world's holders, which stand above the top of the scene and which game code never sees.
    Node* parent_;
    IntrusiveList<Node> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// What any of its components use.
    uint8_t steps_ = 0;
    /// `world_` is stale. When set, it is set on all descendants too.
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
};

} // namespace engine
