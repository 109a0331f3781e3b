/*
 * Feeds touches, tilt, mouse and keys to the raid's controls and checks which events and axis
 * values come out. Start builds the HUD and then the input hub, which chooses one source from the
 * save, the device and the state of the lessons. Listen subscribes to that source, gathering the
 * names of its events in one string and the last axis values in a vector. A subscription lasts as
 * long as its source, so a test that has the hub choose again must listen again.
 */
#include "support/fixtures.h"

#include "content/raid/hud.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/input/gyro_input.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/input/pc_input.h"

namespace larkwing {
namespace {

/// The raid's HUD on screen and the hub that the save's controls choose.
class ControlsTest : public EngineTest {
protected:
    // The order matters: the save is settled first, then the HUD is put up, and the hub comes last
    // because it reads the one and works with the other. Control type 0 is the stick and 1 the
    // tilt, unless a mouse or unfinished lessons override it.
    void Start(int controlType = 0, int controlPosition = 0)
    {
        Make<TimeScaleManager>();
        DataManager& data = Make<DataManager>();
        // The controls are written once the save has been read, so that reading it cannot replace
        // them.
        game->StepUntil([&] { return data.ParsedSaves; });
        data.saveData.ControlType = controlType;
        data.saveData.ControlPosition = controlPosition;
        pages = Make<Canvas>().node.Add<UIManager>();
        content::AddHudPage(*pages);
        game->Step();
        pages->ShowPageImmediate("IngameUI");
        // As a raid's start shows them.
        GameUI::Instance()->ShowFirePanel();
        GameUI::Instance()->ActiveItemButtons.front()->node.Parent()->SetActive(true);
        hub = Make<InputManager>();
        listener = Scenes::CreateNode("Listener");
        game->Step(3);
    }

    /// Counts what the present source raises, and keeps the axes' last values.
    void Listen()
    {
        // Each name is added with a space after it, so the string shows the order as well as the
        // number of events: a press and release of the field reads "1 1up ".
        for (auto [event, name] : {std::pair{&hub->Button1(), "1"},
                                   {&hub->Button1Up(), "1up"},
                                   {&hub->Button2(), "2"},
                                   {&hub->Button3(), "3"},
                                   {&hub->SwipeLeft(), "left"},
                                   {&hub->SwipeRight(), "right"},
                                   {&hub->SwipeTop(), "top"},
                                   {&hub->ActiveItems()[1], "item2"}})
            event->AddListener(*listener, [this, name = std::string(name)] { heard += name + " "; });
        hub->MovingAxisX().AddListener(*listener, [this](float x) { axes.x = x; });
        hub->MovingAxisY().AddListener(*listener, [this](float y) { axes.y = y; });
    }

    // Empties the record as it returns it, so each expectation covers what happened since the one
    // before.
    std::string Take() { return std::exchange(heard, ""); }

    static Vec2 Middle(const Ref<RectTransform>& widget) { return widget->ScreenRect().Center(); }

