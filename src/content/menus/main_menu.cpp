#include "content/menus/main_menu.h"

#include "content/foundations/core.h"
#include "content/foundations/title.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/menus/patrol_backdrop.h"
#include "data/data_manager.h"
#include "engine/services/application.h"
#include "foundations/pages/opening_page.h"

namespace larkwing::content {

void AddMainMenuPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "MainMenu", {.Music = "Menu"});
    AddLogo(content, -176);

    Node& purse =
        kit::AddSlot(content, "Purse", Place::At(Anchor::TopRight, {-kit::Margin, -kit::Margin - 8}, {232, 72}));
    kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {52, 52}), Colors::White);
    Label& money = kit::AddLabel(purse, "Money", Place::Inset(72, 0, 20, 0), "", kit::Figures(48, Align::End));

    page.CalledOnStart = true;
    page.OnShowEvent.Bind(money, [&money] { money.Text = ToText(DataManager::Instance()->saveData.Money()); });
    kit::AddButton(content, "Exit", Place::At(Anchor::Bottom, {0, 96}, {400, 112}),
                   {"EXIT", "power", kit::Finish::Brass, 44})
        .OnClick.Bind(page, Application::Quit);
}

void BuildMainMenuScene(Node& scene)
{
    // The tutorial destroys the core before it comes here; at any other time this copy removes itself.
    Core().Instantiate(scene);
    AddPatrolBackdrop(scene, {.From = {11, 5.5f, 19}, .At = {0, 2.4f, 0}});
    scene.AddChild("Opening").Add<OpeningPage>("MainMenu");
}

} // namespace larkwing::content
