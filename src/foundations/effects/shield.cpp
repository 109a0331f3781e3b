/*
 * Each contact with a solid collider puts a copy with the shield's mesh under the shield and
 * spreads a ripple on it, after which the copy is destroyed. A second component writes its own
 * node's position into a shared material.
 */
#include "foundations/effects/shield.h"

#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace larkwing {

void Shield::OnContactEnter(Collider& other)
{
    if (other.IsTrigger)
        return;
    Console::Write("Collide!");

    Node& copy = CopyTemplate->Instantiate(node.Position(), node.Rotation(), node);
    copy.SetLocalPosition(copy.LocalPosition() + PositionOfsset);
    copy.SetLocalScale(Vec3(ScaleOfsset));
    auto& renderer = copy.GetOrAdd<MeshRenderer>();
    renderer.Model = node.Get<MeshRenderer>()->Model;
    renderer.SetMaterial(ShieldMat);

    // Finished ripples have destroyed their copies, so the empty references are dropped before the
    // list grows.
    std::erase(copies_, nullptr);
    copies_.emplace_back(copy);
    StartRoutine(Ripple(renderer, other.node.Position()));
}

Routine Shield::Ripple(Ref<MeshRenderer> copy, Vec3 origin)
{
    // Its own material, so that ripples running at once keep separate origins.
    const MaterialPtr material = copy->OwnMaterial();
    material->SetVector(RippleProperty::Origin, {origin, 0});
    // With Force 4 and Speed 2 this takes two seconds.
    for (float t = 0; t < Force;) {
        material->SetFloat(RippleProperty::Spread, t += EngineTime::Delta() * Speed);
        co_await EndOfFrame();
    }
    material->SetFloat(RippleProperty::Spread, 0);
    copy->node.Destroy();
}

void Shield::OnDisable()
{
    StopAllRoutines();
    for (const Ref<Node>& copy : copies_)
        if (copy)
            copy->Destroy();
}

void SendPosToShader::Update()
{
    // Looked up once and kept, until the key below drops it for a new lookup.
    if (!renderer_ && Shield)
        renderer_ = Shield->Get<Renderer>();
    if (renderer_)
        renderer_->SharedMaterial()->SetVector(RippleProperty::Origin, {node.Position(), 0});
    if (Input::DevPressed(Key::Space))
        renderer_ = nullptr;
}

} // namespace larkwing
