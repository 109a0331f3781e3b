/*
 * Drives a single raid input source on its own and writes its axes and events to labels. Choose
 * replaces the source and subscribes to it, Update ticks it each frame, and the listeners fill
 * AxisX, AxisY and, through Note, Events. A separate small component leaves the scene by loading
 * Target.
 */
#include "devtools/input_probe.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "raid/plane/input/gyro_input.h"
#include "raid/plane/input/pc_input.h"

namespace larkwing::inline DevTools {
namespace {

constexpr size_t ShownEvents = 5;

const char* NameOf(InputProbe::Source source)
{
    switch (source) {
    case InputProbe::Source::Keyboard:
        return "Keyboard";
    case InputProbe::Source::Mouse:
        return "Mouse";
    case InputProbe::Source::Tilt:
        return "Tilt";
    }
    return "";
}

} // namespace

// Defined here and not in the header, where BaseInput is only declared: destroying source_ needs
// the complete type.
InputProbe::InputProbe() = default;
InputProbe::~InputProbe() = default;

void InputProbe::Start()
{
    // Only a stored 1 picks the tilt source; a missing key counts as 0 and gives the keyboard.
    Choose(Services::KeyValues().GetInt("gyro", 0) == 1 ? Source::Tilt : Source::Keyboard);
}

void InputProbe::Choose(Source source)
{
    Current = source;
    switch (source) {
    case Source::Keyboard:
        source_ = std::make_unique<PCInputKeyBoard>();
        break;
    case Source::Mouse:
        source_ = std::make_unique<PCInputMouse>();
        break;
    case Source::Tilt:
        source_ = std::make_unique<MobileGyroInput>();
        break;
    }
    BaseInput& input = *source_;
    input.MovingAxisX.AddListener(*this, [this](float value) { AxisX = value; });
    input.MovingAxisY.AddListener(*this, [this](float value) { AxisY = value; });
    // The inner listener takes name by value, since this helper's parameters are gone by the time
    // the event fires.
    const auto note = [&](ExampleEvent& event, const char* name) {
        event.AddListener(*this, [this, name] { Note(name); });
    };
    note(input.Button1, "Button1");
    note(input.Button1Up, "Button1Up");
    note(input.Button2, "Button2");
    note(input.Button2Up, "Button2Up");
    note(input.Button3, "Button3");
    note(input.SwipeLeft, "SwipeLeft");
    note(input.SwipeRight, "SwipeRight");
    note(input.SwipeTop, "SwipeTop");
    note(input.Pause, "Pause");
    // Items are numbered from one: index 0 is noted as "Item1".
    for (size_t k = 0; k < input.Activeitems.size(); ++k)
        input.Activeitems[k].AddListener(*this, [this, k] { Note(Concat("Item", k + 1)); });
    // Cleared before the source starts, and with the listeners already attached, so whatever it
    // reports while starting is kept.
    AxisX = AxisY = 0;
    Events.clear();
    input.Start();
    if (SourceText)
        SourceText->Text = Concat("Source: ", NameOf(source));
}

void InputProbe::Update()
{
    if (Input::Pressed(Key::Digit1))
        Choose(Source::Keyboard);
    else if (Input::Pressed(Key::Digit2))
        Choose(Source::Mouse);
    else if (Input::Pressed(Key::Digit3))
        Choose(Source::Tilt);
    // Ticked after the keys are read, so a source chosen in this frame already runs in it.
    if (source_)
        source_->Tick();
    if (AxesText)
        AxesText->Text = fmt::format("X {:+.2f}   Y {:+.2f}", AxisX, AxisY);
}

void InputProbe::OnDestroy()
{
    // The mouse source may have locked the cursor.
    Input::SetCursorLocked(false);
}

void InputProbe::Note(std::string event)
{
    Events.push_back(std::move(event));
    // One event goes in and at most one comes out, so a sixth drops the oldest and five remain.
    if (Events.size() > ShownEvents)
        Events.erase(Events.begin());
    if (!EventsText)
        return;
    std::string line;
    for (const std::string& shown : Events)
        line += (line.empty() ? "" : "  ") + shown;
    EventsText->Text = line;
}

void TestSceneExit::Leave() const
{
    Scenes::Load(Target);
}

void TestSceneExit::Update()
{
    if (Input::Pressed(Key::Escape))
        Leave();
}

} // namespace larkwing::inline DevTools
