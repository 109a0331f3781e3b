#pragma once

#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

/// The page "PremiumShopUI": money and the advert removal for real money, restores, and the advert that pays.
class PremiumShopUI final : public Singleton<PremiumShopUI> {
public:
    Ref<Node> WaitingSpinned;
    Ref<Node> ProductsParent;
    Ref<Label> MoneyText;
    std::vector<SpriteDictionary> Sprites;

    void OnStarted();
    void SetProducts(std::span<const Product> products);
    void UpdateAll();
    void UpdateMoney();
    PicturePtr GetSprite(std::string_view id) const { return FindSprite(Sprites, id); }
    void BackPressed();
    void RestorePressed();
    void AdsPressed();

private:
    void Update() override;
    Routine WatchAdvert();

    std::vector<Ref<Node>> rows_;
    bool watching_ = false;
};

/// The page "PremiumShopPopup": what a purchase brought.
class PremiumShopPopup final : public Singleton<PremiumShopPopup> {
public:
    Ref<Image> ItemImage;

    void Init(const PicturePtr& sprite);
    void Close();
};

} // namespace larkwing
