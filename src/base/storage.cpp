#include "base/storage.h"

#include "base/production.h"
#include "foundations/log.h"

#include <limits>

namespace larkwing {
inline namespace Farm {

std::string_view NameOf(ProductTypes type)
{
    // The order must follow the numbers of ProductTypes, as the number is the index: BombCasing is
    // 3 and gives the fourth name. Numbers outside the table read as "None".
    static constexpr std::array<std::string_view, 11> names = {"None",  "Soldiers",  "Machines", "BombCasing",
                                                               "Bombs", "Chemicals", "Bombers",  "Fighters",
                                                               "Gold",  "Iron",      "Rebels"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "None";
}

std::mutex& StoreLock()
{
    // Not recursive: a thread that already holds it must call the Locked variants, or it would
    // block on itself.
    static std::mutex lock;
    return lock;
}

// The delay is rounded to whole milliseconds: 1.2346 seconds become 1.235.
Product::Product(float delay) : _creationTime(DateTime::Now().AddSeconds(std::round(delay * 1000) / 1000)) {}

bool Product::IsReady() const
{
    return DateTime::Now() > _creationTime;
}

DateTime ProductZero::CreationTime() const
{
    // Far in the future, yet a quarter of the range, so adding a time span to it does not readily
    // overflow.
    return DateTime::FromTicks(std::numeric_limits<int64_t>::max() / 4);
}

ProductSet& ProductList::operator[](ProductTypes type)
{
    if (_products)
        for (ProductSet& row : *_products)
            if (row.Type == type)
                return row;
    // Cleared on every miss, so values written to an earlier detached row are lost and do not show
    // up in the next one.
    _detached = ProductSet{};
    return _detached;
}

ProductSet& ProductList::operator[](Resources resource)
{
    // The two enums number differently (Gold is 0 here but 8 in ProductTypes), so a cast would
    // pick the wrong row.
    switch (resource) {
    case Resources::Gold:
        return (*this)[ProductTypes::Gold];
    case Resources::Iron:
        return (*this)[ProductTypes::Iron];
    case Resources::Rebels:
        return (*this)[ProductTypes::Rebels];
    }
    return (*this)[ProductTypes::None];
}

ProductPtr ProductsStorage::ProductsList::operator[](ProductTypes type) const
{
    for (const ProductPtr& product : _products)
        if (product->ProductType() == type)
            return product;
    return std::make_shared<ProductZero>();
}

ProductPtr ProductsStorage::ProductsList::operator[](Resources) const
{
    return std::make_shared<ProductZero>();
}

void ProductsStorage::ProductsList::SetProducts(const std::vector<ProductSet>& rows)
{
    // A row without a matching product writes to a ProductZero, which ignores it.
    for (const ProductSet& row : rows)
        (*this)[row.Type]->SetAmount(row.Amount);
}

ProductsStorage::ProductsStorage(std::vector<ProductSet> rows) : _rows(std::move(rows))
{
    // Reads the member, as the parameter has been moved from. Types for which no product is made
    // get no entry in the list, but their rows stay and still answer GetCapacity.
    for (const ProductSet& row : _rows)
        if (ProductPtr product = ProductionProperties::GetProduct(row.Type, 0)) {
            product->SetAmount(row.Amount);
            _productList.Add(std::move(product));
        }
}

float ProductsStorage::GetResourceAmount(ProductTypes type) const
{
    return _productList[type]->Amount();
}

float ProductsStorage::GetCapacity(ProductTypes type) const
{
    for (const ProductSet& row : _rows)
        if (row.Type == type)
            return row.Capacity;
    return 0;
}

float ProductsStorage::GetCapacity(const IProduct& product) const
{
    return GetCapacity(product.ProductType());
}

bool ProductsStorage::PutAmountOf(float amount, ProductTypes type)
{
    const std::scoped_lock lock(StoreLock());
    return PutAmountOfLocked(amount, type);
}

float ProductsStorage::PickAmountOf(float amount, ProductTypes type)
{
    const std::scoped_lock lock(StoreLock());
    return PickAmountOfLocked(amount, type);
}

bool ProductsStorage::PutAmountOfLocked(float amount, ProductTypes type)
{
    const ProductPtr product = _productList[type];
    if (product->ProductType() == ProductTypes::Fighters)
        Log::Write(Concat("I think this is not way how i add fighters", product->Amount()));
    const float capacity = GetCapacity(*product);
    const float current = product->Amount();
    // With capacity 100 and 90 held, putting 5 gives 95 and true; putting 20 gives 100 and false,
    // and the other 10 are dropped. False therefore does not mean that nothing was stored.
    if (capacity >= current + amount) {
        product->SetAmount(current + amount);
        return true;
    }
    product->SetAmount(capacity);
    return false;
}

float ProductsStorage::PickAmountOfLocked(float amount, ProductTypes type)
{
    const ProductPtr product = _productList[type];
    const float current = product->Amount();
    // All or nothing: with 10 held, asking for 12 takes nothing and returns 0, while asking for 4
    // leaves 6.
    if (amount > current)
        return 0;
    product->SetAmount(current - amount);
    return amount;
}

StoragePtr StorageProperties::InitStorage()
{
    // The store gets a copy of the rows, so capacities edited afterwards do not reach it.
    if (!_storage)
        _storage = std::make_shared<ProductsStorage>(_products);
    return _storage;
}

ProductList& StorageProperties::Products()
{
    _productList.SetProducts(_products);
    return _productList;
}

float StorageProperties::GetCapacity(ProductTypes type) const
{
    for (const ProductSet& row : _products)
        if (row.Type == type)
            return row.Capacity;
    return 0;
}

float StorageProperties::GetCapacity(const IProduct& product) const
{
    return GetCapacity(product.ProductType());
}

void StorageProperties::SyncRows()
{
    if (!_storage)
        return;
    // Goes from store to rows only. Rows without a product, such as the resource rows, are not
    // touched, and of several rows with one type only the first is updated.
    for (const ProductPtr& product : _storage->Products())
        for (ProductSet& row : _products)
            if (row.Type == product->ProductType()) {
                row.Amount = product->Amount();
                break;
            }
}

namespace StorageProvider {

float GetProductAmount(const StoragePtr& storage, ProductTypes type)
{
    if (!storage) {
        Log::Write("Storage.ProductStorage is null");
        return 0;
    }
    return storage->GetResourceAmount(type);
}

float GetProductAmount(IProductStorage* storage, ProductTypes type)
{
    if (!storage) {
        Log::Write("Storage is null");
        return 0;
    }
    return GetProductAmount(storage->ProductsStorage(), type);
}

} // namespace StorageProvider

} // namespace Farm
} // namespace larkwing
