/*
 * Finds pages by name and runs each show as a routine: take the lock if the page is separate, let
 * the other pages react, wait for their hides, turn the page on, then release the lock. Immediate
 * shows go through the same reactions but skip the routine. The back stack is filled while pages
 * are announced, so both ways of showing feed it.
 */
#include "foundations/pages/ui_manager.h"

#include "foundations/log.h"

#include <ranges>

namespace larkwing {

void UIManager::Start()
{
    if (!Pages.empty())
        ShowPageImmediate(Pages.front()->Name);
}

void UIManager::ShowPage(std::string_view pageName)
{
    if (ProcessingTransition)
        return;
    if (const Ref<UIPageData> page = LastPageNamed(pageName))
        StartRoutine(Show(page));
    else
        Log::Write(Concat("Haven't found page with name:", pageName), LogColors::Yellow);
}

Routine UIManager::Show(Ref<UIPageData> page)
{
    // Taken before the others react, so a page that answers a separate one by showing itself is
    // dropped.
    if (page->SeparatePage)
        ProcessingTransition = true;
    if (const float hideWait = Announce(*page); hideWait > 0)
        co_await Seconds(hideWait);

    // A page that fails to come up must not keep the lock for ever.
    Guarded(page, [&] { page->TurnOnPage(); });
    Log::Write("Turning page:" + page->Name);
    co_await Seconds(page->GetWaitTimeOut());
    ProcessingTransition = false;
}

void UIManager::ShowPageImmediate(std::string_view pageName)
{
    if (const Ref<UIPageData> page = LastPageNamed(pageName); page && !ProcessingTransition) {
        // The hide time returned is ignored here, as nothing waits.
        Announce(*page);
        page->TurnOnPageNow();
    }
}

float UIManager::Announce(const UIPageData& page)
{
    float hideWait = 0;
    // The hides run side by side, so the longest counts: 0.3 and 0.5 seconds make a wait of 0.5.
    // Pages that are not separate hold nothing up.
    for (const Ref<UIPageData>& other : Pages)
        if (other->ProcessReactionOnShow(page.Name) == PagesRelations::Hide && other->SeparatePage)
            hideWait = std::max(hideWait, other->GetWaitTime());

    // A page already on top is not pushed again, which lets going back show the new top without
    // doubling it.
    if (page.SeparatePage && (PagesQueue.empty() || PagesQueue.back() != page.Name)) {
        PagesQueue.push_back(page.Name);
        CurrentSeparatePage = page.Name;
    }
    return hideWait;
}

void UIManager::HidePage(std::string_view pageName)
{
    for (const Ref<UIPageData>& page : Pages)
        if (page->Name == pageName)
            page->TurnOffPage();
}

void UIManager::OpenPreviousPage()
{
    // With A, B stacked, B is popped and A is shown. With A alone, A is popped, shown again and so
    // pushed again.
    const std::string left = PagesQueue.empty() ? "MainMenu" : PagesQueue.back();
    if (!PagesQueue.empty())
        PagesQueue.pop_back();
    if (PagesQueue.empty())
        Log::Write("Showing menu!");
    ShowPage(PagesQueue.empty() ? left : PagesQueue.back());
}

bool UIManager::GetIsPageActive(std::string_view pageName) const
{
    const auto page = std::ranges::find(Pages, pageName, [](Ref<UIPageData> p) -> std::string_view { return p->Name; });
    return page != Pages.end() && (*page)->IsContentOn();
}

Ref<UIPageData> UIManager::LastPageNamed(std::string_view pageName) const
{
    // Of several pages with one name the last is shown, whereas hiding reaches them all.
    for (const Ref<UIPageData>& page : Pages | std::views::reverse)
        if (page->Name == pageName)
            return page;
    return nullptr;
}

void UISystem::ShowPage(std::string_view name)
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage(name);
}

} // namespace larkwing
