/*
 * Gives barracks and resource storages their stores and registers them with the farm's controller.
 * Barracks keep their products in the store itself. A resource storage only mirrors the amount
 * held by ResourcesController into its row, and LoadResources moves a mine's output into that
 * controller, limited by the free room.
 */
#include "base/storages.h"

#include "base/controllers.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

void BarracksBase::Awake()
{
    // Called for its side effect: the store is built now rather than at the first request.
    GetStorageProperties();
}

void BarracksBase::OnInit()
{
    if (auto* controller = dynamic_cast<FarmBuildingsController*>(Controller()))
        controller->Barracks = this;
}

Ref<StorageProperties> BarracksBase::GetStorageProperties()
{
    // A missing component is looked up again on the next call; once found, its store is built
    // before anyone gets it.
    if (!_storage) {
        Log::Write("Try to get storage of barracks");
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void ResourceStorage::OnInit()
{
    BuildingBase::OnInit();
}

Ref<StorageProperties> ResourceStorage::GetStorageProperties()
{
    if (!_storage) {
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void ResourceStorage::Update()
{
    Ref<larkwing::StorageProperties> properties = GetStorageProperties();
    ResourcesController* resources = FarmFacade::ResourcesController();
    // Overwrites the row every frame, so a change made only to the row does not last.
    if (properties && resources)
        properties->Products()[_resource].Amount = static_cast<float>(resources->GetAmount().at(_resource));
}

void ResourceStorage::LoadResources(MineBase& mine)
{
    Ref<larkwing::StorageProperties> properties = GetStorageProperties();
    ResourcesController* resources = FarmFacade::ResourcesController();
    if (!properties || !resources || properties->_products.empty())
        return;
    const float held = static_cast<float>(resources->GetAmount().at(_resource));
    float free = properties->_products.front().Capacity - held;
    ProductSet& row = properties->Products()[_resource];
    // Takes the smaller of two figures for the room. With capacity 100 and 70 held, free is 30; if
    // the row still shows 80, it drops to 20. A missing row has capacity 0, which leaves no room.
    if (row.Capacity < free + row.Amount)
        free = row.Capacity - row.Amount;
    const float taken = mine.ResourceProducer().Unload(ToInt(free));
    if (free > 0)
        resources->Increase(_resource, ToInt(taken));
}

void GoldStorage::OnInit()
{
    ResourceStorage::OnInit();
    if (auto* controller = dynamic_cast<FarmBuildingsController*>(Controller()))
        controller->GoldStorage = this;
}

void IronStorage::OnInit()
{
    ResourceStorage::OnInit();
    if (auto* controller = dynamic_cast<FarmBuildingsController*>(Controller()))
        controller->IronStorage = this;
}

} // namespace Farm
} // namespace larkwing
