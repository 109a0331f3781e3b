#include "content/foundations/loading.h"

#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "foundations/startup/loading_screen_controller.h"
#include "foundations/startup/loading_ui.h"

namespace larkwing::content {
namespace {

void AddLoadingShow(Node& parent)
{
    kit::AddShade(kit::AddBackdrop(parent), Anchor::Bottom, 900, palette::Sea.WithAlpha(0.45f));
    auto& show = parent.Add<LoadingUI>();
    show.ScrewRotationSpeed = 1100;
    show.PlaneTranslateXScaler = 2;
    show.MinMuzzleflashDelta = 0.4f;
    show.MaxMuzzleflashDelta = 1.6f;
    show.MuzzleflashLength = 0.04f;

    // The show puts the plane at its parent's origin.
    Node& lane = AddWidget(parent, "Lane", Place::Centered({}, {0, 72}));
    Node& plane = kit::AddPicture(lane, "loading/plane", Place::Centered({500, 225})).node;
    show.Plane = plane;
    show.Screw = kit::AddPicture(plane, "loading/propeller", Place::Centered({200, 200}, {0, -7.5f})).node;
    show.leftMuzzleflash = kit::AddPicture(plane, "loading/flash", Place::Centered({72, 72}, {-110, -12}));
    show.rightMuzzleflash = kit::AddPicture(plane, "loading/flash", Place::Centered({72, 72}, {110, -12}));

    // Set from the left, so that the word stands still while its dots come and go.
    show.LoadingText = kit::AddLabel(parent, "Text", Place::Centered({320, 64}, {56, -144}), "Loading",
                                     kit::Heading(48, Align::Start));
}

} // namespace

void AddLoadingPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "LoadingUI", {.Separate = false});
    page.FadeInTime = 0; // it must cover the screen before a load holds up the frame
    for (const Ref<UIPageData>& other : pages.Pages)
        page.Relations.push_back({other->Name, PagesRelations::Ignore});
    AddLoadingShow(content);
}

void AddLoadingCurtain(Node& core)
{
    Node& curtain = core.AddChild("Curtain").With<Canvas>(1000).With<LoadingScreenController>();
    AddLoadingShow(AddWidget(curtain, "Content"));
}

} // namespace larkwing::content
