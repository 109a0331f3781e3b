/*
 * Builds the title page and the scene that the program starts in. BuildFirstScene puts in the
 * core, then the backdrop, then a "StartUp" node with the LoadSceneDecision, so the managers that
 * the core brings are in the scene before the decision is added.
 */
#include "content/foundations/title.h"

#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/menus/patrol_backdrop.h"
#include "foundations/startup/load_scene_decision.h"

namespace larkwing::content {

void AddLogo(Node& parent, float offset)
{
    Node& logo = AddWidget(parent, "Logo", Place::Row(Anchor::Top, offset, 280, kit::Margin));
    kit::AddPicture(logo, "emblem", Place::At(Anchor::Top, {}, {512, 150}));
    kit::Edged(kit::AddLabel(logo, "Name", Place::Row(Anchor::Bottom, 0, 136), "LARK<color=#F0C25E>WING</color>",
                             kit::Heading(120)));
}

void AddTitlePage(UIManager& pages)
{
    // A fade of 0 makes AddPage leave MakeFade off, so the title does not fade in or out.
    Node& content = kit::AddPage(pages, "TitleUI", {.Music = "Menu", .Fade = 0}).Content;
    kit::AddShade(content, Anchor::Bottom, 360);
    // Offsets count upwards, so a negative one moves the logo down from the top edge.
    AddLogo(content, -120);
    kit::AddSpinner(content, Place::At(Anchor::Bottom, {0, 136}, {64, 64}));
    kit::AddLabel(content, "Status", Place::Row(Anchor::Bottom, 72, 40, kit::Margin), "Warming up the engine",
                  kit::Strong(28));
}

void BuildFirstScene(Node& scene)
{
    Core().Instantiate(scene);
    AddPatrolBackdrop(scene, {.From = {-8, 6.5f, -23}, .At = {0, 2.6f, 0}});
    scene.AddChild("StartUp").Add<LoadSceneDecision>();
}

} // namespace larkwing::content
