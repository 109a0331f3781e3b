// What every test scene shows: its title, what its keys do, and the way back.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "foundations/prelude.h"

namespace larkwing::content::devtools {

inline constexpr const char* MenuScene = "TestMenu";
inline constexpr const char* TestPage = "TestScene";

struct TestScreen {
    /// The canvas; the scene's own controls go here.
    Node& Screen;
    /// A line under the help, for the scene to write on.
    Label& Status;
};

/// With the persistent core, a camera looking at `focus` from `eye`, light, and the screen.
TestScreen AddTestScene(Node& scene, std::string title, std::string help, Vec3 eye = {0, 6, -14}, Vec3 focus = {});

/// Writes the text into the label every frame.
void ShowEachFrame(Label& label, std::function<std::string()> text);

/// A steel button in the screen's bottom area: column 0 or 1, row from the bottom.
Button& AddTestButton(Node& screen, std::string name, std::string caption, int column, int row);

} // namespace larkwing::content::devtools
