#pragma once

#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"
#include "menus/list_slider.h"

namespace larkwing {

class PremiumShopUI;

/// One product of the premium shop, as the store describes it.
class ItemAdapter final : public Component {
public:
    Ref<Image> Icon;
    Ref<Label> Title, Description, Price;
    std::string ItemKey;
    std::string ItemKeyAds;
    Ref<PremiumShopUI> shop;
    std::string ToRemove = " (Larkwing)";

    void Init();
    void BuyProcess();
};

/// The page "PremiumShopUI": money packs and the end of adverts for real money. Until the store answers a spinner
/// turns, and after ten seconds without an answer the page says that there is no connection. Where there is no store
/// at all it says so at once.
class PremiumShopUI final : public Singleton<PremiumShopUI> {
public:
    /// The list's two scroll controls: the slider beside it and the list's own scrolling.
    Ref<Slider> Slid;
    Ref<ScrollView> Vertical;

    /// The slider moved.
    void ChangeScroll() { ListSlider{Slid, Vertical}.ToList(); }
    /// The list moved.
    void ChangeSlider() { ListSlider{Slid, Vertical}.ToSlider(); }
    std::vector<Ref<ItemAdapter>> Items;
    std::vector<SpriteDictionary> Dicts;
    const Template* ItemTemplate = nullptr;
    Ref<Node> ItemsParent;
    bool waitingForInAppManager = true;
    /// Its first child turns.
    Ref<Node> WaitingSpinner;
    Ref<Label> MoneyCount;
    float ToWaitTime = 10;
    float leftTimeCurrent = 10;
    Ref<Node> ThereIsNoInternet;
    Ref<Node> RestorePurchasesButton;
    /// Said at once where the platform has no store; the spinner and the wait are left out.
    Ref<Node> NoStore;
    /// "You need $ N more", for a purchase that lacked N.
    Ref<Label> Shortfall;

    /// Opens the page for a purchase that lacks `amount` money, which the page then names.
    static void OpenLacking(int amount);
    Ref<class PremiumShopPopup> Popup;

    void OnStarted();
    void SetProducts(std::span<const Product> products);
    void UpdateAll();
    void UpdateMoney();
    PicturePtr GetSprite(std::string_view id) const { return FindSprite(Dicts, id); }
    void BackPressed();
    void BuyNoAds();
    void BuyMoney1();
    void BuyMoney2();
    void BuyMoney3();
    void BuyMoney4();

private:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    Routine AnimateSpinner();

    static inline EngineLocal<int> lacking;
};

/// The page "PremiumShopPopup": what a purchase or an advert brought, growing in among turning rays.
class PremiumShopPopup final : public Singleton<PremiumShopPopup> {
public:
    Ref<Image> ItemImage;
    Ref<Node> AnimatedObject;
    float AnimationTime = 2;
    Ref<Node> Rays1, Rays2;
    float RaysRotationSpeed = 60;
    float MinSize = 0.3f;
    bool fromAnalytics = true;

    void Init(const PicturePtr& sprite);
    void OnStarted();

private:
    Routine AnimateBuying();
    Routine AnimateRays(Ref<Node> rays, float mult);

    RoutineHandle rays1_, rays2_;
};

} // namespace larkwing
