/*
 * Fills the premium shop with rows for the store's products, sends purchases to InAppManager and
 * shows what was granted. The catalogue arrives through OnProductsCreated, or is read in OnStarted
 * when the store had answered earlier; both ways end in SetProducts, which rebuilds the rows and
 * ends the wait. A grant refreshes the money and the rows and hands the popup its picture. While
 * waitingForInAppManager holds, a countdown runs towards the notice about the connection. The
 * popup plays its animation on a manager instead of on itself, then hides its own page.
 */
#include "menus/premium_shop_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "data/services/authentication_manager.h"
#include "data/services/in_app_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

// Removes each occurrence of the suffix, wherever it stands: "Coins (Larkwing)" without "
// (Larkwing)" gives "Coins".
std::string WithoutSuffix(std::string title, std::string_view suffix)
{
    // An empty text is found at position 0 of any title, so the loop below would never end.
    if (suffix.empty())
        return title;
    for (size_t at = title.find(suffix); at != std::string::npos; at = title.find(suffix))
        title.erase(at, suffix.size());
    return title;
}

// The member pointer picks the product, and its id is read from the store manager at the moment of
// the press.
void Buy(std::string InAppManager::*key)
{
    if (const Ref<InAppManager> store = InAppManager::Instance())
        store->BuyProductID((*store).*key);
}

} // namespace

// Runs when the row is made and again from UpdateAll after a grant, so it must give a right row
// both times.
void ItemAdapter::Init()
{
    const Ref<InAppManager> store = InAppManager::Instance();
    // The page may fill its list before it has woken as the one shop.
    if (!shop)
        shop = PremiumShopUI::Instance();
    if (!shop || !store)
        return;
    if (!store->GetIsAvailable(ItemKey)) {
        node.Destroy();
        return;
    }
    const Ref<DataManager> data = DataManager::Instance();
    // The row that ends adverts hides once the save says that they are gone; ItemKeyAds tells
    // which product that is.
    if (data && data->saveData.WithoutAds && ItemKeyAds == ItemKey) {
        node.SetActive(false);
        return;
    }
    if (Title)
        Title->Text = WithoutSuffix(store->GetTitle(ItemKey), ToRemove);
    if (Description)
        Description->Text = store->GetDescription(ItemKey);
    if (Price)
        Price->Text = store->GetPrice(ItemKey);
    if (Icon)
        Icon->Sprite = shop->GetSprite(ItemKey);
}

void ItemAdapter::BuyProcess()
{
    if (const Ref<InAppManager> store = InAppManager::Instance(); store && !ItemKey.empty())
        store->BuyProductID(ItemKey);
}

void PremiumShopUI::Start()
{
    const Ref<InAppManager> store = InAppManager::Instance();
    if (!store)
        return;
    store->OnProductsCreated.AddListener(*this, [this](std::span<const Product> products) { SetProducts(products); });
    // The save is read again first, so the new sum and a row that no longer applies are right
    // before the popup gets its picture.
    store->OnGranted.AddListener(*this, [this](const Product& product) {
        UpdateMoney();
        UpdateAll();
        if (Popup)
            Popup->Init(GetSprite(product.Id));
    });
}

void PremiumShopUI::OnEnable()
{
    // The spinner's routine stops as the page hides, so each showing starts it again if the
    // spinner is still on.
    if (WaitingSpinner && WaitingSpinner->IsActiveSelf())
        StartRoutine(AnimateSpinner());
}

// The amount must be stored before ShowPage, as OnStarted reads it. A negative amount counts as 0,
// which hides the message.
void PremiumShopUI::OpenLacking(int amount)
{
    *lacking = std::max(amount, 0);
    ShowPage("PremiumShopUI");
}

void PremiumShopUI::OnStarted()
{
    // The amount is used up here: it goes back to 0 below, so a later plain opening of the page
    // shows no message.
    if (Shortfall) {
        Shortfall->node.SetActive(*lacking > 0);
        Shortfall->Text = *lacking > 0 ? Concat("You need $ ", *lacking, " more") : "";
    }
    *lacking = 0;
    const bool store = InAppManager::HasStore();
    if (NoStore)
        NoStore->SetActive(!store);
    if (!store && WaitingSpinner)
        WaitingSpinner->SetActive(false);
    if (ThereIsNoInternet)
        ThereIsNoInternet->SetActive(false);
    // Each opening grants the store the full wait again.
    leftTimeCurrent = ToWaitTime;
    UpdateMoney();
    Items.clear();
    // Takes in rows that already stand under the parent, so UpdateAll reaches them before a
    // catalogue has come.
    if (ItemsParent)
        for (const Ref<ItemAdapter>& row : ItemsParent->GetAllInChildren<ItemAdapter>())
            if (row->node.IsActiveSelf())
                Items.push_back(row);
    UpdateAll();
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    if (RestorePurchasesButton)
        RestorePurchasesButton->SetActive(auth && auth->CurrentPlatform == AuthPlatform::GameCenter);
    if (const Ref<InAppManager> store = InAppManager::Instance()) {
        store->InstallPurchases();
        // The store may have answered before this page was first shown.
        if (waitingForInAppManager && store->IsInitialized())
            SetProducts(store->Catalogue);
    }
}

