/*
 * Builds the base's page: the resource bar, the hidden production panel and the buttons that lead
 * elsewhere. The builders create widgets under the content node but put the components that drive
 * them on the page's node, then store the new labels in those components' fields. The page itself
 * writes no amounts; the labels start empty. Buttons that leave the base look up the scene's
 * screen controller when clicked, so the page holds no reference to a scene.
 */
#include "content/kit/page.h"
#include "base/controllers.h"
#include "base/screen.h"
#include "base/windows.h"
#include "content/base/base.h"
#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundations/startup/loading_screen_controller.h"

namespace larkwing::content {
namespace {

using kit::Margin;

void AddResourcesBar(Node& content, Node& page)
{
    Node& bar = AddWidget(content, "Resources", Place::Row(Anchor::Top, -Margin, 72, 144));
    auto& panel = page.Add<ResurcesTopPanel>();
    // Makes one icon and number and returns the label for the panel to keep. The slots are 164
    // wide and placed 176 apart, which leaves a gap of 12. The coin gets a white tint, unlike the
    // other icons.
    const auto slot = [&](const char* name, float x, const std::string& icon) {
        Node& place = kit::AddSlot(bar, name, Place::At(Anchor::Left, {x, 0}, {164, 72}));
        kit::AddIcon(place, icon, Place::At(Anchor::Left, {10, 0}, {48, 48}),
                     icon == "coin" ? Colors::White : palette::Paper);
        return Ref<Label>(kit::AddLabel(place, "Amount", Place::Inset(64, 0, 12, 0), "", kit::Figures(38, Align::End)));
    };
    panel.Gold = slot("Gold", 0, "coin");
    panel.Iron = slot("Iron", 176, "iron");
    panel.Rebels = slot("Rebels", 352, "rebels");
}

void AddProduction(Node& content, Node& page)
{
    // Between the resources above and the map and production buttons below, at every shape down to 3:4.
    Node& panel = kit::AddPanel(content, "Production", Place::Centered({720, 760}, {0, 8})).Hidden();
    auto& window = page.Add<ManufactureWindow>();
    window.Panel = panel;
    kit::AddLabel(panel, "Title", Place::Row(Anchor::Top, -28, 64, 120), "PRODUCTION", kit::Heading(44),
                  palette::Brass);
    kit::AddButton(panel, "Close", Place::At(Anchor::TopLeft, {16, -16}, {96, 96}), {.Icon = "back"})
        .OnClick.Bind(window, [&window] { window.OnClose(); });
    // The last two members are references to the window's own fields, so assigning to them in the
    // loop below is what connects the window to its labels. A plain copy would leave the window's
    // fields unset.
    struct Line {
        const char* Name;
        const char* Icon;
        Ref<Label>& Generation;
        Ref<Label>& Amount;
    };
    const Line lines[] = {
        {"Soldiers", "soldier", window.SoldiersGeneration, window.SoldiersAmount},
        {"Machines", "gear", window.MachinesGeneration, window.MachinesAmount},
        {"Casings", "casing", window.BombCasingsGeneration, window.BombCasingsAmount},
        {"Chemicals", "flask", window.ChemicalsGeneration, window.ChemicalsAmount},
        {"Bombs", "bomb", window.BombsGeneration, window.BombsAmount},
        {"Fighters", "plane", window.FightersGeneration, window.FightersAmount},
        {"Bombers", "bomber", window.BombersGeneration, window.BombersAmount},
        {"Gold", "coin", window.GoldGeneration, window.GoldAmount},
        {"Iron", "iron", window.IronGeneration, window.IronAmount},
        {"Rebels", "rebels", window.RebelsGeneration, window.RebelsAmount},
    };
    // The rows begin below the way back at the panel's corner.
    float y = -120;
    // Each row is 56 high and starts 62 below the one before, a gap of 6. The tenth starts at -678
    // and ends at -734, inside the panel's height of 760. An eleventh would end at -796, so adding
    // a product means a taller panel or tighter rows.
    for (const Line& line : lines) {
        Node& row = AddWidget(panel, line.Name, Place::Row(Anchor::Top, y, 56, Margin));
        kit::AddIcon(row, line.Icon, Place::At(Anchor::Left, {0, 0}, {48, 48}),
                     std::string_view(line.Icon) == "coin" ? Colors::White : palette::Brass);
        kit::AddLabel(row, "Name", Place::Inset(64, 0, 420, 0), line.Name, kit::Strong(28, Align::Start));
        line.Amount = kit::AddLabel(row, "Amount", Place::Inset(240, 0, 200, 0), "", kit::Figures(32, Align::End));
        line.Generation =
            kit::AddLabel(row, "Rate", Place::Inset(460, 0, 0, 0), "", kit::Body(26, Align::End), palette::Faded);
        y -= 62;
    }
    kit::AddButton(content, "ProductionButton", Place::At(Anchor::BottomRight, {-Margin, Margin}, {260, 104}),
                   {.Caption = "PRODUCTION", .TextSize = 30})
        .OnClick.Bind(window, [&window] {
            // A building's window is over the panel's place; the panel waits until it closes.
            const Ref<FarmInfoUIController> screen = Scenes::Find<FarmInfoUIController>();
            // Only an open building window blocks the panel; if no such screen is found, the panel
            // opens as usual.
            if (!screen || !screen->IsWindowShown)
                window.OnInfoButtonClick();
        });
}

} // namespace

void AddBasePage(UIManager& pages)
{
    // Comes first so that the shared base state exists before the page's components are made. It
    // returns at once if that state is already loaded.
    LoadFarmAssets();
    auto [page, content] = kit::AddPage(pages, "FarmUI", {.Music = "Menu"});
    kit::AddShade(content, Anchor::Top, 200);
    AddResourcesBar(content, page.node);
    AddProduction(content, page.node);
    Button& menu =
        kit::AddButton(content, "ToMenu", Place::At(Anchor::TopLeft, {Margin, -Margin}, {96, 96}), {.Icon = "back"});
    menu.OnClick.Bind(page, [] {
        // Looked up at the click and not captured, because the page is built without a scene at
        // hand. With no such screen, the click does nothing.
        if (Ref<FarmInfoUIController> screen = Scenes::Find<FarmInfoUIController>())
            screen->OnToTheMenuClick();
    });
    Button& map = kit::AddButton(content, "ToMap", Place::At(Anchor::BottomLeft, {Margin, Margin}, {220, 104}),
                                 {.Caption = "MAP", .TextSize = 32});
    map.OnClick.Bind(page, [] {
        if (Ref<FarmInfoUIController> screen = Scenes::Find<FarmInfoUIController>())
            screen->OnToTheMapClick();
    });
    // The map comes later; until it exists there is nowhere to go.
    page.OnShowEvent.Bind(map, [&map] { map.node.SetActive(Scenes::Exists("MissionMap")); });
}

} // namespace larkwing::content
