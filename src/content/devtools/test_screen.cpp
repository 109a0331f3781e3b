/*
 * Sets up what the test scenes have in common: the core objects, the opening page, light, camera,
 * and a canvas with title, help, status line and way back. AddTestScene returns the screen and the
 * status label, to which callers add buttons with AddTestButton and live text with ShowEachFrame.
 */
#include "content/devtools/test_screen.h"

#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "devtools/input_probe.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/ui/canvas.h"
#include "foundations/pages/opening_page.h"

namespace larkwing::content::devtools {
namespace {

class EachFrame final : public Component {
public:
    explicit EachFrame(std::function<std::string()> text) : text_(std::move(text)) {}

private:
    // Runs in LateUpdate so that the text shows what this frame's Update calls have done. It needs
    // a Label on its own node, which ShowEachFrame sees to.
    void LateUpdate() override { node.Get<Label>()->Text = text_(); }

    std::function<std::string()> text_;
};

} // namespace

using kit::Margin;

// The function is kept and called every frame, so whatever it captures by reference must live as
// long as the label's node.
void ShowEachFrame(Label& label, std::function<std::string()> text)
{
    label.node.Add<EachFrame>(std::move(text));
}

TestScreen AddTestScene(Node& scene, std::string title, std::string help, Vec3 eye, Vec3 focus)
{
    Core().Instantiate(scene);
    scene.AddChild("Opening").Add<OpeningPage>(TestPage);
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.3f, -0.8f, 0.5f},
        .Sun{0.8f, 0.74f, 0.62f},
        .HazeStart = 200,
        .HazeEnd = 900,
    });
    Node& camera = scene.AddChild("Camera").At(eye).With<AudioListener>();
    camera.LookAt(focus);
    camera.Add<Camera>().FieldOfView = 55;

    Node& screen = scene.AddChild("TestScreen").With<Canvas>(120);
    auto& exit = screen.Add<TestSceneExit>();
    exit.Target = MenuScene;
    kit::AddBackButton(screen).OnClick.Bind(exit, [&exit] { exit.Leave(); });
    kit::Edged(
        kit::AddLabel(screen, "Title", Place::Row(Anchor::Top, -Margin, 96, 144), std::move(title), kit::Heading(44)));
    kit::Edged(kit::AddLabel(screen, "Help", Place::Row(Anchor::Top, -136, 168, Margin), std::move(help),
                             kit::Body(26, Align::Center)));
    Label& status = kit::Edged(kit::AddLabel(screen, "Status", Place::Row(Anchor::Top, -312, 72, Margin), "",
                                             kit::Strong(28), palette::Brass));
    return {screen, status};
}

Button& AddTestButton(Node& screen, std::string name, std::string caption, int column, int row)
{
    // Centres at -188 and 188 with a width of 360 leave 16 between the columns, the same gap as
    // between rows 88 high at a pitch of 104. A column other than 0 counts as the right one.
    const float x = column == 0 ? -188.f : 188.f;
    const float y = Margin + 48 + 104.f * static_cast<float>(row);
    return kit::AddButton(screen, std::move(name), Place::At(Anchor::Bottom, {x, y}, {360, 88}),
                          {.Caption = std::move(caption), .TextSize = 30});
}

} // namespace larkwing::content::devtools
