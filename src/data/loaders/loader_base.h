#pragma once

#include "data/loaders/loadable.h"
#include "engine/core/engine_local.h"

#include <typeindex>
#include <unordered_map>

namespace larkwing {

/// The base of the loaders that keep the base and the mission map in the key-value store, one JSON text for each key.
/// A stored text that cannot be read is kept aside, and its item is loaded as if there were none.
///
/// A subclass declares `static inline EngineLocal<Event<ILoader&>> Init` and raises it in Initialize; its items
/// subscribe as they wake. It also needs `using LoaderBase::Save` and `using LoaderBase::Load`, since it overrides
/// overloads of both.
class LoaderBase : public Component, public ILoader {
public:
    using LoadItem = larkwing::LoadItem;

    void AddLoadedItem(Ref<ILoadable> item, const std::string& saveName) override;
    void RegisterLoadVariables(Ref<ILoadable> item, LoadItem loadItem) override;
    void Save() override;
    void Load() override;

    /// Both throw for an item or a name that was never registered. Of an empty item the first gives an empty value.
    std::any GetLoadedObject(Ref<ILoadable> item, std::string_view objectName) const;
    void SetLoadedObject(Ref<ILoadable> item, std::string_view objectName, const std::any& value) const;

    /// For an item made after its loader has started: every live loader of exactly the class T meets it.
    template <class T>
    static void RefreshReferences(ILoadable& item)
    {
        Refresh->Invoke(item, typeid(T));
    }

protected:
    void Start() override;
    void Update() override;

    virtual void Initialize() = 0;
    /// Absent for an item of another kind, whose stored text then stays.
    virtual std::optional<std::string> Save(ILoadable& savingItem) = 0;
    /// An empty text means that nothing is stored; any other has passed CheckDocument.
    virtual void Load(const std::string& savedstr, ILoadable& item) = 0;
    /// Throws Json::Error unless the text is this loader's document; Json::Read does just that.
    virtual void CheckDocument(const std::string& text) const = 0;

    /// What is stored under a key; empty when there is nothing, or nothing readable.
    std::string ReadableText(const std::string& key) const;

private:
    struct Entry {
        std::string Key;
        Ref<ILoadable> Item;
    };

    struct LoadContainer {
        std::unordered_map<Ref<ILoadable>, LoadItem> Items;
    };

    void OnRefresh(ILoadable& item, std::type_index type);

    static inline EngineLocal<Event<ILoadable&, std::type_index>> Refresh;
    std::vector<Entry> _loadDict;
    LoadContainer _container;
};

} // namespace larkwing
