/*
 * Creates pages, finds the one that is up and sets which pages hide each other. A page is a root
 * node with its data and canvas group, and a child "Content" that starts hidden; whether that
 * child is active decides if the page counts as shown. Add all pages first and link them
 * afterwards.
 */
#include "content/kit/page.h"

#include "foundations/dictionaries.h"

namespace larkwing::kit {

Page AddPage(UIManager& pages, std::string name, const PageStyle& style)
{
    // The name is copied here and moved from further down, so this line has to come first.
    Node& root = AddWidget(pages.node, name).With<ClipPlayer>();
    auto& group = root.Add<CanvasGroup>();
    group.Alpha = 0;
    group.BlocksRaycasts = group.Interactable = false;

    auto& page = root.Add<UIPageData>();
    page.Name = std::move(name);
    page.SeparatePage = style.Separate;
    page.MusicTheme = style.Music;
    page.MakeFade = style.Fade > 0;
    page.FadeInTime = page.FadeOutTime = style.Fade;
    pages.Pages.emplace_back(page);
    return {page, AddWidget(root, "Content").Hidden()};
}

Ref<Node> ShownContent(std::string_view name)
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (!pages)
        return nullptr;
    // Empty references in the list are passed over.
    const auto page =
        std::ranges::find_if(pages->Pages, [&](const Ref<UIPageData>& each) { return each && each->Name == name; });
    const Ref<Node> content = page != pages->Pages.end() ? (*page)->node.Find("Content") : nullptr;
    return content && content->IsActive() ? content : nullptr;
}

void LinkPages(UIManager& pages)
{
    // Relations that are already there win, so the loading page keeps its Ignore entries, and a
    // second call adds nothing.
    for (const Ref<UIPageData>& page : pages.Pages)
        for (const Ref<UIPageData>& other : pages.Pages)
            if (other != page && other->SeparatePage &&
                !FindBy(page->Relations, &RelationshipData::PageName, other->Name))
                page->Relations.push_back({other->Name, PagesRelations::Hide});
}

} // namespace larkwing::kit
