#include "menus/pre_raid_ui.h"

#include "foundations/pages/ui_manager.h"

namespace larkwing {

void PreRaidUI::PlayPressed()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (!pages)
        return;
    // The loading page is an overlay, so it must come before the HUD's show takes the lock.
    pages->ShowPage("LoadingUI");
    pages->ShowPage("IngameUI");
}

} // namespace larkwing
