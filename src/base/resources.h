#pragma once

#include "data/loaders/loader_base.h"
#include "engine/core/date_time.h"
#include "engine/core/json_fields.h"
#include "foundations/singleton.h"

#include <map>

namespace larkwing {
inline namespace Farm {

/// A change filter: it gets the amount of a change and gives the amount to apply.
using AffectDelegate = std::function<int(int)>;

class ResourceBase;

class ResourcesController final : public DataAsset, public ILoadable {
public:
    enum class Resources { Gold = 0, Iron = 1, Rebels = 2 };
    enum class AffectType { Increase = 0, Reduce = 1 };

    static constexpr const char* SaveKey = "ResourcesController";

    ResourcesController(int gold, int iron, int rebels);
    ~ResourcesController() override;

    bool Inited = false;

    /// Subscribes once to the loaders, builds the resources once and renews the filters' aggregate.
    void Init();
    /// A copy.
    std::map<Resources, int> GetAmount() const;
    ResourcesController& Increase(Resources resource, int amount);
    ResourcesController& Reduce(Resources resource, int amount);
    ResourcesController& Affect(class IResourceAffector& affector);
    ResourcesController& RemoveAffect(class IResourceAffector& affector);

    void OnLoaderInit(ILoader& loader) override;

    /// Writes the document, through the loader that attached last or, once it is gone, straight to the store.
    void Save();
    /// For the loader: sets the amounts from a saved list through the increase filters.
    void Restore(const std::vector<int>& amounts);
    std::vector<int> SavedAmounts() const;

private:
    void Build();
    /// Before anything changes, the amounts must be the stored ones, or the next load would drop the change.
    void CatchUp();

    int _startCoinsAmount;
    int _startIronAmount;
    int _startRebelsAmount;
    std::map<Resources, std::unique_ptr<ResourceBase>> _resources;
    std::unique_ptr<class AffectsAgregator> _affectsAgregator;
    Ref<Object> _loaderObject;
    ILoader* _loader = nullptr;
    bool _caughtUp = false;
};

using Resources = ResourcesController::Resources;

class ResourceBase {
public:
    explicit ResourceBase(int amount) : _amount(amount) {}
    virtual ~ResourceBase() = default;

    int GetAmount() const { return _amount; }
    int Increase(int amount);
    int Reduce(int amount);
    void Set(int amount) { _amount = amount; }
    void Reset() { _amount = 0; }
    void Affect(ResourcesController::AffectType type, AffectDelegate filter);
    void ClearAffects();
    int FilterIncrease(int amount) const
    {
        return _affectOnIncreaseDelegate ? _affectOnIncreaseDelegate(amount) : amount;
    }
    int FilterReduce(int amount) const { return _affectOnReduceDelegate ? _affectOnReduceDelegate(amount) : amount; }

private:
    int _amount;
    AffectDelegate _affectOnIncreaseDelegate;
    AffectDelegate _affectOnReduceDelegate;
};

class Coins final : public ResourceBase {
public:
    using ResourceBase::ResourceBase;
};
class Iron final : public ResourceBase {
public:
    using ResourceBase::ResourceBase;
};
class Rebels final : public ResourceBase {
public:
    using ResourceBase::ResourceBase;
};

class IResourceAffector {
public:
    virtual ~IResourceAffector() = default;
    virtual Resources ResourceType() const = 0;
    virtual ResourcesController::AffectType AffectType() const = 0;
    virtual int AffectDelegate(int amount) = 0;
};

class AffectsAgregator {
public:
    explicit AffectsAgregator(std::map<Resources, std::unique_ptr<ResourceBase>>& resources) : _resources(resources) {}

    void AddAffector(IResourceAffector& affector);
    void RemoveAffector(IResourceAffector& affector);
    void ClearResourcesAffectors();
    void Calculate();

private:
    std::vector<IResourceAffector*> _affectors;
    std::map<Resources, std::unique_ptr<ResourceBase>>& _resources;
};

class FarmResourcesLoader final : public LoaderBase {
public:
    struct ResourcesSave {
        std::vector<int> Resources;
        JSON_FIELDS(Resources)
    };

    static inline EngineLocal<Event<ILoader&>> Init;

    using LoaderBase::Load;
    using LoaderBase::Save;

protected:
    void Initialize() override;
    std::optional<std::string> Save(ILoadable& item) override;
    void Load(const std::string& text, ILoadable& item) override;
    void CheckDocument(const std::string& text) const override;
};

} // namespace Farm
} // namespace larkwing
