/*
 * Holds the scene tree, in which parents own their children, and keeps world poses and activity
 * cached on the nodes. A pose change marks the node and everything below it as stale, and the
 * world pose is worked out when next read. A change of activity first flips the flags down the
 * subtree and then lets the components catch up through Reconcile.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace engine {

Node::Node(std::string name, Node* parent) : Name(std::move(name)), parent_(parent)
{
    if (parent) {
        parent->children_.PushBack(*this);
        active_ = parent->active_;
    }
}

Node::~Node()
{
    // Deleting a child takes it off the list, which ends the loop. Children go before this node's
    // components, last ones first.
    while (!children_.IsEmpty())
        delete &children_.Back();
    while (!components_.empty())
        components_.pop_back();
}

Node& Node::AddChild(std::string name)
{
    if (!GetHandle().IsLive())
        throw DeadReference();
    return *new Node(std::move(name), this);
}

Ref<Node> Node::Parent() const
{
    // A parent without a parent is a holder, which callers must not see.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose)
{
    MoveUnder(parent ? *parent : Holder(), keepWorldPose);
}

void Node::MoveUnder(Node& parent, bool keepWorldPose)
{
    if (&parent == parent_ || dying_)
        return;
    if (parent.IsWithin(*this))
        throw std::logic_error("a node cannot be put under itself");

    // Both world poses are read before parent_ changes, since WorldPose goes through it.
    if (keepWorldPose)
        local_ = parent.WorldPose().Localize(WorldPose());
    parent_ = &parent;
    parent.children_.PushBack(*this);
    MarkMoved();
    for (const auto& component : components_)
        component->OnParentChanged(keepWorldPose);
    // Last, so that components hear of the new parent before they wake or stop.
    RefreshActive();
}

Node& Node::Holder()
{
    return parent_ ? parent_->Holder() : *this;
}

int Node::ChildCount() const
{
    return static_cast<int>(std::ranges::distance(children_));
}

Ref<Node> Node::Child(int index) const
{
    for (Node& child : children_)
        if (index-- == 0)
            return child;
    return nullptr;
}

Ref<Node> Node::Find(std::string_view path)
{
    if (path.empty())
        return this;
    // For "Wing/Gun" the first child named Wing looks for "Gun", and there the rest is empty. A
    // second Wing is not tried if the first has no Gun.
    const std::string_view name = path.substr(0, path.find('/'));
    for (Node& child : children_)
        if (child.Name == name)
            return child.Find(path.substr(std::min(name.size() + 1, path.size())));
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const
{
    int index = 0;
    for (auto sibling = parent_->children_.begin(); &*sibling != this; ++sibling)
        ++index;
    return index;
}

void Node::SetSiblingIndex(int index)
{
    // Unlinked first, so the index counts the others: moving A of A, B, C to 1 finds C and gives
    // B, A, C.
    Unlink();
    if (const Ref<Node> next = parent_->Child(std::max(index, 0)))
        IntrusiveList<Node>::InsertBefore(*next, *this);
    else
        parent_->children_.PushBack(*this);
}

std::string Node::Describe() const
{
    return Parent() ? parent_->Describe() + "/" + Name : Name;
}

void Node::SetActive(bool active)
{
    activeSelf_ = active;
    RefreshActive();
}

/// All flags change before any step runs, so that a step sees the whole tree as it will be.
void Node::RefreshActive()
{
    // Steps switch other nodes in turn, so each call works on its own stretch of the shared stack.
    std::vector<Component*>& affected = World::Current().affected_;
    const size_t first = affected.size();
    MarkActive(affected);
    const size_t last = affected.size();
    // By index, because Reconcile can come back here through a step and grow the vector, which may
    // move its storage.
    for (size_t i = first; i < last; ++i)
        affected[i]->Reconcile();
    affected.resize(first);
}

void Node::MarkActive(std::vector<Component*>& affected)
{
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // Nothing below can change either, as children depend on this flag and their own.
    if (active == active_)
        return;
    active_ = active;
    for (const auto& component : components_) {
        affected.push_back(component.get());
        // Routines stop here, before the OnDisable steps that this change brings.
        if (!active)
            component->StopAllRoutines();
    }
    for (Node& child : children_)
        child.MarkActive(affected);
}

void Node::Destroy()
{
    World::Current().Doom(*this);
}
void Node::DestroyNow()
{
    World::Current().Destroy(*this);
}
void Node::KeepAcrossLoads()
{
    World::Current().Keep(*this);
}

void Node::SetLocalPose(const Pose& pose)
{
    local_ = pose;
    MarkMoved();
}

void Node::SetLocalPosition(Vec3 position)
{
    local_.Position = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation)
{
    local_.Rotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale)
{
    local_.Scale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec3 position)
{
    const bool atTop = !parent_ || !parent_->parent_;
    SetLocalPosition(atTop ? position : parent_->WorldPose().InverseTransformPoint(position));
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up)
{
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3())
        SetRotation(LookRotation(direction, up));
}

void Node::MarkMoved()
{
    // A marked node has marked descendants, so the walk can stop. OnMoved is therefore sent once
    // until the pose is read again.
    if (moved_)
        return;
    moved_ = true;
    if (steps_ & Component::Bit(Step::Moved))
        for (const auto& component : components_)
            component->OnMoved();
    for (Node& child : children_)
        child.MarkMoved();
}

const Pose& Node::ComputeWorldPose() const
{
    // Asking the parent first clears its mark as well, so no fresh node is left under a stale one.
    world_ = parent_ ? parent_->WorldPose() * local_ : local_;
    moved_ = false;
    return world_;
}

void Node::Attach(std::unique_ptr<Component> component, uint8_t steps, int rank)
{
    if (!GetHandle().IsLive())
        throw DeadReference();
    Component& added = *components_.emplace_back(std::move(component));
    added.steps_ = steps;
    steps_ |= steps;
    // Reconcile does nothing before the roster group is set, so this comes first.
    World::Current().Components.Add(added, rank);
    added.Reconcile();
}

} // namespace engine
