/*
 * Registers the developer's pages and lists the test scenes. AddDevPages builds the cheat page by
 * hand: its buttons forward to one CheatMenuUI, which also gets the two captions it rewrites, and
 * the page's show event starts that component. DevScenes only pairs names with builder functions;
 * no scene is built until one is loaded by its name.
 */
#include "content/devtools/devtools.h"

#include "content/devtools/scenes.h"
#include "content/devtools/test_screen.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "devtools/test_menu.h"

namespace larkwing::content {
namespace {

using kit::Margin;

// Rows count down from the top at a pitch of 104. With buttons 88 high that leaves 16 between
// them, so row 1 sits at -256.
Button& AddCheatButton(Node& panel, std::string name, std::string caption, int row, kit::Finish metal = {})
{
    return kit::AddButton(panel, std::move(name),
                          Place::Row(Anchor::Top, -152 - 104.f * static_cast<float>(row), 88, 40),
                          {.Caption = std::move(caption), .Metal = metal, .TextSize = 30});
}

} // namespace

void AddDevPages(UIManager& pages)
{
    // Each test scene draws its own screen; the page only clears the others away.
    kit::AddPage(pages, devtools::TestPage, {.Fade = 0});
    // Sits on the manager's own node and not on the page it opens, so it keeps running while that
    // page is hidden.
    pages.node.Add<CheatMenuCaller>();
    auto [page, content] = kit::AddPage(pages, "CheatMenu", {.Separate = false, .Fade = 0});
    auto& cheats = page.node.Add<CheatMenuUI>();
    kit::AddBackdrop(content, palette::Ink.WithAlpha(0.6f));
    Node& panel = kit::AddPanel(content, "Cheats", Place::Centered({640, 1040}));
    kit::AddLabel(panel, "Title", Place::Row(Anchor::Top, -40, 72, 40), "CHEATS", kit::Heading(44));

    AddCheatButton(panel, "AddMoney", "+5000 MONEY", 0).OnClick.Bind(cheats, [&cheats] { cheats.AddMoney(); });
    AddCheatButton(panel, "OpenNight", "OPEN NIGHT MISSION", 1).OnClick.Bind(cheats, [&cheats] { cheats.OpenNight(); });
    AddCheatButton(panel, "OpenTorpedo", "OPEN TORPEDO MISSION", 2).OnClick.Bind(cheats, [&cheats] {
        cheats.OpenTorpedo();
    });
    Button& hp = AddCheatButton(panel, "SwitchHp", "100% hp", 3);
    // The caption is found by its path inside the button the kit builds, and the result is
    // dereferenced directly, so a renamed child in the kit breaks this line and the ammo one
    // below.
    cheats.SwitchHpText = *hp.node.Find("Face/Caption")->Get<Label>();
    hp.OnClick.Bind(cheats, [&cheats] { cheats.SwitchHpMode(); });
    Button& ammo = AddCheatButton(panel, "InfinityAmmo", "Infinity ammo: OFF", 4);
    cheats.InfinityAmmoText = *ammo.node.Find("Face/Caption")->Get<Label>();
    ammo.OnClick.Bind(cheats, [&cheats] { cheats.InfinityAmmo(); });
    AddCheatButton(panel, "ClearCheats", "CLEAR CHEATS", 5).OnClick.Bind(cheats, [&cheats] { cheats.ClearCheats(); });
    AddCheatButton(panel, "ClearSaves", "WIPE ALL SAVES", 6, kit::Finish::Alert).OnClick.Bind(cheats, [&cheats] {
        cheats.ClearSaves();
    });
    AddCheatButton(panel, "TestMenu", "TEST MENU", 7, kit::Finish::Brass).OnClick.Bind(cheats, [&cheats] {
        // The page is closed before the load, so it is not left open across the change of scene.
        cheats.CloseCheats();
        Scenes::Load(devtools::MenuScene);
    });
    AddCheatButton(panel, "CloseCheats", "CLOSE", 8).OnClick.Bind(cheats, [&cheats] { cheats.CloseCheats(); });

    // Bound after both label fields are filled, so OnStarted can write to them.
    page.OnShowEvent.Bind(cheats, [&cheats] { cheats.OnStarted(); });
    page.CalledOnStart = true;
}

std::vector<SceneDefinition> DevScenes()
{
    using namespace devtools;
    // These names are what Scenes::Load takes. The test menu repeats several of them as plain
    // strings, so a rename has to be made in both places.
    return {
        {MenuScene, BuildTestMenuScene},
        {"WeaponSystemTestScene", BuildWeaponSystemTestScene},
        {"SFXTestScene", BuildSFXTestScene},
        {"InputTesting", BuildInputTestingScene},
        {"PlayerControllerTestScene", BuildPlayerControllerTestScene},
        {"PoolTestScene", BuildPoolTestScene},
        {"InstancingTestScene", BuildInstancingTestScene},
        {"PictureTestScene", BuildPictureTestScene},
        {"ResourceFiltersTestScene", BuildResourceFiltersTestScene},
        {"ComponentsTestScene", BuildComponentsTestScene},
        {"CameraPanTestScene", BuildCameraPanTestScene},
    };
}

} // namespace larkwing::content
