/*
 * Carries the premium shop's purchases from starting the store to crediting the saved game. Start
 * leads through InstallPurchases to InitializePurchasing, which hands this object to the store as
 * its listener, together with Catalogue. OnInitialized then keeps the store and its extensions;
 * until both are held, BuyProductID refuses and TextOf answers "n/a". BuyProductID only starts a
 * purchase: the credit is given by Grant, called from ProcessPurchase, which also saves the user
 * data.
 */
#include "data/services/in_app_manager.h"

#include "data/data_manager.h"
#include "engine/services/services.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {

bool InAppManager::HasStore()
{
    return Application::IsDev();
}

void InAppManager::InstallPurchases()
{
    Log::Write("InstallingPurchases before...", LogColors::Blue, 18);
    if (m_StoreController)
        return;
    Log::Write("m_StoreController == null!", LogColors::Blue, 18);
    InitializePurchasing();
}

void InAppManager::InitializePurchasing()
{
    if (IsInitialized())
        return Log::Write("Already Initialized!", LogColors::Blue, 18);
    Log::Write("Initialization of products", LogColors::Blue, 18);
    // Without a store nothing is started here, so m_StoreController stays empty and the buy
    // methods go on refusing.
    if (HasStore())
        Services::InAppStore().Initialize(this, Catalogue);
}

bool InAppManager::HasProduct(const StoreConfiguration& configuration, std::string_view key)
{
    return FindBy(configuration, &Product::StoreSpecificId, key) || FindBy(configuration, &Product::Id, key);
}

void InAppManager::BuyProductID(std::string_view productId)
{
    if (!IsInitialized())
        return Log::Write("BuyProductID FAIL. Not initialized.");
    const Product* product = m_StoreController->WithId(productId);
    // The null test has to come first: an unknown id gives no product whose availability could be
    // read.
    if (!product || !product->AvailableToPurchase)
        return Log::Write(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    Log::Write(fmt::format("Purchasing product asychronously: '{0}'", product->Id));
    m_StoreController->InitiatePurchase(*product);
}

void InAppManager::RestorePurchases()
{
    const Platform platform = Services::Device().RunningOn;
    if (!IsInitialized())
        Log::Write("RestorePurchases FAIL. Not initialized.");
    else if (platform == Platform::IPhone || platform == Platform::MacOS)
        Log::Write("RestorePurchases started ...");
    else
        Log::Write(Concat("RestorePurchases FAIL. Not supported on this platform. Current = ", platform),
                   LogColors::Red);
}

bool InAppManager::GetIsAvailable(std::string_view id) const
{
    // Searches the copy taken in OnInitialized, not the store itself, so before that the answer is
    // false for every id.
    const Product* product = FindBy(products, &Product::StoreSpecificId, id);
    return product && product->AvailableToPurchase;
}

// One lookup serves price, title and description: the caller passes a pointer to the member it
// wants, as GetPrice passes &Product::Price. The store is asked only once IsInitialized holds,
// because m_StoreController may be empty before.
std::string InAppManager::TextOf(std::string_view productKey, std::string Product::*field) const
{
    const Product* product = IsInitialized() ? m_StoreController->WithId(productKey) : nullptr;
    return product ? product->*field : "n/a";
}

void InAppManager::OnInitialized(Store& controller, StoreExtensions& extensions)
{
    Log::Write("Initialization passed. Creation products!", LogColors::Blue, 18);
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    // Copied before CreateProducts, which raises OnProductsCreated with a view of this vector. A
    // listener that keeps the span may be left with a dangling one after the next assignment.
    products.assign(controller.Products().begin(), controller.Products().end());
    CreateProducts();
}

void InAppManager::OnInitializeFailed(InitializationFailureReason reason)
{
    Log::Write(Concat("OnInitializeFailed InitializationFailureReason:", reason), LogColors::Red);
}

void InAppManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason)
{
    Log::Write(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                           product.StoreSpecificId, ToText(reason)),
               LogColors::Red);
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const Product& purchase)
{
    // The save data changes first, so OnGranted's listeners and the pop-up already find the new
    // balance.
    if (Grant(purchase.Id)) {
        Log::Write(fmt::format("ProcessPurchase: PASS. Product: '{0}'", purchase.Id));
        OnGranted.Invoke(purchase);
        if (const Ref<UIManager> pages = UIManager::Instance())
            pages->ShowPage("PremiumShopPopup");
    } else {
        Log::Write(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{0}'", purchase.Id), LogColors::Red);
    }
    // Comes after the grant, so that the new money or the advert flag is part of what is saved.
    DataManager::Instance()->SaveUserData();
    return PurchaseProcessingResult::Complete;
}

bool InAppManager::Grant(std::string_view id)
{
    SaveData& save = DataManager::Instance()->saveData;
    // An id equal to Money2Key adds 2500 and returns true without reaching the advert flag. The
    // views point into the key members, which outlive this call.
    const std::pair<std::string_view, int> packs[] = {
        {Money1Key, 500}, {Money2Key, 2500}, {Money3Key, 10000}, {Money4Key, 50000}};
    for (const auto& [key, money] : packs) {
        if (id == key) {
            save.AddMoney(money);
            return true;
        }
    }
    // Or-ing keeps a flag that is already set: a plain assignment would clear WithoutAds whenever
    // some other unmatched id came in.
    save.WithoutAds |= id == NoAdsKey;
    return id == NoAdsKey;
}

} // namespace larkwing
