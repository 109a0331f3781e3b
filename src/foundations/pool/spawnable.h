#pragma once

#include "foundations/prelude.h"

namespace larkwing::inline PoolManagerModule {

/// What the pool asks of a component on an instance's root.
class ISpawnableObject {
public:
    virtual ~ISpawnableObject() = default;

    virtual TemplateRef GetTemplate() const = 0;
    virtual void SetTemplate(TemplateRef source) = 0;
    /// Marks the instance as made by the pool.
    virtual void SetInstalled() = 0;
    /// Whether a border may send it back to the pool.
    virtual bool CanDespawnBorder() const = 0;
};

} // namespace larkwing::inline PoolManagerModule
