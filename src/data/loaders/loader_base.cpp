/*
 * Saves and restores registered items, one stored text for each key. Items are met through
 * OnLoaderInit and hand in their key and variables. Save and Load walk the keys in order and leave
 * the text itself to the subclass's overloads; both check the stored text through ReadableText.
 */
#include "data/loaders/loader_base.h"

#include "data/keep_aside.h"
#include "engine/core/console.h"
#include "engine/core/json_value.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "foundations/dictionaries.h"

namespace larkwing {

void LoaderBase::Start()
{
    // A refresh raised during Initialize does not reach this loader, as it listens only
    // afterwards.
    Initialize();
    Refresh->AddListener(this, &LoaderBase::OnRefresh);
}

void LoaderBase::Update()
{
    if (Input::DevPressed(Key::S))
        Save();
    if (Input::DevPressed(Key::L))
        Load();
}

void LoaderBase::OnRefresh(ILoadable& item, std::type_index type)
{
    // This typeid gives the object's actual class, so a refresh for its base class passes it by.
    if (type == typeid(*this))
        item.OnLoaderInit(*this);
}

void LoaderBase::AddLoadedItem(Ref<ILoadable> item, const std::string& saveName)
{
    // Entries whose item is gone leave first, which frees their key for a new item.
    std::erase_if(_loadDict, [](const Entry& entry) { return !entry.Item; });
    if (!FindBy(_loadDict, &Entry::Key, saveName))
        _loadDict.push_back({saveName, item});
}

void LoaderBase::RegisterLoadVariables(Ref<ILoadable> item, LoadItem loadItem)
{
    std::erase_if(_container.Items, [](const auto& entry) { return !entry.first; });
    _container.Items.try_emplace(item, std::move(loadItem));
}

// Both walk a copy: restoring one item can make and register others.

void LoaderBase::Save()
{
    for (const auto& [key, item] : std::vector(_loadDict)) {
        if (std::optional<std::string> text = item ? Save(*item) : std::nullopt) {
            ReadableText(key); // a save may come before any load has looked at the old text
            Services::KeyValues().SetString(key, std::move(*text));
        }
    }
}

void LoaderBase::Load()
{
    for (const auto& [key, item] : std::vector(_loadDict))
        if (item)
            Load(ReadableText(key), *item);
}

std::string LoaderBase::ReadableText(const std::string& key) const
{
    const KeyValueStore::Value* stored = Services::KeyValues().Find(key);
    // An empty text counts as nothing stored, not as damage, so it is not kept aside.
    if (!stored || *stored == KeyValueStore::Value(""))
        return "";
    try {
        const std::string text = Services::KeyValues().GetString(key);
        CheckDocument(text);
        return text;
    } catch (const Json::Error&) {
        // The bad text also stays under its own key until a save replaces it. Reading it again
        // comes back here, where KeepAside finds its copy.
        KeepAside(key, *stored);
        return "";
    }
}

std::any LoaderBase::GetLoadedObject(Ref<ILoadable> item, std::string_view objectName) const
{
    if (!item) {
        Console::Write("item = null");
        return {};
    }
    const auto variables = _container.Items.find(item);
    if (variables == _container.Items.end())
        throw std::out_of_range("No such item" + item.As<Object>()->Describe());
    return variables->second[objectName].Get();
}

void LoaderBase::SetLoadedObject(Ref<ILoadable> item, std::string_view objectName, const std::any& value) const
{
    const auto variables = _container.Items.find(item);
    if (!item || variables == _container.Items.end())
        throw std::out_of_range(Concat("No such item ", objectName));
    variables->second[objectName].Set(value);
}

} // namespace larkwing
