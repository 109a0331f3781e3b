/*
 * Runs the buildings that make products and moves their output into stores. Each building's OnInit
 * sets the first due time and registers the building with the FarmBuildingsController, where the
 * others find it. From then on Update calls UnloadResources, which names a product and a
 * destination, and Deliver decides whether a delivery is due. Deliveries follow game time and the
 * ProductionProperties, not the amount accrued in the building's producer.
 */
#include "base/production.h"

#include "base/controllers.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
inline namespace Farm {

void ProductionProperties::Init()
{
    // A cross-cast: BuildingBase does not implement the producer interface itself, only some of
    // its subclasses do. Other buildings, or no building at all, give null and are left alone.
    auto* building = dynamic_cast<IProduceTimeBasedResource*>(node.Get<BuildingBase>().Get());
    if (!building)
        return;
    TimeBasedResourceProducer& producer = building->ResourceProducer();
    producer.Interval = Interval;
    producer.Amount = Amount;
    producer.Min = Min;
    producer.Max = Max;
}

// Builds an empty product of the given type and tags it with that type. None gives a ProductZero
// without the tag, and an unlisted type gives null, so callers must check the result.
ProductPtr ProductionProperties::GetProduct(ProductTypes type, float delay)
{
    ProductPtr product;
    switch (type) {
    case ProductTypes::None:
        return std::make_shared<ProductZero>(delay);
    case ProductTypes::Soldiers:
        product = std::make_shared<Soldiers>(delay);
        break;
    case ProductTypes::Machines:
        product = std::make_shared<Machines>(delay);
        break;
    case ProductTypes::BombCasing:
        product = std::make_shared<BombCasings>(delay);
        break;
    case ProductTypes::Bombs:
        product = std::make_shared<Bombs>(delay);
        break;
    case ProductTypes::Chemicals:
        product = std::make_shared<Chemicals>(delay);
        break;
    case ProductTypes::Bombers:
        product = std::make_shared<Bombers>(delay);
        break;
    case ProductTypes::Fighters:
        product = std::make_shared<Fighters>(delay);
        break;
    default:
        return nullptr;
    }
    product->SetProductType(type);
    return product;
}

TimeBasedResourceProducer& ProductingBuilding::ResourceProducer()
{
    if (!_producer) {
        _producer.emplace();
        if (Ref<ProductionProperties> properties = node.Get<ProductionProperties>()) {
            _producer->Interval = properties->Interval;
            _producer->Amount = properties->Amount;
            _producer->Min = properties->Min;
            _producer->Max = properties->Max;
        }
    }
    return *_producer;
}

// Subclasses have to call this first, because it fills in _controller, which they use to register
// themselves.
void ProductingBuilding::OnInit()
{
    BuildingBase::OnInit();
    ResourceProducer().Start();
    productionProperties = node.Get<ProductionProperties>();
    // The first delivery comes a whole Interval after initialization, not immediately.
    nextUnloadTime = GameTime() + (productionProperties ? productionProperties->Interval : 0);
    _controller = dynamic_cast<FarmBuildingsController*>(Controller());
}

bool ProductingBuilding::Deliver(ProductTypes product, IProductStorage* destination)
{
    // While the base is hidden nothing is delivered, and _away records it for the first call after
    // the return.
    if (_controller && !_controller->IsShown()) {
        _away = true;
        return false;
    }
    const float now = GameTime();
    if (std::exchange(_away, false)) {
        // Nothing is made for the time away, and the first delivery back is a whole Interval off.
        productionProperties = node.Get<ProductionProperties>();
        nextUnloadTime = now + (productionProperties ? productionProperties->Interval : 0);
        return false;
    }
    // With Interval 5 and a due time of 20, a call at 20 does nothing and one at 21 delivers once.
    if (now <= nextUnloadTime)
        return false;
    productionProperties = node.Get<ProductionProperties>();
    if (productionProperties)
        ProductsTransporter::TransportProduct(productionProperties->Amount, product, destination);
    // Counted from now and not from the old due time, so a long frame causes one late delivery and
    // no burst of missed ones. In the example above the next is due at 26.
    nextUnloadTime = now + (productionProperties ? productionProperties->Interval : 0);
    return true;
}

void AcademyBase::OnInit()
{
    ProductingBuilding::OnInit();
    if (_controller)
        _controller->Academy = this;
}

void AcademyBase::UnloadResources()
{
    // Barracks may not be registered yet; a null destination is passed on, and TransportProduct
    // logs it and drops the amount.
    Deliver(ProductTypes::Soldiers, _controller ? _controller->Barracks.Get() : nullptr);
}

void FactoryBase::OnInit()
{
    ProductingBuilding::OnInit();
    if (_controller)
        _controller->Factory = this;
}

void FactoryBase::UnloadResources()
{
    Deliver(ProductTypes::Machines, _controller ? _controller->Hangar.Get() : nullptr);
}

void LaboratoryBase::OnInit()
{
    ProductingBuilding::OnInit();
    // Sets the storage up before the laboratory is published, so those who find it through the
    // controller need not wait for a delivery.
    GetStorageProperties();
    if (_controller)
        _controller->Laboratory = this;
}

// InitStorage runs once, when the component is first found. While it is absent the result is null
// and the next call looks again.
Ref<StorageProperties> LaboratoryBase::GetStorageProperties()
{
    if (!_storage) {
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void LaboratoryBase::UnloadResources()
{
    // The laboratory is its own store, so chemicals need no other building.
    Deliver(ProductTypes::Chemicals, this);
}

void ProductsTransporter::TransportProduct(float amount, ProductTypes product, IProductStorage* destStorage)
{
    const StoragePtr store = destStorage ? destStorage->ProductsStorage() : nullptr;
    if (!store) {
        Log::Write("Storage is null");
        return;
    }
    store->PutAmountOf(amount, product);
}

void ProductsTransporter::Start()
{
    _transports.clear();
    StartRoutine(AwaitBuildings());
}

Routine ProductsTransporter::AwaitBuildings()
{
    _buildingsController = FarmBuildingsController::Instance();
    // Waits until both buildings have registered themselves in their OnInit. The controller too
    // may appear late, so it is looked up again on each pass while it is null.
    while (!_buildingsController || !_buildingsController->Laboratory || !_buildingsController->BombWorkshop) {
        // Gives the frame back; without it the loop would never let the buildings initialize.
        co_await NextFrame();
        if (!_buildingsController)
            _buildingsController = FarmBuildingsController::Instance();
    }
    Log::Write("Inited");
}

} // namespace Farm
} // namespace larkwing
