#include "menus/premium_shop_ui.h"

namespace larkwing {

void PremiumShopUI::OnStarted() {}
void PremiumShopUI::SetProducts(std::span<const Product>) {}
void PremiumShopUI::UpdateAll() {}
void PremiumShopUI::UpdateMoney() {}
void PremiumShopUI::BackPressed() {}
void PremiumShopUI::RestorePressed() {}
void PremiumShopUI::AdsPressed() {}
void PremiumShopUI::Update() {}
Routine PremiumShopUI::WatchAdvert()
{
    co_return;
}
void PremiumShopPopup::Init(const PicturePtr&) {}
void PremiumShopPopup::Close() {}

} // namespace larkwing
