#pragma once

#include "base/producer.h"
#include "base/storage.h"

namespace larkwing {
inline namespace Farm {

class FarmBuildingsController;

/// The designed rate of a building; it also copies into the building's producer.
class ProductionProperties final : public Component {
public:
    float Interval = 0;
    float Amount = 0;
    float Min = 0;
    float Max = 0;

    void Init();
    static ProductPtr GetProduct(ProductTypes type, float delay);

protected:
    void Start() override { Init(); }
};

/// Hands a product every Interval of game time to a store, while the base is on screen.
class ProductingBuilding : public BuildingBase, public IProduceTimeBasedResource {
public:
    ProductTypes Product = ProductTypes::None;

    TimeBasedResourceProducer& ResourceProducer() override;
    void SetResourceProducer(TimeBasedResourceProducer producer) override { _producer = std::move(producer); }
    void OnInit() override;

protected:
    void Awake() override { ResourceProducer(); }
    void Update() override { UnloadResources(); }
    virtual void UnloadResources() {}
    /// Due deliveries go to the store; returns whether one was due.
    bool Deliver(ProductTypes product, IProductStorage* destination);

    float nextUnloadTime = 0;
    Ref<ProductionProperties> productionProperties;
    Ref<FarmBuildingsController> _controller;

private:
    std::optional<TimeBasedResourceProducer> _producer;
    bool _away = false;
};

class AcademyBase final : public ProductingBuilding {
public:
    void OnInit() override;

protected:
    void UnloadResources() override;
};

class FactoryBase final : public ProductingBuilding {
public:
    void OnInit() override;

protected:
    void UnloadResources() override;
};

class LaboratoryBase final : public ProductingBuilding, public IProductStorage {
public:
    int Chemistry = 0;
    void LevelUpChemistry() { ++Chemistry; }

    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;

protected:
    void UnloadResources() override;

private:
    Ref<larkwing::StorageProperties> _storage;
};

/// A planned transfer between two stores. Nothing plans one yet: the deliveries go straight to their stores.
struct TransportSet {
    float Amount = 0;
    ProductTypes Product = ProductTypes::None;
    BuildingTypes SrcStorage = BuildingTypes::None;
    BuildingTypes DestStorage = BuildingTypes::None;
    float Interval = 0;
};

/// Carries what the producing buildings make to the stores that keep it.
class ProductsTransporter final : public Component {
public:
    static void TransportProduct(float amount, ProductTypes product, IProductStorage* destStorage);

    const std::vector<TransportSet>& Transports() const { return _transports; }

protected:
    void Start() override;

private:
    Routine AwaitBuildings();

    std::vector<TransportSet> _transports;
    Ref<FarmBuildingsController> _buildingsController;
};

} // namespace Farm
} // namespace larkwing
