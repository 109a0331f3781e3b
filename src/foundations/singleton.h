#pragma once

#include "engine/core/engine_local.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The base of a manager with one live instance. The first to wake is it; a later one removes itself.
/// Whether it outlives a scene load depends on the node that carries it.
template <class T>
class Singleton : public Component {
public:
    /// Empty when the scene has none, which is an ordinary case.
    static Ref<T> Instance() { return instance; }

protected:
    /// A manager with steps of its own calls this from its override.
    void Awake() override
    {
        if (instance) {
            SetEnabled(false);
            Remove();
        } else {
            instance = static_cast<T*>(this);
        }
    }

    /// After Awake: whether this one lost to an older instance.
    bool IsDuplicate() const { return instance.Get() != this; }

private:
    static inline Ref<T> instance;
};

/// Designed data that belongs to no scene. Once loaded it lasts as long as the engine.
class DataAsset : public Object {
public:
    template <class T, class... Args>
    static T& Load(Args&&... args)
    {
        return static_cast<T&>(*loaded->emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

protected:
    static inline EngineLocal<std::vector<std::unique_ptr<DataAsset>>> loaded;
};

template <class T>
class SingletonAsset : public DataAsset {
public:
    /// The first T that was loaded; empty while there is none.
    static Ref<T> Instance()
    {
        for (size_t i = 0; !_instance && i < loaded->size(); ++i)
            _instance = dynamic_cast<T*>((*loaded)[i].get());
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace larkwing
