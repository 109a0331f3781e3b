#include "menus/info_pages.h"

namespace larkwing {

void EnemyPageUI::OnLoaded() {}
PicturePtr EnemyPageUI::GetSprite(std::string_view name) const
{
    return FindSprite(pageData ? pageData->Enemies : Enemies, name);
}
void EnemyPageUI::HideInfo() {}

void ItemPageUI::OnLoaded() {}
PicturePtr ItemPageUI::GetSprite(std::string_view name) const
{
    return FindSprite(itemData ? itemData->Items : Items, name);
}
void ItemPageUI::HideInfo() {}

void ProccessPauseGame() {}
void ProcessUnpauseGame() {}

} // namespace larkwing
