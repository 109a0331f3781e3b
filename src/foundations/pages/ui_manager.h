#pragma once

#include "foundations/pages/ui_page_data.h"
#include "foundations/singleton.h"

#include <list>

namespace larkwing::inline UISystem {

/// Shows and hides pages by name. Showing one hides nothing by itself: each other page reacts as its relations say.
///
/// A separate page's show holds a lock, at least until the next frame, and every show asked for meanwhile is dropped.
/// So a page that is to appear together with a separate one is shown first, and is not separate itself.
class UIManager final : public Singleton<UIManager> {
public:
    /// The first is shown when the manager starts.
    std::vector<Ref<UIPageData>> Pages;
    /// The back stack of separate pages, oldest first.
    std::list<std::string> PagesQueue;
    std::string CurrentSeparatePage;
    /// The lock.
    bool ProcessingTransition = false;

    void ShowPage(std::string_view pageName);
    /// Without fade, clip or wait, and without taking the lock.
    void ShowPageImmediate(std::string_view pageName);
    /// The lock does not hold this back.
    void HidePage(std::string_view pageName);
    void OpenPreviousPage();
    void ClearQueue() { PagesQueue.clear(); }
    /// Whether its content is on, which it still is while it fades out.
    bool GetIsPageActive(std::string_view pageName) const;

private:
    void Start() override;

    Ref<UIPageData> LastPageNamed(std::string_view pageName) const;
    /// Lets the other pages react and notes the page in the back stack. Returns how long their hides ask it to wait.
    float Announce(const UIPageData& page);
    Routine Show(Ref<UIPageData> page);
};

/// Does nothing where a scene has no page system.
void ShowPage(std::string_view name);

} // namespace larkwing::inline UISystem
