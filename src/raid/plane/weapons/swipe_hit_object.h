#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// What the mission battle's bodies offer a gun round: the only thing that a plain round can damage.
class ISwipeHitObject {
public:
    virtual ~ISwipeHitObject() = default;

    /// True when the round is used up by it; the damage counts either way.
    virtual bool OnHit(float value) = 0;
    virtual Ref<Node> GetHitSocket() const = 0;
    /// Its own node, whose tag says its side.
    virtual Ref<Node> GetTransform() const = 0;
};

} // namespace larkwing
