#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::kit {

struct PageStyle {
    /// A full-screen page; otherwise an overlay, which takes no lock and leaves the other pages up.
    bool Separate = true;
    std::string Music;
    /// Seconds to fade in and out; at 0 it is there and gone at once.
    float Fade = 0.2f;
};

struct Page {
    UIPageData& Data;
    /// Fills the screen; the page's widgets go under it.
    Node& Content;
};

/// Adds a hidden page, which is drawn over those added before it.
Page AddPage(UIManager& pages, std::string name, const PageStyle& style = {});

/// The content of the page of that name while the page is up; empty otherwise.
Ref<Node> ShownContent(std::string_view name);

/// Call it when all pages are there: each page hides when a separate one is shown, unless it already has a relation to
/// that one.
void LinkPages(UIManager& pages);

} // namespace larkwing::kit
