#pragma once

#include "foundations/prelude.h"

#include <any>
#include <map>

namespace larkwing {

class ILoader;

inline namespace Farm {

/// An object that a loader saves and restores.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// Keep the loader, add yourself under your key, register your variables, and call its Load if you want your state
    /// at once.
    virtual void OnLoaderInit(ILoader& loader) = 0;
};

} // namespace Farm

inline namespace Assets {
inline namespace FarmModule {
inline namespace Code {

/// A loader's way into one value of an object.
struct VariableReference {
    std::function<std::any()> Get;
    std::function<void(const std::any&)> Set;
};

} // namespace Code
} // namespace FarmModule
} // namespace Assets

/// One object's variables by name. A name that is added twice, or used without having been added, throws.
class LoadItem {
public:
    std::map<std::string, VariableReference, std::less<>> Objects;

    void RegisterVar(std::string key, std::function<std::any()> getter, std::function<void(const std::any&)> setter);

    /// For a field of the object itself.
    template <class T>
    void RegisterVar(std::string key, T& field)
    {
        RegisterVar(
            std::move(key), [&field] { return std::any(field); },
            [&field](const std::any& value) { field = std::any_cast<T>(value); });
    }

    bool ContainsKey(std::string_view key) const { return Objects.contains(key); }
    const VariableReference& operator[](std::string_view key) const;
};

class ILoader {
public:
    virtual ~ILoader() = default;

    /// The first item under a key stays, and so do an item's first variables.
    virtual void AddLoadedItem(Ref<ILoadable> item, const std::string& saveName) = 0;
    virtual void RegisterLoadVariables(Ref<ILoadable> item, LoadItem loadItem) = 0;
    /// Every key, in order of registration. Save does not flush the store.
    virtual void Save() = 0;
    virtual void Load() = 0;
};

} // namespace larkwing
