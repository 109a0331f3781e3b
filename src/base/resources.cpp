/*
 * Keeps the player's gold, iron and rebels, changes them through filters and saves each change.
 * Increase and Reduce first call CatchUp, which brings in the stored amounts, then filter the
 * amount, set the result and save. While the base scene's loader exists, loading and saving go
 * through it; otherwise the controller reads and writes the key-value store directly, in the same
 * format. AffectsAgregator folds all registered affectors into one filter per resource and
 * direction. FarmResourcesLoader ties the controller to the saved document through a variable
 * named "Resources".
 */
#include "base/resources.h"

#include "base/buildings.h"
#include "data/keep_aside.h"
#include "engine/core/json.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

ResourcesController::ResourcesController(int gold, int iron, int rebels)
    : _startCoinsAmount(gold), _startIronAmount(iron), _startRebelsAmount(rebels)
{
}

ResourcesController::~ResourcesController()
{
    // The listener captures this, so it must not outlive the controller.
    FarmResourcesLoader::Init->RemoveListener(this);
}

void ResourcesController::Init()
{
    // Removing first keeps a single registration however often Init runs; a second one would load
    // twice.
    FarmResourcesLoader::Init->RemoveListener(this);
    FarmResourcesLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
    // Guarded so that a repeated Init does not touch amounts already earned.
    if (_resources.empty())
        Build();
    // Every read through the facade lands here; a fresh aggregate each time would forget the filters.
    if (!_affectsAgregator)
        _affectsAgregator = std::make_unique<AffectsAgregator>(_resources);
    Inited = true;
}

void ResourcesController::Build()
{
    _resources.emplace(Resources::Gold, std::make_unique<Coins>(_startCoinsAmount));
    _resources.emplace(Resources::Iron, std::make_unique<larkwing::Iron>(_startIronAmount));
    _resources.emplace(Resources::Rebels, std::make_unique<larkwing::Rebels>(_startRebelsAmount));
}

// Returns a copy, which later payments do not change. It is empty until Build has run.
std::map<Resources, int> ResourcesController::GetAmount() const
{
    std::map<Resources, int> amounts;
    for (const auto& [type, resource] : _resources)
        amounts[type] = resource->GetAmount();
    return amounts;
}

ResourcesController& ResourcesController::Increase(Resources resource, int amount)
{
    // Stored amounts must come in before the payment; otherwise the Save below would overwrite
    // them with the start amounts plus this payment.
    CatchUp();
    ResourceBase& target = *_resources.at(resource);
    // With 100 in hand and a filter that doubles, a payment of 20 sets 100 + 40 = 140. A resource
    // that is not in the map makes at() throw.
    target.Set(SaturatingAdd(target.GetAmount(), target.FilterIncrease(amount)));
    Save();
    return *this;
}

ResourcesController& ResourcesController::Reduce(Resources resource, int amount)
{
    CatchUp();
    ResourceBase& target = *_resources.at(resource);
    // Subtracted as double, so a large amount cannot overflow int on the way.
    target.Set(ToInt(static_cast<double>(target.GetAmount()) - target.FilterReduce(amount)));
    Save();
    return *this;
}

ResourcesController& ResourcesController::Affect(IResourceAffector& affector)
{
    if (!_affectsAgregator)
        Init();
    _affectsAgregator->AddAffector(affector);
    return *this;
}

ResourcesController& ResourcesController::RemoveAffect(IResourceAffector& affector)
{
    if (!_affectsAgregator)
        Init();
    _affectsAgregator->RemoveAffector(affector);
    return *this;
}

void ResourcesController::OnLoaderInit(ILoader& loader)
{
    Log::Write("Resources Controller Loading");
    _loader = &loader;
    // Kept next to the raw pointer so that Save can tell whether the loader still exists.
    _loaderObject = dynamic_cast<Object*>(&loader);
    loader.AddLoadedItem(this, SaveKey);
    LoadItem item;
    // The name must match the one FarmResourcesLoader uses, and both sides must hold exactly
    // std::vector<int>, or any_cast throws.
    item.RegisterVar(
        "Resources", [this] { return std::any(SavedAmounts()); },
        [this](const std::any& value) { Restore(std::any_cast<std::vector<int>>(value)); });
    loader.RegisterLoadVariables(this, std::move(item));
    // Comes last, since loading delivers its values through the variable registered above.
    loader.Load();
}

// Amounts are matched by position, in the key order of the map, and SavedAmounts writes them in
// that same order. Changing the order of the Resources values would assign old saves to the wrong
// resource. With pass-through filters, {50, -3} sets the first to 50 and the second to 0, and
// leaves the third alone.
void ResourcesController::Restore(const std::vector<int>& amounts)
{
    if (_resources.empty())
        Build();
    // A short list leaves the resources it does not cover as they are. A stored amount below zero was never earned.
    size_t index = 0;
    for (auto& [type, resource] : _resources) {
        if (index >= amounts.size())
            break;
        resource->Set(std::max(0, resource->FilterIncrease(amounts[index++])));
    }
    // The amounts are in now, so a later CatchUp must not read the store again over newer
    // payments.
    _caughtUp = true;
}

std::vector<int> ResourcesController::SavedAmounts() const
{
    std::vector<int> amounts;
    for (const auto& [type, resource] : _resources)
        amounts.push_back(resource->GetAmount());
    return amounts;
}

