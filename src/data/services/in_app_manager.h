#pragma once

#include "engine/services/store.h"
#include "foundations/singleton.h"

namespace larkwing {

/// Starts purchases, grants what they buy, and answers the premium shop's questions.
/// The store is initialised only in developer mode, where it is a sandbox; until then every purchase is refused.
class InAppManager final : public Singleton<InAppManager>, public IStoreListener {
public:
    /// The products' ids: no adverts, and 500, 2,500, 10,000 and 50,000 money.
    std::string NoAdsKey;
    std::string Money1Key;
    std::string Money2Key;
    std::string Money3Key;
    std::string Money4Key;
    /// What the sandbox store offers.
    StoreConfiguration Catalogue;

    /// For the premium shop: the store's products have come; a product has been granted, and its pop-up comes next.
    Event<std::span<const Product>> OnProductsCreated;
    Event<const Product&> OnGranted;

    /// Whether this platform has a store at all: only the sandbox of developer mode.
    static bool HasStore();
    void InstallPurchases();
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    static bool HasProduct(const StoreConfiguration& configuration, std::string_view key);

    void BuyProductID(std::string_view productId);
    void BuyItem(std::string_view id) { BuyProductID(id); }
    void BuyNoAds() { BuyProductID(NoAdsKey); }
    void BuyMoney1() { BuyProductID(Money1Key); }
    void BuyMoney2() { BuyProductID(Money2Key); }
    void BuyMoney3() { BuyProductID(Money3Key); }
    void BuyMoney4() { BuyProductID(Money4Key); }
    void RestorePurchases();

    /// By the store's own id.
    bool GetIsAvailable(std::string_view id) const;
    /// "n/a" for a product that is not known.
    std::string GetPrice(std::string_view productKey) const { return TextOf(productKey, &Product::Price); }
    std::string GetTitle(std::string_view productKey) const { return TextOf(productKey, &Product::Title); }
    std::string GetDescription(std::string_view productKey) const { return TextOf(productKey, &Product::Description); }

    void OnInitialized(Store& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const Product& purchase) override;

private:
    void Start() override { InstallPurchases(); }
    void CreateProducts() { OnProductsCreated.Invoke(products); }
    std::string TextOf(std::string_view productKey, std::string Product::*field) const;
    /// False for an id that is none of the five.
    bool Grant(std::string_view id);

    Ref<Store> m_StoreController;
    Ref<StoreExtensions> m_StoreExtensionProvider;
    std::vector<Product> products;
};

/// There are no adverts to manage; it does not even register as the instance.
class AdsManager final : public Singleton<AdsManager> {
    void Awake() override {}
};

} // namespace larkwing
