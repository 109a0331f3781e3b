#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::inline UISystem {

/// Brings up its scene's own page as the scene starts, however the scene was reached. The pages live on the persistent
/// core and know nothing of scenes.
class OpeningPage final : public Component {
public:
    /// After the page manager has shown its first page.
    static constexpr int Rank = 1;

    explicit OpeningPage(std::string pageName) : PageName(std::move(pageName)) {}

    std::string PageName;

private:
    void Start() override { StartRoutine(ShowWhenUnlocked()); }

    Routine ShowWhenUnlocked()
    {
        const Ref<UIManager> pages = UIManager::Instance();
        while (pages->ProcessingTransition)
            co_await NextFrame();
        pages->ShowPage(PageName);
    }
};

} // namespace larkwing::inline UISystem