void ResourcesController::CatchUp()
{
    if (_caughtUp)
        return;
    // Set before any work, so the store is tried once even when it holds nothing or cannot be
    // read.
    _caughtUp = true;
    if (_resources.empty())
        Build();
    const KeyValueStore::Value* stored = Services::KeyValues().Find(SaveKey);
    if (!stored)
        return;
    const std::string text = Services::KeyValues().GetString(SaveKey);
    if (text.empty())
        return;
    try {
        Restore(Json::Read<FarmResourcesLoader::ResourcesSave>(text).Resources);
    } catch (const Json::Error&) {
        // Hands over the raw value now, because the next Save writes over this key. The amounts
        // stay as they were.
        KeepAside(SaveKey, *stored);
    }
}

void ResourcesController::Save()
{
    if (_loaderObject && _loader) {
        _loader->Save();
        return;
    }
    // No loader, or its loader has gone with the base scene: the map and the battle still pay in.
    CatchUp();
    // Uses the same ResourcesSave document as the loader, so either route can read what the other
    // wrote.
    Services::KeyValues().SetString(
        SaveKey, Json::Write(FarmResourcesLoader::ResourcesSave{SavedAmounts()}, Json::Form::Nullable));
}

int ResourceBase::Increase(int amount)
{
    _amount = SaturatingAdd(_amount, FilterIncrease(amount));
    return _amount;
}

int ResourceBase::Reduce(int amount)
{
    _amount = ToInt(static_cast<double>(_amount) - FilterReduce(amount));
    return _amount;
}

// Holds one filter per direction, and a new one replaces the old. Several affectors therefore have
// to be combined before they get here.
void ResourceBase::Affect(ResourcesController::AffectType type, AffectDelegate filter)
{
    if (type == ResourcesController::AffectType::Reduce)
        _affectOnReduceDelegate = std::move(filter);
    else if (type == ResourcesController::AffectType::Increase)
        _affectOnIncreaseDelegate = std::move(filter);
}

void ResourceBase::ClearAffects()
{
    // Functions that return their input, not empty ones, so an amount without affectors passes
    // through unchanged.
    _affectOnIncreaseDelegate = [](int amount) { return amount; };
    _affectOnReduceDelegate = [](int amount) { return amount; };
}

void AffectsAgregator::AddAffector(IResourceAffector& affector)
{
    // Only the address is kept, so an affector has to be removed before it is destroyed. One added
    // twice applies twice, and each removal takes out one entry.
    _affectors.push_back(&affector);
    Calculate();
}

void AffectsAgregator::RemoveAffector(IResourceAffector& affector)
{
    if (auto found = std::ranges::find(_affectors, &affector); found != _affectors.end())
        _affectors.erase(found);
    Calculate();
}

void AffectsAgregator::ClearResourcesAffectors()
{
    for (auto& [type, resource] : _resources)
        resource->ClearAffects();
}

void AffectsAgregator::Calculate()
{
    // Needed before rebuilding: a group whose last affector was removed is not visited below and
    // would keep its old filter.
    ClearResourcesAffectors();
    std::vector<std::pair<Resources, ResourcesController::AffectType>> groups;
    for (IResourceAffector* affector : _affectors) {
        const std::pair key(affector->ResourceType(), affector->AffectType());
        if (std::ranges::find(groups, key) == groups.end())
            groups.push_back(key);
    }
    for (const auto& [resource, type] : groups) {
        std::vector<IResourceAffector*> chain;
        for (IResourceAffector* affector : _affectors)
            if (affector->ResourceType() == resource && affector->AffectType() == type)
                chain.push_back(affector);
        const auto found = _resources.find(resource);
        if (found == _resources.end())
            continue;
        // The chain is captured by value because the local vector ends with this loop pass.
        // Affectors apply in the order they were added: plus 10, then times 2, turns 20 into 60,
        // while the reverse order gives 50.
        found->second->Affect(type, [chain](int amount) {
            for (IResourceAffector* affector : chain)
                amount = affector->AffectDelegate(amount);
            return amount;
        });
    }
}

void FarmResourcesLoader::Initialize()
{
    // The controller registers its listener in Init, so this has to come before Invoke or it would
    // miss the event.
    if (ResourcesController* controller = FarmFacade::ResourcesController())
        controller->Init();
    Init->Invoke(*this);
}

std::optional<std::string> FarmResourcesLoader::Save(ILoadable& item)
{
    // Other kinds of items have no "Resources" variable to read, so they produce no document.
    if (!dynamic_cast<ResourcesController*>(&item))
        return std::nullopt;
    return Json::Write(ResourcesSave{std::any_cast<std::vector<int>>(GetLoadedObject(&item, "Resources"))},
                       Json::Form::Nullable);
}

void FarmResourcesLoader::Load(const std::string& text, ILoadable& item)
{
    // No saved text leaves the current amounts in place.
    if (text.empty())
        return;
    const auto save = Json::Read<ResourcesSave>(text);
    SetLoadedObject(&item, "Resources", save.Resources);
}

void FarmResourcesLoader::CheckDocument(const std::string& text) const
{
    // Only the exception for an unreadable document matters; the parsed result is dropped.
    Json::Read<ResourcesSave>(text);
}

} // namespace Farm
} // namespace larkwing
