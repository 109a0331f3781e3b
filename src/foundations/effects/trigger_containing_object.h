#pragma once

#include "engine/physics/collider.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Knows which nodes are inside its trigger.
class TriggerContainingObject final : public Component {
public:
    std::vector<Ref<Node>> EnteredObjects;

    std::vector<Ref<Node>> GetAllObjects()
    {
        std::erase(EnteredObjects, nullptr); // a destroyed collider sends no exit
        return EnteredObjects;
    }

private:
    void OnContactEnter(Collider& other) override
    {
        if (std::ranges::count(EnteredObjects, Ref<Node>(other.node)) == 0)
            EnteredObjects.emplace_back(other.node);
    }

    void OnContactExit(Collider& other) override { std::erase(EnteredObjects, Ref<Node>(other.node)); }
    /// It hears no exits while it is off, and what is still inside enters anew.
    void OnDisable() override { EnteredObjects.clear(); }
};

} // namespace larkwing
