#pragma once

#include "base/producer.h"
#include "base/storage.h"

namespace larkwing {
inline namespace Farm {

class BarracksBase final : public BuildingBase, public IProductStorage {
public:
    BarracksBase() { Type = BuildingTypes::Barracks; }

    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;

protected:
    void Awake() override;

private:
    Ref<larkwing::StorageProperties> _storage;
};

/// Shows the capacity for one resource, which limits only what is collected from the map's mines.
class ResourceStorage : public BuildingBase, public IProductStorage {
public:
    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;
    /// Collects from a mine as much as there is room for.
    void LoadResources(MineBase& mine);

protected:
    ResourceStorage(Resources resource, BuildingTypes type) : _resource(resource) { Type = type; }
    void Update() override;

private:
    Resources _resource;
    Ref<larkwing::StorageProperties> _storage;
};

class GoldStorage final : public ResourceStorage {
public:
    GoldStorage() : ResourceStorage(Resources::Gold, BuildingTypes::GoldStorage) {}
    void OnInit() override;
};

class IronStorage final : public ResourceStorage {
public:
    IronStorage() : ResourceStorage(Resources::Iron, BuildingTypes::IronStorage) {}
    void OnInit() override;
};

} // namespace Farm
} // namespace larkwing
