/*
 * Builds the menu from which the test scenes are opened: three figures at the top and two columns
 * of buttons. The buttons are first gathered as entries of name, caption and action, then laid out
 * in one loop. Most of the left column goes through MenuUI, while most of the right loads a scene
 * directly by its name. MenuOpening starts MenuUI only after the labels exist.
 */
#include "devtools/test_menu.h"
#include "content/devtools/scenes.h"
#include "content/devtools/test_screen.h"
#include "content/kit/kit.h"
#include "devtools/input_probe.h"
#include "engine/scene/scenes.h"

namespace larkwing::content::devtools {
namespace {

/// The menu fills its labels once it and they are up.
class MenuOpening final : public Component {
    // Looks for MenuUI on its own node, so both components have to be added to the same one.
    void Start() override { node.Get<MenuUI>()->OnStarted(); }
};

void AddFigure(Node& screen, std::string caption, std::string name, int row)
{
    // The slot's name is made from the label's name, so this must come before that string is moved
    // into the label below.
    Node& slot = kit::AddSlot(screen, name + "Slot",
                              Place::Row(Anchor::Top, -304 - 72.f * static_cast<float>(row), 60, kit::Margin * 4));
    kit::AddLabel(slot, "Caption", Place::Inset(24, 0, 200, 0), std::move(caption), kit::Body(28));
    kit::AddLabel(slot, std::move(name), Place::Inset(200, 0, 24, 0), "", kit::Figures(36, Align::End));
}

} // namespace

void BuildTestMenuScene(Node& scene)
{
    TestScreen test =
        AddTestScene(scene, "TEST MENU", "Each button opens one test scene. Escape or Back returns here from it.");
    // AddTestScene makes every screen leave to the test menu. This is that menu, so its exit has
    // to lead elsewhere.
    test.Screen.Get<TestSceneExit>()->Target = "MainMenu";
    auto& menu = test.Screen.Add<MenuUI>();
    test.Screen.Add<MenuOpening>();
    auto& debug = test.Screen.Add<DebugController>();
    // The figures take the status line's place.
    test.Status.node.SetActive(false);
    AddFigure(test.Screen, "Money", "MONEY", 0);
    AddFigure(test.Screen, "Best score", "BEST_SCORE", 1);
    AddFigure(test.Screen, "Last score", "LAST_SCORE", 2);

    struct Entry {
        const char* Name;
        const char* Caption;
        std::function<void()> Open;
    };
    // Captures only the pointer, which is enough for the string literals passed below because they
    // last as long as the program.
    const auto load = [](const char* name) { return [name] { Scenes::Load(name); }; };
    std::vector<Entry> left = {
        {"MainMenu", "MAIN MENU", [&menu] { menu.LoadMainMenu(); }},
        {"PlaneTilt", "PLANE, TILT", [&menu] { menu.LoadGameTestGyro(); }},
        {"Plane", "PLANE", [&menu] { menu.LoadGameTest(); }},
        {"InputTilt", "INPUT, TILT", [&menu] { menu.LoadInputGyro(); }},
        {"Input", "INPUT", [&menu] { menu.LoadInput(); }},
        {"Sound", "SOUND", [&menu] { menu.LoadSFX(); }},
        {"Weapons", "WEAPONS", [&menu] { menu.LoadWeapon(); }},
    };
    std::vector<Entry> right = {
        {"CameraPan", "CAMERA PAN", load("CameraPanTestScene")},
        {"Components", "COMPONENTS", load("ComponentsTestScene")},
        {"Resources", "RESOURCES", load("ResourceFiltersTestScene")},
        {"Picture", "PICTURE", load("PictureTestScene")},
        {"Instancing", "INSTANCING", load("InstancingTestScene")},
        {"Pool", "POOL", load("PoolTestScene")},
    };
    if (Scenes::Exists("menu"))
        right.insert(right.begin(), {"TestLevel", "TEST LEVEL", [&menu] { menu.LoadTestLevel(); }});
    left.push_back({"ClearStore", "CLEAR STORE", [&debug] { debug.OnClearPrefsClick(); }});
    for (const auto& [column, entries] : {std::pair{0, &left}, std::pair{1, &right}})
        for (size_t row = 0; row < entries->size(); ++row) {
            const Entry& entry = (*entries)[row];
            AddTestButton(test.Screen, entry.Name, entry.Caption, column, static_cast<int>(row))
                .OnClick.Bind(menu, entry.Open);
        }
}

} // namespace larkwing::content::devtools
