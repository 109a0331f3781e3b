#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

#include <optional>
#include <span>

namespace engine {

struct RaycastHit {
    Ref<Collider> Target;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// Queries see triggers too, and every pose as it is at the call. Results come nearest first.
/// A ray does not hit a collider that it starts inside. A collider's layer is read as it enters and as it moves.
namespace Physics {

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Infinity, LayerMask layers = LayerMask::All());
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = Infinity, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

/// Every layer touches every other until this replaces the table: then only the listed pairs make contacts.
void SetTouchingLayers(std::span<const std::pair<int, int>> pairs);

/// For the frame loop: moves the bodies by one physics step and sends the contacts.
void Step();

} // namespace Physics
} // namespace engine
