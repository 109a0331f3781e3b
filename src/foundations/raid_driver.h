#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// What pooled objects and the statistics need to know of the running raid, so that neither depends on the raid's code.
class IRaidDriver {
public:
    virtual ~IRaidDriver() = default;

    /// The raid driver puts itself here as it wakes. Empty outside a raid.
    static inline Ref<IRaidDriver> Current;

    /// How fast the world scrolls toward -z.
    virtual float GetSpeed() const = 0;
    /// The player's plane; may be empty.
    virtual Ref<Node> GetPlane() const = 0;
    /// Which of the save's level statistics this raid counts toward.
    virtual int GetCurrentLevel() const = 0;
    /// The plane has passed an object that carries this key.
    virtual void PassedObjectKey(const std::string& key) = 0;
};

} // namespace larkwing
