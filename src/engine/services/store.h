#pragma once

#include "engine/core/object.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

struct Product {
    std::string Id;
    /// Its id in the platform's store.
    std::string StoreSpecificId;
    std::string Title;
    std::string Description;
    /// Ready to show, with its currency.
    std::string Price;
    bool AvailableToPurchase = true;
};

/// The products that a game asks the store for.
using StoreConfiguration = std::vector<Product>;

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable };
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToText(InitializationFailureReason reason);
std::string_view ToText(PurchaseFailureReason reason);

class Store;

/// What a store only offers on some platforms. This one offers nothing more.
class StoreExtensions final : public Object {};

/// The store's answers. Each comes at the start of a later frame than its question.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(Store& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
};

/// The in-app store. There is no real one: as a sandbox it grants every purchase without payment, and otherwise it
/// fails to initialise.
class Store final : public Object {
public:
    explicit Store(bool sandbox) : sandbox_(sandbox) {}

    void Initialize(Ref<IStoreListener> listener, StoreConfiguration configuration);
    std::span<const Product> Products() const { return products_; }
    /// Null when there is none.
    const Product* WithId(std::string_view id) const;
    void InitiatePurchase(const Product& product);

    /// For the frame loop.
    void SendAnswers();

private:
    bool sandbox_;
    Ref<IStoreListener> listener_;
    StoreExtensions extensions_;
    std::vector<Product> products_;
    std::vector<std::function<void(IStoreListener&)>> answers_;
};

} // namespace engine
