#pragma once

#include "engine/physics/collider.h"

#include <tuple>

namespace engine {

/// Turns the pairs that touch in each physics step into enter, stay and exit steps.
class ContactTracker {
public:
    struct Side {
        Ref<Collider> Shape;
        Ref<Rigidbody> Body;
        uint64_t Serial = 0;
        uint32_t Life = 0;
    };

    void Add(Side a, Side b);
    /// Sends what changed since the last call: exits first, and pairs in the order of their colliders' creation.
    void Dispatch();

private:
    struct Pair {
        Side First;
        Side Second;

        auto Key() const { return std::tuple(First.Serial, Second.Serial, First.Life, Second.Life); }
    };

    using Callback = void (Component::*)(Collider&);

    static void Send(const Side& to, const Side& other, Callback step);

    std::vector<Pair> present_;
    std::vector<Pair> previous_;
};

} // namespace engine
