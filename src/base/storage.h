#pragma once

#include "base/resources.h"

#include <atomic>
#include <mutex>

namespace larkwing {
inline namespace Farm {

/// Also StorageProperties::ProductTypes. 8 to 10 name the resources and appear only as rows.
enum class ProductTypes {
    None = 0,
    Soldiers = 1,
    Machines = 2,
    BombCasing = 3,
    Bombs = 4,
    Chemicals = 5,
    Bombers = 6,
    Fighters = 7,
    Gold = 8,
    Iron = 9,
    Rebels = 10,
};

std::string_view NameOf(ProductTypes type);

/// The one lock of every store of the base. A processor's pool lock, when both are needed, comes first.
std::mutex& StoreLock();

/// One unit of product. Amounts are atomic, so displays read them without the store lock.
class IProduct {
public:
    virtual ~IProduct() = default;
    virtual float Amount() const = 0;
    virtual void SetAmount(float amount) = 0;
    virtual ProductTypes ProductType() const = 0;
    virtual void SetProductType(ProductTypes type) = 0;
    virtual DateTime CreationTime() const = 0;
    virtual bool IsReady() const = 0;
};

using ProductPtr = std::shared_ptr<IProduct>;

class Product : public IProduct {
public:
    /// Ready that many seconds from now, by the wall clock.
    explicit Product(float delay);

    float Amount() const override { return _amount.load(std::memory_order_relaxed); }
    void SetAmount(float amount) override { _amount.store(amount, std::memory_order_relaxed); }
    ProductTypes ProductType() const override { return _type; }
    void SetProductType(ProductTypes type) override { _type = type; }
    DateTime CreationTime() const override { return _creationTime; }
    bool IsReady() const override;

private:
    std::atomic<float> _amount = 0;
    ProductTypes _type = ProductTypes::None;
    DateTime _creationTime;
};

#define LARKWING_PRODUCT(Name)                                                                                         \
    class Name final : public Product {                                                                                \
    public:                                                                                                            \
        using Product::Product;                                                                                        \
    };
LARKWING_PRODUCT(Soldiers)
LARKWING_PRODUCT(Machines)
LARKWING_PRODUCT(BombCasings)
LARKWING_PRODUCT(Bombs)
LARKWING_PRODUCT(Chemicals)
LARKWING_PRODUCT(Bombers)
LARKWING_PRODUCT(Fighters)
#undef LARKWING_PRODUCT

/// Stands in for a product that is not there: it holds nothing and takes nothing.
class ProductZero final : public IProduct {
public:
    explicit ProductZero(float delay = 0) : delay(delay) {}

    float Amount() const override { return 0; }
    void SetAmount(float) override {}
    ProductTypes ProductType() const override { return ProductTypes::None; }
    void SetProductType(ProductTypes) override {}
    DateTime CreationTime() const override;
    bool IsReady() const override { return false; }

    float delay;
};

/// One storage row, as designed and as saved.
struct ProductSet {
    ProductTypes Type = ProductTypes::None;
    float Capacity = 0;
    float Amount = 0;
    JSON_FIELDS(Type, Capacity, Amount)
};

class ProductList {
public:
    ProductList() = default;
    explicit ProductList(std::vector<ProductSet>& products) : _products(&products) {}

    /// A missing type gives a detached empty row.
    ProductSet& operator[](ProductTypes type);
    ProductSet& operator[](Resources resource);
    void SetProducts(std::vector<ProductSet>& products) { _products = &products; }
    std::vector<ProductSet>& ToList() { return *_products; }

private:
    std::vector<ProductSet>* _products = nullptr;
    ProductSet _detached;
};

class StorageProperties;

/// The run-time store of one building: one product per row of types 0 to 7, fixed once built.
/// It is shared with the crafting threads, so it keeps its own copy of the capacities.
class ProductsStorage {
public:
    class ProductsList {
    public:
        /// Never empty: a missing type gives a fresh ProductZero.
        ProductPtr operator[](ProductTypes type) const;
        ProductPtr operator[](Resources resource) const;
        void Add(ProductPtr product) { _products.push_back(std::move(product)); }
        /// Amounts from rows; capacities are left alone.
        void SetProducts(const std::vector<ProductSet>& rows);
        auto begin() const { return _products.begin(); }
        auto end() const { return _products.end(); }
        size_t size() const { return _products.size(); }

    private:
        std::vector<ProductPtr> _products;
    };

    explicit ProductsStorage(std::vector<ProductSet> rows);

    ProductPtr operator[](ProductTypes type) const { return _productList[type]; }
    ProductsList& Products() { return _productList; }
    const ProductsList& Products() const { return _productList; }
    float GetResourceAmount(ProductTypes type) const;
    /// The capacity of the first row of the product's type.
    float GetCapacity(const IProduct& product) const;
    float GetCapacity(ProductTypes type) const;

    /// Both take the store lock.
    bool PutAmountOf(float amount, ProductTypes type);
    float PickAmountOf(float amount, ProductTypes type);
    /// The same, for a caller that holds the store lock.
    bool PutAmountOfLocked(float amount, ProductTypes type);
    float PickAmountOfLocked(float amount, ProductTypes type);

private:
    ProductsList _productList;
    std::vector<ProductSet> _rows;
};

using StoragePtr = std::shared_ptr<ProductsStorage>;

/// The designed rows of a building, and the store built from them.
class StorageProperties final : public Component {
public:
    using ProductTypes = Farm::ProductTypes;

    std::vector<ProductSet> _products;

    /// Builds the store once; later calls give the same one.
    StoragePtr InitStorage();
    ProductList& Products();
    StoragePtr Storage() const { return _storage; }
    float GetCapacity(const IProduct& product) const;
    float GetCapacity(ProductTypes type) const;
    /// Rows follow their products' amounts.
    void SyncRows();

protected:
    void Update() override { SyncRows(); }

private:
    StoragePtr _storage;
    ProductList _productList;
};

/// A building with a store.
class IProductStorage {
public:
    virtual ~IProductStorage() = default;
    virtual Ref<StorageProperties> GetStorageProperties() = 0;
    StoragePtr ProductsStorage()
    {
        Ref<larkwing::StorageProperties> properties = GetStorageProperties();
        return properties ? properties->Storage() : nullptr;
    }
};

namespace StorageProvider {
/// 0, with a log line, when the building or its store is missing.
float GetProductAmount(IProductStorage* storage, ProductTypes type);
float GetProductAmount(const StoragePtr& storage, ProductTypes type);
} // namespace StorageProvider

} // namespace Farm
} // namespace larkwing