void PremiumShopUI::SetProducts(std::span<const Product> products)
{
    waitingForInAppManager = false;
    if (WaitingSpinner)
        WaitingSpinner->SetActive(false);
    else
        Log::Write("Your WaitingSpinned is null. Check it out!", LogColors::Red, 12);
    if (ThereIsNoInternet)
        ThereIsNoInternet->SetActive(false);
    if (!ItemsParent)
        return;
    // The children are gathered first, because destroying one changes the list being walked.
    std::vector<Ref<Node>> old;
    for (Node& child : ItemsParent->Children())
        old.emplace_back(child);
    for (const Ref<Node>& child : old)
        if (child)
            child->DestroyNow();
    Items.clear();
    if (!ItemTemplate)
        return;
    for (const Product& product : products) {
        if (!product.AvailableToPurchase)
            continue;
        Node& row = ItemTemplate->Instantiate(ItemsParent);
        if (const Ref<ItemAdapter> adapter = row.Get<ItemAdapter>()) {
            // Init reads the key and the shop, so both are set before it.
            adapter->ItemKey = product.StoreSpecificId;
            adapter->shop = this;
            adapter->Init();
            Items.push_back(adapter);
        }
    }
}

void PremiumShopUI::UpdateAll()
{
    for (const Ref<ItemAdapter>& row : Items)
        if (row)
            row->Init();
}

void PremiumShopUI::UpdateMoney()
{
    if (const Ref<DataManager> data = DataManager::Instance(); data && MoneyCount)
        MoneyCount->Text = Concat("$", data->saveData.Money());
}

void PremiumShopUI::BackPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void PremiumShopUI::BuyNoAds()
{
    Buy(&InAppManager::NoAdsKey);
}

void PremiumShopUI::BuyMoney1()
{
    Buy(&InAppManager::Money1Key);
}

void PremiumShopUI::BuyMoney2()
{
    Buy(&InAppManager::Money2Key);
}

void PremiumShopUI::BuyMoney3()
{
    Buy(&InAppManager::Money3Key);
}

void PremiumShopUI::BuyMoney4()
{
    Buy(&InAppManager::Money4Key);
}

void PremiumShopUI::FixedUpdate()
{
    leftTimeCurrent -= EngineTime::FixedStep;
    // The notice comes up once: after that it is active, and the last test fails until something
    // hides it.
    if (leftTimeCurrent <= 0 && waitingForInAppManager && InAppManager::HasStore() && ThereIsNoInternet &&
        !ThereIsNoInternet->IsActiveSelf())
        ThereIsNoInternet->SetActive(true);
}

void PremiumShopUI::Update()
{
    ChangeSlider();
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("PremiumShopUI") &&
        !pages->ProcessingTransition)
        BackPressed();
}

// Turns by 180 per real second, whatever the game's time scale, and ends by itself when the
// spinner is hidden.
Routine PremiumShopUI::AnimateSpinner()
{
    while (WaitingSpinner && WaitingSpinner->IsActiveSelf()) {
        if (const Ref<Node> wheel = WaitingSpinner->Child(0))
            wheel->RotateLocal({0, 0, 180 * EngineTime::UnscaledDelta()});
        co_await EndOfFrame();
    }
}

// Without a sprite the image keeps the picture it had.
void PremiumShopPopup::Init(const PicturePtr& sprite)
{
    Log::Write(Concat("Initing sprite:", sprite ? sprite->Name : std::string("none")), LogColors::White, 18);
    if (ItemImage && sprite)
        ItemImage->Sprite = sprite;
}

void PremiumShopPopup::OnStarted()
{
    Log::Write("Called on start");
    // The growth outlives the page's own routines, which stop as it hides; a manager hosts it.
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) {
        fromAnalytics = true;
        Log::Write("Starting animation of buying from analytics");
        analytics->StartRoutine(AnimateBuying());
    } else if (const Ref<DataManager> data = DataManager::Instance()) {
        fromAnalytics = false;
        Log::Write("Starting animation of buying from DataManager");
        data->StartRoutine(AnimateBuying());
    } else {
        Log::Write("There is no analytics manager", LogColors::Yellow, 12);
        Remove();
    }
}

Routine PremiumShopPopup::AnimateBuying()
{
    // The host goes on with the routine even if the popup is destroyed, so self is tested after
    // each wait before members are touched.
    const Ref<PremiumShopPopup> self = this;
    Component* host = fromAnalytics ? static_cast<Component*>(AnalyticsManager::Instance().Get())
                                    : static_cast<Component*>(DataManager::Instance().Get());
    rays1_ = host->StartRoutine(AnimateRays(Rays1, 1));
    rays2_ = host->StartRoutine(AnimateRays(Rays2, 0.8f));
    // The step is the inverse of the duration: 2 seconds give 0.5 per second, so after one second
    // c is 0.5 and the scale, from 0.3, is 0.65. A duration of 0 ends almost at once.
    const float speed = AnimationTime > 0 ? 1 / AnimationTime : 1000;
    float c = 0;
    while (self && c < 1) {
        c += speed * EngineTime::UnscaledDelta();
        if (AnimatedObject)
            AnimatedObject->SetLocalScale(Vec3(Lerp(MinSize, 1.f, c)));
        co_await EndOfFrame();
    }
    if (!self)
        co_return;
    // The rays turn without an end of their own while their nodes exist, so they are stopped here.
    rays1_.Stop();
    rays2_.Stop();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage("PremiumShopPopup");
}

Routine PremiumShopPopup::AnimateRays(Ref<Node> rays, float mult)
{
    while (rays) {
        rays->RotateLocal({0, 0, RaysRotationSpeed * EngineTime::UnscaledDelta() * mult});
        co_await EndOfFrame();
    }
}

} // namespace larkwing