    Ref<UIManager> pages;
    Ref<InputManager> hub;
    /// Made with each engine, as it listens.
    Ref<Node> listener;
    std::string heard;
    // Starts at a value outside the -1 to 1 of the axes, so an expected zero proves that the
    // source really sent one.
    Vec2 axes{9, 9};
};

TEST_F(ControlsTest, TheSaveAndTheDeviceChooseTheSource)
{
    Start(0);
    EXPECT_EQ(hub->CurrentInp, InputType::MobileStick);
    EXPECT_TRUE(hub->CurrentInput().As<MobileInput>());

    Restart();
    Start(1);
    EXPECT_EQ(hub->CurrentInp, InputType::MobileGyro);

    // The first lessons are flown on the stick; once they are passed, the save's tilt holds.
    Restart();
    // Made before the hub, which must find the lessons unfinished when it first chooses.
    const Ref<TutorialManager> tutorial = Make<TutorialManager>();
    Start(1);
    EXPECT_EQ(hub->CurrentInp, InputType::MobileStick);
    tutorial->Passed = true;
    // Passing the lessons does not switch the source by itself; the hub chooses when it is
    // initialised again.
    hub->Reinit();
    EXPECT_EQ(hub->CurrentInp, InputType::MobileGyro);

    // Set before the restart so that the new engine starts with a mouse. The save still asks for
    // tilt, and the mouse wins.
    options.Mouse = true;
    Restart();
    Start(1);
    EXPECT_EQ(hub->CurrentInp, InputType::PCMouse);
}

TEST_F(ControlsTest, TheFieldAndTheButtonsRaiseTheSourcesEventsUntilItIsReplaced)
{
    Start();
    Listen();
    const Vec2 field(Screen::Width() / 2, Screen::Height() * 0.6f);
    game->Down(0, field);
    game->Step();
    game->Up(0);
    game->Step();
    game->Tap("Additional");
    game->Tap("Item2");
    EXPECT_EQ(Take(), "1 1up 3 item2 ");

    // Twice in a frame: the first new source goes before it has wired anything.
    hub->Reinit();
    hub->Reinit();
    game->Step(3);
    game->Tap("Additional");
    // The tap works, but the listeners were left on the source that was replaced. After a new
    // Listen the same tap is heard.
    EXPECT_EQ(Take(), "");
    Listen();
    game->Tap("Additional");
    EXPECT_EQ(Take(), "3 ");
}

TEST_F(ControlsTest, AFixedStickReportsItsDeflectionUpToItsRadius)
{
    Start(0, 0);
    Listen();
    const Ref<GameUI> hud = GameUI::Instance();
    hud->StickBaseTransform->node.SetActive(true);
    game->Step();
    const Vec2 knob = Middle(hud->StickTransform);
    // The stick's reach is a tenth of the screen's width, so it is worked out from the current
    // screen and not written in pixels.
    const float radius = 0.1f * Screen::Width();

    // The knob lies over the field: the finger on it holds the stick, and is the steering finger.
    game->Down(0, knob);
    game->Step();
    EXPECT_EQ(Take(), "1 ");
    // Three times the reach: the axis stops at 1 and the knob at one radius, however far the
    // finger goes.
    game->Move(0, knob + Vec2(3 * radius, 0));
    game->Step(2);
    EXPECT_NEAR(axes.x, 1, 0.01f);
    EXPECT_NEAR(axes.y, 0, 0.01f);
    EXPECT_NEAR(Middle(hud->StickTransform).x - knob.x, radius, 1.5f);

    // Deflection is measured from where the stick rests, not from the finger's last place, so half
    // a radius straight up gives 0 and 0.5.
    game->Move(0, knob + Vec2(0, radius / 2));
    game->Step(2);
    EXPECT_NEAR(axes.x, 0, 0.01f);
    EXPECT_NEAR(axes.y, 0.5f, 0.02f);

    game->Up(0);
    game->Step(2);
    EXPECT_EQ(Take(), "1up ");
    // Letting go must send zeros; otherwise the plane would keep turning on the last deflection.
    EXPECT_EQ(axes, Vec2());
    EXPECT_NEAR(Middle(hud->StickTransform).x, knob.x, 1.5f);
}

TEST_F(ControlsTest, ASwipeOnTheFieldIsToldByItsWay)
{
    Start();
    // Subscribes to the swipes alone, because every stroke here is also a press of the field and
    // Listen would record that too.
    for (auto [event, name] :
         {std::pair{&hub->SwipeLeft(), "left"}, {&hub->SwipeRight(), "right"}, {&hub->SwipeTop(), "top"}})
        event->AddListener(*listener, [this, name = std::string(name)] { heard += name; });
    const Vec2 size(Screen::Width(), Screen::Height());
    const Vec2 start = size * Vec2(0.6f, 0.5f);
    struct Case {
        Vec2 Way;
        std::string Heard;
    };
    // Ways are fractions of the screen. The larger part decides: 0.4 left with 0.1 down is a left
    // swipe, and 0.2 up with 0.05 right goes to the top. At 0.05 each way the stroke is too short,
    // and a plain tap is no swipe.
    for (const Case& c : {Case{{-0.4f, -0.1f}, "left"}, Case{{0.3f, 0.05f}, "right"}, Case{{0.05f, 0.2f}, "top"},
                          Case{{0.05f, 0.05f}, ""}, Case{{0, 0}, ""}}) {
        game->Down(0, start);
        game->Step();
        game->Move(0, start + c.Way * size);
        game->Step();
        game->Up(0);
        game->Step(2);
        EXPECT_EQ(Take(), c.Heard) << c.Way.x << "," << c.Way.y;
    }

    // Not one that begins on a button.
    const Vec2 button = GameUI::Instance()->Button3->node.Get<RectTransform>()->ScreenRect().Center();
    game->Down(0, button);
    game->Step();
    // As long as the left swipe that was heard above, so the place where it starts is the sole
    // reason for silence.
    game->Move(0, button - Vec2(0.4f * size.x, 0));
    game->Step();
    game->Up(0);
    game->Step(2);
    EXPECT_EQ(Take(), "");
}

TEST_F(ControlsTest, TiltingAwayFromTheRestPoseSteers)
{
    // Given before the start, this becomes the rest pose. The device is already tilted by 0.1, yet
    // the axes read zero until it moves away from there.
    InputFeed::SetAcceleration({0.1f, -0.2f, -1});
    Start(1);
    Listen();
    game->Step(2);
    EXPECT_EQ(axes, Vec2());

    struct Case {
        float Tilt, Axis;
    };
    // The axis is about 8.16 times the tilt: 0.06 gives 0.49 and 0.1 gives 0.816, while 0.2 would
    // give 1.63 and is held at 1. A tilt of 0.02 falls in the dead zone and gives 0 instead of
    // 0.16.
    for (const Case c : {Case{0.02f, 0}, Case{0.06f, 0.49f}, Case{0.1f, 0.816f}, Case{0.2f, 1}, Case{-0.2f, -1}}) {
        InputFeed::SetAcceleration({0.1f + c.Tilt, -0.2f, -1});
        game->Step(2);
        EXPECT_NEAR(axes.x, c.Axis, 0.005f) << c.Tilt;
    }

    // The first value of a frame follows the way the device is held; the second, the tilt.
    std::vector<float> sent;
    hub->MovingAxisX().AddListener(*listener, [&](float x) { sent.push_back(x); });
    InputFeed::SetAcceleration({0.3f, -0.2f, -1});
    Screen::SetOrientation(Screen::Orientation::LandscapeRight);
    game->Step(2);
    // Two frames let the new pose and orientation settle; the list is then cleared so that it
    // holds the values of a single frame.
    sent.clear();
    game->Step();
    EXPECT_THAT(sent, ElementsAre(-1, 1));
    Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
    sent.clear();
    game->Step();
    EXPECT_THAT(sent, ElementsAre(1, 1));
}

TEST_F(ControlsTest, TheMouseAddsUpItsMotionOnTheGameClockAndItsButtonsFire)
{
    options.Mouse = true;
    Restart();
    Start();
    Listen();
    const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
    game->Move(0, middle);
    game->Step();
    // One pixel is worth 1.3 * 0.02 = 0.026, so 400 pixels would make 10.4 and the axis is held at
    // 1.
    game->Move(0, middle + Vec2(400, -400));
    game->Step();
    EXPECT_EQ(axes, Vec2(1, -1));

    game->Move(0, middle + Vec2(390, -400));
    game->Step();
    // Ten pixels back take off 0.26 and leave 0.74. The sum itself is limited, so the motion
    // beyond 1 does not have to be undone first.
    EXPECT_NEAR(axes.x, 1 - 10 * 1.3f * 0.02f, 0.01f);
    const Vec2 left = axes;
    game->Step(5);
    // A mouse at rest keeps the deflection, unlike a stick that is let go.
    EXPECT_EQ(axes, left);

    TimeScaleManager::Instance()->SetScale(0);
    // A move of 390 pixels counts for nothing while the clock stands still.
    game->Move(0, middle);
    game->Step();
    EXPECT_EQ(axes, left);
    TimeScaleManager::Instance()->SetScale(1);

    game->Down(0, middle);
    game->Step();
    game->Up(0);
    game->Step();
    game->Down(2, middle);
    game->Step();
    game->Up(2);
    game->Step();
    game->Type(Key::Digit2);
    game->Tap("Additional");
    // The first 3 comes from mouse button 2 and the last from the button on the HUD, so both ways
    // lead to the same event.
    EXPECT_EQ(Take(), "1 1up 3 item2 3 ");
}

TEST_F(ControlsTest, TheKeysSteerAndFire)
{
    Start();
    // Made here and not by the hub, so the test has to tick it, each time after a step that takes
    // in the keys.
    PCInputKeyBoard keys;
    Vec2 steer;
    keys.MovingAxisX.AddListener(*listener, [&](float x) { steer.x = x; });
    keys.MovingAxisY.AddListener(*listener, [&](float y) { steer.y = y; });
    int fired = 0;
    keys.Button1.AddListener(*listener, [&] { ++fired; });

    InputFeed::SetKey(Key::UpArrow, true);
    InputFeed::SetKey(Key::LeftArrow, true);
    InputFeed::SetKey(Key::LeftControl, true);
    game->Step();
    keys.Tick();
    EXPECT_EQ(steer, Vec2(-1, 1));
    EXPECT_EQ(fired, 1);

    InputFeed::SetKey(Key::UpArrow, false);
    InputFeed::SetKey(Key::LeftArrow, false);
    InputFeed::SetKey(Key::DownArrow, true);
    game->Step();
    keys.Tick();
    EXPECT_EQ(steer, Vec2(0, -1));
    // Control is still held down: a press fires once and does not repeat.
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace larkwing
