/*
 * Tells the current PhysicsWorld what has changed about a collider and leaves the updating to it.
 * A new pose or volume marks the proxy stale. Switching on or changing parent asks for regrouping,
 * as does a rigidbody for the colliders on and below its node.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

void MarkCollidersBelow(const Node& node)
{
    for (const auto& component : node.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()))
            PhysicsWorld::Current().MarkRegrouped(*collider);
    for (const Node& child : node.Children())
        MarkCollidersBelow(child);
}

} // namespace

Collider::Collider(Volume volume, Vec3 center)
    : volume_(std::move(volume)), center_(center), proxy_(PhysicsWorld::Current().MakeProxy(*this))
{
}

Collider::~Collider()
{
    PhysicsWorld::Current().Withdraw(*proxy_);
}

void Collider::SetVolume(Volume volume, Vec3 center)
{
    volume_ = std::move(volume);
    center_ = center;
    // The scale may well be the same, so only clearing it forces a new shape.
    proxy_->ShapeScale.reset();
    OnMoved();
}

void Collider::OnEnable()
{
    ++proxy_->Life;
    PhysicsWorld::Current().MarkRegrouped(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Current().MarkStale(*proxy_);
}

void Collider::OnMoved()
{
    if (IsRunning())
        PhysicsWorld::Current().MarkStale(*proxy_);
}

void Collider::OnParentChanged(bool)
{
    PhysicsWorld::Current().MarkRegrouped(*this);
}

void Rigidbody::RegroupColliders()
{
    MarkCollidersBelow(node);
}

} // namespace engine
